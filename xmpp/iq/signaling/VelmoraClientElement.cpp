#include "xmpp/iq/signaling/VelmoraClientElement.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *VelmoraClientElement::ELEMENT_NAME = "velmora-client";
const char *VelmoraClientElement::CLIENTJID_ATTR_NAME = "client-jid";
const char *VelmoraClientElement::UUID_ATTR_NAME = "uid";
const char *VelmoraClientElement::NAME_ATTR_NAME = "name";
const char *VelmoraClientElement::WIDTH_ATTR_NAME = "width";
const char *VelmoraClientElement::HEIGHT_ATTR_NAME = "height";
const char *VelmoraClientElement::DEVICETYPE_ATTR_NAME = "device-type";
const char *VelmoraClientElement::DEVICEOS_ATTR_NAME = "device-os";
const char *VelmoraClientElement::RECEIVER_ATTR_NAME = "receiver";
const char *VelmoraClientElement::ACTIVEDISPLAY_ATTR_NAME = "active-display";
const char *VelmoraClientElement::SCREENLABEL_ATTR_NAME = "screen-label";
const char *VelmoraClientElement::CAMERALABEL_ATTR_NAME = "camera-label";
const char *VelmoraClientElement::AUDIOLABEL_ATTR_NAME = "audio-label";
const char *VelmoraClientElement::ROTATE_ATTR_NAME = "rotate";
const char *VelmoraClientElement::MUTEDSCREEN_ATTR_NAME = "muted-screen";
const char *VelmoraClientElement::MUTEDMIC_ATTR_NAME = "muted-mic";
const char *VelmoraClientElement::TOUCHBACKCONTROL_ATTR_NAME = "touchback-control";
const char *VelmoraClientElement::TEACHER_ATTR_NAME = "teacher";
const char *VelmoraClientElement::RECONNECTALLOW_ATTR_NAME = "reconnect-allow";
const char *VelmoraClientElement::CONNECTION_STATUS_ATTR_NAME = "connection-status";

namespace {

// Labels are optional on the wire: only a present attribute replaces the value.
void readLabel(const QDomElement &element, const char *name, QString *label)
{
    if (element.hasAttribute(name))
        *label = element.attribute(name);
}

} // namespace

void VelmoraClientElement::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    m_clientJid = element.attribute(CLIENTJID_ATTR_NAME);
    m_uuid = element.attribute(UUID_ATTR_NAME);
    m_name = element.attribute(NAME_ATTR_NAME);
    m_width = readInt32(element.attribute(WIDTH_ATTR_NAME));
    m_height = readInt32(element.attribute(HEIGHT_ATTR_NAME));
    m_deviceType = element.attribute(DEVICETYPE_ATTR_NAME);
    m_deviceOS = element.attribute(DEVICEOS_ATTR_NAME);
    m_isReceiver = readBool(element.attribute(RECEIVER_ATTR_NAME));
    m_isActiveDisplay = readBool(element.attribute(ACTIVEDISPLAY_ATTR_NAME));
    readLabel(element, SCREENLABEL_ATTR_NAME, &m_screenLabel);
    readLabel(element, CAMERALABEL_ATTR_NAME, &m_cameraLabel);
    readLabel(element, AUDIOLABEL_ATTR_NAME, &m_audioLabel);
    m_rotate = readInt32(element.attribute(ROTATE_ATTR_NAME));
    m_mutedScreen = readBool(element.attribute(MUTEDSCREEN_ATTR_NAME));
    m_mutedMic = readBool(element.attribute(MUTEDMIC_ATTR_NAME));
    m_touchbackControl = readBool(element.attribute(TOUCHBACKCONTROL_ATTR_NAME));
    m_teacher = readInt32(element.attribute(TEACHER_ATTR_NAME));
    m_reconnectAllow = readBool(element.attribute(RECONNECTALLOW_ATTR_NAME));
    m_connectionStatus = readInt32(element.attribute(CONNECTION_STATUS_ATTR_NAME));
}

