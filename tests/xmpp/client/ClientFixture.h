#pragma once

#include "platform/foundation/Bundle.h"
#include "tests/support/xmpp/ProsodyServer.h"
#include "xmpp/client/XMPPClient.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QXmppStanza.h>
#include <QtTest>

namespace fixture {

inline const QString kMeetingsService = QStringLiteral("meetings.velmora.example");

// A resource folder whose feature-flag file enables the reconnection flag or not. A
// client reads the file once, when it is built.
class FlagFolder
{
public:
    explicit FlagFolder(bool reconnectionFlag)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("assets"));
        QFile file(m_dir.filePath(QStringLiteral("assets/featureFlags.json")));
        file.open(QIODevice::WriteOnly);
        file.write(reconnectionFlag ? R"({"featureFlags": ["PREVIEW_SCREEN", "SIGNALING_RECONNECTION"]})"
                                    : R"({"featureFlags": ["PREVIEW_SCREEN"]})");
        platform::foundation::setResourcePathOverride(m_dir.path());
    }
    ~FlagFolder() { platform::foundation::setResourcePathOverride(QString()); }

private:
    QTemporaryDir m_dir;
};

// The connection signals of a client by name, in the order they came.
class ConnectionRecorder : public QObject
{
public:
    QStringList names;

    explicit ConnectionRecorder(xmpp::XMPPClient *client)
    {
        using xmpp::XMPPClient;
        connect(client, &XMPPClient::connected, this, [this] { names << QStringLiteral("connected"); });
        connect(client, &XMPPClient::loginFail, this, [this] { names << QStringLiteral("loginFail"); });
        connect(client, &XMPPClient::disconnected, this, [this] { names << QStringLiteral("disconnected"); });
        connect(client, &XMPPClient::reconnecting, this, [this] { names << QStringLiteral("reconnecting"); });
        connect(client, &XMPPClient::sslError, this, [this] { names << QStringLiteral("sslError"); });
        connect(client, &XMPPClient::error, this, [this](QXmppStanza::Error::Condition condition) {
            names << QStringLiteral("error:%1").arg(int(condition));
        });
    }

    // Waits until name has come count times in all.
    bool waitFor(const QString &name, int count = 1, int timeoutMs = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        while (names.count(name) < count && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        return names.count(name) >= count;
    }
};

// A stanza given as its XML text, for a library client to send as it stands.
class RawStanza : public QXmppStanza
{
public:
    explicit RawStanza(const QString &xml)
        : m_xml(xml)
    {
    }
    void toXml(QXmlStreamWriter *writer) const override { writer->device()->write(m_xml.toUtf8()); }

private:
    QString m_xml;
};

// Points client at server (the test CA trusted) and logs in; true once connected().
inline bool loginTo(xmpp::XMPPClient &client, const testsupport::ProsodyServer &server, const QString &user,
                    const QString &password, const QString &resource = QStringLiteral("velmora"))
{
    client.setCaCertificates(testsupport::ProsodyServer::caCertificates());
    QSignalSpy connected(&client, &xmpp::XMPPClient::connected);
    QSignalSpy failed(&client, &xmpp::XMPPClient::loginFail);
    if (!client.login(QStringLiteral("127.0.0.1"), server.clientPort(), user, server.domain(), resource, password))
        return false;
    QElapsedTimer timer;
    timer.start();
    while (connected.isEmpty() && failed.isEmpty() && timer.elapsed() < 15000)
        QTest::qWait(10);
    return !connected.isEmpty();
}

} // namespace fixture
