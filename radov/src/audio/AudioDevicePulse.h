#pragma once

// For the WebRTC wrapper's own sources: the platform audio device of the client's audio
// device module on Linux, over the PulseAudio server.

#include "modules/audio_device/audio_device_generic.h"

#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::pulseaudio {
class SoundServer;
class PcmStream;
struct Endpoint;
}

namespace radov {

// Microphones are the server's sources that are no monitors, speakers its sinks but the
// virtual audio device's, both named by description with the server's name as guid.
// Recording and playout run 10 ms blocks at 48 kHz on a thread each. Without a server the
// lists are empty and nothing records or plays; index 0xFFFF (the default device) is
// refused, as an index past the list is. With no speaker chosen the playout follows the
// server's default, except into the virtual audio device: what plays there is the
// computer's sound shared with the room, which must not carry the meeting back to it.
class AudioDevicePulse : public webrtc::AudioDeviceGeneric
{
public:
    AudioDevicePulse();
    ~AudioDevicePulse() override;

    int32_t ActiveAudioLayer(webrtc::AudioDeviceModule::AudioLayer &audioLayer) const override;
    InitStatus Init() override;
    int32_t Terminate() override;
    bool Initialized() const override;

    int16_t PlayoutDevices() override;
    int16_t RecordingDevices() override;
    int32_t PlayoutDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                              char guid[webrtc::kAdmMaxGuidSize]) override;
    int32_t RecordingDeviceName(uint16_t index, char name[webrtc::kAdmMaxDeviceNameSize],
                                char guid[webrtc::kAdmMaxGuidSize]) override;
    int32_t SetPlayoutDevice(uint16_t index) override;
    int32_t SetPlayoutDevice(webrtc::AudioDeviceModule::WindowsDeviceType device) override;
    int32_t SetRecordingDevice(uint16_t index) override;
    int32_t SetRecordingDevice(webrtc::AudioDeviceModule::WindowsDeviceType device) override;

    int32_t PlayoutIsAvailable(bool &available) override;
    int32_t InitPlayout() override;
    bool PlayoutIsInitialized() const override;
    int32_t RecordingIsAvailable(bool &available) override;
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

    int32_t SpeakerVolumeIsAvailable(bool &available) override;
    int32_t SetSpeakerVolume(uint32_t volume) override;
    int32_t SpeakerVolume(uint32_t &volume) const override;
    int32_t MaxSpeakerVolume(uint32_t &maxVolume) const override;
    int32_t MinSpeakerVolume(uint32_t &minVolume) const override;
    int32_t MicrophoneVolumeIsAvailable(bool &available) override;
    int32_t SetMicrophoneVolume(uint32_t volume) override;
    int32_t MicrophoneVolume(uint32_t &volume) const override;
    int32_t MaxMicrophoneVolume(uint32_t &maxVolume) const override;
    int32_t MinMicrophoneVolume(uint32_t &minVolume) const override;
    int32_t SpeakerMuteIsAvailable(bool &available) override;
    int32_t SetSpeakerMute(bool enable) override;
    int32_t SpeakerMute(bool &enabled) const override;
    int32_t MicrophoneMuteIsAvailable(bool &available) override;
    int32_t SetMicrophoneMute(bool enable) override;
    int32_t MicrophoneMute(bool &enabled) const override;

    int32_t StereoPlayoutIsAvailable(bool &available) override;
    int32_t SetStereoPlayout(bool enable) override;
    int32_t StereoPlayout(bool &enabled) const override;
    int32_t StereoRecordingIsAvailable(bool &available) override;
    int32_t SetStereoRecording(bool enable) override;
    int32_t StereoRecording(bool &enabled) const override;
    int32_t PlayoutDelay(uint16_t &delayMS) const override;

    void AttachAudioBuffer(webrtc::AudioDeviceBuffer *audioBuffer) override;

    static constexpr uint32_t kSampleRate = 48000;
    // The recording device index that stands for the server's default microphone.
    static constexpr uint16_t kDefaultDeviceIndex = 0xFFFF;

protected:
    // The output (its device UID) the virtual audio device replaced as the default while
    // the computer's sound is shared; the playout that follows the default goes there.
    // Empty: the first speaker.
    void setReplacedOutput(const QString &uid);
    // Closes a running playout stream, which would follow a change of the default output;
    // StartPlayout() opens it again. False when nothing was playing.
    bool pausePlayout();

private:
    QList<platform::pulseaudio::Endpoint> microphones() const;
    QList<platform::pulseaudio::Endpoint> speakers() const;
    QString selectedSink() const;
    QString selectedSource() const;
    // A stream to the selected source (record) or sink; null when it cannot be opened.
    std::shared_ptr<platform::pulseaudio::PcmStream> openStream(bool record, size_t channels) const;
    // Ends a stream's thread; a read or write that the server leaves waiting is
    // interrupted, so that a stopped server never holds the caller.
    static void endStreamThread(std::atomic<bool> &running, std::thread &thread,
                                std::shared_ptr<platform::pulseaudio::PcmStream> &stream);
    void recordLoop(platform::pulseaudio::PcmStream &stream, size_t channels);
    void playLoop(platform::pulseaudio::PcmStream &stream, size_t channels);

    std::unique_ptr<platform::pulseaudio::SoundServer> m_server;
    mutable std::mutex m_mutex;
    webrtc::AudioDeviceBuffer *m_audioBuffer = nullptr;
    bool m_initialized = false;
    QString m_sink;
    QString m_source;
    QString m_replacedOutput;
    bool m_stereoPlayout = true;
    bool m_stereoRecording = false;
    bool m_playoutInitialized = false;
    bool m_recordingInitialized = false;
    std::atomic<bool> m_playing{false};
    std::atomic<bool> m_recording{false};
    std::thread m_playThread;
    std::thread m_recordThread;
    // Shared with the thread that pumps it, for the stop to interrupt.
    std::shared_ptr<platform::pulseaudio::PcmStream> m_playStream;
    std::shared_ptr<platform::pulseaudio::PcmStream> m_recordStream;
};

} // namespace radov
