/*
 * Maps a participant record to and from XML attributes through one table that pairs each attribute
 * name with a data member. Parsing, writing and the comparison in the class all walk this table,
 * so they cover the same attributes. The debug printer is separate and lists its values by hand.
 */
#include "xmpp/iq/signaling/VelmoraClientElement.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

const char *VelmoraClientElement::ELEMENT_NAME = "velmora-client";
const char *VelmoraClientElement::CLIENTJID_ATTR_NAME = "client-jid";
// The wire name is "uid" although the accessors and the debug output say uuid; changing this text
// changes what is exchanged with peers.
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

// A new attribute needs a name constant, a data member and a row here; without the row it is
// neither read, written nor compared, and nothing reports the omission. Row order is the order on
// the wire. The rows hold pointers to members, not values, so one table serves every record, and
// as a local static it is built on the first call. Rows without a mode reset their member when the
// attribute is absent: a record with width 1920 and a screen label, parsed from an element lacking
// both, ends with width 0 and the old label.
const VelmoraClientElement::Fields &VelmoraClientElement::fields()
{
    // Labels are optional on the wire: only a present attribute replaces the value.
    static const Fields table{{CLIENTJID_ATTR_NAME, &VelmoraClientElement::m_clientJid},
                              {UUID_ATTR_NAME, &VelmoraClientElement::m_uuid},
                              {NAME_ATTR_NAME, &VelmoraClientElement::m_name},
                              {WIDTH_ATTR_NAME, &VelmoraClientElement::m_width},
                              {HEIGHT_ATTR_NAME, &VelmoraClientElement::m_height},
                              {DEVICETYPE_ATTR_NAME, &VelmoraClientElement::m_deviceType},
                              {DEVICEOS_ATTR_NAME, &VelmoraClientElement::m_deviceOS},
                              {RECEIVER_ATTR_NAME, &VelmoraClientElement::m_isReceiver},
                              {ACTIVEDISPLAY_ATTR_NAME, &VelmoraClientElement::m_isActiveDisplay},
                              {SCREENLABEL_ATTR_NAME, &VelmoraClientElement::m_screenLabel, Field::IfPresent},
                              {CAMERALABEL_ATTR_NAME, &VelmoraClientElement::m_cameraLabel, Field::IfPresent},
                              {AUDIOLABEL_ATTR_NAME, &VelmoraClientElement::m_audioLabel, Field::IfPresent},
                              {ROTATE_ATTR_NAME, &VelmoraClientElement::m_rotate},
                              {MUTEDSCREEN_ATTR_NAME, &VelmoraClientElement::m_mutedScreen},
                              {MUTEDMIC_ATTR_NAME, &VelmoraClientElement::m_mutedMic},
                              {TOUCHBACKCONTROL_ATTR_NAME, &VelmoraClientElement::m_touchbackControl},
                              {TEACHER_ATTR_NAME, &VelmoraClientElement::m_teacher},
                              {RECONNECTALLOW_ATTR_NAME, &VelmoraClientElement::m_reconnectAllow},
                              {CONNECTION_STATUS_ATTR_NAME, &VelmoraClientElement::m_connectionStatus}};
    return table;
}

void VelmoraClientElement::parse(const QDomElement &element)
{
    // A null element has no attributes, so reading it would reset the members whose rows lack
    // IfPresent, such as the name and the sizes. The test keeps the record as it was.
    if (!element.isNull())
        Field::readAll(element, fields(), *this);
}

void VelmoraClientElement::toXml(QXmlStreamWriter *writer, bool ownElement) const
{
    if (ownElement)
        writer->writeStartElement(ELEMENT_NAME);
    // The attributes go onto whichever start tag is open now: the one written just above, or the
    // caller's. In the second case the caller also closes the element, which is why the end tag
    // below depends on the same flag.
    Field::writeAll(writer, fields(), *this);
    if (ownElement)
        writer->writeEndElement();
}

QDebug operator<<(QDebug debug, const VelmoraClientElement &client)
{
    // Puts the stream's formatting back when the function returns, so that nospace() below does
    // not affect what the caller prints next.
    QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "Client: \n";
    // This list does not come from fields(): a newly added attribute has to be entered here as
    // well, or it will be missing from the output. The leading tab in each label sets the values
    // under the "Client" line.
    signaling_detail::debugLines(debug,
                                 {{"\tclientJid: ", client.clientJid()},
                                  {"\tuuid: ", client.uuid()},
                                  {"\tname: ", client.name()},
                                  {"\twidth: ", client.width()},
                                  {"\theight: ", client.height()},
                                  {"\tdeviceType: ", client.deviceType()},
                                  {"\tdeviceOS: ", client.deviceOS()},
                                  {"\tisReceiver: ", client.isReceiver()},
                                  {"\tisActiveDisplay: ", client.isActiveDisplay()},
                                  {"\tscreenLabel: ", client.screenLabel()},
                                  {"\tcameraLabel: ", client.cameraLabel()},
                                  {"\taudioLabel: ", client.audioLabel()},
                                  {"\trotate: ", client.rotate()},
                                  {"\tmuted-screen: ", client.mutedScreen()},
                                  {"\tmuted-mic: ", client.mutedMic()},
                                  {"\ttouchback-control: ", client.touchbackControl()},
                                  {"\tteacher: ", client.teacher()},
                                  {"\treconnect-allow: ", client.reconnectAllow()},
                                  {"\tconnection-status: ", client.connectionStatus()}});
    return debug;
}

} // namespace xmpp::iq
