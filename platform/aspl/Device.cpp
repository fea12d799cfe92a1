/*
 * Runs an output device on PulseAudio: a null sink stands for the device, and a thread reads its
 * monitor one cycle at a time, applies mute and volume and passes the block to the IO handler.
 * Publish loads the sink, the first StartIO starts the thread, the last StopIO joins it and
 * Unpublish unloads the sink. The thread reads the stream and handler pointers without a lock, so
 * they must be set before StartIO.
 */
#include "platform/aspl/Device.h"

#include "platform/aspl/Driver.h"
#include "platform/pulseaudio/SoundServer.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>

#include <cmath>
#include <cstring>
#include <vector>

namespace aspl {

Stream::Stream(Direction direction, uint32_t sampleRate, uint32_t channelCount)
    : m_direction(direction)
    , m_sampleRate(sampleRate)
    , m_channelCount(channelCount)
{
}

// Changes the samples in place, two bytes each: at volume 0.5 a sample of 1001 becomes 501, since
// lround rounds halves away from zero.
void Stream::ApplyProcessing(void *bytes, unsigned int bytesCount) const
{
    if (m_mute) {
        std::memset(bytes, 0, bytesCount);
        return;
    }
    const float volume = m_volume;
    // Full volume needs no work, and a gain above 1, which could overflow 16 bits, stops here too.
    if (volume >= 1.0f)
        return;
    auto *samples = static_cast<int16_t *>(bytes);
    for (unsigned int i = 0; i < bytesCount / 2; ++i)
        samples[i] = int16_t(std::lround(samples[i] * volume));
}

Device::Device(std::shared_ptr<const Context> context, const DeviceParameters &parameters)
    : m_context(std::move(context))
    , m_parameters(parameters)
{
}

Device::~Device()
{
    // The cycle thread uses this object, and destroying a std::thread that is still joinable ends
    // the program, so IO has to stop first.
    Unpublish();
}

std::shared_ptr<Stream> Device::AddStreamWithControlsAsync(Direction direction)
{
    m_stream = std::make_shared<Stream>(direction, m_parameters.SampleRate, m_parameters.ChannelCount);
    return m_stream;
}

void Device::SetControlHandler(std::shared_ptr<ControlRequestHandler> handler)
{
    m_controlHandler = std::move(handler);
}

void Device::SetIOHandler(std::shared_ptr<IORequestHandler> handler)
{
    m_ioHandler = std::move(handler);
}

OSStatus Device::StartIO()
{
    std::lock_guard<std::mutex> lock(m_ioMutex);
    if (m_ioClients == 0) {
        if (m_controlHandler) {
            // Called with m_ioMutex held, so the handler must not start or stop IO on this device.
            // On failure the count stays 0 and the next StartIO asks again.
            const OSStatus status = m_controlHandler->OnStartIO();
            if (status != kAudioHardwareNoError)
                return status;
        }
        m_cycling = true;
        if (m_module >= 0 && m_stream)
            m_cycleThread = std::thread([this] { RunCycles(); });
    }
    ++m_ioClients;
    return kAudioHardwareNoError;
}

OSStatus Device::StopIO()
{
    std::lock_guard<std::mutex> lock(m_ioMutex);
    if (m_ioClients == 0)
        return kAudioHardwareNoError;
    if (--m_ioClients == 0) {
        {
            // Without this lock the flag could change between the waiter's test and its sleep, and
            // the wake-up would be missed.
            std::lock_guard<std::mutex> cycleLock(m_cycleMutex);
            m_cycling = false;
        }
        m_cycleWake.notify_all();
        // Joined before OnStopIO, so that no block reaches the IO handler after it. RunCycles does
        // not take m_ioMutex, which is held here; an IO handler that called StopIO would deadlock.
        if (m_cycleThread.joinable())
            m_cycleThread.join();
        if (m_controlHandler)
            m_controlHandler->OnStopIO();
    }
    return kAudioHardwareNoError;
}

QString Device::SinkName() const
{
    // "My Speaker 2" becomes "my_speaker_2"; names that differ only in case or punctuation share
    // one sink name.
    QString name = m_parameters.Name.toLower();
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]")), QStringLiteral("_"));
    return name.isEmpty() ? QStringLiteral("aspl_device") : name;
}

bool Device::Publish()
{
    if (m_module >= 0)
        return true;
    platform::pulseaudio::SoundServer server;
    return server.connect() && LoadSink(server);
}

