/*
 * Defines the wire names and debug printers of the meeting-state stanzas. The five flags get their
 * value from BoolValueIq and need nothing more here than a name and a printer. The AirPlay
 * rotation carries an integer instead, so it also has its own constructor, member test and field
 * table.
 */
#include "xmpp/iq/signaling/StateIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

using signaling_detail::printMember;

const char *MuteScreenIq::ELEMENT_NAME = "mute-screen";
const char *MuteMicIq::ELEMENT_NAME = "mute-mic";
const char *CameraActivatedIq::ELEMENT_NAME = "camera-activated";
const char *EnableFileSharingIq::ELEMENT_NAME = "enable-file-sharing";
const char *PresentationModeIq::ELEMENT_NAME = "presentation-mode";
const char *AirplayRotateIq::ELEMENT_NAME = "airplay-rotate";
const char *AirplayRotateIq::ANGLE_ATTR_NAME = "angle";

AirplayRotateIq::AirplayRotateIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool AirplayRotateIq::isAirplayRotateIq(const QDomElement &iq)
{
    // A rotation without an angle attribute must not match, since the member's default of 0 would
    // look like a real angle.
    static const QStringList required = attributeNames({ANGLE_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &AirplayRotateIq::fields() const
{
    // Binds the attribute to the int member itself; no conversion or range limit is applied at
    // this point.
    static const Fields table{{ANGLE_ATTR_NAME, &AirplayRotateIq::m_angle}};
    return table;
}

QDebug operator<<(QDebug debug, const MuteScreenIq &iq)
{
    // A bool selects DebugLine's flag form, so the line reads value: true or value: false.
    return printMember(debug, iq, "Mute Screen", {{"value: ", iq.value()}});
}

QDebug operator<<(QDebug debug, const MuteMicIq &iq)
{
    return printMember(debug, iq, "Mute Mic", {{"value: ", iq.value()}});
}

QDebug operator<<(QDebug debug, const CameraActivatedIq &iq)
{
    return printMember(debug, iq, "Camera Activated", {{"value: ", iq.value()}});
}

QDebug operator<<(QDebug debug, const EnableFileSharingIq &iq)
{
    return printMember(debug, iq, "Enable File Sharing", {{"value: ", iq.value()}});
}

QDebug operator<<(QDebug debug, const PresentationModeIq &iq)
{
    return printMember(debug, iq, "Presentation Mode", {{"value: ", iq.value()}});
}

QDebug operator<<(QDebug debug, const AirplayRotateIq &iq)
{
    // The sign is kept: an angle of -90 prints as angle: -90.
    return printMember(debug, iq, "Airplay Rotate", {{"angle: ", iq.angle()}});
}

} // namespace xmpp::iq
