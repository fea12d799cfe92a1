/*
 * Plays and records 16-bit audio through a PulseAudio server for WebRTC's audio device layer. A
 * chosen device is remembered by its server name, not its index. Init comes first, then
 * InitPlayout or InitRecording, then the matching start, which opens a stream and gives it a
 * thread. That thread moves 10 ms blocks between the stream and the attached AudioDeviceBuffer
 * until it is stopped or the stream fails. m_mutex guards the choices and flags and isn't
 * recursive, so helpers that lock it must be called before a method takes it.
 */
#include "radov/src/audio/AudioDevicePulse.h"

#include "platform/pulseaudio/SoundServer.h"
#include "radov/src/Common.h"

#include "rtc_base/logging.h"

#include <cstring>
#include <vector>

namespace radov {

namespace {

using platform::pulseaudio::Endpoint;
using platform::pulseaudio::PcmStream;

// Counts frames, not samples: a stereo block holds twice this many samples, at two bytes each.
constexpr size_t kFramesPer10Ms = AudioDevicePulse::kSampleRate / 100;

// The readable description goes out as the name and the server's own name as the guid. An index
// past the end gives -1, which for an empty list is every index.
int32_t copyName(const QList<Endpoint> &endpoints, uint16_t index, char *name, char *guid)
{
    if (!name || !guid || index >= endpoints.size())
        return -1;
    // Both buffers are cleared whole and at most their size less one is copied, so a long text is
    // cut but still ends in a zero.
    std::memset(name, 0, webrtc::kAdmMaxDeviceNameSize);
    std::memset(guid, 0, webrtc::kAdmMaxGuidSize);
    const QByteArray description = endpoints.at(index).description.toUtf8();
    const QByteArray serverName = endpoints.at(index).name.toUtf8();
    std::strncpy(name, description.constData(), webrtc::kAdmMaxDeviceNameSize - 1);
    std::strncpy(guid, serverName.constData(), webrtc::kAdmMaxGuidSize - 1);
    return 0;
}

} // namespace

AudioDevicePulse::AudioDevicePulse()
    : m_server(std::make_unique<platform::pulseaudio::SoundServer>())
{
}

AudioDevicePulse::~AudioDevicePulse()
{
    // Stops and joins both stream threads while the members they use still exist. Destroying a
    // std::thread that is still joinable would end the program.
    AudioDevicePulse::Terminate();
}

int32_t AudioDevicePulse::ActiveAudioLayer(webrtc::AudioDeviceModule::AudioLayer &audioLayer) const
{
    audioLayer = webrtc::AudioDeviceModule::kLinuxPulseAudio;
    return 0;
}

webrtc::AudioDeviceGeneric::InitStatus AudioDevicePulse::Init()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A missing server is only logged and Init still succeeds; InitPlayout and InitRecording then
    // fail for lack of a connection. Once initialized, a further call doesn't connect again.
    if (!m_initialized && !m_server->connect())
        RTC_LOG(LS_WARNING) << "No PulseAudio server: no audio devices";
    m_initialized = true;
    return InitStatus::OK;
}

int32_t AudioDevicePulse::Terminate()
{
    // The stops come before the lock because each of them takes m_mutex itself.
    StopRecording();
    StopPlayout();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initialized = false;
    return 0;
}

bool AudioDevicePulse::Initialized() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initialized;
}

QList<Endpoint> AudioDevicePulse::microphones() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<Endpoint> result;
    for (const Endpoint &source : m_server->sources()) {
        // A monitor source carries what a sink plays, so it doesn't count as a microphone.
        if (!source.isMonitor)
            result.append(source);
    }
    return result;
}

QList<Endpoint> AudioDevicePulse::speakers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<Endpoint> result;
    for (const Endpoint &sink : m_server->sinks()) {
        // Leaves out the virtual device. Indexes given to PlayoutDeviceName and SetPlayoutDevice
        // count within this filtered list, not within the server's own.
        if (sink.uid != Common::AUDIO_DRIVER_DEVICE_UID)
            result.append(sink);
    }
    return result;
}

