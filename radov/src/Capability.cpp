/*
 * Stores a capture format as plain fields and converts it to and from the WebRTC capture struct.
 * setFormat() takes a struct apart and webRTCCapability() builds one, so a format comes back out
 * with the values it went in with. The type is registered with Qt, so it can be used in variants
 * and queued signals.
 */
#include "radov/src/Capability.h"

#include "modules/video_capture/video_capture_defines.h"

namespace radov {

namespace {

// Registering the comparators lets Qt compare variants by the capabilities they hold, through
// operator== and operator<.
void registerCapabilityMetaType()
{
    qRegisterMetaType<Capability>("radov::Capability");
    QMetaType::registerComparators<Capability>();
}
// Runs the registration during static initialisation, with no explicit call needed.
Q_CONSTRUCTOR_FUNCTION(registerCapabilityMetaType)

} // namespace

const Capability CAPABILITY_4K;
const Capability CAPABILITY_FHD;
const Capability CAPABILITY_UXGA;
const Capability CAPABILITY_HD;
const Capability CAPABILITY_SVGA;
const Capability CAPABILITY_VGA;
const Capability CAPABILITY_nHD;
const Capability CAPABILITY_CIF;
const Capability CAPABILITY_QVGA;
const Capability CAPABILITY_QCIF;
const Capability CAPABILITY_QQVGA;

Capability::Capability(QObject *parent)
    : QObject(parent)
{
}

// QObject cannot be copied, so the copy starts as a new object and takes its fields through
// operator=.
Capability::Capability(const Capability &other)
    : QObject(nullptr)
{
    *this = other;
}

// Pixel type and interlacing keep their defaults, 0 and false.
Capability::Capability(const QString &name, const int &width, const int &height, const int &fps,
                       QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_width(width)
    , m_height(height)
    , m_maxFPS(fps)
{
}

Capability::Capability(const QString &name, const webrtc::VideoCaptureCapability &capability,
                       QObject *parent)
    : QObject(parent)
    , m_name(name)
{
    setFormat(capability);
}

Capability &Capability::operator=(const Capability &other)
{
    // A new field has to be added here and in operator==, or copies would lose it and comparisons
    // would ignore it.
    m_name = other.m_name;
    m_width = other.m_width;
    m_height = other.m_height;
    m_maxFPS = other.m_maxFPS;
    m_videoType = other.m_videoType;
    m_interlaced = other.m_interlaced;
    return *this;
}

QString Capability::name() const
{
    return m_name;
}

void Capability::setName(const QString &name)
{
    m_name = name;
}

int Capability::width() const
{
    return m_width;
}

void Capability::setWidth(const int &width)
{
    m_width = width;
}

int Capability::height() const
{
    return m_height;
}

void Capability::setHeight(const int &height)
{
    m_height = height;
}

int Capability::fps() const
{
    return m_maxFPS;
}

void Capability::setFps(const int &fps)
{
    m_maxFPS = fps;
}

webrtc::VideoCaptureCapability Capability::webRTCCapability() const
{
    webrtc::VideoCaptureCapability capability;
    capability.width = m_width;
    capability.height = m_height;
    capability.maxFPS = m_maxFPS;
    // setFormat() stored the enumerator as an int, so the cast restores it.
    capability.videoType = static_cast<webrtc::VideoType>(m_videoType);
    capability.interlaced = m_interlaced;
    return capability;
}

bool Capability::operator==(const Capability &other) const
{
    return m_name == other.m_name && m_width == other.m_width && m_height == other.m_height
        && m_maxFPS == other.m_maxFPS && m_videoType == other.m_videoType
        && m_interlaced == other.m_interlaced;
}

bool Capability::operator!=(const Capability &other) const
{
    return !(*this == other);
}

// 640x480 sorts before 640x720, and both before 1280x720. Two 640x480 formats at 15 and 30 fps are
// neither less than each other nor equal.
bool Capability::operator<(const Capability &other) const
{
    return m_width < other.m_width || (m_width == other.m_width && m_height < other.m_height);
}

void Capability::setFormat(const webrtc::VideoCaptureCapability &capability)
{
    m_width = capability.width;
    m_height = capability.height;
    m_maxFPS = capability.maxFPS;
    m_videoType = static_cast<int>(capability.videoType);
    m_interlaced = capability.interlaced;
}

} // namespace radov
