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
    return server.connect() && setSystemOutput(server, device.name());
}

QString AudioManagerPulse::systemOutputDevice()
{
    platform::pulseaudio::SoundServer server;
    return server.connect() ? systemOutput(server) : QString();
}

bool AudioManagerPulse::setSystemOutput(platform::pulseaudio::SoundServer &server, const QString &uid)
{
    for (const platform::pulseaudio::Endpoint &sink : server.sinks()) {
        if (sink.deviceUid() == uid)
            return server.setDefaultSink(sink.name);
    }
    return false;
}

QString AudioManagerPulse::systemOutput(platform::pulseaudio::SoundServer &server)
{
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
