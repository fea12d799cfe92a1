#include "xmpp/iq/signaling/ConnectAnswerIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *ConnectedToMeetingIq::ELEMENT_NAME = "connected-to-meeting";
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

ConnectedToMeetingIq::ConnectedToMeetingIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ConnectedToMeetingIq::isConnectedToMeetingIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME,
                      {ACTIVEDISPLAYALLOW_ATTR_NAME, AUDIOALLOW_ATTR_NAME, CAMERAALLOW_ATTR_NAME,
                       FILESHAREALLOW_ATTR_NAME, ACTIVECAMERA_ATTR_NAME, WHITEBOARDALLOW_ATTR_NAME,
                       MODERATORMODE_ATTR_NAME});
}

void ConnectedToMeetingIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_isActiveDisplayAllow = readBool(member.attribute(ACTIVEDISPLAYALLOW_ATTR_NAME));
    m_isAudioAllow = readBool(member.attribute(AUDIOALLOW_ATTR_NAME));
    m_isCameraAllow = readBool(member.attribute(CAMERAALLOW_ATTR_NAME));
    m_isFileShareAllow = readBool(member.attribute(FILESHAREALLOW_ATTR_NAME));
    m_isActiveCamera = readBool(member.attribute(ACTIVECAMERA_ATTR_NAME));
    m_isRealTimeStatsEnabled = readBool(member.attribute(REALTIMESTATS_ATTR_NAME));
    m_isWhiteboardAllow = readBool(member.attribute(WHITEBOARDALLOW_ATTR_NAME));
    m_isLoginAsTeacherAllow = readBool(member.attribute(LOGINASTEACHERALLOW_ATTR_NAME));
    m_isModeratorMode = readBool(member.attribute(MODERATORMODE_ATTR_NAME));
    m_maxUsers = readInt32(member.attribute(MAXUSERS_ATTR_NAME));
    m_isAvcoreAllow = readBool(member.attribute(AVCOREALLOW_ATTR_NAME));
    m_isBroadCastToDisplaysAllow = readBool(member.attribute(BROADCASTTODISPLAYS_ATTR_NAME));
    m_isRemoteControlAllow = readBool(member.attribute(REMOTECONTROLALLOW_ATTR_NAME));
    m_isTeacherInModeratorAllow = readBool(member.attribute(TEACHERMODERATOR_ATTR_NAME));
    m_isTeacherInLobbyAllow = readBool(member.attribute(TEACHERLOBBY_ATTR_NAME));
    m_isGridMaximizeAllow = readBool(member.attribute(GRIDMAXIMIZEALLOW_ATTR_NAME));
    m_isReconnectAllow = readBool(member.attribute(RECONNECTALLOW_ATTR_NAME));
    m_maxUsersGridView = readUInt32(member.attribute(MAXUSERSGRIDVIEW_ATTR_NAME));
    m_isPreviewScreenAllow = readBool(member.attribute(PREVIEWSCREENALLOW_ATTR_NAME));
    m_meetingUuid = member.attribute(MEETINGUUID_ATTR_NAME);
    // From the first record on, every following sibling is taken as a record, whatever
    // its name; peers write nothing else in there.
    const QDomElement clients = firstChildNamed(member, VELMORACLIENTS_ELEMENT_NAME);
    for (QDomElement record = firstChildNamed(clients, VelmoraClientElement::ELEMENT_NAME); !record.isNull();
         record = record.nextSiblingElement()) {
        VelmoraClientElement client;
        client.parse(record);
        m_clients.append(client);
    }
}

void ConnectedToMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, ACTIVEDISPLAYALLOW_ATTR_NAME, m_isActiveDisplayAllow);
    writeBoolAttribute(writer, AUDIOALLOW_ATTR_NAME, m_isAudioAllow);
    writeBoolAttribute(writer, CAMERAALLOW_ATTR_NAME, m_isCameraAllow);
    writeBoolAttribute(writer, FILESHAREALLOW_ATTR_NAME, m_isFileShareAllow);
    writeBoolAttribute(writer, ACTIVECAMERA_ATTR_NAME, m_isActiveCamera);
    writeBoolAttribute(writer, REALTIMESTATS_ATTR_NAME, m_isRealTimeStatsEnabled);
    writeBoolAttribute(writer, WHITEBOARDALLOW_ATTR_NAME, m_isWhiteboardAllow);
    writeBoolAttribute(writer, LOGINASTEACHERALLOW_ATTR_NAME, m_isLoginAsTeacherAllow);
    writeBoolAttribute(writer, MODERATORMODE_ATTR_NAME, m_isModeratorMode);
    writeIntAttribute(writer, MAXUSERS_ATTR_NAME, m_maxUsers);
    writeBoolAttribute(writer, AVCOREALLOW_ATTR_NAME, m_isAvcoreAllow);
    writeBoolAttribute(writer, BROADCASTTODISPLAYS_ATTR_NAME, m_isBroadCastToDisplaysAllow);
    writeTextAttribute(writer, MEETINGUUID_ATTR_NAME, m_meetingUuid);
    writeBoolAttribute(writer, REMOTECONTROLALLOW_ATTR_NAME, m_isRemoteControlAllow);
    writeBoolAttribute(writer, TEACHERMODERATOR_ATTR_NAME, m_isTeacherInModeratorAllow);
    writeBoolAttribute(writer, TEACHERLOBBY_ATTR_NAME, m_isTeacherInLobbyAllow);
    writeBoolAttribute(writer, GRIDMAXIMIZEALLOW_ATTR_NAME, m_isGridMaximizeAllow);
    writeBoolAttribute(writer, RECONNECTALLOW_ATTR_NAME, m_isReconnectAllow);
    writeUIntAttribute(writer, MAXUSERSGRIDVIEW_ATTR_NAME, m_maxUsersGridView);
    writeBoolAttribute(writer, PREVIEWSCREENALLOW_ATTR_NAME, m_isPreviewScreenAllow);
    writer->writeStartElement(VELMORACLIENTS_ELEMENT_NAME);
    for (const VelmoraClientElement &client : m_clients)
        client.toXml(writer, true);
    writer->writeEndElement();
    closeMember(writer);
}

