#pragma once

// For the WebRTC wrapper's own sources.

#include "modules/audio_device/audio_device_buffer.h"
#include "modules/audio_device/include/audio_device.h"

#include "api/scoped_refptr.h"

#include <memory>

namespace webrtc {
class TaskQueueFactory;
}

namespace radov {

class AudioDevicePulseImpl;

// The process's audio device module: the WebRTC module interface over the client's own
// platform device (PulseAudio with the loopback recording device), its audio buffer in
// between. The library's module cannot be handed another platform object, so this one
// forwards each operation itself.
class CustomAudioDeviceModuleImpl : public webrtc::AudioDeviceModule
{
public:
    // Null unless the layer is Common::AUDIO_MODULE_LAYER_LOOPBACK. The layer travels as
    // a number: that value lies outside the library's layer enumeration.
    static rtc::scoped_refptr<CustomAudioDeviceModuleImpl> CreateDevice(int layer, bool muteLocalAudio,
                                                                       webrtc::TaskQueueFactory *taskQueueFactory);

    CustomAudioDeviceModuleImpl(int layer, bool muteLocalAudio, webrtc::TaskQueueFactory *taskQueueFactory);
    ~CustomAudioDeviceModuleImpl() override;

    int32_t CreatePlatformSpecificObjects();
    void SetMuteLocalAudio(bool mute);

    int32_t ActiveAudioLayer(AudioLayer *audioLayer) const override;
    int32_t RegisterAudioCallback(webrtc::AudioTransport *audioCallback) override;
    int32_t Init() override;
    int32_t Terminate() override;
    bool Initialized() const override;
    int16_t PlayoutDevices() override;
    int16_t RecordingDevices() override;
    int32_t PlayoutDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                              char guid[webrtc::kAdmMaxGuidSize]) override;
    int32_t RecordingDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                char guid[webrtc::kAdmMaxGuidSize]) override;
    int32_t SetPlayoutDevice(uint16_t index) override;
    int32_t SetPlayoutDevice(WindowsDeviceType device) override;
    int32_t SetRecordingDevice(uint16_t index) override;
    int32_t SetRecordingDevice(WindowsDeviceType device) override;
    int32_t PlayoutIsAvailable(bool *available) override;
    int32_t InitPlayout() override;
    bool PlayoutIsInitialized() const override;
    int32_t RecordingIsAvailable(bool *available) override;
    int32_t InitRecording() override;
    bool RecordingIsInitialized() const override;
    int32_t StartPlayout() override;
    int32_t StopPlayout() override;
    bool Playing() const override;
    int32_t StartRecording() override;
    int32_t StopRecording() override;
    bool Recording() const override;
    int32_t InitSpeaker() override;
    bool SpeakerIsInitialized() const override;
    int32_t InitMicrophone() override;
    bool MicrophoneIsInitialized() const override;
    int32_t SpeakerVolumeIsAvailable(bool *available) override;
    int32_t SetSpeakerVolume(uint32_t volume) override;
    int32_t SpeakerVolume(uint32_t *volume) const override;
    int32_t MaxSpeakerVolume(uint32_t *maxVolume) const override;
    int32_t MinSpeakerVolume(uint32_t *minVolume) const override;
    int32_t MicrophoneVolumeIsAvailable(bool *available) override;
    int32_t SetMicrophoneVolume(uint32_t volume) override;
    int32_t MicrophoneVolume(uint32_t *volume) const override;
    int32_t MaxMicrophoneVolume(uint32_t *maxVolume) const override;
    int32_t MinMicrophoneVolume(uint32_t *minVolume) const override;
    int32_t SpeakerMuteIsAvailable(bool *available) override;
    int32_t SetSpeakerMute(bool enable) override;
    int32_t SpeakerMute(bool *enabled) const override;
    int32_t MicrophoneMuteIsAvailable(bool *available) override;
    int32_t SetMicrophoneMute(bool enable) override;
    int32_t MicrophoneMute(bool *enabled) const override;
    int32_t StereoPlayoutIsAvailable(bool *available) const override;
    int32_t SetStereoPlayout(bool enable) override;
    int32_t StereoPlayout(bool *enabled) const override;
    int32_t StereoRecordingIsAvailable(bool *available) const override;
    int32_t SetStereoRecording(bool enable) override;
    int32_t StereoRecording(bool *enabled) const override;
    int32_t PlayoutDelay(uint16_t *delayMS) const override;
    bool BuiltInAECIsAvailable() const override;
    bool BuiltInAGCIsAvailable() const override;
    bool BuiltInNSIsAvailable() const override;
    int32_t EnableBuiltInAEC(bool enable) override;
    int32_t EnableBuiltInAGC(bool enable) override;
    int32_t EnableBuiltInNS(bool enable) override;

    // The buffer recorded audio goes through (for tests that listen to it).
    webrtc::AudioDeviceBuffer *audioBuffer() { return &m_audioBuffer; }
    AudioDevicePulseImpl *platformDevice() { return m_device.get(); }

private:
    // The buffer starts before the device and stops after it.
    int32_t startStream(bool recording);
    int32_t stopStream(bool recording);

    int m_layer;
    bool m_muteLocalAudio;
    bool m_initialized = false;
    webrtc::AudioDeviceBuffer m_audioBuffer;
    std::unique_ptr<AudioDevicePulseImpl> m_device;
};

} // namespace radov
