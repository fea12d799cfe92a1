/*
 * Declares the acceptance and the refusal of a join as two separate IQ classes, told apart by
 * their static checks on the raw XML. Scalar members are reached by the base class through
 * fields(), while the participant list of the acceptance travels through overridden parse and
 * write methods. Both compare with sameAs(), and the acceptance adds its list to that. An
 * acceptance object that is reused for parsing has to be emptied of participants first.
 */
#pragma once

// The receiver's answers to a join request: accepted, with the meeting's capabilities,
// limits and the participants already in it; or refused, with a reason.

#include "xmpp/iq/signaling/VelmoraClientElement.h"
#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QList>
#include <QMetaType>

namespace xmpp::iq {

// Besides the permissions it reports the state of the meeting: a moderator mode, an active camera
// flag, the meeting's identifier and the participants. It is a copyable value with no link to a
// live meeting, so it shows the state at the time it was filled.
class ConnectedToMeetingIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *VELMORACLIENTS_ELEMENT_NAME;
    static const char *ACTIVEDISPLAYALLOW_ATTR_NAME;
    static const char *AUDIOALLOW_ATTR_NAME;
    static const char *CAMERAALLOW_ATTR_NAME;
    static const char *FILESHAREALLOW_ATTR_NAME;
    static const char *ACTIVECAMERA_ATTR_NAME;
    static const char *REALTIMESTATS_ATTR_NAME;
    static const char *WHITEBOARDALLOW_ATTR_NAME;
    static const char *LOGINASTEACHERALLOW_ATTR_NAME;
    static const char *MODERATORMODE_ATTR_NAME;
    static const char *MAXUSERS_ATTR_NAME;
    static const char *AVCOREALLOW_ATTR_NAME;
    static const char *BROADCASTTODISPLAYS_ATTR_NAME;
    static const char *REMOTECONTROLALLOW_ATTR_NAME;
    static const char *TEACHERMODERATOR_ATTR_NAME;
    static const char *TEACHERLOBBY_ATTR_NAME;
    static const char *GRIDMAXIMIZEALLOW_ATTR_NAME;
    static const char *RECONNECTALLOW_ATTR_NAME;
    static const char *MAXUSERSGRIDVIEW_ATTR_NAME;
    static const char *PREVIEWSCREENALLOW_ATTR_NAME;
    static const char *MEETINGUUID_ATTR_NAME;

    ConnectedToMeetingIq();

    bool isActiveDisplayAllow() const { return m_isActiveDisplayAllow; }
    void setIsActiveDisplayAllow(bool allow) { m_isActiveDisplayAllow = allow; }
    bool isAudioAllow() const { return m_isAudioAllow; }
    void setIsAudioAllow(bool allow) { m_isAudioAllow = allow; }
    bool isCameraAllow() const { return m_isCameraAllow; }
    void setIsCameraAllow(bool allow) { m_isCameraAllow = allow; }
    bool isFileShareAllow() const { return m_isFileShareAllow; }
    void setIsFileShareAllow(bool allow) { m_isFileShareAllow = allow; }
    bool isActiveCamera() const { return m_isActiveCamera; }
    void setIsActiveCamera(bool active) { m_isActiveCamera = active; }
    bool isRealTimeStatsEnabled() const { return m_isRealTimeStatsEnabled; }
    void setIsRealTimeStatsEnabled(bool enabled) { m_isRealTimeStatsEnabled = enabled; }
    bool isWhiteboardAllow() const { return m_isWhiteboardAllow; }
    void setIsWhiteboardAllow(bool allow) { m_isWhiteboardAllow = allow; }
    bool isLoginAsTeacherAllow() const { return m_isLoginAsTeacherAllow; }
    void setIsLoginAsTeacherAllow(bool allow) { m_isLoginAsTeacherAllow = allow; }
    bool isModeratorMode() const { return m_isModeratorMode; }
    void setIsModeratorMode(bool moderatorMode) { m_isModeratorMode = moderatorMode; }
    // Is -1 until a limit is set, so test for that before comparing a number of users with it: any
    // count of 0 or more would exceed -1.
    int maxUsers() const { return m_maxUsers; }
    void setMaxUsers(int maxUsers) { m_maxUsers = maxUsers; }
    bool isAvcoreAllow() const { return m_isAvcoreAllow; }
    void setIsAvcoreAllow(bool allow) { m_isAvcoreAllow = allow; }
    bool isBroadCastToDisplaysAllow() const { return m_isBroadCastToDisplaysAllow; }
    void setBroadCastToDisplaysAllow(bool allow) { m_isBroadCastToDisplaysAllow = allow; }
    bool isRemoteControlAllow() const { return m_isRemoteControlAllow; }
    void setIsRemoteControlAllow(bool allow) { m_isRemoteControlAllow = allow; }
    bool isTeacherInModeratorAllow() const { return m_isTeacherInModeratorAllow; }
    void setTeacherInModeratorAllow(bool allow) { m_isTeacherInModeratorAllow = allow; }
    bool isTeacherInLobbyAllow() const { return m_isTeacherInLobbyAllow; }
    void setTeacherInLobbyAllow(bool allow) { m_isTeacherInLobbyAllow = allow; }
    bool isGridMaximizeAllow() const { return m_isGridMaximizeAllow; }
    void setGridMaximizeAllow(bool allow) { m_isGridMaximizeAllow = allow; }
    bool isReconnectAllow() const { return m_isReconnectAllow; }
    void setReconnectAllow(bool allow) { m_isReconnectAllow = allow; }
    // Unsigned with an initial 0, so an unset value looks the same as a limit of 0.
    unsigned int maxUsersGridView() const { return m_maxUsersGridView; }
    void setMaxUsersGridView(unsigned int maxUsers) { m_maxUsersGridView = maxUsers; }
    bool isPreviewScreenAllow() const { return m_isPreviewScreenAllow; }
    void setPreviewScreenAllow(bool allow) { m_isPreviewScreenAllow = allow; }
    // Returns a copy of the list, so changing it does not alter the message; use setClients or
    // addClient for that.
    QList<VelmoraClientElement> clients() const { return m_clients; }
    // Replaces the whole list, whereas addClient extends it.
    void setClients(const QList<VelmoraClientElement> &clients) { m_clients = clients; }
    // Appends without looking for an existing record, so adding the same participant twice yields
    // two entries.
    void addClient(VelmoraClientElement client) { m_clients.append(client); }
    // Call this before parsing into an object that was used already. Otherwise two records held
    // plus three read give a list of five.
    void clearClients() { m_clients.clear(); }
    // A reference into this object, unlike clients(); it must not outlive the IQ.
    const QString &meetingUuid() const { return m_meetingUuid; }
    void setMeetingUuid(const QString &meetingUuid) { m_meetingUuid = meetingUuid; }

