#pragma once

#include "tests/support/ServerProcess.h"
#include "tests/support/Waits.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class PulseServer;

// A stand-in sound server in front of a PulseServer (tests/support/pulse_relay.py): it
// passes each request on and writes it down, and falls silent when told to, from now on
// or at a chosen request, or answers late, so that a test knows which requests a client
// made and which went unanswered. start() points this process's clients at it (PULSE_SERVER), stop() at
// the server behind it again.
class PulseRelay
{
public:
    // The native protocol's numbers of the requests tests look for.
    enum Command {
        GetServerInfo = 20,
        GetSinkInfoList = 22,
        GetSourceOutputInfoList = 32,
        SetDefaultSink = 44,
    };

    struct Request
    {
        int connection;
        int command;
    };

    PulseRelay() = default;
    ~PulseRelay();
    PulseRelay(const PulseRelay &) = delete;
    PulseRelay &operator=(const PulseRelay &) = delete;

    bool start(const PulseServer &server, int timeoutMs = kEventTimeoutMs);
    void stop();

    // No request is answered from now on; a new client is taken but reaches no server.
    bool setSilent();
    // Requests are answered until the count-th one of command from now on, which goes
    // unanswered, as everything after it does.
    bool setSilentAt(int command, int count);
    // Whatever the server sends from now on reaches its client ms later: a slow server.
    bool setDelay(int ms);

    // Everything clients have sent by now, as the relay took it in: the clients it took
    // and their requests, in order.
    bool sync(int timeoutMs = kEventTimeoutMs);
    int connections() const { return m_connections; }
    QList<Request> requests() const { return m_requests; }
    // The requests of that command.
    int count(int command) const;

private:
    QTemporaryDir m_dir;
    ServerProcess m_relay;
    QString m_serverAddress;
    int m_connections = 0;
    QList<Request> m_requests;
    bool m_listening = false;
    int m_synced = 0;
};

} // namespace testsupport
