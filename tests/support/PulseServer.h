#pragma once

#include "tests/support/DbusDaemon.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/Waits.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// A private PulseAudio server for one test, in a temporary runtime folder of its own,
// reached on its own socket: start() points this process's clients at it (PULSE_SERVER)
// and stop() points them nowhere. Sinks and sources come from the modules the test
// loads (pactl). Stopped on destruction.
//
// Of the kind PipeWire, it is PipeWire with its PulseAudio service (and its session
// manager, on a private bus), as desktops run it instead of PulseAudio.
class PulseServer
{
public:
    enum class Kind { PulseAudio, PipeWire };

    explicit PulseServer(Kind kind = Kind::PulseAudio)
        : m_kind(kind)
    {
    }
    ~PulseServer();

    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    // Each module line ("module-null-sink sink_name=a") is loaded at start.
    bool start(const QStringList &modules = {}, int timeoutMs = kEventTimeoutMs);
    void stop();
    // Holds the server (SIGSTOP): clients connect, but nothing answers them until
    // setAnswering(true). stop() lets it go on first.
    bool setAnswering(bool answering);

    // "unix:<socket>"
    QString address() const;
    // Runs pactl against the server; its standard output, trimmed (empty on failure,
    // with the error in ok).
    QString pactl(const QStringList &arguments, bool *ok = nullptr) const;
    // Loads a module; its index, or -1.
    int loadModule(const QString &line) const;
    // The command that runs program against this server (for players and recorders).
    Command command(const QString &program, const QStringList &arguments) const;

    QString output() const { return m_server.output(); }

private:
    bool startPipeWire(int timeoutMs);

    Kind m_kind;
    QTemporaryDir m_dir;
    // PulseAudio, or PipeWire's PulseAudio service.
    ServerProcess m_server;
    // PipeWire's own.
    std::unique_ptr<DbusDaemon> m_bus;
    ServerProcess m_pipeWire;
    ServerProcess m_sessionManager;
};

} // namespace testsupport