int16_t AudioDevicePulse::PlayoutDevices()
{
    return int16_t(speakers().size());
}

int16_t AudioDevicePulse::RecordingDevices()
{
    return int16_t(microphones().size());
}

int32_t AudioDevicePulse::PlayoutDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                            char guid[webrtc::kAdmMaxGuidSize])
{
    return copyName(speakers(), index, name, guid);
}

int32_t AudioDevicePulse::RecordingDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                              char guid[webrtc::kAdmMaxGuidSize])
{
    return copyName(microphones(), index, name, guid);
}

int32_t AudioDevicePulse::SetPlayoutDevice(uint16_t index)
{
    // The index is resolved against a fresh list and the name is kept, so devices that come or go
    // later don't shift the choice.
    const QList<Endpoint> sinks = speakers();
    if (index >= sinks.size())
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sink = sinks.at(index).name;
    return 0;
}

int32_t AudioDevicePulse::SetPlayoutDevice(webrtc::AudioDeviceModule::WindowsDeviceType)
{
    return -1;
}

int32_t AudioDevicePulse::SetRecordingDevice(uint16_t index)
{
    // The default index clears the choice, after which selectedSource follows the server's default
    // source.
    if (index == kDefaultDeviceIndex) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_source.clear();
        return 0;
    }
    const QList<Endpoint> sources = microphones();
    if (index >= sources.size())
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_source = sources.at(index).name;
    return 0;
}

int32_t AudioDevicePulse::SetRecordingDevice(webrtc::AudioDeviceModule::WindowsDeviceType)
{
    return -1;
}

QString AudioDevicePulse::selectedSink() const
{
    QString replaced;
    QString fallback;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An explicit choice wins and is returned without checking that the sink is still there.
        if (!m_sink.isEmpty())
            return m_sink;
        replaced = m_replacedOutput;
        fallback = m_server->defaultSink();
    }
    // The default unless it is the virtual device (or unknown): then the output it
    // replaced, else the first speaker.
    const QList<Endpoint> sinks = speakers();
    // If the default is the virtual device, speakers() doesn't contain it, so this loop finds
    // nothing and the search moves on to the replaced output.
    for (const Endpoint &sink : sinks) {
        if (sink.name == fallback)
            return fallback;
    }
    for (const Endpoint &sink : sinks) {
        // Compared by device uid, because that is what setReplacedOutput stores; the name is what
        // gets returned.
        if (sink.deviceUid() == replaced)
            return sink.name;
    }
    // Empty only when there is no speaker at all, and openStream then refuses to play.
    return sinks.isEmpty() ? QString() : sinks.first().name;
}

void AudioDevicePulse::setReplacedOutput(const QString &uid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replacedOutput = uid;
}

QString AudioDevicePulse::selectedSource() const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_source.isEmpty())
            return m_source;
    }
    // The server's default source may be a sink's monitor when there is no microphone:
    // the computer's own sound is never recorded as the microphone.
    const QString fallback = m_server->defaultSource();
    // The default is accepted only if it is in the filtered list. Otherwise the result is empty
    // and InitRecording refuses to go on.
    for (const Endpoint &microphone : microphones()) {
        if (microphone.name == fallback)
            return fallback;
    }
    return QString();
}

// Streams

int32_t AudioDevicePulse::PlayoutIsAvailable(bool &available)
{
    available = m_server->isConnected();
    return 0;
}

int32_t AudioDevicePulse::RecordingIsAvailable(bool &available)
{
    available = m_server->isConnected();
    return 0;
}

int32_t AudioDevicePulse::InitPlayout()
{
    // Refused while playing, because the running loop has already fixed its block size and channel
    // count.
    if (m_playing)
        return -1;
    if (!m_server->isConnected())
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The buffer learns the rate and channel count here, so it has to be attached before this call
    // to receive them.
    if (m_audioBuffer) {
        m_audioBuffer->SetPlayoutSampleRate(kSampleRate);
        m_audioBuffer->SetPlayoutChannels(m_stereoPlayout ? 2 : 1);
    }
    m_playoutInitialized = true;
    return 0;
}

