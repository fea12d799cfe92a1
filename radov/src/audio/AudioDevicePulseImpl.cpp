#include "radov/src/audio/AudioDevicePulseImpl.h"

#include "radov/src/AudioManager.h"

#include "sonabridge/protocol/LoopbackRecord.h"

#include "rtc_base/logging.h"

#include <QDebug>

#include <cstring>

namespace radov {

AudioDevicePulseImpl::AudioDevicePulseImpl()
    : AudioDevicePulseImpl(false)
{
}

AudioDevicePulseImpl::AudioDevicePulseImpl(bool muteLocalAudio)
    : m_muteLocalAudio(muteLocalAudio)
{
}

AudioDevicePulseImpl::~AudioDevicePulseImpl()
{
    // Stops a running receiver, which puts the system output back.
    m_receiver.reset();
}

int32_t AudioDevicePulseImpl::Terminate()
{
    RTC_LOG(LS_VERBOSE) << "Terminate";
    if (m_loopbackSelected)
        return 0;
    return AudioDevicePulse::Terminate();
}

int16_t AudioDevicePulseImpl::RecordingDevices()
{
    RTC_LOG(LS_VERBOSE) << "RecordingDevices";
    return int16_t(AudioDevicePulse::RecordingDevices() + 1);
}

int32_t AudioDevicePulseImpl::RecordingDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                                  char guid[webrtc::kAdmMaxGuidSize])
{
    RTC_LOG(LS_VERBOSE) << "RecordingDeviceName";
    if (!name || !guid)
        return -1;
    const int16_t platformCount = AudioDevicePulse::RecordingDevices();
    if (index == 0xFFFF || index < platformCount)
        return AudioDevicePulse::RecordingDeviceName(index, name, guid);
    if (index > platformCount)
        return -1;
    std::memset(name, 0, webrtc::kAdmMaxDeviceNameSize);
    std::memset(guid, 0, webrtc::kAdmMaxGuidSize);
    const QByteArray loopbackName = AudioManager::kAudioLoopbackName.toUtf8();
    const QByteArray loopbackGuid = AudioManager::kAudioLoopbackGuid.toUtf8();
    std::strncpy(name, loopbackName.constData(), webrtc::kAdmMaxDeviceNameSize - 1);
    std::strncpy(guid, loopbackGuid.constData(), webrtc::kAdmMaxGuidSize - 1);
    return 0;
}

int32_t AudioDevicePulseImpl::SetRecordingDevice(uint16_t index)
{
    RTC_LOG(LS_VERBOSE) << "SetRecordingDevice";
    m_loopbackSelected = false;
    const int16_t platformCount = AudioDevicePulse::RecordingDevices();
    if (index == kDefaultDeviceIndex)
        return AudioDevicePulse::SetRecordingDevice(index);
    if (index > platformCount) {
        RTC_LOG(LS_ERROR) << "Wrong index " << index;
        return -1;
    }
    if (index < platformCount)
        return AudioDevicePulse::SetRecordingDevice(index);
    m_loopbackSelected = true;
    return 0;
}

int32_t AudioDevicePulseImpl::InitRecording()
{
    RTC_LOG(LS_VERBOSE) << "InitRecording";
    if (!m_loopbackSelected)
        return AudioDevicePulse::InitRecording();
    m_receiver.reset();
    m_loopbackRecording = false;
    // The buffer may have been set up for a microphone meanwhile: each loopback recording
    // starts at the virtual device's own format, with nothing left of the one before.
    m_pendingPcm.clear();
    m_refusedFormat.clear();
    m_sampleRate = sonabridge::protocol::kSampleRate;
    m_channels = sonabridge::protocol::kChannels;
    if (m_audioBuffer) {
        m_audioBuffer->SetRecordingSampleRate(m_sampleRate);
        m_audioBuffer->SetRecordingChannels(m_channels);
    }
    m_receiver = std::make_unique<AudioDriverClient>();
    m_receiver->registerCallback(this);
    return 0;
}

bool AudioDevicePulseImpl::RecordingIsInitialized() const
{
    if (m_loopbackSelected)
        return m_receiver != nullptr;
    return AudioDevicePulse::RecordingIsInitialized();
}

