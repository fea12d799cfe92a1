#include "radov/src/AudioManagerPulse.h"

#include "platform/pulseaudio/SoundServer.h"

namespace radov {

AudioManagerPulse::AudioManagerPulse(QObject *parent)
    : AudioManagerDefault(parent)
{
}

bool AudioManagerPulse::setSystemOutputDevice(const AudioDevice &device)
{
    platform::pulseaudio::SoundServer server;
    if (!server.connect())
        return false;
    for (const platform::pulseaudio::Endpoint &sink : server.sinks()) {
        if (sink.deviceUid() == device.name())
            return server.setDefaultSink(sink.name);
    }
    return false;
}

QString AudioManagerPulse::systemOutputDevice()
{
    platform::pulseaudio::SoundServer server;
    if (!server.connect())
        return QString();
    const QString name = server.defaultSink();
    if (name.isEmpty())
        return QString();
    for (const platform::pulseaudio::Endpoint &sink : server.sinks()) {
        if (sink.name == name)
            return sink.deviceUid();
    }
    return QString();
}

} // namespace radov
