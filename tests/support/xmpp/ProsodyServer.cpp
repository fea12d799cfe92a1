/*
 * Runs a prosody process out of a temporary folder that lives as long as the object. The
 * constructor takes two ports and writes the configuration; start() launches the server on that
 * file and waits for the log lines that name those ports, so readiness depends on the console log
 * set up there. registerUser() runs prosodyctl on the same file, which makes both programs work on
 * one data folder. clientConfiguration() and connectClient() then bring a QXmppClient to the
 * client port.
 */
#include "tests/support/xmpp/ProsodyServer.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QXmppClient.h>

namespace testsupport {

namespace {

// Makes a double-quoted Lua string. Backslashes are doubled before quotes are escaped; the other
// way round, the backslash put before a quote would itself be doubled and the quote would end the
// string. For example, a"b becomes "a\"b".
QString luaString(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

ProsodyServer::ProsodyServer()
    : ProsodyServer(Options())
{
}

// The ports are chosen once per object and written into the configuration here, so a server
// started again after stop() listens where earlier client configurations point.
ProsodyServer::ProsodyServer(const Options &options)
    : m_options(options)
    , m_clientPort(freeLocalPort())
    , m_componentPort(freeLocalPort())
{
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("certs"));
    writeConfiguration();
}

ProsodyServer::~ProsodyServer()
{
    // The server has to end before m_dir is destroyed, which removes the data folder it works in.
    stop();
}

QString ProsodyServer::configPath() const
{
    return m_dir.filePath(QStringLiteral("prosody.cfg.lua"));
}

void ProsodyServer::writeConfiguration()
{
    QStringList lines{
        QStringLiteral("run_as_root = true"),
        QStringLiteral("pidfile = %1").arg(luaString(m_dir.filePath(QStringLiteral("prosody.pid")))),
        QStringLiteral("data_path = %1").arg(luaString(m_dir.filePath(QStringLiteral("data")))),
        QStringLiteral("certificates = %1").arg(luaString(m_dir.filePath(QStringLiteral("certs")))),
        QStringLiteral("log = { { levels = { min = \"info\" }, to = \"console\" } }"),
        QStringLiteral("interfaces = { \"127.0.0.1\" }"),
        QStringLiteral("c2s_ports = { %1 }").arg(m_clientPort),
        QStringLiteral("c2s_direct_tls_ports = { }"),
        QStringLiteral("legacy_ssl_ports = { }"),
        QStringLiteral("s2s_ports = { }"),
        QStringLiteral("component_ports = { %1 }").arg(m_componentPort),
        QStringLiteral("component_interfaces = { \"127.0.0.1\" }"),
        // Without this every round trip waits about 44 ms for delayed ACKs.
        QStringLiteral("network_settings = { nagle = false }"),
        // Stream management (XEP-0198) on: the client's reconnection has to cope with it.
        QStringLiteral("modules_enabled = { \"roster\"; \"saslauth\"; \"tls\"; \"disco\"; \"ping\"; \"posix\"; \"smacks\" }"),
        QStringLiteral("modules_disabled = { \"s2s\" }"),
        QStringLiteral("c2s_require_encryption = true"),
        QStringLiteral("authentication = \"internal_hashed\""),
        QStringLiteral("ssl = { certificate = %1; key = %2; }")
            .arg(luaString(supportFile(QStringLiteral("certs/server.pem"))),
                 luaString(supportFile(QStringLiteral("certs/server.key")))),
        QStringLiteral("VirtualHost %1").arg(luaString(m_options.domain)),
    };
    // A VirtualHost or Component line opens a section that takes the settings after it. Global
    // settings therefore stay above the VirtualHost line, and each component_secret follows its
    // own Component.
    for (const QString &component : m_options.components) {
        lines << QStringLiteral("Component %1").arg(luaString(component))
              << QStringLiteral("    component_secret = %1").arg(luaString(m_options.componentSecret));
    }
    writeFile(configPath(), lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

bool ProsodyServer::registerUser(const QString &user, const QString &password)
{
    QProcess ctl;
    ctl.setProcessChannelMode(QProcess::MergedChannels);
    ctl.start(QStringLiteral("prosodyctl"),
              {QStringLiteral("--config"), configPath(), QStringLiteral("register"), user, m_options.domain, password});
    // False both on a time-out and when prosodyctl could not be started. The second wait lets a
    // killed process end before its QProcess is destroyed.
    if (!ctl.waitForFinished(kEventTimeoutMs)) {
        ctl.kill();
        ctl.waitForFinished();
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return ctl.exitStatus() == QProcess::NormalExit && ctl.exitCode() == 0;
}

bool ProsodyServer::start(int timeoutMs)
{
    if (isRunning())
        return true;
    // Clients may come once the client port listens, and components once theirs does.
    QStringList ready{QStringLiteral("Activated service 'c2s' on [127.0.0.1]:%1").arg(m_clientPort)};
    // Without components no such line is awaited, as waiting for it could use up the whole
    // time-out.
    if (!m_options.components.isEmpty())
        ready << QStringLiteral("Activated service 'component' on [127.0.0.1]:%1").arg(m_componentPort);
    const auto isReady = [this, ready] {
        for (const QString &line : ready) {
            if (!m_server.output().contains(line))
                return false;
        }
        return true;
    };
    // With -F prosody stays in the foreground, so the process started here is the server itself
    // and not a launcher that exits, and its console log can be read.
    return m_server.start(QStringLiteral("prosody"), QStringLiteral("prosody"),
                          {QStringLiteral("-F"), QStringLiteral("--config"), configPath()}, isReady, timeoutMs);
}

void ProsodyServer::stop()
{
    m_server.stop();
}

bool ProsodyServer::isRunning() const
{
    return m_server.isRunning();
}

QList<QSslCertificate> ProsodyServer::caCertificates()
{
    return testCaCertificates();
}

QXmppConfiguration ProsodyServer::clientConfiguration(const QString &user, const QString &password,
                                                      const QString &resource) const
{
    QXmppConfiguration configuration;
    configuration.setHost(QStringLiteral("127.0.0.1"));
    configuration.setPort(m_clientPort);
    configuration.setDomain(m_options.domain);
    configuration.setUser(user);
    configuration.setPassword(password);
    configuration.setResource(resource);
    configuration.setStreamSecurityMode(QXmppConfiguration::TLSRequired);
    configuration.setCaCertificates(caCertificates());
    // A dropped connection stays down until the test connects again, so the test decides when that
    // happens.
    configuration.setAutoReconnectionEnabled(false);
    // No keep-alive pings: the server's answers would be IQs no test sent, arriving
    // whenever a slow run passes the interval (60 s) and counted among a peer's IQs.
    configuration.setKeepAliveInterval(0);
    return configuration;
}

bool ProsodyServer::connectClient(QXmppClient &client, const QXmppConfiguration &configuration, int timeoutMs)
{
    // QSignalSpy can record the argument of error() only if its type is known to the meta-type
    // system.
    qRegisterMetaType<QXmppClient::Error>();
    // The spies are in place before connecting, so they also catch a signal emitted inside
    // connectToServer(), before the loop is listening.
    QSignalSpy connected(&client, &QXmppClient::connected);
    QSignalSpy failed(&client, &QXmppClient::error);
    client.connectToServer(configuration);
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(&client, &QXmppClient::connected, &loop, &QEventLoop::quit);
    QObject::connect(&client, &QXmppClient::error, &loop, &QEventLoop::quit);
    // If the outcome is already known, the loop would miss it and run until the time-out.
    if (connected.isEmpty() && failed.isEmpty())
        loop.exec();
    // An error and a time-out both end here with no connected() recorded.
    return !connected.isEmpty();
}

} // namespace testsupport
