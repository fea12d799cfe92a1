/*
 * Models a two-message exchange: a query in which a client describes itself with strings, and a
 * reply made of boolean permissions and integer limits. Both classes are plain value holders on
 * top of VelmoraSignalingIq: setters fill a message before it is sent, getters read one that has
 * arrived. Neither class overrides parsing or writing; each supplies fields(), the table through
 * which the base class reaches its members. The static checks work on raw XML, so a receiver can
 * pick the matching class before it fills an object.
 */
#pragma once

// A client's question to a room receiver about what it offers, and the receiver's
// answer: feature flags and user limits.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Holds six strings that stay null until something sets them. The setters store what they are
// given without validation, so code that needs a non-empty value has to test for it.
class GetCapabilitiesIq : public VelmoraSignalingIq
{
public:
    // Declared without a value, so each of these names needs exactly one definition in a source
    // file; a second one breaks the link.
    static const char *ELEMENT_NAME;
    static const char *CLIENTJID_ATTR_NAME;
    static const char *VELMORAVERSION_ATTR_NAME;
    static const char *BRANDING_ATTR_NAME;
    static const char *NAME_ATTR_NAME;
    static const char *DEVICETYPE_ATTR_NAME;
    static const char *DEVICEOS_ATTR_NAME;

    GetCapabilitiesIq();

    // The getters return QString by value. The copy is cheap because QString shares its data, and
    // a later setter call does not change a string the caller already holds.
    QString clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    QString velmoraVersion() const { return m_velmoraVersion; }
    void setVelmoraVersion(const QString &velmoraVersion) { m_velmoraVersion = velmoraVersion; }
    QString branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &deviceType) { m_deviceType = deviceType; }
    QString deviceOS() const { return m_deviceOS; }
    void setDeviceOS(const QString &deviceOS) { m_deviceOS = deviceOS; }

    // Static, so a raw stanza can be classified before any object is created for it.
    static bool isGetCapabilitiesIq(const QDomElement &iq);

protected:
    // Hands out a reference, so the implementation must keep the table alive after the call, and
    // must not build it as an ordinary local.
    const Fields &fields() const override;

private:
    QString m_clientJid;
    QString m_velmoraVersion;
    QString m_branding;
    QString m_name;
    QString m_deviceType;
    QString m_deviceOS;
};

