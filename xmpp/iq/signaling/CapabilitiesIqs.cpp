#include "xmpp/iq/signaling/CapabilitiesIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *GetCapabilitiesIq::ELEMENT_NAME = "get-capabilities";
const char *GetCapabilitiesIq::CLIENTJID_ATTR_NAME = "client-jid";
const char *GetCapabilitiesIq::VELMORAVERSION_ATTR_NAME = "velmora-version";
const char *GetCapabilitiesIq::BRANDING_ATTR_NAME = "branding";
const char *GetCapabilitiesIq::NAME_ATTR_NAME = "name";
const char *GetCapabilitiesIq::DEVICETYPE_ATTR_NAME = "device-type";
const char *GetCapabilitiesIq::DEVICEOS_ATTR_NAME = "device-os";

GetCapabilitiesIq::GetCapabilitiesIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool GetCapabilitiesIq::isGetCapabilitiesIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME,
                      {CLIENTJID_ATTR_NAME, VELMORAVERSION_ATTR_NAME, BRANDING_ATTR_NAME, NAME_ATTR_NAME,
                       DEVICETYPE_ATTR_NAME, DEVICEOS_ATTR_NAME});
}

void GetCapabilitiesIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_clientJid = member.attribute(CLIENTJID_ATTR_NAME);
    m_velmoraVersion = member.attribute(VELMORAVERSION_ATTR_NAME);
    m_branding = member.attribute(BRANDING_ATTR_NAME);
    m_name = member.attribute(NAME_ATTR_NAME);
    m_deviceType = member.attribute(DEVICETYPE_ATTR_NAME);
    m_deviceOS = member.attribute(DEVICEOS_ATTR_NAME);
}

void GetCapabilitiesIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CLIENTJID_ATTR_NAME, m_clientJid);
    writeTextAttribute(writer, VELMORAVERSION_ATTR_NAME, m_velmoraVersion);
    writeTextAttribute(writer, BRANDING_ATTR_NAME, m_branding);
    writeTextAttribute(writer, NAME_ATTR_NAME, m_name);
    writeTextAttribute(writer, DEVICETYPE_ATTR_NAME, m_deviceType);
    writeTextAttribute(writer, DEVICEOS_ATTR_NAME, m_deviceOS);
    closeMember(writer);
}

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
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ResultCapabilitiesIq::isResultCapabilitiesIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME,
                      {ACTIVEDISPLAYALLOW_ATTR_NAME, AUDIOALLOW_ATTR_NAME, CAMERAALLOW_ATTR_NAME,
                       FILESHAREALLOW_ATTR_NAME, REALTIMESTATS_ATTR_NAME, WHITEBOARDALLOW_ATTR_NAME,
                       MODERATORMODE_ATTR_NAME});
}

void ResultCapabilitiesIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_activeDisplayAllow = readBool(member.attribute(ACTIVEDISPLAYALLOW_ATTR_NAME));
    m_audioAllow = readBool(member.attribute(AUDIOALLOW_ATTR_NAME));
    m_cameraAllow = readBool(member.attribute(CAMERAALLOW_ATTR_NAME));
    m_fileShareAllow = readBool(member.attribute(FILESHAREALLOW_ATTR_NAME));
    m_realTimeStatsEnabled = readBool(member.attribute(REALTIMESTATS_ATTR_NAME));
    m_whiteboardAllow = readBool(member.attribute(WHITEBOARDALLOW_ATTR_NAME));
    m_loginAsTeacherAllow = readBool(member.attribute(LOGINASTEACHERALLOW_ATTR_NAME));
    m_moderatorMode = readBool(member.attribute(MODERATORMODE_ATTR_NAME));
    m_lobbyMode = readBool(member.attribute(LOBBYMODE_ATTR_NAME));
    m_maxUsers = readInt32(member.attribute(MAXUSERS_ATTR_NAME));
    m_avcoreAllow = readBool(member.attribute(AVCOREALLOW_ATTR_NAME));
    m_broadCastToDisplaysAllow = readBool(member.attribute(BROADCASTTODISPLAYS_ATTR_NAME));
    m_remoteControlAllow = readBool(member.attribute(REMOTECONTROL_ATTR_NAME));
    m_teacherInModeratorAllow = readBool(member.attribute(TEACHERMODERATOR_ATTR_NAME));
    m_teacherInLobbyAllow = readBool(member.attribute(TEACHERLOBBY_ATTR_NAME));
    m_gridMaximizeAllow = readBool(member.attribute(GRIDMAXIMIZEALLOW_ATTR_NAME));
    m_reconnectAllow = readBool(member.attribute(RECONNECTALLOW_ATTR_NAME));
    m_maxUsersGridView = readUInt32(member.attribute(MAXUSERSGRIDVIEW_ATTR_NAME));
    m_previewScreenAllow = readBool(member.attribute(PREVIEWSCREENALLOW_ATTR_NAME));
}

void ResultCapabilitiesIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, ACTIVEDISPLAYALLOW_ATTR_NAME, m_activeDisplayAllow);
    writeBoolAttribute(writer, AUDIOALLOW_ATTR_NAME, m_audioAllow);
    writeBoolAttribute(writer, CAMERAALLOW_ATTR_NAME, m_cameraAllow);
    writeBoolAttribute(writer, FILESHAREALLOW_ATTR_NAME, m_fileShareAllow);
    writeBoolAttribute(writer, REALTIMESTATS_ATTR_NAME, m_realTimeStatsEnabled);
    writeBoolAttribute(writer, WHITEBOARDALLOW_ATTR_NAME, m_whiteboardAllow);
    writeBoolAttribute(writer, LOGINASTEACHERALLOW_ATTR_NAME, m_loginAsTeacherAllow);
    writeBoolAttribute(writer, MODERATORMODE_ATTR_NAME, m_moderatorMode);
    writeBoolAttribute(writer, LOBBYMODE_ATTR_NAME, m_lobbyMode);
    writeBoolAttribute(writer, PINENABLED_ATTR_NAME, false);
    writeIntAttribute(writer, MAXUSERS_ATTR_NAME, m_maxUsers);
    writeBoolAttribute(writer, AVCOREALLOW_ATTR_NAME, m_avcoreAllow);
    writeBoolAttribute(writer, BROADCASTTODISPLAYS_ATTR_NAME, m_broadCastToDisplaysAllow);
    writeBoolAttribute(writer, REMOTECONTROL_ATTR_NAME, m_remoteControlAllow);
    writeBoolAttribute(writer, TEACHERMODERATOR_ATTR_NAME, m_teacherInModeratorAllow);
    writeBoolAttribute(writer, TEACHERLOBBY_ATTR_NAME, m_teacherInLobbyAllow);
    writeBoolAttribute(writer, GRIDMAXIMIZEALLOW_ATTR_NAME, m_gridMaximizeAllow);
    writeBoolAttribute(writer, RECONNECTALLOW_ATTR_NAME, m_reconnectAllow);
    writeUIntAttribute(writer, MAXUSERSGRIDVIEW_ATTR_NAME, m_maxUsersGridView);
    writeBoolAttribute(writer, PREVIEWSCREENALLOW_ATTR_NAME, m_previewScreenAllow);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const GetCapabilitiesIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "Request of Receiver Capabilities: \n";
    debug << "type: " << iq.IQTypeString() << "\n";
    debug << "id: " << iq.id() << "\n";
    debug << "from: " << iq.from() << "\n";
    debug << "to: " << iq.to() << "\n";
    debug << "ts: " << iq.ts() << "\n";
    debug << "fromUUID: " << iq.fromUUID() << "\n";
    debug << "toUUID: " << iq.toUUID() << "\n";
    debug << "sourceUUID: " << iq.sourceUUID() << "\n";
    debug << "client-jid: " << iq.clientJid() << "\n";
    debug << "velmora-version: " << iq.velmoraVersion() << "\n";
    debug << "branding: " << iq.branding() << "\n";
    debug << "name: " << iq.name() << "\n";
    debug << "device-type: " << iq.deviceType() << "\n";
    debug << "device-os: " << iq.deviceOS() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ResultCapabilitiesIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Result Capabilities");
    debug << "active-display-allow: " << iq.isActiveDisplayAllow() << "\n";
    debug << "audio-allow: " << iq.isAudioAllow() << "\n";
    debug << "camera-allow: " << iq.isCameraAllow() << "\n";
    debug << "file-share-allow: " << iq.isFileShareAllow() << "\n";
    debug << "realtime-stats-enabled " << iq.isRealTimeStatsEnabled() << "\n";
    debug << "whiteboard-allow: " << iq.isWhiteboardAllow() << "\n";
    debug << "login-as-teacher-allow: " << iq.isLoginAsTeacherAllow() << "\n";
    debug << "moderator-mode " << iq.isModeratorMode() << "\n";
    debug << "lobby-mode " << iq.isLobbyMode() << "\n";
    debug << "max-users " << iq.maxUsers() << "\n";
    debug << "avcore-allow " << iq.isAvcoreAllow() << "\n";
    debug << "broadcast-to-displays-allow " << iq.isBroadCastToDisplaysAllow() << "\n";
    debug << "remote-control-allow " << iq.isRemoteControlAllow() << "\n";
    debug << "teacher-in-moderator-allow " << iq.isTeacherInModeratorAllow() << "\n";
    debug << "teacher-in-lobby-allow " << iq.isTeacherInLobbyAllow() << "\n";
    debug << "grid-maximize-allow " << iq.isGridMaximizeAllow() << "\n";
    debug << "reconnect-allow " << iq.isReconnectAllow() << "\n";
    debug << "max-users-grid-view " << iq.maxUsersGridView() << "\n";
    debug << "preview-screen-allow " << iq.isPreviewScreenAllow() << "\n";
    return debug;
}

} // namespace xmpp::iq
