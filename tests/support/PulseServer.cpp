/*
 * Runs either a single pulseaudio process or a chain of bus, PipeWire, session manager and
 * PulseAudio service, with one temporary folder as their home and runtime folder. start() branches
 * on the kind, and in both branches m_server ends up holding the process that clients talk to, so
 * pausing it and reading its output work alike. Modules and queries go through pactl, run as a
 * separate process with the server's address in its environment.
 */
#include "tests/support/PulseServer.h"

#include <QFileInfo>
#include <QProcess>

#include <signal.h>

namespace testsupport {

PulseServer::~PulseServer()
{
    stop();
}

QString PulseServer::address() const
{
    // PipeWire's service makes its socket in pulse/ under XDG_RUNTIME_DIR, which is m_dir here;
    // PulseAudio is given the path of native in its module arguments.
    return QStringLiteral("unix:")
           + m_dir.filePath(m_kind == Kind::PipeWire ? QStringLiteral("pulse/native") : QStringLiteral("native"));
}

// Starts the processes in the order they depend on each other. On failure it returns with the
// earlier ones still running, and start() ends them through stop().
bool PulseServer::startPipeWire(int timeoutMs)
{
    m_bus = std::make_unique<DbusDaemon>();
    if (!m_bus->start(timeoutMs))
        return false;
    // Their own runtime and configuration folders, the private bus, no X; info level, at
    // which each says when it listens.
    const QStringList environment{QStringLiteral("-u"), QStringLiteral("DISPLAY"),
                                  QStringLiteral("HOME=") + m_dir.path(),
                                  QStringLiteral("XDG_RUNTIME_DIR=") + m_dir.path(),
                                  QStringLiteral("XDG_CONFIG_HOME=") + m_dir.path(),
                                  QStringLiteral("XDG_STATE_HOME=") + m_dir.path(),
                                  QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + m_bus->address(),
                                  QStringLiteral("PIPEWIRE_DEBUG=3")};
    if (!m_pipeWire.start(
            QStringLiteral("pipewire"), QStringLiteral("env"), environment + QStringList{QStringLiteral("pipewire")},
            [this] { return m_pipeWire.output().contains(QLatin1String("Listening on 'pipewire-0'")); }, timeoutMs))
        return false;
    // Whether it is ready makes no difference to the streams a test looks at.
    m_sessionManager.start(
        QStringLiteral("wireplumber"), QStringLiteral("env"), environment + QStringList{QStringLiteral("wireplumber")},
        [] { return true; }, timeoutMs);
    const QString socket = m_dir.filePath(QStringLiteral("pulse/native"));
    return m_server.start(
        QStringLiteral("pipewire-pulse"), QStringLiteral("env"),
        environment + QStringList{QStringLiteral("pipewire-pulse")},
        [this, socket] { return m_server.output().contains(QLatin1String("listening on unix:")) && QFileInfo::exists(socket); },
        timeoutMs);
}

bool PulseServer::start(const QStringList &modules, int timeoutMs)
{
    stop();
    if (m_kind == Kind::PipeWire) {
        if (!startPipeWire(timeoutMs)) {
            stop();
            return false;
        }
        qputenv("PULSE_SERVER", address().toUtf8());
        for (const QString &module : modules) {
            // One module that fails takes the whole server down, along with the modules loaded
            // before it.
            if (loadModule(module) < 0) {
                stop();
                return false;
            }
        }
        return true;
    }
    // Its own home and runtime folder, no session bus and no X: nothing of the user's
    // sound set-up is read or touched.
    QStringList arguments{QStringLiteral("-u"), QStringLiteral("DISPLAY"),
                          QStringLiteral("HOME=") + m_dir.path(),
                          QStringLiteral("XDG_RUNTIME_DIR=") + m_dir.path(),
                          QStringLiteral("XDG_CONFIG_HOME=") + m_dir.path(),
                          QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"),
                          QStringLiteral("pulseaudio"),
                          QStringLiteral("-n"),
                          QStringLiteral("--daemonize=no"),
                          QStringLiteral("--exit-idle-time=-1"),
                          QStringLiteral("--use-pid-file=no"),
                          QStringLiteral("--disable-shm=yes"),
                          QStringLiteral("--log-target=stderr"),
                          QStringLiteral("--log-level=info"),
                          QStringLiteral("-L"),
                          QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=")
                              + m_dir.filePath(QStringLiteral("native"))};
    // The whole line stays one argument, spaces included: "module-null-sink sink_name=a" adds just
    // -L and that string, with no shell to split it.
    for (const QString &module : modules)
        arguments << QStringLiteral("-L") << module;
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    const bool started = m_server.start(
        QStringLiteral("pulseaudio"), QStringLiteral("env"), arguments,
        [this, socket] {
            return m_server.output().contains(QLatin1String("Daemon startup complete")) && QFileInfo::exists(socket);
        },
        timeoutMs);
    // On failure m_server.start() has already ended the process, so nothing is left to stop and
    // PULSE_SERVER stays as it was.
    if (started)
        qputenv("PULSE_SERVER", address().toUtf8());
    return started;
}

void PulseServer::stop()
{
    if (m_server.isRunning()) {
        // A process held by SIGSTOP does not act on SIGTERM until it is continued; without this,
        // stopping a held server would wait out the timeout and end in SIGKILL.
        setAnswering(true);
        m_server.stop();
        // The variable is pointed at a path with no socket rather than unset, since clients
        // without PULSE_SERVER would look for the user's own server.
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("gone"))).toUtf8());
    }
    // Ended in the reverse of their starting order, the bus last because the others were given its
    // address. For PulseAudio these were never started, and the calls do nothing.
    m_sessionManager.stop();
    m_pipeWire.stop();
    m_bus.reset();
}

bool PulseServer::setAnswering(bool answering)
{
    // The kernel still completes connections to the listening socket while the process is held.
    // With PipeWire only the PulseAudio service is held; PipeWire itself runs on.
    return m_server.signal(answering ? SIGCONT : SIGSTOP);
}

Command PulseServer::command(const QString &program, const QStringList &arguments) const
{
    // env sets the variable for this one program, over whatever this process has. A command thus
    // reaches the server directly even while a PulseRelay has PULSE_SERVER pointed at itself.
    return Command{QStringLiteral("env"),
                   QStringList{QStringLiteral("PULSE_SERVER=") + address(), program} + arguments};
}

QString PulseServer::pactl(const QStringList &arguments, bool *ok) const
{
    const Command run = command(QStringLiteral("pactl"), arguments);
    QProcess process;
    process.start(run.program, run.arguments);
    // Blocks without running the event loop. It is false on a timeout and also when pactl could
    // not be started.
    const bool finished = process.waitForFinished(kEventTimeoutMs);
    const bool success = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = success;
    return success ? QString::fromUtf8(process.readAllStandardOutput()).trimmed() : QString();
}

int PulseServer::loadModule(const QString &line) const
{
    const int space = line.indexOf(QLatin1Char(' '));
    // Splits at the first space only: "module-null-sink sink_name=a rate=8000" has it at 16,
    // giving "module-null-sink" and "sink_name=a rate=8000" as one argument.
    const QStringList arguments = space < 0 ? QStringList{QStringLiteral("load-module"), line}
                                            : QStringList{QStringLiteral("load-module"), line.left(space), line.mid(space + 1)};
    bool ok = false;
    const QString index = pactl(arguments, &ok);
    // ok is needed because toInt() turns the empty text of a failure into 0, which could pass for
    // an index.
    return ok ? index.toInt() : -1;
}

} // namespace testsupport
