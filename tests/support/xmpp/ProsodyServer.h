#pragma once

#include "tests/support/ServerProcess.h"
#include "tests/support/Waits.h"

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmppConfiguration.h>

class QXmppClient;

namespace testsupport {

// A private prosody XMPP server on 127.0.0.1 for one test: its own configuration, data
// folder and ports, TLS with the test CA's server certificate. Stopped on destruction.
class ProsodyServer
{
public:
    struct Options
    {
        QString domain = QStringLiteral("velmora.example");
        // External components ("meetings.velmora.example"), all with componentSecret.
        QStringList components;
        QString componentSecret = QStringLiteral("component-secret");
    };

    ProsodyServer();
    explicit ProsodyServer(const Options &options);
    ~ProsodyServer();

    ProsodyServer(const ProsodyServer &) = delete;
    ProsodyServer &operator=(const ProsodyServer &) = delete;

    // Starts the server and returns once it accepts clients and, when it has any,
    // components (false on failure or time-out).
    // May be called again after stop(): same ports, same accounts.
    bool start(int timeoutMs = kEventTimeoutMs);
    // SIGTERM, then waits for the process to end.
    void stop();
    bool isRunning() const;

    // Creates an account; works whether or not the server runs.
    bool registerUser(const QString &user, const QString &password);

    QString domain() const { return m_options.domain; }
    QString jid(const QString &user) const { return user + QLatin1Char('@') + m_options.domain; }
    quint16 clientPort() const { return m_clientPort; }
    quint16 componentPort() const { return m_componentPort; }
    QString componentSecret() const { return m_options.componentSecret; }
    QString lastOutput() const { return m_server.output(); }

    // The test CA that vouches for the server's certificate.
    static QList<QSslCertificate> caCertificates();

    // A client configuration for user: 127.0.0.1 and the server's port, TLS required and
    // verified against the test CA, the given resource, no reconnection and no keep-alive pings.
    QXmppConfiguration clientConfiguration(const QString &user, const QString &password,
                                           const QString &resource = QStringLiteral("test")) const;

    // Connects client and waits for connected(); false on error or time-out.
    static bool connectClient(QXmppClient &client, const QXmppConfiguration &configuration,
                              int timeoutMs = kEventTimeoutMs);

private:
    void writeConfiguration();
    QString configPath() const;

    Options m_options;
    QTemporaryDir m_dir;
    quint16 m_clientPort = 0;
    quint16 m_componentPort = 0;
    ServerProcess m_server;
};

} // namespace testsupport
