#pragma once

#include "tests/support/ServerProcess.h"
#include "tests/support/Waits.h"

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A private coturn TURN server on 127.0.0.1 for one test: its own configuration, port,
// user database and pid file (never the system service's). It listens on TCP only
// (no TLS, no UDP listener, no admin console), relays on 127.0.0.1 and lets in one user
// with long-term credentials. Stopped on destruction.
class TurnServer
{
public:
    struct Options
    {
        QString user = QStringLiteral("user");
        QString password = QStringLiteral("password");
        QString realm = QStringLiteral("velmora.test");
    };

    TurnServer() = default;
    ~TurnServer();

    TurnServer(const TurnServer &) = delete;
    TurnServer &operator=(const TurnServer &) = delete;

    // Starts the server and returns once it accepts connections (false on failure or
    // time-out).
    bool start();
    bool start(const Options &options, int timeoutMs = kEventTimeoutMs);
    void stop();

    quint16 port() const { return m_port; }
    // The ICE server URL that reaches it over TCP.
    QString tcpUrl() const;
    // What the server has logged (sessions, allocations and their outcome).
    QString output();

private:
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    ServerProcess m_server;
};

} // namespace testsupport
