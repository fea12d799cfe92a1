#pragma once

#include "radov/src/AudioManager.h"

#include <QMutex>

namespace radov {

class WebRTCCore;

// The audio manager over the core's audio device module: the recording and playout
// lists in the module's order, the selected devices, and the microphone the user chose
// last, so that the loopback input can be switched to and back. Changes that touch the
// running streams run on the WebRTC worker thread (the caller waits, at most 5 s).
class AudioManagerDefault : public AudioManager
{
    Q_OBJECT

public:
    static constexpr short kDefaultDeviceIndex = -1;
    static constexpr short kDeviceNotFound = -1;

    AudioManagerDefault(QObject *parent = nullptr);
    ~AudioManagerDefault() override;

    void refresh() override;
    AudioDevice inputDevice() override;
    void setInputDevice(const AudioDevice &device) override;
    void setInputEnable(const bool &enable) override;
    bool inputEnable() override;
    AudioDevice outputDevice() override;
    void setOutputDevice(const AudioDevice &device) override;
    void setOutputDevice(const QString &guid) override;
    void setOutputEnable(const bool &enable) override;
    bool outputEnable() override;
    void setOutputVolume(const float &volume) override;
    float outputVolume() override;
    bool setSystemOutputDevice(const AudioDevice &device) override;
    QString systemOutputDevice() override;
    QList<AudioDevice> inputDevices() override;
    QList<AudioDevice> outputDevices() override;
    bool setAudioLoopback() override;
    bool resetUserInput() override;
    void startPlayout() override;
    void stopPlayout() override;

    void listInputDevices();
    void listOutputDevices();
    void setInputIndex(const short &index);
    void setOutputIndex(const short &index);
    AudioDevice userDefinedInput() const;
    void setWebRTCCoreInstance(WebRTCCore *core);

private:
    enum class Side { Input, Output };
    void listDevices(Side side);
    void setIndex(Side side, short index);
    // Switches the module to index on the worker thread and stores device as selected.
    void switchDevice(Side side, short index, const AudioDevice &device);
    void selectListed(Side side, const AudioDevice &device);
    void runPlayoutTask(bool start);

    // Guards the lists and selections only; never held across a module call or a signal
    // (the GUI thread and the track-creation path both come here).
    mutable QMutex m_mutex;
    QList<AudioDevice> m_inputDevices;
    QList<AudioDevice> m_outputDevices;
    AudioDevice m_outputDevice;
    AudioDevice m_inputDevice;
    AudioDevice m_userDefinedInput;
    WebRTCCore *m_core;
};

} // namespace radov
