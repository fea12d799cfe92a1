#pragma once

#include "radov/src/AudioDevice.h"

#include <QList>
#include <QObject>
#include <QString>

namespace radov {

// The process's audio devices: microphones and speakers listed, chosen, muted, the
// speaker volume, the recording input switched to the loopback device (the computer's
// own sound) and back, and the system's default output read and set.
class AudioManager : public QObject
{
    Q_OBJECT

public:
    static const QString kAudioLoopbackName;
    static const QString kAudioLoopbackGuid;

    // The platform manager of the process (never deleted by callers).
    static AudioManager *instance();

    // Re-reads both lists; the list signals tell what changed.
    virtual void refresh() = 0;
    virtual AudioDevice inputDevice() = 0;
    // Select the list entry with the same name.
    virtual void setInputDevice(const AudioDevice &device) = 0;
    // true unmutes, false mutes.
    virtual void setInputEnable(const bool &enable) = 0;
    virtual bool inputEnable() = 0;
    virtual AudioDevice outputDevice() = 0;
    virtual void setOutputDevice(const AudioDevice &device) = 0;
    // Selects the output whose guid is the text.
    virtual void setOutputDevice(const QString &guid) = 0;
    virtual void setOutputEnable(const bool &enable) = 0;
    virtual bool outputEnable() = 0;
    // 0.0 to 1.0.
    virtual void setOutputVolume(const float &volume) = 0;
    virtual float outputVolume() = 0;
    // Makes the output whose device UID is the device's name the system default; true
    // when the system took it.
    virtual bool setSystemOutputDevice(const AudioDevice &device) = 0;
    // The UID of the system default output; empty when it cannot be read.
    virtual QString systemOutputDevice() = 0;
    virtual QList<AudioDevice> inputDevices() = 0;
    virtual QList<AudioDevice> outputDevices() = 0;

    // Remembers the user's microphone and selects the loopback device; false when there
    // is none.
    virtual bool setAudioLoopback();
    // Selects the remembered microphone again.
    virtual bool resetUserInput();
    virtual void startPlayout();
    virtual void stopPlayout();

Q_SIGNALS:
    void inputDevicesChanged();
    void outputDevicesChanged();
    void inputDeviceChanged();
    void outputDeviceChanged();

protected:
    AudioManager(QObject *parent = nullptr);
};

} // namespace radov
