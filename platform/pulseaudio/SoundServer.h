#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>


namespace platform::pulseaudio {

// One sink (an output) or source (an input) of the sound server.
struct Endpoint
{
    uint32_t index = 0;
    // The server's name of it (unique, no spaces or braces).
    QString name;
    // What a user is shown.
    QString description;
    // The device UID a driver gave it in the property kUidProperty; empty otherwise.
    QString uid;
    // A source that mirrors a sink's output.
    bool isMonitor = false;
    // A sink's: the index of the source that mirrors it.
    uint32_t monitor = UINT32_MAX;

    // What it is told by as a system output: its device UID, else its name.
    QString deviceUid() const { return uid.isEmpty() ? name : uid; }
};

// A stream that records from a source, and the program that opened it as that program's
// sound library described it (empty where it did not).
struct Recording
{
    uint32_t source = 0;
    // The executable's name.
    QString program;
    QString user;
    // A peak-detecting stream: it reads the level only (a volume meter).
    bool peaksOnly = false;
};

// The sink property that carries a device UID: sink names cannot hold one (braces).
inline constexpr const char *kUidProperty = "velmora.device.uid";

// A connection to the sound server named by the usual client settings (PULSE_SERVER,
// client.conf, the user's runtime folder); never starts a server of its own. Every
// answer of the server is waited for at most the time-out given to connect(): each of
// the connection's (to the authentication, to the client's name) as each request's, so
// a slow server that answers each in time is never taken for a silent one. Failures
// answer false, -1 or an empty value. Safe to use from one thread at a time.
class SoundServer
{
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    static constexpr int kDefaultTimeoutMs = 2000;

    // Called on the calling thread each time the server answers: a step of the connection
    // or a request's answer. Whoever else waits for this client's asking can tell a slow
    // server (answers keep coming) from one that has stopped. Before connect().
    void setHeard(std::function<void()> heard);
    bool connect(int timeoutMs = kDefaultTimeoutMs);
    bool isConnected() const;
    // Whether the connection or a request went unanswered within the time-out: the server
    // is stopped or overwhelmed, and a caller that must not wait long asks nothing more.
    bool wentUnanswered() const;
    // Nothing is waited for past limit, whatever the time-out: a caller with a time of its
    // own (an end that must be over by then). ranOutOfTime() tells whether it cut a wait
    // short, that wait then counting as unanswered.
    void setAskingLimit(std::chrono::steady_clock::time_point limit);
    bool ranOutOfTime() const;
    // The server's address as this client reached it (for streams that must reach the
    // same server).
    QString serverAddress() const;

    QList<Endpoint> sinks();
    QList<Endpoint> sources();
    QList<Recording> recordings();
    QString defaultSink();
    // The default sink's name and every sink, asked together: one wait for both answers.
    struct Outputs
    {
        QString defaultSink;
        QList<Endpoint> sinks;
    };
    Outputs outputs();
    QString defaultSource();
    bool setDefaultSink(const QString &name);

    // Volume 0.0 to 1.0 (the average of the channels), and mute.
    bool setSinkVolume(const QString &name, float volume);
    float sinkVolume(const QString &name, bool *ok = nullptr);
    bool setSinkMute(const QString &name, bool mute);
    bool sinkMute(const QString &name, bool *ok = nullptr);
    bool setSourceMute(const QString &name, bool mute);
    bool sourceMute(const QString &name, bool *ok = nullptr);

    // The module's index, or -1.
    int loadModule(const QString &name, const QString &arguments);
    bool unloadModule(uint32_t index);

    // Internal: the connection's state, shared with the callbacks of the source file.
    struct Private;

private:
    std::unique_ptr<Private> d;
};

// A blocking stream of 16-bit little-endian PCM to a sink or from a source (a monitor
// source included), for a thread of its own. A read or write waits for the server as
// long as it takes, unless another thread interrupts the stream: a server that stops
// answering never holds whoever ends the stream's thread.
class PcmStream
{
public:
    enum class Direction { Playback, Record };

    PcmStream();
    ~PcmStream();
    PcmStream(const PcmStream &) = delete;
    PcmStream &operator=(const PcmStream &) = delete;

    // device empty: the server's default. fragmentBytes: the size reads and writes come
    // in, which keeps the latency near it. False when the server has not taken the stream
    // within timeoutMs.
    bool open(const QString &server, Direction direction, const QString &device, uint32_t sampleRate,
              uint8_t channels, uint32_t fragmentBytes, const QString &streamName,
              int timeoutMs = SoundServer::kDefaultTimeoutMs);
    bool isOpen() const;
    // False once the stream has failed or was interrupted.
    bool read(void *data, size_t bytes);
    bool write(const void *data, size_t bytes);
    // Any thread, while the stream is open: the read or write under way, and every later
    // one, returns false at once.
    void interrupt();
    void close();

    struct Private;

private:
    std::unique_ptr<Private> d;
};

} // namespace platform::pulseaudio
