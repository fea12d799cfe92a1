/*
 * Implements the two possible outcomes of a join: an acceptance carrying flags, limits and a
 * participant list, and a refusal carrying one number. Scalar values go through the static tables
 * returned by fields(), which tie an attribute name to a class member. The participant list does
 * not fit such a table, so the acceptance adds its own parse and write steps around the base class
 * helpers. The refusal needs no such steps and relies on its one-row table.
 */
#include "xmpp/iq/signaling/ConnectAnswerIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

const char *ConnectedToMeetingIq::ELEMENT_NAME = "connected-to-meeting";
// Wrapper element around the participant records, so they sit one level below the member element
// and not directly in it.
const char *ConnectedToMeetingIq::VELMORACLIENTS_ELEMENT_NAME = "velmora-clients";
const char *ConnectedToMeetingIq::ACTIVEDISPLAYALLOW_ATTR_NAME = "active-display-allow";
const char *ConnectedToMeetingIq::AUDIOALLOW_ATTR_NAME = "audio-allow";
const char *ConnectedToMeetingIq::CAMERAALLOW_ATTR_NAME = "camera-allow";
const char *ConnectedToMeetingIq::FILESHAREALLOW_ATTR_NAME = "file-share-allow";
const char *ConnectedToMeetingIq::ACTIVECAMERA_ATTR_NAME = "active-camera";
const char *ConnectedToMeetingIq::REALTIMESTATS_ATTR_NAME = "realtime-stats-enabled";
const char *ConnectedToMeetingIq::WHITEBOARDALLOW_ATTR_NAME = "whiteboard-allow";
const char *ConnectedToMeetingIq::LOGINASTEACHERALLOW_ATTR_NAME = "login-as-teacher-allow";
const char *ConnectedToMeetingIq::MODERATORMODE_ATTR_NAME = "moderator-mode";
const char *ConnectedToMeetingIq::MAXUSERS_ATTR_NAME = "max-users";
const char *ConnectedToMeetingIq::AVCOREALLOW_ATTR_NAME = "avcore-allow";
const char *ConnectedToMeetingIq::BROADCASTTODISPLAYS_ATTR_NAME = "broadcast-to-displays-allow";
const char *ConnectedToMeetingIq::REMOTECONTROLALLOW_ATTR_NAME = "remote-control-allow";
const char *ConnectedToMeetingIq::TEACHERMODERATOR_ATTR_NAME = "teacher-in-moderator-allow";
const char *ConnectedToMeetingIq::TEACHERLOBBY_ATTR_NAME = "teacher-in-lobby-allow";
const char *ConnectedToMeetingIq::GRIDMAXIMIZEALLOW_ATTR_NAME = "grid-maximize-allow";
const char *ConnectedToMeetingIq::RECONNECTALLOW_ATTR_NAME = "reconnect-allow";
const char *ConnectedToMeetingIq::MAXUSERSGRIDVIEW_ATTR_NAME = "max-users-grid-view";
const char *ConnectedToMeetingIq::PREVIEWSCREENALLOW_ATTR_NAME = "preview-screen-allow";
const char *ConnectedToMeetingIq::MEETINGUUID_ATTR_NAME = "meeting-unique-id";

