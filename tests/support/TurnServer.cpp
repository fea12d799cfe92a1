#include "tests/support/TurnServer.h"

#include "tests/support/TestPaths.h"

namespace testsupport {

TurnServer::~TurnServer()
{
    stop();
}

bool TurnServer::start()
{
    return start(Options());
}

bool TurnServer::start(const Options &options, int timeoutMs)
{
    stop();
    m_port = freeLocalPort();
    // Every setting is ours: no system configuration, database, log or pid file is
    // touched, and nothing but the TCP listener takes a fixed port (the admin console
    // would take 5766 in every test that starts a server).
    const QStringList lines{
        QStringLiteral("listening-ip=127.0.0.1"),
        QStringLiteral("listening-port=%1").arg(m_port),
        QStringLiteral("relay-ip=127.0.0.1"),
        QStringLiteral("relay-threads=1"),
        QStringLiteral("lt-cred-mech"),
        QStringLiteral("user=%1:%2").arg(options.user, options.password),
        QStringLiteral("realm=%1").arg(options.realm),
        QStringLiteral("userdb=%1").arg(m_dir.filePath(QStringLiteral("turndb"))),
        QStringLiteral("no-udp"),
        QStringLiteral("no-tls"),
        QStringLiteral("no-dtls"),
        QStringLiteral("no-cli"),
        QStringLiteral("no-rfc5780"),
        QStringLiteral("log-file=stdout"),
        QStringLiteral("simple-log"),
        // Without it a server with no UDP listener does not log that its TCP one is open.
        QStringLiteral("verbose"),
        QStringLiteral("pidfile=%1").arg(m_dir.filePath(QStringLiteral("turnserver.pid"))),
    };
    const QString configPath = m_dir.filePath(QStringLiteral("turnserver.conf"));
    if (!writeFile(configPath, lines.join(QLatin1Char('\n')).toUtf8() + '\n'))
        return false;
    // The listener is open once logged; the admin thread starts after the threads that
    // check credentials.
    const QString listening = QStringLiteral("TCP listener opened on : 127.0.0.1:%1").arg(m_port);
    return m_server.start(
        QStringLiteral("turnserver"), QStringLiteral("turnserver"), {QStringLiteral("-c"), configPath},
        [this, listening] {
            return m_server.output().contains(listening) && m_server.output().contains(QLatin1String("(admin thread)"));
        },
        timeoutMs);
}

void TurnServer::stop()
{
    m_server.stop();
}

QString TurnServer::tcpUrl() const
{
    return QStringLiteral("turn:127.0.0.1:%1?transport=tcp").arg(m_port);
}

QString TurnServer::output()
{
    return m_server.outputSoFar();
}

} // namespace testsupport
