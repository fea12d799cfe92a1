/*
 * Gives the arrival, screen size and leaving messages their wire names, member tests, attribute
 * tables and debug output. A test names the attributes a stanza must have, while the table links
 * attribute names to members for the base class. The two lists are kept by hand and differ on
 * purpose for the arrival message, so a new attribute needs a decision for each.
 */
#include "xmpp/iq/signaling/JoinLeaveIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

using signaling_detail::printMember;

// The element says "meeting" where the class says Velmora. The string is what peers compare, so
// renaming the class must not touch it.
const char *ConnectToVelmoraNotificationIq::ELEMENT_NAME = "connect-to-meeting-notification";
const char *ConnectToVelmoraNotificationIq::CLIENTJID_ATTR_NAME = "client-jid";
// The attribute is "uid" on the wire, although the constant, the member and the debug output say
// uuid.
const char *ConnectToVelmoraNotificationIq::UUID_ATTR_NAME = "uid";
const char *ConnectToVelmoraNotificationIq::NAME_ATTR_NAME = "name";
const char *ConnectToVelmoraNotificationIq::DEVICETYPE_ATTR_NAME = "device-type";
const char *ConnectToVelmoraNotificationIq::DEVICEOS_ATTR_NAME = "device-os";
const char *ConnectToVelmoraNotificationIq::SCREENLABEL_ATTR_NAME = "screen-label";
const char *ConnectToVelmoraNotificationIq::CAMERALABEL_ATTR_NAME = "camera-label";
const char *ConnectToVelmoraNotificationIq::AUDIOLABEL_ATTR_NAME = "audio-label";
const char *ConnectToVelmoraNotificationIq::ROTATE_ATTR_NAME = "rotate";
const char *SetScreenSizeIq::ELEMENT_NAME = "set-screen-size";
const char *SetScreenSizeIq::WIDTH_ATTR_NAME = "width";
const char *SetScreenSizeIq::HEIGHT_ATTR_NAME = "height";
const char *DisconnectFromMeetingIq::ELEMENT_NAME = "disconnect-from-meeting";

ConnectToVelmoraNotificationIq::ConnectToVelmoraNotificationIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool ConnectToVelmoraNotificationIq::isConnectToVelmoraNotificationIq(const QDomElement &iq)
{
    // The three labels and rotate are left out, so a stanza without them is still recognized. One
    // with client-jid, uid, name and device-type but no device-os is not.
    static const QStringList required = attributeNames({CLIENTJID_ATTR_NAME, UUID_ATTR_NAME, NAME_ATTR_NAME,
                                                        DEVICETYPE_ATTR_NAME, DEVICEOS_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &ConnectToVelmoraNotificationIq::fields() const
{
    // IfPresent marks the labels as optional: if camera-label is missing, m_cameraLabel stays as
    // it was, which is null in a new object. Without the mark a label would lose that treatment.
    static const Fields table{{CLIENTJID_ATTR_NAME, &ConnectToVelmoraNotificationIq::m_clientJid},
                              {UUID_ATTR_NAME, &ConnectToVelmoraNotificationIq::m_uuid},
                              {NAME_ATTR_NAME, &ConnectToVelmoraNotificationIq::m_name},
                              {DEVICETYPE_ATTR_NAME, &ConnectToVelmoraNotificationIq::m_deviceType},
                              {DEVICEOS_ATTR_NAME, &ConnectToVelmoraNotificationIq::m_deviceOS},
                              {SCREENLABEL_ATTR_NAME, &ConnectToVelmoraNotificationIq::m_screenLabel, Field::IfPresent},
                              {CAMERALABEL_ATTR_NAME, &ConnectToVelmoraNotificationIq::m_cameraLabel, Field::IfPresent},
                              {AUDIOLABEL_ATTR_NAME, &ConnectToVelmoraNotificationIq::m_audioLabel, Field::IfPresent},
                              {ROTATE_ATTR_NAME, &ConnectToVelmoraNotificationIq::m_rotate}};
    return table;
}

SetScreenSizeIq::SetScreenSizeIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool SetScreenSizeIq::isSetScreenSizeIq(const QDomElement &iq)
{
    // Both dimensions are needed; a stanza with a width alone is not taken for a screen size. The
    // list is built once, on the first call.
    static const QStringList required = attributeNames({WIDTH_ATTR_NAME, HEIGHT_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &SetScreenSizeIq::fields() const
{
    static const Fields table{{WIDTH_ATTR_NAME, &SetScreenSizeIq::m_width},
                              {HEIGHT_ATTR_NAME, &SetScreenSizeIq::m_height}};
    return table;
}

QDebug operator<<(QDebug debug, const ConnectToVelmoraNotificationIq &iq)
{
    // The captions follow the member names, not the wire names, so a log shows clientJid where the
    // stanza has client-jid.
    return printMember(debug, iq, "Connect To Velmora Notification",
                       {{"clientJid: ", iq.clientJid()},
                        {"uuid: ", iq.uuid()},
                        {"name: ", iq.name()},
                        {"deviceType: ", iq.deviceType()},
                        {"deviceOS: ", iq.deviceOS()},
                        {"screenLabel: ", iq.screenLabel()},
                        {"cameraLabel: ", iq.cameraLabel()},
                        {"audioLabel: ", iq.audioLabel()},
                        {"rotate: ", iq.rotate()}});
}

QDebug operator<<(QDebug debug, const SetScreenSizeIq &iq)
{
    return printMember(debug, iq, "Set Screen Size", {{"width: ", iq.width()}, {"height: ", iq.height()}});
}

QDebug operator<<(QDebug debug, const DisconnectFromMeetingIq &iq)
{
    // The empty list is right here, as the message has no values of its own.
    return printMember(debug, iq, "Disconnect From Meeting", {});
}

} // namespace xmpp::iq
