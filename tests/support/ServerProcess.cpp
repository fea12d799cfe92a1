#include "tests/support/ServerProcess.h"
#include "tests/support/Waits.h"

#include <QEventLoop>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTimer>

#include <signal.h>
#include <unistd.h>

namespace testsupport {

quint16 freeLocalPort()
{
    // The port is handed to a server that binds it later. A port the kernel picked would come
    // from the ephemeral range, which every outgoing connection and every listen(0) of the
    // tests running beside this one draws from too, so one of them could take it in between.
    // Ports below that range are taken only by callers of this function.
    constexpr quint16 kFirst = 20000;
    constexpr quint16 kEnd = 32768;
    for (;;) {
        const auto port = static_cast<quint16>(QRandomGenerator::global()->bounded(kFirst, kEnd));
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, port))
            return port;
    }
}

Command withPrivateSystemFiles(const QMap<QString, QString> &files, const QString &program,
                               const QStringList &arguments)
{
    // sh -c 'mount --bind "$1" /etc/a && mount --bind "$2" /etc/b && shift 2 && exec "$@"'
    QStringList steps;
    int index = 1;
    for (auto it = files.cbegin(); it != files.cend(); ++it, ++index)
        steps << QStringLiteral("mount --bind \"$%1\" '%2'").arg(index).arg(it.key());
    steps << QStringLiteral("shift %1").arg(files.size()) << QStringLiteral("exec \"$@\"");
    QStringList unshareArguments{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")};
    if (::geteuid() != 0)
        unshareArguments << QStringLiteral("--map-root-user");
    unshareArguments << QStringLiteral("--") << QStringLiteral("sh") << QStringLiteral("-c")
               << steps.join(QStringLiteral(" && ")) << QStringLiteral("sh") << files.values() << program
               << arguments;
    return {QStringLiteral("unshare"), unshareArguments};
}

QByteArray loopbackHostsFile(const QStringList &names)
{
    QByteArray contents = "127.0.0.1 localhost\n::1 localhost\n";
    for (const QString &name : names)
        contents += "127.0.0.1 " + name.toUtf8() + '\n';
    return contents;
}

ServerProcess::~ServerProcess()
{
    stop();
}

bool ServerProcess::start(const QString &name, const QString &program, const QStringList &arguments,
                          const std::function<bool()> &ready, int timeoutMs)
{
    stop();
    m_output.clear();
    m_partialLine.clear();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(m_lineHandler ? QProcess::SeparateChannels : QProcess::MergedChannels);
    QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, m_process.get(), [this] { readAvailable(); });
    QObject::connect(m_process.get(), &QProcess::readyReadStandardError, m_process.get(), [this] { readAvailable(); });
    m_process->start(program, arguments);
    if (waitUntil(ready, timeoutMs))
        return true;
    qWarning("%s did not start:\n%s", qPrintable(name), qPrintable(m_output));
    stop();
    return false;
}

void ServerProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(kEventTimeoutMs)) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }
    m_process.reset();
}

bool ServerProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

bool ServerProcess::signal(int number) const
{
    return isRunning() && ::kill(pid_t(m_process->processId()), number) == 0;
}

bool ServerProcess::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done() || !m_process || m_process->state() == QProcess::NotRunning)
        return done();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = [&] {
        if (done())
            loop.quit();
    };
    QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, &loop, check);
    QObject::connect(m_process.get(), &QProcess::readyReadStandardError, &loop, check);
    QObject::connect(m_process.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(m_process.get(), &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    timer.start(timeoutMs);
    loop.exec();
    return done();
}

bool ServerProcess::write(const QByteArray &bytes)
{
    // Sent by the event loop, which waitUntil() runs.
    return isRunning() && m_process->write(bytes) == bytes.size();
}

void ServerProcess::readAvailable()
{
    if (!m_process)
        return;
    if (!m_draining && m_process->state() == QProcess::Running) {
        // QProcess buffers only what the event loop has read; poll the pipes without
        // waiting. Its ready-read signals call back in here, hence the guard.
        m_draining = true;
        while (m_process->waitForReadyRead(0)) {
        }
        m_draining = false;
    }
    if (!m_lineHandler) {
        m_output += QString::fromUtf8(m_process->readAllStandardOutput());
        return;
    }
    m_output += QString::fromUtf8(m_process->readAllStandardError());
    m_partialLine += m_process->readAllStandardOutput();
    int end;
    while ((end = m_partialLine.indexOf('\n')) >= 0) {
        const QByteArray line = m_partialLine.left(end);
        m_partialLine.remove(0, end + 1);
        m_lineHandler(line);
    }
}

} // namespace testsupport