    static bool isConnectedToMeetingIq(const QDomElement &iq);
    // List comparison depends on order: the same participants in a different sequence make two
    // messages unequal.
    bool operator==(const ConnectedToMeetingIq &other) const { return sameAs(other) && m_clients == other.m_clients; }

protected:
    // Participant records read are appended to those already held.
    void parseElementFromChild(const QDomElement &element) override;
    // Overridden because the participant records are nested elements, which the attribute table
    // cannot describe.
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    const Fields &fields() const override;

private:
    // The flags start false, so a message in which nothing was set grants nothing.
    bool m_isActiveDisplayAllow = false;
    bool m_isAudioAllow = false;
    bool m_isCameraAllow = false;
    bool m_isFileShareAllow = false;
    bool m_isActiveCamera = false;
    bool m_isRealTimeStatsEnabled = false;
    bool m_isWhiteboardAllow = false;
    bool m_isLoginAsTeacherAllow = false;
    bool m_isModeratorMode = false;
    int m_maxUsers = -1;
    bool m_isAvcoreAllow = false;
    bool m_isBroadCastToDisplaysAllow = false;
    bool m_isRemoteControlAllow = false;
    bool m_isTeacherInModeratorAllow = false;
    bool m_isTeacherInLobbyAllow = false;
    bool m_isGridMaximizeAllow = false;
    bool m_isReconnectAllow = false;
    unsigned int m_maxUsersGridView = 0;
    bool m_isPreviewScreenAllow = false;
    // Kept in the order of arrival or insertion. It has no row in fields(), which is why parsing,
    // writing and comparison each treat it explicitly.
    QList<VelmoraClientElement> m_clients;
    QString m_meetingUuid;
};

// Carries only a number and no text, so any wording shown to a user has to be chosen by the code
// that reads it.
class ConnectionRefusedIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *REASON_ATTR_NAME;

    ConnectionRefusedIq();

    // The receiver's refusal code, passed on unchanged; -1 when none was set.
    int reason() const { return m_reason; }
    // Stores the value without a range check; passing -1 makes the refusal look as if no reason
    // had been set.
    void setReason(const int &reason) { m_reason = reason; }

    static bool isConnectionRefusedIq(const QDomElement &iq);
    // sameAs() suffices because the single member is in the fields() table.
    bool operator==(const ConnectionRefusedIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    int m_reason = -1;
};

QDebug operator<<(QDebug debug, const ConnectedToMeetingIq &iq);
QDebug operator<<(QDebug debug, const ConnectionRefusedIq &iq);

} // namespace xmpp::iq

// Placed after the namespace closes, where the macro's template specialisation is allowed, and
// after the classes, which must be complete by then.
Q_DECLARE_METATYPE(xmpp::iq::ConnectedToMeetingIq)
Q_DECLARE_METATYPE(xmpp::iq::ConnectionRefusedIq)