int32_t AudioDevicePulseImpl::StartRecording()
{
    if (!m_loopbackSelected)
        return AudioDevicePulse::StartRecording();
    if (!m_receiver)
        return -1;
    // A second start of the same recording must not start the receiver again.
    if (m_loopbackRecording)
        return 0;
    SetStereoRecording(true);
    // The receiver makes the virtual device the default output. The meeting's playout
    // would follow it there and be shared back to the room: it is closed meanwhile and
    // opened again on the output the device replaced.
    const bool playing = pausePlayout();
    const bool started = m_receiver->start();
    setReplacedOutput(started ? m_receiver->previousOutput() : QString());
    if (playing)
        StartPlayout();
    // Without the port or the virtual device nothing would ever be recorded: say so.
    if (!started)
        return -1;
    m_loopbackRecording = true;
    return 0;
}

int32_t AudioDevicePulseImpl::StopRecording()
{
    RTC_LOG(LS_VERBOSE) << "StopRecording";
    if (m_receiver && m_loopbackRecording) {
        // A stopped recording is no longer initialised: the next one gets a receiver of
        // its own, set up afresh by InitRecording().
        m_receiver.reset();
        m_loopbackRecording = false;
        return 0;
    }
    if (!m_loopbackSelected)
        return AudioDevicePulse::StopRecording();
    return -1;
}

bool AudioDevicePulseImpl::Recording() const
{
    return m_loopbackRecording || AudioDevicePulse::Recording();
}

void AudioDevicePulseImpl::AttachAudioBuffer(webrtc::AudioDeviceBuffer *audioBuffer)
{
    m_audioBuffer = audioBuffer;
    AudioDevicePulse::AttachAudioBuffer(audioBuffer);
}

void AudioDevicePulseImpl::SetMuteLocalAudio(bool mute)
{
    RTC_LOG(LS_VERBOSE) << "SetMuteLocalAudio";
    m_muteLocalAudio = mute;
}

// On the receiver's thread, which is the recording thread of a loopback recording.

void AudioDevicePulseImpl::onStarted()
{
    qDebug() << "virtual void radov::AudioDevicePulseImpl::onStarted()";
}

void AudioDevicePulseImpl::onStopped()
{
    qDebug() << "virtual void radov::AudioDevicePulseImpl::onStopped()";
}

void AudioDevicePulseImpl::onError(AudioDriverClientError error)
{
    qDebug() << "virtual void radov::AudioDevicePulseImpl::onError(radov::AudioDriverClientError)" << int(error);
}

void AudioDevicePulseImpl::onDataReady(const DriverAudioData &data)
{
    if (!m_audioBuffer)
        return;
    // The virtual device writes one format only. Any other rate or channel count (or a
    // payload of partial frames) would put the bytes handed on out of step with the
    // frames counted, or below the buffer's one frame per 10 ms: such a record is
    // dropped, with one warning for as long as the same kind keeps coming.
    constexpr uint32_t frameBytes = 2 * sonabridge::protocol::kChannels;
    const bool deviceFormat =
        data.sampleRate == sonabridge::protocol::kSampleRate && data.channels == sonabridge::protocol::kChannels;
    const bool wholeFrames = data.length % frameBytes == 0;
    if (!deviceFormat || !wholeFrames) {
        const QString refused = QStringLiteral("%1 Hz, %2 channels%3")
                                    .arg(data.sampleRate)
                                    .arg(data.channels)
                                    .arg(wholeFrames ? QString() : QStringLiteral(", partial frames"));
        if (refused != m_refusedFormat) {
            qWarning() << "Loopback audio record refused:" << refused;
            m_refusedFormat = refused;
        }
        return;
    }
    m_refusedFormat.clear();
    if (data.sampleRate != m_sampleRate) {
        m_audioBuffer->SetRecordingSampleRate(data.sampleRate);
        m_sampleRate = data.sampleRate;
    }
    if (data.channels != m_channels) {
        m_audioBuffer->SetRecordingChannels(data.channels);
        m_channels = data.channels;
    }
    m_pendingPcm.append(data.payload, int(data.length));
    // Delivered in bursts once more than half a second has gathered.
    if (uint32_t(m_pendingPcm.size()) <= m_channels * m_sampleRate)
        return;
    const size_t framesPer10Ms = m_sampleRate / 100;
    const int chunk = int(framesPer10Ms * frameBytes);
    int delivered = 0;
    while (m_pendingPcm.size() - delivered >= chunk) {
        m_audioBuffer->SetRecordedBuffer(m_pendingPcm.constData() + delivered, framesPer10Ms);
        m_audioBuffer->DeliverRecordedData();
        delivered += chunk;
    }
    m_pendingPcm.remove(0, delivered);
}

} // namespace radov