bool AudioDevicePulse::PlayoutIsInitialized() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_playoutInitialized;
}

int32_t AudioDevicePulse::InitRecording()
{
    if (m_recording)
        return -1;
    if (!m_server->isConnected())
        return -1;
    // Asked before the lock below, since selectedSource takes m_mutex itself.
    if (selectedSource().isEmpty()) {
        RTC_LOG(LS_WARNING) << "No microphone to record";
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_audioBuffer) {
        m_audioBuffer->SetRecordingSampleRate(kSampleRate);
        m_audioBuffer->SetRecordingChannels(m_stereoRecording ? 2 : 1);
    }
    m_recordingInitialized = true;
    return 0;
}

bool AudioDevicePulse::RecordingIsInitialized() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_recordingInitialized;
}

// Opens a 16-bit stream on the selected device, or returns null. Locks are taken by the helpers it
// calls, so callers must not hold m_mutex.
std::shared_ptr<PcmStream> AudioDevicePulse::openStream(bool record, size_t channels) const
{
    auto stream = std::make_shared<PcmStream>();
    const QString device = record ? selectedSource() : selectedSink();
    // A playout stream named no sink would go to the server's default, which may be the
    // virtual device.
    if (!record && device.isEmpty())
        return nullptr;
    // The size passed is one 10 ms block in bytes: frames times channels times two, so a stereo
    // frame takes four bytes.
    const bool opened = stream->open(m_server->serverAddress(),
                                     record ? PcmStream::Direction::Record : PcmStream::Direction::Playback, device,
                                     kSampleRate, uint8_t(channels), uint32_t(kFramesPer10Ms * channels * 2),
                                     record ? QStringLiteral("Microphone") : QStringLiteral("Meeting"));
    if (!opened)
        return nullptr;
    return stream;
}

int32_t AudioDevicePulse::StartPlayout()
{
    if (!PlayoutIsInitialized())
        return -1;
    if (m_playing)
        return 0;
    // A stream that ended on its own (its sink or the server went) left its thread.
    endStreamThread(m_playing, m_playThread, m_playStream);
    // Read once and used for both the stream and the loop's block, so a later SetStereoPlayout
    // doesn't touch a running stream.
    const size_t channels = m_stereoPlayout ? 2 : 1;
    // Opened here, so that a sink that cannot be played to fails the start.
    std::shared_ptr<PcmStream> stream = openStream(false, channels);
    if (!stream) {
        RTC_LOG(LS_ERROR) << "Cannot open the playout stream";
        return -1;
    }
    // Set before the thread starts; otherwise playLoop could find it false and leave at once.
    m_playing = true;
    m_playStream = stream;
    // The thread holds its own reference to the stream, so the object stays alive for as long as
    // the loop uses it.
    m_playThread = std::thread([this, channels, stream] { playLoop(*stream, channels); });
    return 0;
}

// The order matters: the flag is cleared so the loop won't go round again, the stream is
// interrupted so a waiting read or write can return, and only then is the thread joined. It works
// equally on a thread that has already ended or was never started. It must not be called from the
// stream's own thread, which would then join itself.
void AudioDevicePulse::endStreamThread(std::atomic<bool> &running, std::thread &thread,
                                       std::shared_ptr<PcmStream> &stream)
{
    running = false;
    if (stream)
        stream->interrupt();
    if (thread.joinable())
        thread.join();
    stream.reset();
}

bool AudioDevicePulse::pausePlayout()
{
    // Unlike StopPlayout this keeps m_playoutInitialized, so StartPlayout can follow without
    // another InitPlayout. The result tells the caller whether anything was playing.
    if (!m_playing)
        return false;
    endStreamThread(m_playing, m_playThread, m_playStream);
    return true;
}

int32_t AudioDevicePulse::StopPlayout()
{
    // Runs before the lock, so m_mutex isn't held while waiting for the thread. Clearing the flag
    // afterwards means that the next start needs InitPlayout again.
    endStreamThread(m_playing, m_playThread, m_playStream);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_playoutInitialized = false;
    return 0;
}

bool AudioDevicePulse::Playing() const
{
    return m_playing;
}

