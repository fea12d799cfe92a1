#include "xmpp/iq/signaling/StateIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *MuteScreenIq::ELEMENT_NAME = "mute-screen";
const char *MuteScreenIq::VALUE_ATTR_NAME = "value";

MuteScreenIq::MuteScreenIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool MuteScreenIq::isMuteScreenIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {VALUE_ATTR_NAME});
}

void MuteScreenIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_value = readBool(member.attribute(VALUE_ATTR_NAME));
}

void MuteScreenIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, VALUE_ATTR_NAME, m_value);
    closeMember(writer);
}

bool MuteScreenIq::operator==(const MuteScreenIq &other) const
{
    return headEquals(other) && m_value == other.m_value;
}

QDebug operator<<(QDebug debug, const MuteScreenIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Mute Screen");
    debug << "value: " << iq.value() << "\n";
    return debug;
}

const char *MuteMicIq::ELEMENT_NAME = "mute-mic";
const char *MuteMicIq::VALUE_ATTR_NAME = "value";

MuteMicIq::MuteMicIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool MuteMicIq::isMuteMicIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {VALUE_ATTR_NAME});
}

void MuteMicIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_value = readBool(member.attribute(VALUE_ATTR_NAME));
}

void MuteMicIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, VALUE_ATTR_NAME, m_value);
    closeMember(writer);
}

bool MuteMicIq::operator==(const MuteMicIq &other) const
{
    return headEquals(other) && m_value == other.m_value;
}

QDebug operator<<(QDebug debug, const MuteMicIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Mute Mic");
    debug << "value: " << iq.value() << "\n";
    return debug;
}

const char *CameraActivatedIq::ELEMENT_NAME = "camera-activated";
const char *CameraActivatedIq::VALUE_ATTR_NAME = "value";

CameraActivatedIq::CameraActivatedIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool CameraActivatedIq::isCameraActivatedIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {VALUE_ATTR_NAME});
}

void CameraActivatedIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_value = readBool(member.attribute(VALUE_ATTR_NAME));
}

void CameraActivatedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, VALUE_ATTR_NAME, m_value);
    closeMember(writer);
}

bool CameraActivatedIq::operator==(const CameraActivatedIq &other) const
{
    return headEquals(other) && m_value == other.m_value;
}

QDebug operator<<(QDebug debug, const CameraActivatedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Camera Activated");
    debug << "value: " << iq.value() << "\n";
    return debug;
}

const char *EnableFileSharingIq::ELEMENT_NAME = "enable-file-sharing";
const char *EnableFileSharingIq::VALUE_ATTR_NAME = "value";

EnableFileSharingIq::EnableFileSharingIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool EnableFileSharingIq::isEnableFileSharingIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {VALUE_ATTR_NAME});
}

void EnableFileSharingIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_value = readBool(member.attribute(VALUE_ATTR_NAME));
}

void EnableFileSharingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, VALUE_ATTR_NAME, m_value);
    closeMember(writer);
}

bool EnableFileSharingIq::operator==(const EnableFileSharingIq &other) const
{
    return headEquals(other) && m_value == other.m_value;
}

QDebug operator<<(QDebug debug, const EnableFileSharingIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Enable File Sharing");
    debug << "value: " << iq.value() << "\n";
    return debug;
}

const char *PresentationModeIq::ELEMENT_NAME = "presentation-mode";
const char *PresentationModeIq::VALUE_ATTR_NAME = "value";

PresentationModeIq::PresentationModeIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool PresentationModeIq::isPresentationModeIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {VALUE_ATTR_NAME});
}

void PresentationModeIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_value = readBool(member.attribute(VALUE_ATTR_NAME));
}

void PresentationModeIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, VALUE_ATTR_NAME, m_value);
    closeMember(writer);
}

bool PresentationModeIq::operator==(const PresentationModeIq &other) const
{
    return headEquals(other) && m_value == other.m_value;
}

QDebug operator<<(QDebug debug, const PresentationModeIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Presentation Mode");
    debug << "value: " << iq.value() << "\n";
    return debug;
}

const char *AirplayRotateIq::ELEMENT_NAME = "airplay-rotate";
const char *AirplayRotateIq::ANGLE_ATTR_NAME = "angle";

AirplayRotateIq::AirplayRotateIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool AirplayRotateIq::isAirplayRotateIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {ANGLE_ATTR_NAME});
}

void AirplayRotateIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_angle = readInt32(member.attribute(ANGLE_ATTR_NAME));
}

void AirplayRotateIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeIntAttribute(writer, ANGLE_ATTR_NAME, m_angle);
    closeMember(writer);
}

bool AirplayRotateIq::operator==(const AirplayRotateIq &other) const
{
    return headEquals(other) && m_angle == other.m_angle;
}

QDebug operator<<(QDebug debug, const AirplayRotateIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Airplay Rotate");
    debug << "angle: " << iq.angle() << "\n";
    return debug;
}

} // namespace xmpp::iq