// The acceptance is sent as an IQ of type Set and not as a Result, so in XMPP terms it is a new
// request that the other side answers in turn, not the reply to the join stanza.
ConnectedToMeetingIq::ConnectedToMeetingIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool ConnectedToMeetingIq::isConnectedToMeetingIq(const QDomElement &iq)
{
    // Seven of the twenty attributes in the table are demanded. The others, such as max-users and
    // meeting-unique-id, are left out, so their absence is no reason to reject the message.
    static const QStringList required = attributeNames({ACTIVEDISPLAYALLOW_ATTR_NAME, AUDIOALLOW_ATTR_NAME,
                                                        CAMERAALLOW_ATTR_NAME, FILESHAREALLOW_ATTR_NAME,
                                                        ACTIVECAMERA_ATTR_NAME, WHITEBOARDALLOW_ATTR_NAME,
                                                        MODERATORMODE_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

void ConnectedToMeetingIq::parseElementFromChild(const QDomElement &element)
{
    // The base class step comes first and yields the member element, in which the participant
    // records are then looked up. A null result skips the records and leaves m_clients as it was.
    const QDomElement member = parseMember(element);
    if (!member.isNull())
        parseRecords(member, VELMORACLIENTS_ELEMENT_NAME, VelmoraClientElement::ELEMENT_NAME, &m_clients);
}

void ConnectedToMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer);
    // Child elements have to be written after the member's attributes and before its end tag, so
    // this call must stay between openMember and closeMember.
    writeRecords(writer, VELMORACLIENTS_ELEMENT_NAME, m_clients);
    closeMember(writer);
}

const VelmoraSignalingIq::Fields &ConnectedToMeetingIq::fields() const
{
    // Rows hold pointers to members, not addresses inside one object, so a single table, built on
    // the first call, serves every instance. A new scalar attribute needs a row here as well as
    // its name and its member; the debug output below is a separate list and has to be extended by
    // hand. The rows mix bool, int, unsigned int and QString members.
    static const Fields table{{ACTIVEDISPLAYALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isActiveDisplayAllow},
                              {AUDIOALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isAudioAllow},
                              {CAMERAALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isCameraAllow},
                              {FILESHAREALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isFileShareAllow},
                              {ACTIVECAMERA_ATTR_NAME, &ConnectedToMeetingIq::m_isActiveCamera},
                              {REALTIMESTATS_ATTR_NAME, &ConnectedToMeetingIq::m_isRealTimeStatsEnabled},
                              {WHITEBOARDALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isWhiteboardAllow},
                              {LOGINASTEACHERALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isLoginAsTeacherAllow},
                              {MODERATORMODE_ATTR_NAME, &ConnectedToMeetingIq::m_isModeratorMode},
                              {MAXUSERS_ATTR_NAME, &ConnectedToMeetingIq::m_maxUsers},
                              {AVCOREALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isAvcoreAllow},
                              {BROADCASTTODISPLAYS_ATTR_NAME, &ConnectedToMeetingIq::m_isBroadCastToDisplaysAllow},
                              {MEETINGUUID_ATTR_NAME, &ConnectedToMeetingIq::m_meetingUuid},
                              {REMOTECONTROLALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isRemoteControlAllow},
                              {TEACHERMODERATOR_ATTR_NAME, &ConnectedToMeetingIq::m_isTeacherInModeratorAllow},
                              {TEACHERLOBBY_ATTR_NAME, &ConnectedToMeetingIq::m_isTeacherInLobbyAllow},
                              {GRIDMAXIMIZEALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isGridMaximizeAllow},
                              {RECONNECTALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isReconnectAllow},
                              {MAXUSERSGRIDVIEW_ATTR_NAME, &ConnectedToMeetingIq::m_maxUsersGridView},
                              {PREVIEWSCREENALLOW_ATTR_NAME, &ConnectedToMeetingIq::m_isPreviewScreenAllow}};
    return table;
}

const char *ConnectionRefusedIq::ELEMENT_NAME = "connection-refused";
const char *ConnectionRefusedIq::REASON_ATTR_NAME = "reason";

// A refusal is also of type Set, so a receiver cannot tell it from an acceptance by the IQ type;
// the element name decides.
ConnectionRefusedIq::ConnectionRefusedIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool ConnectionRefusedIq::isConnectionRefusedIq(const QDomElement &iq)
{
    // The reason is mandatory: a connection-refused element without it is not accepted as this
    // message.
    static const QStringList required = attributeNames({REASON_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &ConnectionRefusedIq::fields() const
{
    // One row is enough to cover the whole payload, which is why this class has no parse or write
    // override of its own.
    static const Fields table{{REASON_ATTR_NAME, &ConnectionRefusedIq::m_reason}};
    return table;
}

QDebug operator<<(QDebug debug, const ConnectedToMeetingIq &iq)
{
    // Restores the caller's stream settings when the function returns, whatever formatting is
    // applied while printing.
    QDebugStateSaver saver(debug);
    signaling_detail::debugMember(debug, iq, "Connected To Meeting",
                                  {{"isActiveDisplayAllow: ", iq.isActiveDisplayAllow()},
                                   {"isAudioAllow: ", iq.isAudioAllow()},
                                   {"isCameraAllow: ", iq.isCameraAllow()},
                                   {"isFileShareAllow: ", iq.isFileShareAllow()},
                                   {"isActiveCamera: ", iq.isActiveCamera()},
                                   {"isRealTimeStatsEnabled: ", iq.isRealTimeStatsEnabled()},
                                   {"isWhiteboardAllow: ", iq.isWhiteboardAllow()},
                                   {"isLoginAsTeacherAllow: ", iq.isLoginAsTeacherAllow()},
                                   {"moderatorMode: ", iq.isModeratorMode()},
                                   {"maxUsers: ", iq.maxUsers()},
                                   {"isAvcoreAllow: ", iq.isAvcoreAllow()},
                                   {"isBroadcastToDisplaysAllow ", iq.isBroadCastToDisplaysAllow()},
                                   {"isRemoteControlAllow: ", iq.isRemoteControlAllow()},
                                   {"meetingUuid: ", iq.meetingUuid()},
                                   {"teacher-in-moderator-allow ", iq.isTeacherInModeratorAllow()},
                                   {"teacher-in-lobby-allow ", iq.isTeacherInLobbyAllow()},
                                   {"grid-maximize-allow ", iq.isGridMaximizeAllow()},
                                   {"reconnect-allow ", iq.isReconnectAllow()},
                                   {"max-users-grid-view ", iq.maxUsersGridView()},
                                   {"preview-screen-allow ", iq.isPreviewScreenAllow()}});
    // The heading is printed even when the list is empty, so a log shows that there were no
    // participants. Records follow in list order.
    debug << "Clients:\n";
    for (const VelmoraClientElement &client : iq.clients())
        debug << client;
    return debug;
}

QDebug operator<<(QDebug debug, const ConnectionRefusedIq &iq)
{
    // With nothing to add after the labelled values, the refusal leaves the complete output to
    // printMember, unlike the operator above, which goes on writing to the stream.
    return signaling_detail::printMember(debug, iq, "Connection Refused", {{"reason: ", iq.reason()}});
}

} // namespace xmpp::iq
