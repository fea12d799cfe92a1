#pragma once

#include "radov/src/AudioManagerDefault.h"

#include <QList>

namespace platform::pulseaudio {
class SoundServer;
struct Endpoint;
}

namespace radov {

// The Linux audio manager: the default manager plus the system default output, read
// and set on the PulseAudio server. A sink is known by its device UID: the one a driver
// put in the sink's UID property (sink names cannot hold braces), else its name.
class AudioManagerPulse : public AudioManagerDefault
{
    Q_OBJECT

public:
    AudioManagerPulse(QObject *parent = nullptr);

    // The sink whose UID equals the device's name (exactly) becomes the default output;
    // true when the server took it.
    bool setSystemOutputDevice(const AudioDevice &device) override;
    QString systemOutputDevice() override;

    // The same over a connection the caller holds, for a caller that asks several things
    // and stops at the first one the server leaves unanswered. systemOutput() also gives
    // the sinks it read, for a setSystemOutput() that follows to ask nothing more of them.
    static bool setSystemOutput(platform::pulseaudio::SoundServer &server, const QString &uid);
    static bool setSystemOutput(platform::pulseaudio::SoundServer &server, const QString &uid,
                                const QList<platform::pulseaudio::Endpoint> &sinks);
    static QString systemOutput(platform::pulseaudio::SoundServer &server,
                                QList<platform::pulseaudio::Endpoint> *sinks = nullptr);
};

} // namespace radov