void VelmoraClientElement::toXml(QXmlStreamWriter *writer, bool ownElement) const
{
    if (ownElement)
        writer->writeStartElement(ELEMENT_NAME);
    writeTextAttribute(writer, CLIENTJID_ATTR_NAME, m_clientJid);
    writeTextAttribute(writer, UUID_ATTR_NAME, m_uuid);
    writeTextAttribute(writer, NAME_ATTR_NAME, m_name);
    writeIntAttribute(writer, WIDTH_ATTR_NAME, m_width);
    writeIntAttribute(writer, HEIGHT_ATTR_NAME, m_height);
    writeTextAttribute(writer, DEVICETYPE_ATTR_NAME, m_deviceType);
    writeTextAttribute(writer, DEVICEOS_ATTR_NAME, m_deviceOS);
    writeBoolAttribute(writer, RECEIVER_ATTR_NAME, m_isReceiver);
    writeBoolAttribute(writer, ACTIVEDISPLAY_ATTR_NAME, m_isActiveDisplay);
    writeTextAttribute(writer, SCREENLABEL_ATTR_NAME, m_screenLabel);
    writeTextAttribute(writer, CAMERALABEL_ATTR_NAME, m_cameraLabel);
    writeTextAttribute(writer, AUDIOLABEL_ATTR_NAME, m_audioLabel);
    writeIntAttribute(writer, ROTATE_ATTR_NAME, m_rotate);
    writeBoolAttribute(writer, MUTEDSCREEN_ATTR_NAME, m_mutedScreen);
    writeBoolAttribute(writer, MUTEDMIC_ATTR_NAME, m_mutedMic);
    writeBoolAttribute(writer, TOUCHBACKCONTROL_ATTR_NAME, m_touchbackControl);
    writeIntAttribute(writer, TEACHER_ATTR_NAME, m_teacher);
    writeBoolAttribute(writer, RECONNECTALLOW_ATTR_NAME, m_reconnectAllow);
    writeIntAttribute(writer, CONNECTION_STATUS_ATTR_NAME, m_connectionStatus);
    if (ownElement)
        writer->writeEndElement();
}

bool VelmoraClientElement::operator==(const VelmoraClientElement &other) const
{
    return m_clientJid == other.m_clientJid && m_uuid == other.m_uuid && m_name == other.m_name
        && m_width == other.m_width && m_height == other.m_height && m_deviceType == other.m_deviceType
        && m_deviceOS == other.m_deviceOS && m_isReceiver == other.m_isReceiver
        && m_isActiveDisplay == other.m_isActiveDisplay && m_screenLabel == other.m_screenLabel
        && m_cameraLabel == other.m_cameraLabel && m_audioLabel == other.m_audioLabel && m_rotate == other.m_rotate
        && m_mutedScreen == other.m_mutedScreen && m_mutedMic == other.m_mutedMic
        && m_touchbackControl == other.m_touchbackControl && m_teacher == other.m_teacher
        && m_reconnectAllow == other.m_reconnectAllow && m_connectionStatus == other.m_connectionStatus;
}

QDebug operator<<(QDebug debug, const VelmoraClientElement &client)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "Client: \n";
    debug << "\tclientJid: " << client.clientJid() << "\n";
    debug << "\tuuid: " << client.uuid() << "\n";
    debug << "\tname: " << client.name() << "\n";
    debug << "\twidth: " << client.width() << "\n";
    debug << "\theight: " << client.height() << "\n";
    debug << "\tdeviceType: " << client.deviceType() << "\n";
    debug << "\tdeviceOS: " << client.deviceOS() << "\n";
    debug << "\tisReceiver: " << client.isReceiver() << "\n";
    debug << "\tisActiveDisplay: " << client.isActiveDisplay() << "\n";
    debug << "\tscreenLabel: " << client.screenLabel() << "\n";
    debug << "\tcameraLabel: " << client.cameraLabel() << "\n";
    debug << "\taudioLabel: " << client.audioLabel() << "\n";
    debug << "\trotate: " << client.rotate() << "\n";
    debug << "\tmuted-screen: " << client.mutedScreen() << "\n";
    debug << "\tmuted-mic: " << client.mutedMic() << "\n";
    debug << "\ttouchback-control: " << client.touchbackControl() << "\n";
    debug << "\tteacher: " << client.teacher() << "\n";
    debug << "\treconnect-allow: " << client.reconnectAllow() << "\n";
    debug << "\tconnection-status: " << client.connectionStatus() << "\n";
    return debug;
}

} // namespace xmpp::iq