// A default-built answer permits nothing, since the flags start false, and a sender has to switch
// on what it offers. The class declares no operator==, so two answers can only be compared getter
// by getter.
class ResultCapabilitiesIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *ACTIVEDISPLAYALLOW_ATTR_NAME;
    static const char *AUDIOALLOW_ATTR_NAME;
    static const char *CAMERAALLOW_ATTR_NAME;
    static const char *FILESHAREALLOW_ATTR_NAME;
    static const char *REALTIMESTATS_ATTR_NAME;
    static const char *WHITEBOARDALLOW_ATTR_NAME;
    static const char *LOGINASTEACHERALLOW_ATTR_NAME;
    static const char *MODERATORMODE_ATTR_NAME;
    static const char *LOBBYMODE_ATTR_NAME;
    // Written with a fixed "false" after lobby-mode; never read.
    static const char *PINENABLED_ATTR_NAME;
    static const char *MAXUSERS_ATTR_NAME;
    static const char *AVCOREALLOW_ATTR_NAME;
    static const char *BROADCASTTODISPLAYS_ATTR_NAME;
    static const char *REMOTECONTROL_ATTR_NAME;
    static const char *TEACHERMODERATOR_ATTR_NAME;
    static const char *TEACHERLOBBY_ATTR_NAME;
    static const char *GRIDMAXIMIZEALLOW_ATTR_NAME;
    static const char *RECONNECTALLOW_ATTR_NAME;
    static const char *MAXUSERSGRIDVIEW_ATTR_NAME;
    static const char *PREVIEWSCREENALLOW_ATTR_NAME;

    ResultCapabilitiesIq();

    bool isActiveDisplayAllow() const { return m_activeDisplayAllow; }
    void setActiveDisplayAllow(bool allow) { m_activeDisplayAllow = allow; }
    bool isAudioAllow() const { return m_audioAllow; }
    void setAudioAllow(bool allow) { m_audioAllow = allow; }
    bool isCameraAllow() const { return m_cameraAllow; }
    void setCameraAllow(bool allow) { m_cameraAllow = allow; }
    bool isFileShareAllow() const { return m_fileShareAllow; }
    void setFileShareAllow(bool allow) { m_fileShareAllow = allow; }
    bool isRealTimeStatsEnabled() const { return m_realTimeStatsEnabled; }
    void setRealTimeStatsEnabled(bool enabled) { m_realTimeStatsEnabled = enabled; }
    bool isWhiteboardAllow() const { return m_whiteboardAllow; }
    void setWhiteboardAllow(bool allow) { m_whiteboardAllow = allow; }
    bool isLoginAsTeacherAllow() const { return m_loginAsTeacherAllow; }
    void setLoginAsTeacherAllow(bool allow) { m_loginAsTeacherAllow = allow; }
    bool isModeratorMode() const { return m_moderatorMode; }
    void setModeratorMode(bool moderatorMode) { m_moderatorMode = moderatorMode; }
    bool isLobbyMode() const { return m_lobbyMode; }
    void setLobbyMode(bool lobbyMode) { m_lobbyMode = lobbyMode; }
    // Signed, unlike maxUsersGridView(), because -1 stands for a limit that was never set; compare
    // against -1 before using it as a count.
    int maxUsers() const { return m_maxUsers; }
    void setMaxUsers(int maxUsers) { m_maxUsers = maxUsers; }
    bool isAvcoreAllow() const { return m_avcoreAllow; }
    void setAvcoreAllow(bool allow) { m_avcoreAllow = allow; }
    bool isBroadCastToDisplaysAllow() const { return m_broadCastToDisplaysAllow; }
    void setBroadCastToDisplaysAllow(bool allow) { m_broadCastToDisplaysAllow = allow; }
    bool isRemoteControlAllow() const { return m_remoteControlAllow; }
    void setRemoteControlAllow(bool allow) { m_remoteControlAllow = allow; }
    bool isTeacherInModeratorAllow() const { return m_teacherInModeratorAllow; }
    void setTeacherInModeratorAllow(bool allow) { m_teacherInModeratorAllow = allow; }
    bool isTeacherInLobbyAllow() const { return m_teacherInLobbyAllow; }
    void setTeacherInLobbyAllow(bool allow) { m_teacherInLobbyAllow = allow; }
    bool isGridMaximizeAllow() const { return m_gridMaximizeAllow; }
    void setGridMaximizeAllow(bool allow) { m_gridMaximizeAllow = allow; }
    bool isReconnectAllow() const { return m_reconnectAllow; }
    void setReconnectAllow(bool allow) { m_reconnectAllow = allow; }
    // Unsigned, so it cannot carry the -1 that maxUsers() uses; its initial value is 0 instead.
    unsigned int maxUsersGridView() const { return m_maxUsersGridView; }
    void setMaxUsersGridView(unsigned int maxUsers) { m_maxUsersGridView = maxUsers; }
    bool isPreviewScreenAllow() const { return m_previewScreenAllow; }
    void setPreviewScreenAllow(bool allow) { m_previewScreenAllow = allow; }

    static bool isResultCapabilitiesIq(const QDomElement &iq);

protected:
    const Fields &fields() const override;

private:
    // The in-class initialisers matter: without them a flag nobody set would hold an indeterminate
    // value and could read as a granted permission.
    bool m_activeDisplayAllow = false;
    bool m_audioAllow = false;
    bool m_cameraAllow = false;
    bool m_fileShareAllow = false;
    bool m_realTimeStatsEnabled = false;
    bool m_whiteboardAllow = false;
    bool m_loginAsTeacherAllow = false;
    bool m_moderatorMode = false;
    bool m_lobbyMode = false;
    int m_maxUsers = -1;
    bool m_avcoreAllow = false;
    bool m_broadCastToDisplaysAllow = false;
    bool m_remoteControlAllow = false;
    bool m_teacherInModeratorAllow = false;
    bool m_teacherInLobbyAllow = false;
    bool m_gridMaximizeAllow = false;
    bool m_reconnectAllow = false;
    unsigned int m_maxUsersGridView = 0;
    bool m_previewScreenAllow = false;
};

// Declared in the same namespace as the classes, so argument-dependent lookup finds the operators
// from code outside it.
QDebug operator<<(QDebug debug, const GetCapabilitiesIq &iq);
QDebug operator<<(QDebug debug, const ResultCapabilitiesIq &iq);

} // namespace xmpp::iq

// Has to stand outside the namespace with the fully qualified name, because the macro specialises
// a Qt template. It lets the messages travel in a QVariant, which needs them default-constructible
// and copyable.
Q_DECLARE_METATYPE(xmpp::iq::GetCapabilitiesIq)
Q_DECLARE_METATYPE(xmpp::iq::ResultCapabilitiesIq)