bool ConnectedToMeetingIq::operator==(const ConnectedToMeetingIq &other) const
{
    return headEquals(other) && m_isActiveDisplayAllow == other.m_isActiveDisplayAllow
        && m_isAudioAllow == other.m_isAudioAllow && m_isCameraAllow == other.m_isCameraAllow
        && m_isFileShareAllow == other.m_isFileShareAllow && m_isActiveCamera == other.m_isActiveCamera
        && m_isRealTimeStatsEnabled == other.m_isRealTimeStatsEnabled
        && m_isWhiteboardAllow == other.m_isWhiteboardAllow
        && m_isLoginAsTeacherAllow == other.m_isLoginAsTeacherAllow && m_isModeratorMode == other.m_isModeratorMode
        && m_maxUsers == other.m_maxUsers && m_isAvcoreAllow == other.m_isAvcoreAllow
        && m_isBroadCastToDisplaysAllow == other.m_isBroadCastToDisplaysAllow
        && m_isRemoteControlAllow == other.m_isRemoteControlAllow
        && m_isTeacherInModeratorAllow == other.m_isTeacherInModeratorAllow
        && m_isTeacherInLobbyAllow == other.m_isTeacherInLobbyAllow
        && m_isGridMaximizeAllow == other.m_isGridMaximizeAllow && m_isReconnectAllow == other.m_isReconnectAllow
        && m_maxUsersGridView == other.m_maxUsersGridView && m_isPreviewScreenAllow == other.m_isPreviewScreenAllow
        && m_clients == other.m_clients && m_meetingUuid == other.m_meetingUuid;
}

const char *ConnectionRefusedIq::ELEMENT_NAME = "connection-refused";
const char *ConnectionRefusedIq::REASON_ATTR_NAME = "reason";

ConnectionRefusedIq::ConnectionRefusedIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ConnectionRefusedIq::isConnectionRefusedIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {REASON_ATTR_NAME});
}

void ConnectionRefusedIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_reason = readInt32(member.attribute(REASON_ATTR_NAME));
}

void ConnectionRefusedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeIntAttribute(writer, REASON_ATTR_NAME, m_reason);
    closeMember(writer);
}

bool ConnectionRefusedIq::operator==(const ConnectionRefusedIq &other) const
{
    return headEquals(other) && m_reason == other.m_reason;
}

QDebug operator<<(QDebug debug, const ConnectedToMeetingIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Connected To Meeting");
    debug << "isActiveDisplayAllow: " << iq.isActiveDisplayAllow() << "\n";
    debug << "isAudioAllow: " << iq.isAudioAllow() << "\n";
    debug << "isCameraAllow: " << iq.isCameraAllow() << "\n";
    debug << "isFileShareAllow: " << iq.isFileShareAllow() << "\n";
    debug << "isActiveCamera: " << iq.isActiveCamera() << "\n";
    debug << "isRealTimeStatsEnabled: " << iq.isRealTimeStatsEnabled() << "\n";
    debug << "isWhiteboardAllow: " << iq.isWhiteboardAllow() << "\n";
    debug << "isLoginAsTeacherAllow: " << iq.isLoginAsTeacherAllow() << "\n";
    debug << "moderatorMode: " << iq.isModeratorMode() << "\n";
    debug << "maxUsers: " << iq.maxUsers() << "\n";
    debug << "isAvcoreAllow: " << iq.isAvcoreAllow() << "\n";
    debug << "isBroadcastToDisplaysAllow " << iq.isBroadCastToDisplaysAllow() << "\n";
    debug << "isRemoteControlAllow: " << iq.isRemoteControlAllow() << "\n";
    debug << "meetingUuid: " << iq.meetingUuid() << "\n";
    debug << "teacher-in-moderator-allow " << iq.isTeacherInModeratorAllow() << "\n";
    debug << "teacher-in-lobby-allow " << iq.isTeacherInLobbyAllow() << "\n";
    debug << "grid-maximize-allow " << iq.isGridMaximizeAllow() << "\n";
    debug << "reconnect-allow " << iq.isReconnectAllow() << "\n";
    debug << "max-users-grid-view " << iq.maxUsersGridView() << "\n";
    debug << "preview-screen-allow " << iq.isPreviewScreenAllow() << "\n";
    debug << "Clients:\n";
    for (const VelmoraClientElement &client : iq.clients())
        debug << client;
    return debug;
}

QDebug operator<<(QDebug debug, const ConnectionRefusedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Connection Refused");
    debug << "reason: " << iq.reason() << "\n";
    return debug;
}

} // namespace xmpp::iq
