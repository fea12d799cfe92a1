#pragma once

#include "client/system/LocalAudioInterface.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace corvane {

// The process's microphones and speakers as the meeting and the settings see them: the
// devices by name, the choice among them, and the speaker's mute and volume. Keeps no
// state: every call goes to the media engine's audio manager.
//
// Main thread.
class LocalAudio : public QObject, public LocalAudioInterface
{
    Q_OBJECT

public:
    static LocalAudio *instance();

    explicit LocalAudio(QObject *parent = nullptr);

    QStringList inputDevices() const override;
    QStringList outputDevices() const override;
    QString inputDevice() const override;
    QString outputDevice() const override;
    QString outputDeviceAsGUID() const;
    // Selects the first listed device of that exact name; a name no device has changes
    // nothing, silently.
    void setInputDevice(const QString &name) override;
    void setOutputDevice(const QString &name) override;
    // Selects the speaker whose identifier (guid) is the text; nothing when none has it.
    void updateOutputDevice(const QString &deviceId) override;
    // Unmutes (true) or mutes the speaker; false also when there is no audio device.
    void setOutputEnable(const bool &enable);
    bool outputEnable() const override;
    // 0.0 to 1.0.
    void setOutputVolume(const float &volume);
    float outputVolume() const;
};

} // namespace corvane
