/*
 * Runs a danted SOCKS5 proxy on loopback for a test, with a configuration written afresh at each
 * start. Host names and a user are optional; each adds substitute system files, and danted is then
 * launched through a wrapper that shows it those files instead of the real ones. The port is
 * chosen during start, so proxy() is of use only after start() has succeeded.
 */
#include "tests/support/DanteServer.h"

#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"

#include <QProcess>

namespace testsupport {

namespace {

// The configuration sends danted's log to standard error, and start() takes this word in the
// collected output as the sign that the server is up.
const QString kDanteReady = QStringLiteral("running");

// A crypt(3) hash of password, as a shadow file holds it.
QByteArray passwordHash(const QString &password)
{
    // The password goes in through standard input, which keeps it out of the process list; closing
    // the channel then ends the input.
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("passwd"), QStringLiteral("-6"), QStringLiteral("-stdin")});
    openssl.write(password.toUtf8() + '\n');
    openssl.closeWriteChannel();
    if (!openssl.waitForFinished(kEventTimeoutMs) || openssl.exitCode() != 0)
        return QByteArray();
    // The line end has to go: the hash becomes one field in the middle of a shadow line, which a
    // newline would split in two.
    return openssl.readAllStandardOutput().trimmed();
}

} // namespace

DanteServer::~DanteServer()
{
    stop();
}

bool DanteServer::start()
{
    return start(Options());
}

bool DanteServer::start(const Options &options, int timeoutMs)
{
    // An earlier server ends first, even if this start then fails. Each start picks a new port, so
    // a proxy taken from proxy() before a restart is out of date.
    stop();
    m_port = freeLocalPort();
    const bool withUser = !options.user.isEmpty();
    // Every setting is ours: no system configuration, log or pid file is touched.
    const QStringList lines{
        QStringLiteral("logoutput: stderr"),
        QStringLiteral("internal: 127.0.0.1 port = %1").arg(m_port),
        QStringLiteral("external: 127.0.0.1"),
        QStringLiteral("clientmethod: none"),
        QStringLiteral("socksmethod: %1").arg(withUser ? QStringLiteral("username") : QStringLiteral("none")),
        QStringLiteral("user.privileged: root"),
        QStringLiteral("user.unprivileged: root"),
        QStringLiteral("client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 log: error }"),
        QStringLiteral("socks pass { from: 127.0.0.0/8 to: 0.0.0.0/0 log: connect error }"),
    };
    const QString configPath = m_dir.filePath(QStringLiteral("danted.conf"));
    if (!writeFile(configPath, lines.join(QLatin1Char('\n')).toUtf8() + '\n'))
        return false;

    QMap<QString, QString> systemFiles;
    if (!options.hostNames.isEmpty()) {
        const QString hostsPath = m_dir.filePath(QStringLiteral("hosts"));
        if (!writeFile(hostsPath, loopbackHostsFile(options.hostNames)))
            return false;
        systemFiles.insert(QStringLiteral("/etc/hosts"), hostsPath);
    }
    if (withUser) {
        // The user's password is checked against the password files, so it gets files of
        // its own that know only root and that user.
        const QByteArray hash = passwordHash(options.password);
        const QString passwdPath = m_dir.filePath(QStringLiteral("passwd"));
        const QString shadowPath = m_dir.filePath(QStringLiteral("shadow"));
        const QByteArray user = options.user.toUtf8();
        // An empty hash means openssl failed. Going on would write a shadow entry with an empty
        // password field, so the start fails instead. The user needs a line in both files: the "x"
        // in passwd points to the hash in shadow.
        if (hash.isEmpty()
            || !writeFile(passwdPath, "root:x:0:0:root:/root:/bin/sh\n" + user + ":x:4242:4242::/nonexistent:/bin/false\n")
            || !writeFile(shadowPath, "root:*:19000:0:99999:7:::\n" + user + ':' + hash + ":19000:0:99999:7:::\n"))
            return false;
        systemFiles.insert(QStringLiteral("/etc/passwd"), passwdPath);
        systemFiles.insert(QStringLiteral("/etc/shadow"), shadowPath);
    }
    Command command{QStringLiteral("danted"),
                    {QStringLiteral("-f"), configPath, QStringLiteral("-N"), QStringLiteral("1"), QStringLiteral("-p"),
                     m_dir.filePath(QStringLiteral("danted.pid"))}};
    // With neither host names nor a user there is nothing to replace, and danted runs directly.
    if (!systemFiles.isEmpty())
        command = withPrivateSystemFiles(systemFiles, command.program, command.arguments);
    return m_server.start(
        QStringLiteral("danted"), command.program, command.arguments,
        [this] { return m_server.output().contains(kDanteReady); }, timeoutMs);
}

void DanteServer::stop()
{
    m_server.stop();
}

QNetworkProxy DanteServer::proxy() const
{
    // No user name or password is set here; a test that started the server with a user has to add
    // them to the returned proxy.
    return QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), m_port);
}

QString DanteServer::output()
{
    return m_server.outputSoFar();
}

} // namespace testsupport
