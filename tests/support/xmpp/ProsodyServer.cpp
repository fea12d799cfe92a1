#include "tests/support/xmpp/ProsodyServer.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QXmppClient.h>

#include <signal.h>

namespace testsupport {

namespace {

quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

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

ProsodyServer::ProsodyServer(const Options &options)
    : m_options(options)
    , m_clientPort(freePort())
    , m_componentPort(freePort())
{
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("certs"));
    writeConfiguration();
}

ProsodyServer::~ProsodyServer()
{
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
        QStringLiteral("modules_enabled = { \"roster\"; \"saslauth\"; \"tls\"; \"disco\"; \"ping\"; \"posix\"%1 }")
            .arg(m_options.streamManagement ? QStringLiteral("; \"smacks\"") : QString()),
        QStringLiteral("modules_disabled = { \"s2s\" }"),
        QStringLiteral("c2s_require_encryption = true"),
        QStringLiteral("authentication = \"internal_hashed\""),
        QStringLiteral("ssl = { certificate = %1; key = %2; }")
            .arg(luaString(supportFile(QStringLiteral("certs/server.pem"))),
                 luaString(supportFile(QStringLiteral("certs/server.key")))),
        QStringLiteral("VirtualHost %1").arg(luaString(m_options.domain)),
    };
    for (const QString &component : m_options.components) {
        lines << QStringLiteral("Component %1").arg(luaString(component))
              << QStringLiteral("    component_secret = %1").arg(luaString(m_options.componentSecret));
    }
    QFile file(configPath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

bool ProsodyServer::registerUser(const QString &user, const QString &password)
{
    QProcess ctl;
    ctl.setProcessChannelMode(QProcess::MergedChannels);
    ctl.start(QStringLiteral("prosodyctl"),
              {QStringLiteral("--config"), configPath(), QStringLiteral("register"), user, m_options.domain, password});
    if (!ctl.waitForFinished(15000)) {
        ctl.kill();
        ctl.waitForFinished();
        return false;
    }
    return ctl.exitStatus() == QProcess::NormalExit && ctl.exitCode() == 0;
}

bool ProsodyServer::start(int timeoutMs)
{
    if (isRunning())
        return true;
    m_output.clear();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Clients may come once the client port listens, and components once theirs does.
    QStringList ready{QStringLiteral("Activated service 'c2s' on [127.0.0.1]:%1").arg(m_clientPort)};
    if (!m_options.components.isEmpty())
        ready << QStringLiteral("Activated service 'component' on [127.0.0.1]:%1").arg(m_componentPort);
    const auto isReady = [this, ready] {
        for (const QString &line : ready) {
            if (!m_output.contains(line))
                return false;
        }
        return true;
    };

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(m_process.get(), &QProcess::readyRead, &loop, [&] {
        m_output += QString::fromUtf8(m_process->readAll());
        if (isReady())
            loop.quit();
    });
    QObject::connect(m_process.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    m_process->start(QStringLiteral("prosody"), {QStringLiteral("-F"), QStringLiteral("--config"), configPath()});
    timer.start(timeoutMs);
    loop.exec();
    QObject::disconnect(m_process.get(), nullptr, &loop, nullptr);
    // Keep collecting output for diagnostics.
    QObject::connect(m_process.get(), &QProcess::readyRead, m_process.get(),
                     [this] { m_output += QString::fromUtf8(m_process->readAll()); });
    if (!isReady()) {
        qWarning("prosody did not start:\n%s", qPrintable(m_output));
        stop();
        return false;
    }
    return true;
}

void ProsodyServer::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        ::kill(pid_t(m_process->processId()), SIGTERM);
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }
    m_process.reset();
}

bool ProsodyServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QList<QSslCertificate> ProsodyServer::caCertificates()
{
    return QSslCertificate::fromPath(supportFile(QStringLiteral("certs/ca.pem")));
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
    configuration.setAutoReconnectionEnabled(false);
    return configuration;
}

bool ProsodyServer::connectClient(QXmppClient &client, const QXmppConfiguration &configuration, int timeoutMs)
{
    qRegisterMetaType<QXmppClient::Error>();
    QSignalSpy connected(&client, &QXmppClient::connected);
    QSignalSpy failed(&client, &QXmppClient::error);
    client.connectToServer(configuration);
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(&client, &QXmppClient::connected, &loop, &QEventLoop::quit);
    QObject::connect(&client, &QXmppClient::error, &loop, &QEventLoop::quit);
    if (connected.isEmpty() && failed.isEmpty())
        loop.exec();
    return !connected.isEmpty();
}

} // namespace testsupport