int32_t AudioDevicePulse::StartRecording()
{
    if (!RecordingIsInitialized())
        return -1;
    if (m_recording)
        return 0;
    // A stream that failed by itself leaves m_recording false but its thread unjoined. Assigning a
    // new thread over a joinable one would end the program.
    endStreamThread(m_recording, m_recordThread, m_recordStream);
    const size_t channels = m_stereoRecording ? 2 : 1;
    std::shared_ptr<PcmStream> stream = openStream(true, channels);
    if (!stream) {
        RTC_LOG(LS_ERROR) << "Cannot open the recording stream";
        return -1;
    }
    // Set first for the same reason as in StartPlayout: recordLoop tests it before its first read.
    m_recording = true;
    m_recordStream = stream;
    m_recordThread = std::thread([this, channels, stream] { recordLoop(*stream, channels); });
    return 0;
}

int32_t AudioDevicePulse::StopRecording()
{
    endStreamThread(m_recording, m_recordThread, m_recordStream);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordingInitialized = false;
    return 0;
}

bool AudioDevicePulse::Recording() const
{
    return m_recording;
}

void AudioDevicePulse::recordLoop(PcmStream &stream, size_t channels)
{
    std::vector<int16_t> block(kFramesPer10Ms * channels);
    while (m_recording && stream.read(block.data(), block.size() * sizeof(int16_t))) {
        // Without a buffer the block is still read and then dropped, so the stream keeps being
        // drained.
        if (!m_audioBuffer)
            continue;
        // The samples are stored first, then the delay values, both zero here, and
        // DeliverRecordedData passes the block on with them.
        m_audioBuffer->SetRecordedBuffer(block.data(), kFramesPer10Ms);
        m_audioBuffer->SetVQEData(0, 0);
        m_audioBuffer->DeliverRecordedData();
    }
    // Ended by the stream (its source or the server went): nothing records any more.
    m_recording = false;
}

void AudioDevicePulse::playLoop(PcmStream &stream, size_t channels)
{
    // Starts as zeros, so silence is written while no buffer is attached.
    std::vector<int16_t> block(kFramesPer10Ms * channels);
    while (m_playing) {
        if (m_audioBuffer) {
            m_audioBuffer->RequestPlayoutData(kFramesPer10Ms);
            m_audioBuffer->GetPlayoutData(block.data());
        }
        // The loop has no sleep of its own; its pace depends on write waiting until the stream
        // takes the block.
        if (!stream.write(block.data(), block.size() * sizeof(int16_t)))
            break;
    }
    // After a stream failure this makes Playing report false and lets StartPlayout open a new
    // stream. The thread itself is still joined by endStreamThread.
    m_playing = false;
}

// Mixer

int32_t AudioDevicePulse::InitSpeaker()
{
    // There is no mixer to open: the volume and mute methods go straight to the server connection.
    return 0;
}

bool AudioDevicePulse::SpeakerIsInitialized() const
{
    return true;
}

int32_t AudioDevicePulse::InitMicrophone()
{
    return 0;
}

bool AudioDevicePulse::MicrophoneIsInitialized() const
{
    return true;
}

int32_t AudioDevicePulse::SpeakerVolumeIsAvailable(bool &available)
{
    available = m_server->isConnected();
    return 0;
}

int32_t AudioDevicePulse::SetSpeakerVolume(uint32_t volume)
{
    // Fetched before the lock, as selectedSink locks m_mutex too. The other volume and mute
    // methods keep the same order.
    const QString sink = selectedSink();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Values above 100 are capped before scaling: 37 becomes 0.37, and 150 becomes 1.0.
    return m_server->setSinkVolume(sink, float(std::min<uint32_t>(volume, 100)) / 100.0f) ? 0 : -1;
}

int32_t AudioDevicePulse::SpeakerVolume(uint32_t &volume) const
{
    const QString sink = selectedSink();
    std::lock_guard<std::mutex> lock(m_mutex);
    bool ok = false;
    const float level = m_server->sinkVolume(sink, &ok);
    if (!ok)
        return -1;
    // Adding a half rounds to the nearest step: a level of 0.376 gives 38.1, which is cut to 38.
    volume = uint32_t(level * 100.0f + 0.5f);
    return 0;
}

