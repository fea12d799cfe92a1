#pragma once

#include "client/config/AppConfigurationManager.h"
#include "client/network/NetworkAccessManager.h"
#include "client/network/networkstate/ObserverFactory.h"
#include "client/shell/BroadcastManager.h"
#include "platform/reachability/Backend.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/TestPaths.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

// What the tests of a whole Client set up around it: a machine of its own (home, data
// folder, build configuration), the services it reaches kept on loopback (the broadcast
// check and the STUN/TURN service answered by a private HTTPS stub, every other service
// at a closed port), and the network state played by the test.

namespace clienttest {

inline const QByteArray kStunTurnRoute = QByteArrayLiteral("/stunturn-api/rest/credentials");

// The broadcast check of the room with that meeting id.
inline QByteArray broadcastRoute(const QByteArray &room)
{
    return "/broadcast-api/v2/bcast/room/" + room + "/version";
}

// The STUN/TURN service's answer: one STUN server on loopback, where nothing listens.
inline QByteArray stunTurnCredentials()
{
    return QJsonDocument(QJsonObject{{"username", "1700000000:velmora"},
                                     {"password", "c2VjcmV0"},
                                     {"ttl", 3600},
                                     {"uris", QJsonArray{"stun:127.0.0.1:3478"}}})
        .toJson(QJsonDocument::Compact);
}

// A loopback port nothing listens on.
inline quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

class NoReachability : public platform::reachability::Backend
{
public:
    // Nothing beyond the link: the monitor checks no site, the test says what the
    // internet state is.
    Reachability reachability() const override { return Reachability::Disconnected; }
};

// A home of its own (HOME and the XDG folders in it) and a resource folder whose build
// configuration is config and which holds the shipped files named in shipped (theme,
// feature flags). Set up before anything reads a setting or a standard folder.
class PrivateMachine
{
public:
    bool setUp(const QByteArray &config, const QStringList &shipped = {})
    {
        if (!m_home.isValid() || !m_resources.isValid())
            return false;
        qputenv("HOME", QFile::encodeName(m_home.path()));
        configtest::usePrivateLocations(m_home.path());
        if (!m_resources.placeAsset(QStringLiteral("config.json"), config))
            return false;
        for (const QString &name : shipped) {
            if (!QFile::link(testsupport::sourceFile(qPrintable(QStringLiteral("assets/") + name)),
                             m_resources.assetPath(name)))
                return false;
        }
        m_resources.use();
        return true;
    }

    QString home() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    configtest::ResourceFolder m_resources;
};

// HTTPS, the Client's own and Qt's default, trusts the test CA.
inline void trustTestAuthority()
{
    corvane::NetworkAccessManagerFactory::instance()->setSslConfiguration(
        testsupport::HttpsStubServer::trustingConfiguration());
    QSslConfiguration::setDefaultConfiguration(testsupport::HttpsStubServer::trustingConfiguration());
}

// With the machine store open: the services a Client reaches by itself (discovery,
// updates, sign-in) answer nowhere, the STUN server the configuration names is on
// loopback, HTTPS trusts the test CA, and the network state monitor sees no network.
inline bool keepServicesLocal()
{
    corvane::AppConfigurationManager *config = corvane::AppConfigurationManager::instance();
    const QString nowhere = QStringLiteral("https://127.0.0.1:%1").arg(closedPort());
    for (const char *key : {"rest/discoveryhost", "rest/updatehost", "rest/authhost"}) {
        if (!config->writeSettingForKey(QString::fromLatin1(key), nowhere))
            return false;
    }
    if (!config->writeSettingForKey(QStringLiteral("stunturn/stunurl"), QStringLiteral("stun:127.0.0.1:19302")))
        return false;
    trustTestAuthority();
    networkstate::ObserverFactory::setBackendLoader(
        [] { return std::unique_ptr<platform::reachability::Backend>(new NoReachability); });
    return true;
}

// The broadcast check and the STUN/TURN service at server.
inline bool useStubServices(const testsupport::HttpsStubServer &server)
{
    corvane::AppConfigurationManager *config = corvane::AppConfigurationManager::instance();
    return config->writeSettingForKey(corvane::BroadcastManager::API_HOST_SETTING, server.url(QString()))
        && config->writeSettingForKey(QStringLiteral("rest/stunturnhost"), server.url(QString()));
}

// Every service of the program kept local, server started as its broadcast check (404:
// no broadcast) and its STUN/TURN service (one STUN server on loopback).
inline bool serveStunTurnOnly(testsupport::HttpsStubServer &server)
{
    return keepServicesLocal() && server.start({.status = 404})
        && server.setRoutes({{.method = "GET",
                              .path = kStunTurnRoute,
                              .answers = {{.status = 200, .body = stunTurnCredentials()}}}})
        && useStubServices(server);
}

} // namespace clienttest
