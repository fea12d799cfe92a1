#pragma once

#include "tests/support/ServerProcess.h"

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A private D-Bus message bus for one test (a socket in a folder of its own, any name
// may be owned), so that a test can play a system service on it. Stopped on
// destruction.
class DbusDaemon
{
public:
    DbusDaemon() = default;
    ~DbusDaemon();

    DbusDaemon(const DbusDaemon &) = delete;
    DbusDaemon &operator=(const DbusDaemon &) = delete;

    // Starts the bus and returns once it listens (false on failure or time-out).
    bool start(int timeoutMs = 10000);
    void stop();

    // The address to connect to (QDBusConnection::connectToBus).
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QString m_address;
    ServerProcess m_server;
};

} // namespace testsupport
