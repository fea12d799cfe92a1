#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

// A small audio-server plug-in kit: a driver publishes devices; a device with one
// output stream hands the mixed output of every IO cycle to its IO handler, between the
// control handler's start and stop of IO. On Linux the audio server is PulseAudio: an
// output device is a null sink (carrying the device UID in a sink property) whose
// monitor is read in IO cycles.
namespace platform::pulseaudio {
class SoundServer;
}

namespace aspl {

using OSStatus = int32_t;
inline constexpr OSStatus kAudioHardwareNoError = 0;
inline constexpr OSStatus kAudioHardwareUnspecifiedError = 0x77686174; // 'what'

class Context;
class Device;

enum class Direction { Output, Input };

struct DeviceParameters
{
    QString Name;
    QString DeviceUID;
    uint32_t SampleRate = 44100;
    uint32_t ChannelCount = 2;
    bool EnableMixing = true;
    bool EnableRealtimeTracing = false;
    QString Manufacturer = QStringLiteral("libASPL");
    QString ModelUID = QStringLiteral("libaspl");
    bool CanBeDefault = true;
    bool CanBeDefaultForSystemSounds = true;
    uint32_t Latency = 0;
    uint32_t SafetyOffset = 0;
    // Frames per IO cycle.
    uint32_t FramesPerCycle = 512;
};

// The stream's format follows the device: 16-bit signed little-endian interleaved PCM.
class Stream
{
public:
    Stream(Direction direction, uint32_t sampleRate, uint32_t channelCount);
    Direction GetDirection() const { return m_direction; }
    uint32_t GetSampleRate() const { return m_sampleRate; }
    uint32_t GetChannelCount() const { return m_channelCount; }
    uint32_t GetBytesPerFrame() const { return m_channelCount * 2; }
    // Volume 0.0 to 1.0 and mute, applied to the mix before the IO handler sees it.
    void SetVolume(float volume) { m_volume = volume; }
    float GetVolume() const { return m_volume; }
    void SetMute(bool mute) { m_mute = mute; }
    bool GetMute() const { return m_mute; }
    void ApplyProcessing(void *bytes, unsigned int bytesCount) const;

private:
    Direction m_direction;
    uint32_t m_sampleRate;
    uint32_t m_channelCount;
    std::atomic<float> m_volume{1.0f};
    std::atomic<bool> m_mute{false};
};

class ControlRequestHandler
{
public:
    virtual ~ControlRequestHandler() = default;
    // The first client started IO; a non-zero status makes the start fail.
    virtual OSStatus OnStartIO() { return kAudioHardwareNoError; }
    // The last client stopped IO.
    virtual void OnStopIO() {}
};

class IORequestHandler
{
public:
    virtual ~IORequestHandler() = default;
    // One IO cycle's mix, in the stream's format (bytesCount = frames x bytes per frame).
    virtual void OnWriteMixedOutput(const std::shared_ptr<Stream> &stream, double zeroTimestamp, double timestamp,
                                    const void *bytes, unsigned int bytesCount)
    {
        (void)stream;
        (void)zeroTimestamp;
        (void)timestamp;
        (void)bytes;
        (void)bytesCount;
    }
};

class Device
{
public:
    Device(std::shared_ptr<const Context> context, const DeviceParameters &parameters);
    ~Device();

    const DeviceParameters &GetParameters() const { return m_parameters; }
    // The stream, with its volume and mute controls.
    std::shared_ptr<Stream> AddStreamWithControlsAsync(Direction direction);
    std::shared_ptr<Stream> GetStream() const { return m_stream; }
    void SetControlHandler(std::shared_ptr<ControlRequestHandler> handler);
    void SetIOHandler(std::shared_ptr<IORequestHandler> handler);

    // A client starts or stops IO: the handler hears the first start and the last
    // stop. The cycles run only in between.
    OSStatus StartIO();
    OSStatus StopIO();

    // The audio server's side: the device appears as a sink, and its IO cycles read
    // the sink's monitor. false when the server refuses. When the monitor fails (the
    // server restarts), the cycles say so and wait for the server, publish the sink
    // again if it is gone, and go on reading.
    bool Publish();
    void Unpublish();
    // The server's name of the published sink.
    QString SinkName() const;

private:
    void RunCycles();
    // Loads the sink unless the server has it; false when the server cannot be reached
    // or refuses.
    bool EnsurePublished();
    bool LoadSink(platform::pulseaudio::SoundServer &server);
    bool HasSink(platform::pulseaudio::SoundServer &server) const;
    // Waits the time unless IO stops first; false when it stopped.
    bool WaitWhileCycling(std::chrono::milliseconds time);

    std::shared_ptr<const Context> m_context;
    DeviceParameters m_parameters;
    std::shared_ptr<Stream> m_stream;
    std::shared_ptr<ControlRequestHandler> m_controlHandler;
    std::shared_ptr<IORequestHandler> m_ioHandler;
    std::mutex m_ioMutex;
    int m_ioClients = 0;
    std::atomic<bool> m_cycling{false};
    // Wakes a cycle thread that waits for the server when IO stops.
    std::mutex m_cycleMutex;
    std::condition_variable m_cycleWake;
    std::thread m_cycleThread;
    // Written by the cycle thread when it publishes the sink again, read once it has
    // been joined.
    std::atomic<int> m_module{-1};
};

} // namespace aspl
