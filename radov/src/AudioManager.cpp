/*
 * Supplies the one manager of the process, an AudioManagerPulse, and the fallbacks a subclass
 * inherits unless it overrides them: the loopback pair returns false, the playout pair only warns.
 */
#include "radov/src/AudioManager.h"

#include "radov/src/AudioManagerPulse.h"

#include <QDebug>

namespace radov {

const QString AudioManager::kAudioLoopbackName = QStringLiteral("AudioLoopBack");
const QString AudioManager::kAudioLoopbackGuid = QStringLiteral("0000-0000-0000");

AudioManager *AudioManager::instance()
{
    // Built on the first call; C++ lets concurrent first callers wait for it.
    static AudioManagerPulse manager;
    return &manager;
}

AudioManager::AudioManager(QObject *parent)
    : QObject(parent)
{
}

bool AudioManager::setAudioLoopback()
{
    qDebug() << "Platform not supported";
    return false;
}

bool AudioManager::resetUserInput()
{
    qDebug() << "Platform not supported";
    return false;
}

void AudioManager::startPlayout()
{
    qWarning() << "Not implemented on this platform.";
}

void AudioManager::stopPlayout()
{
    qWarning() << "Not implemented on this platform.";
}

} // namespace radov
