/*
 * Runs the Python relay as a child process and keeps a running record of what it reports. Its
 * output lines arrive through a line handler, which turns them into counters and a request list,
 * while orders go the other way over its standard input. That record is up to date with the relay
 * once sync() has returned true.
 */
#include "tests/support/PulseRelay.h"

#include "tests/support/PulseServer.h"
#include "tests/support/TestPaths.h"

namespace testsupport {

PulseRelay::~PulseRelay()
{
    stop();
}

bool PulseRelay::start(const PulseServer &server, int timeoutMs)
{
    stop();
    // Taken after stop(), which still needs the old address to put it back in PULSE_SERVER.
    m_serverAddress = server.address();
    const QString socket = m_dir.filePath(QStringLiteral("relay"));
    m_relay.setLineHandler([this](const QByteArray &line) {
        const QList<QByteArray> words = line.split(' ');
        if (line == "listening")
            m_listening = true;
        else if (line == "synced")
            ++m_synced;
        else if (words.size() == 2 && words.at(0) == "connection")
            ++m_connections;
        else if (words.size() == 3 && words.at(0) == "request")
            m_requests.append({words.at(1).toInt(), words.at(2).toInt()});
    });
    if (!m_relay.start(QStringLiteral("the sound server's relay"), QStringLiteral("python3"),
                       {supportFile(QStringLiteral("pulse_relay.py")), socket,
                        m_serverAddress.mid(QStringLiteral("unix:").size())},
                       [this] { return m_listening; }, timeoutMs))
        return false;
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toUtf8());
    return true;
}

void PulseRelay::stop()
{
    if (m_relay.isRunning()) {
        m_relay.stop();
        qputenv("PULSE_SERVER", m_serverAddress.toUtf8());
    }
    // Left true, this would make the next start() count as ready before its relay had said
    // anything.
    m_listening = false;
    m_connections = 0;
    m_requests.clear();
}

bool PulseRelay::setSilent()
{
    return m_relay.write("silent\n") && sync();
}

bool PulseRelay::setSilentAt(int command, int count)
{
    return m_relay.write(QStringLiteral("silent-at %1 %2\n").arg(command).arg(count).toUtf8()) && sync();
}

bool PulseRelay::setDelay(int ms)
{
    return m_relay.write(QStringLiteral("delay %1\n").arg(ms).toUtf8()) && sync();
}

bool PulseRelay::sync(int timeoutMs)
{
    // The target is relative because stop() leaves m_synced as it is: at 2, this waits for 3.
    const int awaited = m_synced + 1;
    return m_relay.write("sync\n") && m_relay.waitUntil([&] { return m_synced >= awaited; }, timeoutMs);
}

int PulseRelay::count(int command) const
{
    int found = 0;
    for (const Request &request : m_requests)
        found += request.command == command ? 1 : 0;
    return found;
}

} // namespace testsupport
