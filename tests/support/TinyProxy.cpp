#include "tests/support/TinyProxy.h"

#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTimer>

#include <signal.h>

namespace testsupport {

namespace {

const QString kReady = QStringLiteral("Accepting connections.");

quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

TinyProxy::~TinyProxy()
{
    stop();
}

bool TinyProxy::start(const QString &user, const QString &password, int timeoutMs)
{
    stop();
    m_output.clear();
    m_port = freePort();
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
    if (!user.isEmpty())
        lines << QStringLiteral("BasicAuth %1 %2").arg(user, password);
    const QString configPath = m_dir.filePath(QStringLiteral("tinyproxy.conf"));
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    file.close();

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(m_process.get(), &QProcess::readyRead, &loop, [&] {
        m_output += QString::fromUtf8(m_process->readAll());
        if (m_output.contains(kReady))
            loop.quit();
    });
    QObject::connect(m_process.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    m_process->start(QStringLiteral("tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), configPath});
    timer.start(timeoutMs);
    loop.exec();
    QObject::disconnect(m_process.get(), nullptr, &loop, nullptr);
    QObject::connect(m_process.get(), &QProcess::readyRead, m_process.get(),
                     [this] { m_output += QString::fromUtf8(m_process->readAll()); });
    if (!m_output.contains(kReady)) {
        qWarning("tinyproxy did not start:\n%s", qPrintable(m_output));
        stop();
        return false;
    }
    return true;
}

void TinyProxy::stop()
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

QNetworkProxy TinyProxy::proxy() const
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_port);
}

} // namespace testsupport
