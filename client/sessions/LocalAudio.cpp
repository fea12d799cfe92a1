/*
 * Translates between the device names that callers use and the device objects of the audio
 * manager. Getters read the manager anew on each call, and the setters that take a name search the
 * list as it is at that moment, so a device that is no longer listed cannot be selected by name.
 */
#include "client/sessions/LocalAudio.h"

#include "radov/src/AudioManager.h"

namespace corvane {

namespace {

// Keeps the manager's order and any duplicates: two devices of the same name give two equal
// entries, and choosing either selects the first.
QStringList names(const QList<radov::AudioDevice> &devices)
{
    QStringList result;
    for (const radov::AudioDevice &device : devices)
        result.append(device.name());
    return result;
}

// The first of devices named so; an empty device when none is.
radov::AudioDevice named(const QList<radov::AudioDevice> &devices, const QString &name)
{
    for (const radov::AudioDevice &device : devices) {
        // Case matters, and a partial name does not match.
        if (device.name() == name)
            return device;
    }
    // The default-constructed device doubles as "not found"; the setters compare against it.
    return radov::AudioDevice();
}

} // namespace

LocalAudio *LocalAudio::instance()
{
    // Built on the first call. Separate instances act alike, since the state they work on is the
    // manager's.
    static LocalAudio audio;
    return &audio;
}

LocalAudio::LocalAudio(QObject *parent)
    : QObject(parent)
{
}

QStringList LocalAudio::inputDevices() const
{
    return names(radov::AudioManager::instance()->inputDevices());
}

QStringList LocalAudio::outputDevices() const
{
    return names(radov::AudioManager::instance()->outputDevices());
}

QString LocalAudio::inputDevice() const
{
    return radov::AudioManager::instance()->inputDevice().name();
}

QString LocalAudio::outputDevice() const
{
    return radov::AudioManager::instance()->outputDevice().name();
}

QString LocalAudio::outputDeviceAsGUID() const
{
    // Names can repeat among speakers; this identifier is the form that updateOutputDevice takes.
    return radov::AudioManager::instance()->outputDevice().guid();
}

void LocalAudio::setInputDevice(const QString &name)
{
    radov::AudioManager *manager = radov::AudioManager::instance();
    const radov::AudioDevice device = named(manager->inputDevices(), name);
    // Without this test an unknown name would pass an empty device to the manager.
    if (device != radov::AudioDevice())
        manager->setInputDevice(device);
}

void LocalAudio::setOutputDevice(const QString &name)
{
    radov::AudioManager *manager = radov::AudioManager::instance();
    // Searches the speakers only, so a microphone's name finds nothing unless a speaker shares it.
    const radov::AudioDevice device = named(manager->outputDevices(), name);
    if (device != radov::AudioDevice())
        manager->setOutputDevice(device);
}

void LocalAudio::updateOutputDevice(const QString &deviceId)
{
    // No lookup here: the manager's overload for text does the matching.
    radov::AudioManager::instance()->setOutputDevice(deviceId);
}

void LocalAudio::setOutputEnable(const bool &enable)
{
    radov::AudioManager::instance()->setOutputEnable(enable);
}

bool LocalAudio::outputEnable() const
{
    return radov::AudioManager::instance()->outputEnable();
}

void LocalAudio::setOutputVolume(const float &volume)
{
    // Passed on as given, so keeping to the range is up to the caller.
    radov::AudioManager::instance()->setOutputVolume(volume);
}

float LocalAudio::outputVolume() const
{
    return radov::AudioManager::instance()->outputVolume();
}

} // namespace corvane
