#pragma once

// What the end-to-end join tests share: the process set up for a whole join (private
// folders, the machine store, the WebRTC core on loopback), the connection's statuses as
// they came, and the exact messages the client sends.

#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Connection.h"
#include "client/connection/Limitations.h"
#include "radov/src/RADov.h"
#include "radov/src/WebRTCCore.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/OpenGlDriver.h"
#include "tests/support/Waits.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/xmpp/XmppTestFixture.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <QStringList>
#include <QtTest>

#include <cmath>

namespace joinfixture {

using corvane::client::Connection;
using testsupport::kEventTimeoutMs;
using testsupport::ScriptedReceiver;

// The statuses of a connection, in the order it took them.
class StatusLog : public QObject
{
public:
    QList<Connection::Status> seen;

    explicit StatusLog(Connection *connection)
        : m_connection(connection)
    {
        connect(connection, &Connection::statusChanged, this, [this] { seen << m_connection->status(); });
    }

    // The statuses taken from index first on.
    QList<Connection::Status> from(int first) const { return seen.mid(first); }

private:
    Connection *m_connection;
};

inline bool waitForStatus(const Connection &connection, Connection::Status status)
{
    return QTest::qWaitFor([&] { return connection.status() == status; }, kEventTimeoutMs);
}

// Leaves the meeting the connection is in, if any; true once Idle.
inline bool leaveAnyMeeting(Connection &connection)
{
    if (connection.status() == Connection::Idle)
        return true;
    connection.disconnectMeeting();
    return waitForStatus(connection, Connection::Idle);
}

// The messages the client addresses from its own uid, as they are written.
inline QJsonObject fromClient(const QString &subject, const QString &uid, const QString &to)
{
    return QJsonObject{{QStringLiteral("subject"), subject},
                       {QStringLiteral("from"), uid},
                       {QStringLiteral("to"), to},
                       {QStringLiteral("source"), uid}};
}

inline QJsonObject withKeys(QJsonObject message, const QJsonObject &keys)
{
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        message.insert(it.key(), it.value());
    return message;
}

// The keys of the local node, and "webSocket" when it joined over the LAN.
inline QStringList nodeKeys(bool webSocket)
{
    QStringList keys{"uid",           "name",          "width",          "height",
                     "deviceOS",      "deviceType",    "receiver",       "activeDisplay",
                     "velmoraVersion", "screenLabel",  "cameraLabel",    "audioLabel",
                     "mutedScreen",   "mutedMic",      "touchback-control", "viewingActiveDisplay",
                     "presentation",  "teacher",       "connection-status", "reconnect-allow"};
    if (webSocket)
        keys << QStringLiteral("webSocket");
    keys.sort();
    return keys;
}

// The colour BT.601 studio-range Y, U, V give.
inline QColor colourOf(int y, int u, int v)
{
    const double c = 1.164 * (y - 16), d = u - 128, e = v - 128;
    const auto channel = [](double value) { return qBound(0, int(std::lround(value)), 255); };
    return QColor(channel(c + 1.596 * e), channel(c - 0.392 * d - 0.813 * e), channel(c + 2.017 * d));
}

inline bool near(const QColor &one, const QColor &other, int tolerance)
{
    return qAbs(one.red() - other.red()) <= tolerance && qAbs(one.green() - other.green()) <= tolerance
        && qAbs(one.blue() - other.blue()) <= tolerance;
}

// The client's messenger logs in to server as user, trusting the test authority.
inline bool useServer(const testsupport::ProsodyServer &server, const QString &user)
{
    corvane::AppConfigurationManager *config = corvane::AppConfigurationManager::instance();
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(testsupport::ProsodyServer::caCertificates());
    QSslConfiguration::setDefaultConfiguration(ssl);
    return config->writeSettingForKey(QStringLiteral("xmpp/host"), QStringLiteral("127.0.0.1"))
        && config->writeSettingForKey(QStringLiteral("xmpp/port"), QString::number(server.clientPort()))
        && config->writeSettingForKey(QStringLiteral("xmpp/domain"), server.domain()) && config->setXmppNode(user)
        && config->setXmppPasswd(user + QLatin1String("-secret"))
        && config->setXmppResource(QStringLiteral("velmora"));
}

// The process's WebRTC core on loopback, the machine store and the resources.
class Process
{
public:
    void setUp()
    {
        m_resources.use();
        configtest::openMachineStore();
        // The join form asks for a name before anything else.
        corvane::SettingsManager::instance()->setName(QStringLiteral("Ann"));
        testsupport::useTestBackends();
        radov::RADov::instance()->initialize();
    }

    void tearDown()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        radov::RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
        testsupport::keepOpenGlDriversLoaded();
    }

private:
    configtest::ResourceFolder m_resources;
};

} // namespace joinfixture
