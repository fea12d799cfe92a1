#include "xmpp/iq/signaling/JoinLeaveIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *ConnectToVelmoraNotificationIq::ELEMENT_NAME = "connect-to-meeting-notification";
const char *ConnectToVelmoraNotificationIq::CLIENTJID_ATTR_NAME = "client-jid";
const char *ConnectToVelmoraNotificationIq::UUID_ATTR_NAME = "uid";
const char *ConnectToVelmoraNotificationIq::NAME_ATTR_NAME = "name";
const char *ConnectToVelmoraNotificationIq::DEVICETYPE_ATTR_NAME = "device-type";
const char *ConnectToVelmoraNotificationIq::DEVICEOS_ATTR_NAME = "device-os";
const char *ConnectToVelmoraNotificationIq::SCREENLABEL_ATTR_NAME = "screen-label";
const char *ConnectToVelmoraNotificationIq::CAMERALABEL_ATTR_NAME = "camera-label";
const char *ConnectToVelmoraNotificationIq::AUDIOLABEL_ATTR_NAME = "audio-label";
const char *ConnectToVelmoraNotificationIq::ROTATE_ATTR_NAME = "rotate";

namespace {

void readLabel(const QDomElement &element, const char *name, QString *label)
{
    if (element.hasAttribute(name))
        *label = element.attribute(name);
}

} // namespace

ConnectToVelmoraNotificationIq::ConnectToVelmoraNotificationIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ConnectToVelmoraNotificationIq::isConnectToVelmoraNotificationIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME,
                      {CLIENTJID_ATTR_NAME, UUID_ATTR_NAME, NAME_ATTR_NAME, DEVICETYPE_ATTR_NAME, DEVICEOS_ATTR_NAME});
}

void ConnectToVelmoraNotificationIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_clientJid = member.attribute(CLIENTJID_ATTR_NAME);
    m_uuid = member.attribute(UUID_ATTR_NAME);
    m_name = member.attribute(NAME_ATTR_NAME);
    m_deviceType = member.attribute(DEVICETYPE_ATTR_NAME);
    m_deviceOS = member.attribute(DEVICEOS_ATTR_NAME);
    readLabel(member, SCREENLABEL_ATTR_NAME, &m_screenLabel);
    readLabel(member, CAMERALABEL_ATTR_NAME, &m_cameraLabel);
    readLabel(member, AUDIOLABEL_ATTR_NAME, &m_audioLabel);
    m_rotate = readInt32(member.attribute(ROTATE_ATTR_NAME));
}

void ConnectToVelmoraNotificationIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CLIENTJID_ATTR_NAME, m_clientJid);
    writeTextAttribute(writer, UUID_ATTR_NAME, m_uuid);
    writeTextAttribute(writer, NAME_ATTR_NAME, m_name);
    writeTextAttribute(writer, DEVICETYPE_ATTR_NAME, m_deviceType);
    writeTextAttribute(writer, DEVICEOS_ATTR_NAME, m_deviceOS);
    writeTextAttribute(writer, SCREENLABEL_ATTR_NAME, m_screenLabel);
    writeTextAttribute(writer, CAMERALABEL_ATTR_NAME, m_cameraLabel);
    writeTextAttribute(writer, AUDIOLABEL_ATTR_NAME, m_audioLabel);
    writeIntAttribute(writer, ROTATE_ATTR_NAME, m_rotate);
    closeMember(writer);
}

bool ConnectToVelmoraNotificationIq::operator==(const ConnectToVelmoraNotificationIq &other) const
{
    return headEquals(other) && m_clientJid == other.m_clientJid && m_uuid == other.m_uuid && m_name == other.m_name
        && m_deviceType == other.m_deviceType && m_deviceOS == other.m_deviceOS
        && m_screenLabel == other.m_screenLabel && m_cameraLabel == other.m_cameraLabel
        && m_audioLabel == other.m_audioLabel && m_rotate == other.m_rotate;
}

const char *SetScreenSizeIq::ELEMENT_NAME = "set-screen-size";
const char *SetScreenSizeIq::WIDTH_ATTR_NAME = "width";
const char *SetScreenSizeIq::HEIGHT_ATTR_NAME = "height";

SetScreenSizeIq::SetScreenSizeIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool SetScreenSizeIq::isSetScreenSizeIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {WIDTH_ATTR_NAME, HEIGHT_ATTR_NAME});
}

void SetScreenSizeIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_width = readInt32(member.attribute(WIDTH_ATTR_NAME));
    m_height = readInt32(member.attribute(HEIGHT_ATTR_NAME));
}

void SetScreenSizeIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeIntAttribute(writer, WIDTH_ATTR_NAME, m_width);
    writeIntAttribute(writer, HEIGHT_ATTR_NAME, m_height);
    closeMember(writer);
}

bool SetScreenSizeIq::operator==(const SetScreenSizeIq &other) const
{
    return headEquals(other) && m_width == other.m_width && m_height == other.m_height;
}

const char *DisconnectFromMeetingIq::ELEMENT_NAME = "disconnect-from-meeting";

DisconnectFromMeetingIq::DisconnectFromMeetingIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool DisconnectFromMeetingIq::isDisconnectFromMeetingIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME);
}

// Nothing but the head to read.
void DisconnectFromMeetingIq::parseElementFromChild(const QDomElement &element)
{
    parseHeadElement(element);
}

void DisconnectFromMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    closeMember(writer);
}

bool DisconnectFromMeetingIq::operator==(const DisconnectFromMeetingIq &other) const
{
    return headEquals(other);
}

QDebug operator<<(QDebug debug, const ConnectToVelmoraNotificationIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Connect To Velmora Notification");
    debug << "clientJid: " << iq.clientJid() << "\n";
    debug << "uuid: " << iq.uuid() << "\n";
    debug << "name: " << iq.name() << "\n";
    debug << "deviceType: " << iq.deviceType() << "\n";
    debug << "deviceOS: " << iq.deviceOS() << "\n";
    debug << "screenLabel: " << iq.screenLabel() << "\n";
    debug << "cameraLabel: " << iq.cameraLabel() << "\n";
    debug << "audioLabel: " << iq.audioLabel() << "\n";
    debug << "rotate: " << iq.rotate() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const SetScreenSizeIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Set Screen Size");
    debug << "width: " << iq.width() << "\n";
    debug << "height: " << iq.height() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const DisconnectFromMeetingIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Disconnect From Meeting");
    return debug;
}

} // namespace xmpp::iq
