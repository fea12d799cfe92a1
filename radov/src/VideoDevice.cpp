/*
 * Describes a video capture source: its name and id, the formats it offers keyed by name, the
 * format in use, and its window and screen ids. It is a QObject that is nevertheless copied like a
 * value, so copying transfers the fields by hand. The format in use is kept apart from the map and
 * need not be one of its entries; it follows changes to the map only in the methods that update it
 * explicitly.
 */
#include "radov/src/VideoDevice.h"

#include "radov/src/Common.h"

#include "modules/video_capture/video_capture_defines.h"

#include <QDebug>

namespace radov {

namespace {

// The comparator makes Qt's generic value comparison use operator==, and therefore the name alone.
void registerVideoDeviceMetaType()
{
    qRegisterMetaType<VideoDevice>("radov::VideoDevice");
    QMetaType::registerEqualsComparator<VideoDevice>();
}
// Runs the registration while the program or library loads, so no caller has to do it first.
Q_CONSTRUCTOR_FUNCTION(registerVideoDeviceMetaType)

} // namespace

VideoDevice::VideoDevice(QObject *parent)
    : QObject(parent)
    , m_windowId(Common::DEFAULT_WINDOW_ID)
    , m_screenId(Common::DEFAULT_SCREEN_ID)
{
}

VideoDevice::VideoDevice(const QString &name, const QString &id, const QMap<QString, Capability> &capabilities,
                         QObject *parent)
    : VideoDevice(parent)
{
    m_name = name;
    m_id = id;
    m_capabilities = capabilities;
    qDebug() << "id" << id << "name" << name;
    // The map is sorted by key, so this is the last name in text order, not the largest format: of
    // "1280x720" and "640x480" it picks "640x480".
    if (!m_capabilities.isEmpty())
        m_currentCapability = m_capabilities.last();
}

// QObject cannot be copied, so a fresh object is built with the given parent and then filled by
// assignment.
VideoDevice::VideoDevice(const VideoDevice &other, QObject *parent)
    : VideoDevice(parent)
{
    *this = other;
}

// Parent, object name and signal connections belong to the QObject part and stay as they are. A
// new field must be added here, or copies will lack it.
VideoDevice &VideoDevice::operator=(const VideoDevice &other)
{
    m_name = other.m_name;
    m_id = other.m_id;
    m_capabilities = other.m_capabilities;
    m_currentCapability = other.m_currentCapability;
    m_windowId = other.m_windowId;
    m_screenId = other.m_screenId;
    m_useInbuiltSource = other.m_useInbuiltSource;
    return *this;
}

bool VideoDevice::operator==(const VideoDevice &other) const
{
    return m_name == other.m_name;
}

bool VideoDevice::operator!=(const VideoDevice &other) const
{
    return !(*this == other);
}

QString VideoDevice::name() const
{
    return m_name;
}

void VideoDevice::setName(const QString &name)
{
    m_name = name;
}

QString VideoDevice::id() const
{
    return m_id;
}

void VideoDevice::setId(const QString &id)
{
    m_id = id;
}

QMap<QString, Capability> VideoDevice::capabilities() const
{
    return m_capabilities;
}

void VideoDevice::setCapabilities(const QMap<QString, Capability> &capabilities)
{
    m_capabilities = capabilities;
    // Takes the first entry, where the constructor takes the last. An empty map leaves the format
    // in use unchanged.
    if (!m_capabilities.isEmpty())
        m_currentCapability = m_capabilities.first();
}

void VideoDevice::addCapability(const Capability &capability)
{
    // Replaces an entry of the same name and does not touch the format in use.
    m_capabilities.insert(capability.name(), capability);
}

void VideoDevice::addCapability(const webrtc::VideoCaptureCapability &capability, const QString &name)
{
    addCapability(Capability(name, capability));
}

void VideoDevice::removeCapability(const Capability &capability)
{
    m_capabilities.remove(capability.name());
    // The entry is already gone from the map, so last() cannot return it again. With no formats
    // left, a default one takes over.
    if (m_currentCapability == capability)
        m_currentCapability = m_capabilities.isEmpty() ? Capability() : m_capabilities.last();
}

void VideoDevice::removeCapability(const QString &name)
{
    const auto entry = m_capabilities.constFind(name);
    // A map passed to setCapabilities() may use keys that differ from the formats' own names.
    // Removal goes by the format's name, so without this check it could take out a different
    // entry.
    if (entry == m_capabilities.constEnd() || entry->name() != name)
        return;
    // A copy: the entry goes away before the current format is compared with it.
    const Capability removed = *entry;
    removeCapability(removed);
}

Capability VideoDevice::getCapability(const QString &name) const
{
    return m_capabilities.value(name);
}

webrtc::VideoCaptureCapability VideoDevice::getWebRTCCapability(const QString &name) const
{
    const auto entry = m_capabilities.constFind(name);
    return entry == m_capabilities.constEnd() ? webrtc::VideoCaptureCapability() : entry->webRTCCapability();
}

void VideoDevice::setCurrentCapability(const Capability &capability)
{
    m_currentCapability = capability;
}

void VideoDevice::setCurrentCapability(const QString &name)
{
    // An unknown name resets the format in use to a default one instead of keeping the previous
    // choice.
    m_currentCapability = m_capabilities.value(name);
}

Capability VideoDevice::getCurrentCapability() const
{
    return m_currentCapability;
}

int VideoDevice::getWindowId() const
{
    return m_windowId;
}

void VideoDevice::setWindowId(const int &windowId)
{
    qDebug() << "windowId" << windowId;
    m_windowId = windowId;
}

int VideoDevice::getScreenId() const
{
    return m_screenId;
}

void VideoDevice::setScreenId(const int &screenId)
{
    qDebug() << "screenId" << screenId;
    m_screenId = screenId;
}

bool VideoDevice::getUseInbuiltSource() const
{
    return m_useInbuiltSource;
}

void VideoDevice::setUseInbuiltSource(const bool &useInbuiltSource)
{
    m_useInbuiltSource = useInbuiltSource;
}

std::pair<std::string, std::string> VideoDevice::webRTCDevice() const
{
    return {m_name.toStdString(), m_id.toStdString()};
}

} // namespace radov
