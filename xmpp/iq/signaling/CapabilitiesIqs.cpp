/*
 * Implements the question for a receiver's capabilities and the answer to it. The question
 * describes the client that asks, and the answer lists what is allowed or enabled along with the
 * user limits. For both, a member test names the attributes that must be there, and a table from
 * fields() binds attributes to data members for reading, writing and comparing. The printouts do
 * not use the tables but list their lines by hand, so a new capability needs an attribute name, a
 * table row and a printed line.
 */
#include "xmpp/iq/signaling/CapabilitiesIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

// XML names are case-sensitive and are matched as spelled here, so both ends of the exchange have
// to agree on these strings to the letter.
const char *GetCapabilitiesIq::ELEMENT_NAME = "get-capabilities";
const char *GetCapabilitiesIq::CLIENTJID_ATTR_NAME = "client-jid";
const char *GetCapabilitiesIq::VELMORAVERSION_ATTR_NAME = "velmora-version";
const char *GetCapabilitiesIq::BRANDING_ATTR_NAME = "branding";
const char *GetCapabilitiesIq::NAME_ATTR_NAME = "name";
const char *GetCapabilitiesIq::DEVICETYPE_ATTR_NAME = "device-type";
const char *GetCapabilitiesIq::DEVICEOS_ATTR_NAME = "device-os";

