#pragma once

// For the WebRTC wrapper's own sources.

#include "radov/src/AudioDriverClient.h"
#include "radov/src/audio/AudioDevicePulse.h"

#include <QByteArray>
#include <QString>

namespace radov {

// The platform device plus one more recording device, "AudioLoopBack": once it is
// selected and recording, a loopback receiver brings in the computer's own sound (the
// virtual audio device's records) and feeds it to the audio buffer in 10 ms blocks,
// about half a second at a time. Playout and the microphones stay the platform's.
class AudioDevicePulseImpl : public AudioDevicePulse, public AudioDriverClientCallback
{
public:
    AudioDevicePulseImpl();
    explicit AudioDevicePulseImpl(bool muteLocalAudio);
    ~AudioDevicePulseImpl() override;

    int32_t Terminate() override;
    int16_t RecordingDevices() override;
    int32_t RecordingDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                char guid[webrtc::kAdmMaxGuidSize]) override;
    int32_t SetRecordingDevice(uint16_t index) override;
    int32_t InitRecording() override;
    bool RecordingIsInitialized() const override;
    int32_t StartRecording() override;
    int32_t StopRecording() override;
    bool Recording() const override;
    void AttachAudioBuffer(webrtc::AudioDeviceBuffer *audioBuffer) override;

    void onStarted() override;
    void onStopped() override;
    void onDataReady(const DriverAudioData &data) override;
    void onError(AudioDriverClientError error) override;

    void SetMuteLocalAudio(bool mute);

private:
    webrtc::AudioDeviceBuffer *m_audioBuffer = nullptr;
    std::unique_ptr<AudioDriverClient> m_receiver;
    QByteArray m_pendingPcm;
    bool m_muteLocalAudio = false;
    bool m_loopbackSelected = false;
    bool m_loopbackRecording = false;
    uint32_t m_sampleRate = 0;
    uint32_t m_channels = 0;
    // The kind of record last refused, so that a run of them is warned about once.
    QString m_refusedFormat;
};

} // namespace radov