bool Device::EnsurePublished()
{
    platform::pulseaudio::SoundServer server;
    if (!server.connect())
        return false;
    // A sink that exists is kept, with m_module as it is; otherwise each reopening of the monitor
    // would load one more.
    return HasSink(server) || LoadSink(server);
}

bool Device::HasSink(platform::pulseaudio::SoundServer &server) const
{
    const QList<platform::pulseaudio::Endpoint> sinks = server.sinks();
    return std::any_of(sinks.cbegin(), sinks.cend(),
                       [this](const platform::pulseaudio::Endpoint &sink) { return sink.name == SinkName(); });
}

bool Device::LoadSink(platform::pulseaudio::SoundServer &server)
{
    // Quotes would end the property list early: they are left out of the texts.
    QString description = m_parameters.Name;
    QString uid = m_parameters.DeviceUID;
    description.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    uid.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    // The last arg call fills its three places in one pass, so a "%5" inside the device name stays
    // plain text.
    const QString arguments = QStringLiteral("sink_name=%1 rate=%2 channels=%3 format=s16le "
                                             "sink_properties=\"device.description='%4' %5='%6'\"")
                                  .arg(SinkName())
                                  .arg(m_parameters.SampleRate)
                                  .arg(m_parameters.ChannelCount)
                                  .arg(description, QString::fromLatin1(platform::pulseaudio::kUidProperty), uid);
    m_module = server.loadModule(QStringLiteral("module-null-sink"), arguments);
    return m_module >= 0;
}

bool Device::WaitWhileCycling(std::chrono::milliseconds time)
{
    std::unique_lock<std::mutex> lock(m_cycleMutex);
    return !m_cycleWake.wait_for(lock, time, [this] { return !m_cycling; });
}

void Device::Unpublish()
{
    while (true) {
        {
            // The lock is released before StopIO, which takes it itself. Three clients mean three
            // rounds, and the third joins the thread.
            std::lock_guard<std::mutex> lock(m_ioMutex);
            if (m_ioClients == 0)
                break;
        }
        StopIO();
    }
    if (m_module < 0)
        return;
    platform::pulseaudio::SoundServer server;
    // A server that restarted before the sink was published again knows nothing of it,
    // and the module index may be another module's there.
    if (server.connect() && HasSink(server))
        server.unloadModule(uint32_t(m_module.load()));
    m_module = -1;
}

void Device::RunCycles()
{
    // How often a lost server is looked for: a restart takes about a second.
    const std::chrono::milliseconds retry(250);
    // With the defaults, 512 frames of 2 channels at 2 bytes make 2048 bytes, about 11.6 ms at
    // 44100 Hz.
    const uint32_t bytesPerCycle = m_parameters.FramesPerCycle * m_stream->GetBytesPerFrame();
    std::vector<char> cycle(bytesPerCycle);
    double sampleTime = 0;
    // One line when the stream is lost and one when it is back, not one per try.
    bool lost = false;
    while (m_cycling) {
        platform::pulseaudio::PcmStream monitor;
        // The sink comes first: after a server restart its monitor does not exist until the sink
        // is loaded again.
        if (!EnsurePublished()
            || !monitor.open(m_context ? m_context->ServerAddress : QString(),
                             platform::pulseaudio::PcmStream::Direction::Record, SinkName() + QStringLiteral(".monitor"),
                             m_parameters.SampleRate, uint8_t(m_parameters.ChannelCount), bytesPerCycle,
                             m_parameters.Name)) {
            if (!lost)
                qWarning() << "The monitor of" << SinkName()
                           << "cannot be opened: it is tried again until the sound server takes it.";
            lost = true;
            WaitWhileCycling(retry);
            continue;
        }
        if (lost)
            qInfo() << "The monitor of" << SinkName() << "is read again.";
        lost = false;
        while (m_cycling && monitor.read(cycle.data(), cycle.size())) {
            m_stream->ApplyProcessing(cycle.data(), bytesPerCycle);
            if (m_ioHandler)
                m_ioHandler->OnWriteMixedOutput(m_stream, 0, sampleTime, cycle.data(), bytesPerCycle);
            // Counted in frames: 0, 512, 1024 and so on. It runs on after the monitor is reopened,
            // leaving out the time lost.
            sampleTime += m_parameters.FramesPerCycle;
        }
        if (m_cycling) {
            qWarning() << "The monitor stream of" << SinkName()
                       << "failed (the sound server may have stopped): it is taken up again when the server is back.";
            lost = true;
        }
    }
}

} // namespace aspl
