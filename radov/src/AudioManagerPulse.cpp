/*
 * Reads and sets the default output of the PulseAudio server. The two overrides open a SoundServer
 * connection that lives for one call and pass it to the static functions, which do the matching.
 * Outside, an output goes by its device UID, while the server is addressed by sink name, so both
 * directions search the sink list to translate.
 */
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
    return setSystemOutput(server, uid, server.sinks());
}

// False covers both a UID that no sink has and a server that refused.
bool AudioManagerPulse::setSystemOutput(platform::pulseaudio::SoundServer &server, const QString &uid,
                                        const QList<platform::pulseaudio::Endpoint> &sinks)
{
    for (const platform::pulseaudio::Endpoint &sink : sinks) {
        if (sink.deviceUid() == uid)
            return server.setDefaultSink(sink.name);
    }
    return false;
}

QString AudioManagerPulse::systemOutput(platform::pulseaudio::SoundServer &server,
                                        QList<platform::pulseaudio::Endpoint> *sinks)
{
    // One wait for both answers: an end that puts the output back waits for each.
    const platform::pulseaudio::SoundServer::Outputs outputs = server.outputs();
    if (sinks)
        *sinks = outputs.sinks;
    // The sinks have been handed out by now, so a caller gets them even without a default.
    if (outputs.defaultSink.isEmpty())
        return QString();
    for (const platform::pulseaudio::Endpoint &sink : outputs.sinks) {
        if (sink.name == outputs.defaultSink)
            return sink.deviceUid();
    }
    return QString();
}

} // namespace radov
