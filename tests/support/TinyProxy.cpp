/*
 * Runs tinyproxy from files written into a temporary directory at each start. start() picks a free
 * port, writes the configuration and waits for the ready line in the process's output; proxy()
 * then hands out that port. Host names are read only during start(), so they must be set before
 * it.
 */
#include "tests/support/TinyProxy.h"

#include "tests/support/TestPaths.h"

namespace testsupport {

namespace {

// start() succeeds only once this text shows up in the output.
const QString kTinyProxyReady = QStringLiteral("Accepting connections.");

} // namespace

TinyProxy::~TinyProxy()
{
    stop();
}

bool TinyProxy::start(const QString &user, const QString &password, int timeoutMs)
{
    // Each run uses the same file paths, so an earlier proxy is stopped before they are rewritten.
    stop();
    m_port = freeLocalPort();
    // Every setting is ours: no system configuration, log or pid file is touched.
    QStringList lines{
        QStringLiteral("Port %1").arg(m_port),
        QStringLiteral("Listen 127.0.0.1"),
        QStringLiteral("Timeout 30"),
        QStringLiteral("MaxClients 20"),
        QStringLiteral("Allow 127.0.0.1"),
        QStringLiteral("LogLevel Info"),
        QStringLiteral("PidFile \"%1\"").arg(m_dir.filePath(QStringLiteral("tinyproxy.pid"))),
    };
    // Without a user the password is ignored and no credentials are asked for.
    if (!user.isEmpty())
        lines << QStringLiteral("BasicAuth %1 %2").arg(user, password);
    const QString configPath = m_dir.filePath(QStringLiteral("tinyproxy.conf"));
    if (!writeFile(configPath, lines.join(QLatin1Char('\n')).toUtf8() + '\n'))
        return false;
    // -d keeps tinyproxy in the foreground instead of detaching from the process started here.
    Command command{QStringLiteral("tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), configPath}};
    if (!m_hostNames.isEmpty()) {
        const QString hostsPath = m_dir.filePath(QStringLiteral("hosts"));
        if (!writeFile(hostsPath, loopbackHostsFile(m_hostNames)))
            return false;
        command = withPrivateSystemFiles({{QStringLiteral("/etc/hosts"), hostsPath}}, command.program, command.arguments);
    }
    return m_server.start(
        QStringLiteral("tinyproxy"), command.program, command.arguments,
        [this] { return m_server.output().contains(kTinyProxyReady); }, timeoutMs);
}

void TinyProxy::stop()
{
    m_server.stop();
}

QNetworkProxy TinyProxy::proxy() const
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_port);
}

QString TinyProxy::output()
{
    return m_server.outputSoFar();
}

} // namespace testsupport