int32_t AudioDevicePulse::MaxSpeakerVolume(uint32_t &maxVolume) const
{
    // The top of the scale that SetSpeakerVolume divides by and SpeakerVolume multiplies by.
    maxVolume = 100;
    return 0;
}

int32_t AudioDevicePulse::MinSpeakerVolume(uint32_t &minVolume) const
{
    minVolume = 0;
    return 0;
}

int32_t AudioDevicePulse::MicrophoneVolumeIsAvailable(bool &available)
{
    // Microphone volume is reported as unavailable, and the methods for it below return -1. Muting
    // the microphone is supported.
    available = false;
    return 0;
}

int32_t AudioDevicePulse::SetMicrophoneVolume(uint32_t)
{
    return -1;
}

int32_t AudioDevicePulse::MicrophoneVolume(uint32_t &) const
{
    return -1;
}

int32_t AudioDevicePulse::MaxMicrophoneVolume(uint32_t &) const
{
    return -1;
}

int32_t AudioDevicePulse::MinMicrophoneVolume(uint32_t &) const
{
    return -1;
}

int32_t AudioDevicePulse::SpeakerMuteIsAvailable(bool &available)
{
    available = m_server->isConnected();
    return 0;
}

int32_t AudioDevicePulse::SetSpeakerMute(bool enable)
{
    const QString sink = selectedSink();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_server->setSinkMute(sink, enable) ? 0 : -1;
}

int32_t AudioDevicePulse::SpeakerMute(bool &enabled) const
{
    const QString sink = selectedSink();
    std::lock_guard<std::mutex> lock(m_mutex);
    bool ok = false;
    const bool muted = m_server->sinkMute(sink, &ok);
    // On failure the caller's variable keeps its old value.
    if (!ok)
        return -1;
    enabled = muted;
    return 0;
}

int32_t AudioDevicePulse::MicrophoneMuteIsAvailable(bool &available)
{
    available = m_server->isConnected();
    return 0;
}

int32_t AudioDevicePulse::SetMicrophoneMute(bool enable)
{
    const QString source = selectedSource();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_server->setSourceMute(source, enable) ? 0 : -1;
}

int32_t AudioDevicePulse::MicrophoneMute(bool &enabled) const
{
    const QString source = selectedSource();
    std::lock_guard<std::mutex> lock(m_mutex);
    bool ok = false;
    const bool muted = m_server->sourceMute(source, &ok);
    if (!ok)
        return -1;
    enabled = muted;
    return 0;
}

// Stereo

int32_t AudioDevicePulse::StereoPlayoutIsAvailable(bool &available)
{
    available = true;
    return 0;
}

int32_t AudioDevicePulse::SetStereoPlayout(bool enable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only stored here. The buffer gets the new channel count at the next InitPlayout and the
    // stream at the next StartPlayout.
    m_stereoPlayout = enable;
    return 0;
}

int32_t AudioDevicePulse::StereoPlayout(bool &enabled) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    enabled = m_stereoPlayout;
    return 0;
}

int32_t AudioDevicePulse::StereoRecordingIsAvailable(bool &available)
{
    available = true;
    return 0;
}

int32_t AudioDevicePulse::SetStereoRecording(bool enable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stereoRecording = enable;
    return 0;
}

int32_t AudioDevicePulse::StereoRecording(bool &enabled) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    enabled = m_stereoRecording;
    return 0;
}

int32_t AudioDevicePulse::PlayoutDelay(uint16_t &delayMS) const
{
    // A fixed figure, not measured from the open stream.
    delayMS = 40;
    return 0;
}

void AudioDevicePulse::AttachAudioBuffer(webrtc::AudioDeviceBuffer *audioBuffer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The buffer isn't owned here. The stream loops read this pointer without m_mutex, so it must
    // be set before a stream starts and stay valid until both have stopped.
    m_audioBuffer = audioBuffer;
}

} // namespace radov
