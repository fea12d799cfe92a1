#pragma once

#include "tests/xmpp/XmppTestFixture.h"
#include "xmpp/client/XMPPClient.h"

namespace fixture {

// The connection signals of a client by name, in the order they came.
class ConnectionRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList names;

    explicit ConnectionRecorder(xmpp::XMPPClient *client)
    {
        using xmpp::XMPPClient;
        connect(client, &XMPPClient::connected, this, [this] { add(QStringLiteral("connected")); });
        connect(client, &XMPPClient::loginFail, this, [this] { add(QStringLiteral("loginFail")); });
        connect(client, &XMPPClient::disconnected, this, [this] { add(QStringLiteral("disconnected")); });
        connect(client, &XMPPClient::reconnecting, this, [this] { add(QStringLiteral("reconnecting")); });
        connect(client, &XMPPClient::sslError, this, [this] { add(QStringLiteral("sslError")); });
        connect(client, &XMPPClient::error, this, [this](QXmppStanza::Error::Condition condition) {
            add(QStringLiteral("error:%1").arg(int(condition)));
        });
    }

    // Waits until name has come count times in all.
    bool waitFor(const QString &name, int count = 1, int timeoutMs = testsupport::kEventTimeoutMs)
    {
        return waitUntil(this, &ConnectionRecorder::recorded, [&] { return names.count(name) >= count; }, timeoutMs);
    }

Q_SIGNALS:
    void recorded();

private:
    void add(const QString &name)
    {
        names << name;
        Q_EMIT recorded();
    }
};

// Points client at server (the test CA trusted) and logs in; true once connected(). A
// port other than 0 is where the client dials instead of the server's own (a relay).
inline bool loginTo(xmpp::XMPPClient &client, const testsupport::ProsodyServer &server, const QString &user,
                    const QString &password, const QString &resource = QStringLiteral("velmora"), quint16 port = 0)
{
    client.setCaCertificates(testsupport::ProsodyServer::caCertificates());
    ConnectionRecorder recorder(&client);
    if (!client.login(QStringLiteral("127.0.0.1"), port ? port : server.clientPort(), user, server.domain(), resource,
                      password))
        return false;
    const auto connected = [&] { return recorder.names.contains(QLatin1String("connected")); };
    waitUntil(&recorder, &ConnectionRecorder::recorded,
              [&] { return connected() || recorder.names.contains(QLatin1String("loginFail")); },
              testsupport::kEventTimeoutMs);
    return connected();
}

} // namespace fixture
