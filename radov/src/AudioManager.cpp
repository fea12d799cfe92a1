#include "radov/src/AudioManager.h"

namespace radov {

AudioManager *AudioManager::instance()
{
    static AudioManager manager;
    return &manager;
}

AudioManager::AudioManager() = default;

bool AudioManager::setAudioLoopback()
{
    return false;
}

bool AudioManager::resetUserInput()
{
    return true;
}

} // namespace radov
