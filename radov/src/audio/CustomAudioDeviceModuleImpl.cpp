/*
 * Puts the PulseAudio device behind WebRTC's audio device module interface. CreateDevice() builds
 * the module, has it create the platform device and hands that device a pointer to the module's
 * own audio buffer; a module that gets no device is not returned. Most later calls check for the
 * device and pass straight on to it. Starting and stopping also switch the audio buffer, and the
 * stereo setters also set its channel count, so that buffer and device stay in step. The transport
 * callback is registered with the buffer, not with the device.
 */
#include "radov/src/audio/CustomAudioDeviceModuleImpl.h"

#include "radov/src/Common.h"
#include "radov/src/audio/AudioDevicePulseImpl.h"

#include "api/make_ref_counted.h"
#include "rtc_base/logging.h"

namespace radov {

// Every operation needs the platform device; without one it fails.
#define CHECK_DEVICE(failure)                                                                                \
    do {                                                                                                     \
        if (!m_device)                                                                                       \
            return failure;                                                                                  \
    } while (false)

rtc::scoped_refptr<CustomAudioDeviceModuleImpl> CustomAudioDeviceModuleImpl::CreateDevice(
    int layer, bool muteLocalAudio, webrtc::TaskQueueFactory *taskQueueFactory)
{
    RTC_LOG(LS_VERBOSE) << "CreateDevice";
    auto module = rtc::make_ref_counted<CustomAudioDeviceModuleImpl>(layer, muteLocalAudio, taskQueueFactory);
    // On this failure the last reference goes and the destructor runs with no device: its two
    // stops return at CHECK_DEVICE and never reach the buffer.
    if (module->CreatePlatformSpecificObjects() == -1)
        return nullptr;
    // The device gets a plain pointer to a member of the module, so it must not outlive the
    // module. It has to be set before the caller can start a stream, since the loopback drops
    // records while it has no buffer.
    module->m_device->AttachAudioBuffer(&module->m_audioBuffer);
    return module;
}

// Leaves m_device empty: until CreatePlatformSpecificObjects() has succeeded, the operations
// guarded by CHECK_DEVICE fail.
CustomAudioDeviceModuleImpl::CustomAudioDeviceModuleImpl(int layer, bool muteLocalAudio,
                                                         webrtc::TaskQueueFactory *taskQueueFactory)
    : m_layer(layer)
    , m_muteLocalAudio(muteLocalAudio)
    , m_audioBuffer(taskQueueFactory)
{
    RTC_LOG(LS_VERBOSE) << "CustomAudioDeviceModuleImpl";
}

CustomAudioDeviceModuleImpl::~CustomAudioDeviceModuleImpl()
{
    // The buffer refuses to go while it records or plays; the platform device goes
    // before it, as its receiver and threads use it.
    StopRecording();
    StopPlayout();
    m_device.reset();
}

// Accepts the loopback layer only. For another value m_device stays empty and CreateDevice()
// returns null.
int32_t CustomAudioDeviceModuleImpl::CreatePlatformSpecificObjects()
{
    RTC_LOG(LS_VERBOSE) << "CreatePlatformSpecificObjects";
    if (m_layer != Common::AUDIO_MODULE_LAYER_LOOPBACK)
        return -1;
    m_device = std::make_unique<AudioDevicePulseImpl>(m_muteLocalAudio);
    return 0;
}

void CustomAudioDeviceModuleImpl::SetMuteLocalAudio(bool mute)
{
    RTC_LOG(LS_VERBOSE) << "SetMuteLocalAudio";
    // Kept with or without a device, because CreatePlatformSpecificObjects() builds the device
    // from this member.
    m_muteLocalAudio = mute;
    if (m_device)
        m_device->SetMuteLocalAudio(mute);
    else
        RTC_LOG(LS_INFO) << "SetMuteLocalAudio" << "Audio device not available";
}

int32_t CustomAudioDeviceModuleImpl::ActiveAudioLayer(AudioLayer *audioLayer) const
{
    if (!audioLayer)
        return -1;
    // The loopback layer is the client's own; towards the library it is PulseAudio.
    *audioLayer = kLinuxPulseAudio;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::RegisterAudioCallback(webrtc::AudioTransport *audioCallback)
{
    return m_audioBuffer.RegisterAudioCallback(audioCallback);
}

// A repeated call succeeds without reaching the device. After a failed one the flag is still
// false, so the next call tries the device again.
int32_t CustomAudioDeviceModuleImpl::Init()
{
    CHECK_DEVICE(-1);
    if (m_initialized)
        return 0;
    if (m_device->Init() != webrtc::AudioDeviceGeneric::InitStatus::OK)
        return -1;
    m_initialized = true;
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::Terminate()
{
    // Tested before the device, so ending a module that was never initialised succeeds even
    // without one.
    if (!m_initialized)
        return 0;
    CHECK_DEVICE(-1);
    // If the device fails, the flag stays set and a later Terminate() reaches the device again.
    if (m_device->Terminate() == -1)
        return -1;
    m_initialized = false;
    return 0;
}

bool CustomAudioDeviceModuleImpl::Initialized() const
{
    return m_initialized;
}

int16_t CustomAudioDeviceModuleImpl::PlayoutDevices()
{
    CHECK_DEVICE(-1);
    return m_device->PlayoutDevices();
}

// The device counts the loopback as one more after the microphones: with two microphones this
// returns 3, and index 2 is the loopback. With no microphone it is still 1.
int16_t CustomAudioDeviceModuleImpl::RecordingDevices()
{
    CHECK_DEVICE(-1);
    return m_device->RecordingDevices();
}

int32_t CustomAudioDeviceModuleImpl::PlayoutDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                                       char guid[webrtc::kAdmMaxGuidSize])
{
    CHECK_DEVICE(-1);
    return m_device->PlayoutDeviceName(index, name, guid);
}

int32_t CustomAudioDeviceModuleImpl::RecordingDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                                         char guid[webrtc::kAdmMaxGuidSize])
{
    CHECK_DEVICE(-1);
    return m_device->RecordingDeviceName(index, name, guid);
}

int32_t CustomAudioDeviceModuleImpl::SetPlayoutDevice(uint16_t index)
{
    CHECK_DEVICE(-1);
    return m_device->SetPlayoutDevice(index);
}

int32_t CustomAudioDeviceModuleImpl::SetPlayoutDevice(WindowsDeviceType device)
{
    CHECK_DEVICE(-1);
    return m_device->SetPlayoutDevice(device);
}

// The index decides where later recording calls go within the device. With two microphones, 0 and
// 1 choose a microphone and clear the loopback selection, 2 selects the loopback, and 3 is refused
// with -1.
int32_t CustomAudioDeviceModuleImpl::SetRecordingDevice(uint16_t index)
{
    CHECK_DEVICE(-1);
    return m_device->SetRecordingDevice(index);
}

int32_t CustomAudioDeviceModuleImpl::SetRecordingDevice(WindowsDeviceType device)
{
    CHECK_DEVICE(-1);
    return m_device->SetRecordingDevice(device);
}

int32_t CustomAudioDeviceModuleImpl::InitPlayout()
{
    CHECK_DEVICE(-1);
    if (PlayoutIsInitialized())
        return 0;
    return m_device->InitPlayout();
}

bool CustomAudioDeviceModuleImpl::PlayoutIsInitialized() const
{
    CHECK_DEVICE(false);
    return m_device->PlayoutIsInitialized();
}

int32_t CustomAudioDeviceModuleImpl::InitRecording()
{
    CHECK_DEVICE(-1);
    // More than a shortcut: the device's loopback InitRecording() discards its receiver and the
    // gathered sound, so passing a second call on would cut off a running recording. Stopping a
    // loopback recording drops the receiver, which lets the next call through to set up a new one.
    if (RecordingIsInitialized())
        return 0;
    return m_device->InitRecording();
}

bool CustomAudioDeviceModuleImpl::RecordingIsInitialized() const
{
    CHECK_DEVICE(false);
    return m_device->RecordingIsInitialized();
}

// Common start of both directions; a stream the device already runs is left alone and counts as
// success.
int32_t CustomAudioDeviceModuleImpl::startStream(bool recording)
{
    CHECK_DEVICE(-1);
    if (recording ? Recording() : Playing())
        return 0;
    // The buffer starts first, because the device works on threads of its own and may use the
    // buffer before its start call returns.
    recording ? m_audioBuffer.StartRecording() : m_audioBuffer.StartPlayout();
    const int32_t result = recording ? m_device->StartRecording() : m_device->StartPlayout();
    // Takes the buffer's start back, so that it does not count as active without a stream. A
    // loopback start without InitRecording(), for one, returns -1 and ends here.
    if (result != 0)
        recording ? m_audioBuffer.StopRecording() : m_audioBuffer.StopPlayout();
    return result;
}

// Reverses the order of startStream(): the device stops using the buffer before the buffer is
// stopped. There is no test for a running stream, so the destructor can call it for idle ones too.
int32_t CustomAudioDeviceModuleImpl::stopStream(bool recording)
{
    CHECK_DEVICE(-1);
    const int32_t result = recording ? m_device->StopRecording() : m_device->StopPlayout();
    // Done whatever the device answered; a selected loopback that is not recording returns -1, and
    // the caller still gets that result.
    recording ? m_audioBuffer.StopRecording() : m_audioBuffer.StopPlayout();
    return result;
}

int32_t CustomAudioDeviceModuleImpl::StartPlayout()
{
    return startStream(false);
}

int32_t CustomAudioDeviceModuleImpl::StopPlayout()
{
    return stopStream(false);
}

bool CustomAudioDeviceModuleImpl::Playing() const
{
    CHECK_DEVICE(false);
    return m_device->Playing();
}

int32_t CustomAudioDeviceModuleImpl::StartRecording()
{
    return startStream(true);
}

int32_t CustomAudioDeviceModuleImpl::StopRecording()
{
    return stopStream(true);
}

// Asks the device, which says true for a running loopback as well as for a microphone.
bool CustomAudioDeviceModuleImpl::Recording() const
{
    CHECK_DEVICE(false);
    return m_device->Recording();
}

int32_t CustomAudioDeviceModuleImpl::InitSpeaker()
{
    CHECK_DEVICE(-1);
    return m_device->InitSpeaker();
}

bool CustomAudioDeviceModuleImpl::SpeakerIsInitialized() const
{
    CHECK_DEVICE(false);
    return m_device->SpeakerIsInitialized();
}

int32_t CustomAudioDeviceModuleImpl::InitMicrophone()
{
    CHECK_DEVICE(-1);
    return m_device->InitMicrophone();
}

bool CustomAudioDeviceModuleImpl::MicrophoneIsInitialized() const
{
    CHECK_DEVICE(false);
    return m_device->MicrophoneIsInitialized();
}

// The pointer forms of the interface over the platform device's reference forms.
#define FORWARD_OUT_QUALIFIED(Method, Type, Qualifier)                                                       \
    int32_t CustomAudioDeviceModuleImpl::Method(Type *value) Qualifier                                       \
    {                                                                                                        \
        CHECK_DEVICE(-1);                                                                                    \
        Type result{};                                                                                       \
        if (!value || m_device->Method(result) == -1)                                                        \
            return -1;                                                                                       \
        *value = result;                                                                                     \
        return 0;                                                                                            \
    }
// Each use defines one method, and the name serves both sides, so module and device must call it
// the same. A null pointer returns -1 before the device is asked, and the caller's value is
// written only on success. The empty last argument makes the method non-const.
#define FORWARD_OUT(Method, Type) FORWARD_OUT_QUALIFIED(Method, Type, )
#define FORWARD_OUT_CONST(Method, Type) FORWARD_OUT_QUALIFIED(Method, Type, const)

// The choice of form follows the module's interface, not the device's: StereoPlayoutIsAvailable is
// const here though the device's is not. That compiles because a const smart pointer still gives
// access to a non-const object.
FORWARD_OUT(PlayoutIsAvailable, bool)
FORWARD_OUT(RecordingIsAvailable, bool)
FORWARD_OUT(SpeakerVolumeIsAvailable, bool)
FORWARD_OUT_CONST(SpeakerVolume, uint32_t)
FORWARD_OUT_CONST(MaxSpeakerVolume, uint32_t)
FORWARD_OUT_CONST(MinSpeakerVolume, uint32_t)
FORWARD_OUT(MicrophoneVolumeIsAvailable, bool)
FORWARD_OUT_CONST(MicrophoneVolume, uint32_t)
FORWARD_OUT_CONST(MaxMicrophoneVolume, uint32_t)
FORWARD_OUT_CONST(MinMicrophoneVolume, uint32_t)
FORWARD_OUT(SpeakerMuteIsAvailable, bool)
FORWARD_OUT_CONST(SpeakerMute, bool)
FORWARD_OUT(MicrophoneMuteIsAvailable, bool)
FORWARD_OUT_CONST(MicrophoneMute, bool)
FORWARD_OUT_CONST(StereoPlayoutIsAvailable, bool)
FORWARD_OUT_CONST(StereoRecordingIsAvailable, bool)
FORWARD_OUT_CONST(StereoPlayout, bool)
FORWARD_OUT_CONST(StereoRecording, bool)
FORWARD_OUT_CONST(PlayoutDelay, uint16_t)

int32_t CustomAudioDeviceModuleImpl::SetSpeakerVolume(uint32_t volume)
{
    CHECK_DEVICE(-1);
    return m_device->SetSpeakerVolume(volume);
}

int32_t CustomAudioDeviceModuleImpl::SetMicrophoneVolume(uint32_t volume)
{
    CHECK_DEVICE(-1);
    return m_device->SetMicrophoneVolume(volume);
}

int32_t CustomAudioDeviceModuleImpl::SetSpeakerMute(bool enable)
{
    CHECK_DEVICE(-1);
    return m_device->SetSpeakerMute(enable);
}

int32_t CustomAudioDeviceModuleImpl::SetMicrophoneMute(bool enable)
{
    CHECK_DEVICE(-1);
    return m_device->SetMicrophoneMute(enable);
}

int32_t CustomAudioDeviceModuleImpl::SetStereoPlayout(bool enable)
{
    CHECK_DEVICE(-1);
    if (m_device->SetStereoPlayout(enable) == -1)
        return -1;
    // Reached only once the device has accepted the mode, so a refusal leaves the buffer's channel
    // count as it was.
    m_audioBuffer.SetPlayoutChannels(enable ? 2 : 1);
    return 0;
}

int32_t CustomAudioDeviceModuleImpl::SetStereoRecording(bool enable)
{
    CHECK_DEVICE(-1);
    if (m_device->SetStereoRecording(enable) == -1)
        return -1;
    // This count holds for the buffer until a loopback InitRecording(), which sets the virtual
    // device's own rate and channels.
    m_audioBuffer.SetRecordingChannels(enable ? 2 : 1);
    return 0;
}

// Answering false for the three built-in effects leaves echo cancellation, gain control and noise
// suppression to WebRTC's software processing.
bool CustomAudioDeviceModuleImpl::BuiltInAECIsAvailable() const
{
    return false;
}

bool CustomAudioDeviceModuleImpl::BuiltInAGCIsAvailable() const
{
    return false;
}

bool CustomAudioDeviceModuleImpl::BuiltInNSIsAvailable() const
{
    return false;
}

// Fails for false as well as true, in keeping with the effect being reported as unavailable; the
// two below do the same.
int32_t CustomAudioDeviceModuleImpl::EnableBuiltInAEC(bool)
{
    return -1;
}

int32_t CustomAudioDeviceModuleImpl::EnableBuiltInAGC(bool)
{
    return -1;
}

int32_t CustomAudioDeviceModuleImpl::EnableBuiltInNS(bool)
{
    return -1;
}

} // namespace radov
