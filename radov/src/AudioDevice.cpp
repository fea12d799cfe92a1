/*
 * Lets an audio endpoint's name and guid be copied, assigned and compared like a value although
 * QObject itself cannot be copied: only the two strings move across, so parent and signal
 * connections stay with each object.
 */
#include "radov/src/AudioDevice.h"

namespace radov {

namespace {
// Registered while the program's statics are initialised, so that queued signals can carry the
// type.
const int kMetaTypeId = qRegisterMetaType<AudioDevice>();
}

AudioDevice::AudioDevice(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(kMetaTypeId)
}

AudioDevice::AudioDevice(const QString &name, const QString &guid, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_guid(guid)
{
}

AudioDevice::AudioDevice(const AudioDevice &other, QObject *parent)
    : QObject(parent)
    , m_name(other.m_name)
    , m_guid(other.m_guid)
{
}

AudioDevice &AudioDevice::operator=(const AudioDevice &other)
{
    m_name = other.m_name;
    m_guid = other.m_guid;
    return *this;
}

QString AudioDevice::name() const
{
    return m_name;
}

void AudioDevice::setName(const QString &name)
{
    m_name = name;
}

QString AudioDevice::guid() const
{
    return m_guid;
}

void AudioDevice::setGuid(const QString &guid)
{
    m_guid = guid;
}

bool AudioDevice::operator==(const AudioDevice &other) const
{
    return m_name == other.m_name;
}

bool AudioDevice::operator!=(const AudioDevice &other) const
{
    return !(*this == other);
}

} // namespace radov