// The type is Set although the message asks for something, so code that sorts incoming messages by
// type has to look for it among the sets, not the gets.
GetCapabilitiesIq::GetCapabilitiesIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool GetCapabilitiesIq::isGetCapabilitiesIq(const QDomElement &iq)
{
    // Every attribute in the table is required here. Since empty text is not written, the sender
    // has to fill in the text members: with an empty name, for example, the name attribute is
    // absent and this list is not met.
    static const QStringList required = attributeNames({CLIENTJID_ATTR_NAME, VELMORAVERSION_ATTR_NAME,
                                                        BRANDING_ATTR_NAME, NAME_ATTR_NAME, DEVICETYPE_ATTR_NAME,
                                                        DEVICEOS_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &GetCapabilitiesIq::fields() const
{
    // Built on the first call and shared by all objects of the class. The rows hold pointers to
    // members, not values, so the one table works for whichever object it is applied to.
    static const Fields table{{CLIENTJID_ATTR_NAME, &GetCapabilitiesIq::m_clientJid},
                              {VELMORAVERSION_ATTR_NAME, &GetCapabilitiesIq::m_velmoraVersion},
                              {BRANDING_ATTR_NAME, &GetCapabilitiesIq::m_branding},
                              {NAME_ATTR_NAME, &GetCapabilitiesIq::m_name},
                              {DEVICETYPE_ATTR_NAME, &GetCapabilitiesIq::m_deviceType},
                              {DEVICEOS_ATTR_NAME, &GetCapabilitiesIq::m_deviceOS}};
    return table;
}

// Only the strings reach the wire; the constants' names differ from them in places, as with
// REALTIMESTATS_ATTR_NAME for realtime-stats-enabled, so compare the strings when matching a
// captured message.
const char *ResultCapabilitiesIq::ELEMENT_NAME = "result-capabilities";
const char *ResultCapabilitiesIq::ACTIVEDISPLAYALLOW_ATTR_NAME = "active-display-allow";
const char *ResultCapabilitiesIq::AUDIOALLOW_ATTR_NAME = "audio-allow";
const char *ResultCapabilitiesIq::CAMERAALLOW_ATTR_NAME = "camera-allow";
const char *ResultCapabilitiesIq::FILESHAREALLOW_ATTR_NAME = "file-share-allow";
const char *ResultCapabilitiesIq::REALTIMESTATS_ATTR_NAME = "realtime-stats-enabled";
const char *ResultCapabilitiesIq::WHITEBOARDALLOW_ATTR_NAME = "whiteboard-allow";
const char *ResultCapabilitiesIq::LOGINASTEACHERALLOW_ATTR_NAME = "login-as-teacher-allow";
const char *ResultCapabilitiesIq::MODERATORMODE_ATTR_NAME = "moderator-mode";
const char *ResultCapabilitiesIq::LOBBYMODE_ATTR_NAME = "lobby-mode";
const char *ResultCapabilitiesIq::PINENABLED_ATTR_NAME = "pin-enabled";
const char *ResultCapabilitiesIq::MAXUSERS_ATTR_NAME = "max-users";
const char *ResultCapabilitiesIq::AVCOREALLOW_ATTR_NAME = "avcore-allow";
const char *ResultCapabilitiesIq::BROADCASTTODISPLAYS_ATTR_NAME = "broadcast-to-displays-allow";
const char *ResultCapabilitiesIq::REMOTECONTROL_ATTR_NAME = "remote-control-allow";
const char *ResultCapabilitiesIq::TEACHERMODERATOR_ATTR_NAME = "teacher-in-moderator-allow";
const char *ResultCapabilitiesIq::TEACHERLOBBY_ATTR_NAME = "teacher-in-lobby-allow";
const char *ResultCapabilitiesIq::GRIDMAXIMIZEALLOW_ATTR_NAME = "grid-maximize-allow";
const char *ResultCapabilitiesIq::RECONNECTALLOW_ATTR_NAME = "reconnect-allow";
const char *ResultCapabilitiesIq::MAXUSERSGRIDVIEW_ATTR_NAME = "max-users-grid-view";
const char *ResultCapabilitiesIq::PREVIEWSCREENALLOW_ATTR_NAME = "preview-screen-allow";

// The receiver's answer travels as a set by default, like the question.
ResultCapabilitiesIq::ResultCapabilitiesIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool ResultCapabilitiesIq::isResultCapabilitiesIq(const QDomElement &iq)
{
    // Seven of the table's twenty attributes are required; the rest may be missing, and then a
    // flag reads as false and a number as 0. An answer holding just these seven thus meets the
    // list and shows lobby-mode as off. Adding a name here turns away answers from senders that do
    // not write it, so a new capability normally belongs in the table alone.
    static const QStringList required = attributeNames({ACTIVEDISPLAYALLOW_ATTR_NAME, AUDIOALLOW_ATTR_NAME,
                                                        CAMERAALLOW_ATTR_NAME, FILESHAREALLOW_ATTR_NAME,
                                                        REALTIMESTATS_ATTR_NAME, WHITEBOARDALLOW_ATTR_NAME,
                                                        MODERATORMODE_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &ResultCapabilitiesIq::fields() const
{
    // The pin-enabled row has no data member behind it: it is written as false each time, skipped
    // on reading and counted as equal in comparisons. An incoming pin-enabled="true" therefore
    // leaves no trace, and writing the same object out again gives "false". The other rows are
    // read even when their attribute is missing, so reading into an object already in use resets
    // those members instead of keeping old values.
    static const Fields table{{ACTIVEDISPLAYALLOW_ATTR_NAME, &ResultCapabilitiesIq::m_activeDisplayAllow},
                              {AUDIOALLOW_ATTR_NAME, &ResultCapabilitiesIq::m_audioAllow},
                              {CAMERAALLOW_ATTR_NAME, &ResultCapabilitiesIq::m_cameraAllow},
                              {FILESHAREALLOW_ATTR_NAME, &ResultCapabilitiesIq::m_fileShareAllow},
                              {REALTIMESTATS_ATTR_NAME, &ResultCapabilitiesIq::m_realTimeStatsEnabled},
                              {WHITEBOARDALLOW_ATTR_NAME, &ResultCapabilitiesIq::m_whiteboardAllow},
                              {LOGINASTEACHERALLOW_ATTR_NAME, &ResultCapabilitiesIq::m_loginAsTeacherAllow},
                              {MODERATORMODE_ATTR_NAME, &ResultCapabilitiesIq::m_moderatorMode},
                              {LOBBYMODE_ATTR_NAME, &ResultCapabilitiesIq::m_lobbyMode},
                              Field::fixed(PINENABLED_ATTR_NAME, false),
                              {MAXUSERS_ATTR_NAME, &ResultCapabilitiesIq::m_maxUsers},
                              {AVCOREALLOW_ATTR_NAME, &ResultCapabilitiesIq::m_avcoreAllow},
                              {BROADCASTTODISPLAYS_ATTR_NAME, &ResultCapabilitiesIq::m_broadCastToDisplaysAllow},
                              {REMOTECONTROL_ATTR_NAME, &ResultCapabilitiesIq::m_remoteControlAllow},
                              {TEACHERMODERATOR_ATTR_NAME, &ResultCapabilitiesIq::m_teacherInModeratorAllow},
                              {TEACHERLOBBY_ATTR_NAME, &ResultCapabilitiesIq::m_teacherInLobbyAllow},
                              {GRIDMAXIMIZEALLOW_ATTR_NAME, &ResultCapabilitiesIq::m_gridMaximizeAllow},
                              {RECONNECTALLOW_ATTR_NAME, &ResultCapabilitiesIq::m_reconnectAllow},
                              {MAXUSERSGRIDVIEW_ATTR_NAME, &ResultCapabilitiesIq::m_maxUsersGridView},
                              {PREVIEWSCREENALLOW_ATTR_NAME, &ResultCapabilitiesIq::m_previewScreenAllow}};
    return table;
}

// The question's printout has a title of its own.
QDebug operator<<(QDebug debug, const GetCapabilitiesIq &iq)
{
    // Declared first so that its destructor restores the caller's stream settings after everything
    // below has been printed. The returned copy shares the same stream and so gets the restored
    // settings too.
    QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "Request of Receiver Capabilities: \n";
    signaling_detail::debugEnvelope(debug, iq);
    signaling_detail::debugUids(debug, iq);
    // Lists all six members in table order. The labels are plain text, separate from the attribute
    // constants, so renaming an attribute does not change them.
    signaling_detail::debugLines(debug,
                                 {{"client-jid: ", iq.clientJid()},
                                  {"velmora-version: ", iq.velmoraVersion()},
                                  {"branding: ", iq.branding()},
                                  {"name: ", iq.name()},
                                  {"device-type: ", iq.deviceType()},
                                  {"device-os: ", iq.deviceOS()}});
    return debug;
}

QDebug operator<<(QDebug debug, const ResultCapabilitiesIq &iq)
{
    // Prints nineteen lines for the twenty table rows: pin-enabled is left out, as no member holds
    // a value for it. A missing optional capability cannot be told here from one sent as false or
    // 0, because both leave the same value in the member.
    return signaling_detail::printMember(debug, iq, "Result Capabilities",
                                         {{"active-display-allow: ", iq.isActiveDisplayAllow()},
                                          {"audio-allow: ", iq.isAudioAllow()},
                                          {"camera-allow: ", iq.isCameraAllow()},
                                          {"file-share-allow: ", iq.isFileShareAllow()},
                                          {"realtime-stats-enabled ", iq.isRealTimeStatsEnabled()},
                                          {"whiteboard-allow: ", iq.isWhiteboardAllow()},
                                          {"login-as-teacher-allow: ", iq.isLoginAsTeacherAllow()},
                                          {"moderator-mode ", iq.isModeratorMode()},
                                          {"lobby-mode ", iq.isLobbyMode()},
                                          {"max-users ", iq.maxUsers()},
                                          {"avcore-allow ", iq.isAvcoreAllow()},
                                          {"broadcast-to-displays-allow ", iq.isBroadCastToDisplaysAllow()},
                                          {"remote-control-allow ", iq.isRemoteControlAllow()},
                                          {"teacher-in-moderator-allow ", iq.isTeacherInModeratorAllow()},
                                          {"teacher-in-lobby-allow ", iq.isTeacherInLobbyAllow()},
                                          {"grid-maximize-allow ", iq.isGridMaximizeAllow()},
                                          {"reconnect-allow ", iq.isReconnectAllow()},
                                          {"max-users-grid-view ", iq.maxUsersGridView()},
                                          {"preview-screen-allow ", iq.isPreviewScreenAllow()}});
}

} // namespace xmpp::iq
