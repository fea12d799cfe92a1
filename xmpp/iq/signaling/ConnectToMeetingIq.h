/*
 * Carries one participant's request to join a meeting, filled by setters before sending or by
 * parsing after receipt. Plain attributes are members with a name constant each, while the
 * teacher's token sits in TeacherCredentials, which reads and writes itself. For a received
 * stanza, isConnectToMeetingIq() comes first, then parsing, then the getters, which hold nothing
 * received until then. QXmppIq calls the two protected overrides from its own parse() and toXml().
 */
#pragma once

// A participant's request to join a meeting: who it is, its screen and tracks, and, for a
// signed-in teacher, the teacher's user token.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Not an iq itself but one element within the request, so it has no stanza id or type. The request
// stores a copy: changing the original after setTeacherCredentials() leaves the request as it was.
class TeacherCredentials
{
public:
    static const char *ELEMENT_NAME;
    static const char *TOKEN_ATTR_NAME;

    TeacherCredentials() = default;

    // Returns the token in the clear. For logging, stream the object instead, since its printer
    // leaves the token out.
    QString token() const { return m_token; }
    void setToken(const QString &token) { m_token = token; }

    // Given the "teacher-credentials" element; a null element changes nothing.
    void parse(const QDomElement &element);
    void toXml(QXmlStreamWriter *writer) const;

    bool operator==(const TeacherCredentials &other) const;

private:
    // Null until set or parsed. There is no separate flag, so an empty token is the one sign that
    // no teacher credentials were given.
    QString m_token;
};

// A new attribute needs a name constant, a member, a getter and setter, and its place in reading,
// writing and comparison.
class ConnectToMeetingIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CLIENTJID_ATTR_NAME;
    static const char *VELMORAVERSION_ATTR_NAME;
    static const char *BRANDING_ATTR_NAME;
    static const char *NAME_ATTR_NAME;
    static const char *DEVICETYPE_ATTR_NAME;
    static const char *DEVICEOS_ATTR_NAME;
    static const char *SCREENLABEL_ATTR_NAME;
    static const char *CAMERALABEL_ATTR_NAME;
    static const char *AUDIOLABEL_ATTR_NAME;
    static const char *MEETINGID_ATTR_NAME;
    static const char *ROTATE_ATTR_NAME;
    static const char *WIDTH_ATTR_NAME;
    static const char *HEIGHT_ATTR_NAME;
    static const char *MUTEDSCREEN_ATTR_NAME;
    static const char *MUTEDMIC_ATTR_NAME;
    static const char *TOUCHBACKCONTROL_ATTR_NAME;
    static const char *TEACHER_ATTR_NAME;
    static const char *RECONNECTALLOW_ATTR_NAME;
    static const char *CONNECTION_STATUS_ATTR_NAME;

    // What a received request holds in place of a missing or empty branding or label.
    static const char *DEFAULT_BRANDING;
    static const char *DEFAULT_SCREEN_LABEL;
    static const char *DEFAULT_CAMERA_LABEL;
    static const char *DEFAULT_AUDIO_LABEL;

    ConnectToMeetingIq();

    // This getter and those for the version, name and credentials return references into the
    // object, so the result must not outlive it and changes with a later setter. The other getters
    // return copies.
    const QString &clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    const QString &velmoraVersion() const { return m_velmoraVersion; }
    void setVelmoraVersion(const QString &velmoraVersion) { m_velmoraVersion = velmoraVersion; }
    QString branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &deviceType) { m_deviceType = deviceType; }
    QString deviceOS() const { return m_deviceOS; }
    void setDeviceOS(const QString &deviceOS) { m_deviceOS = deviceOS; }
    QString screenLabel() const { return m_screenLabel; }
    void setScreenLabel(const QString &screenLabel) { m_screenLabel = screenLabel; }
    QString cameraLabel() const { return m_cameraLabel; }
    void setCameraLabel(const QString &cameraLabel) { m_cameraLabel = cameraLabel; }
    QString audioLabel() const { return m_audioLabel; }
    void setAudioLabel(const QString &audioLabel) { m_audioLabel = audioLabel; }
    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    int rotate() const { return m_rotate; }
    void setRotate(int rotate) { m_rotate = rotate; }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    bool mutedScreen() const { return m_mutedScreen; }
    void setMutedScreen(bool mutedScreen) { m_mutedScreen = mutedScreen; }
    bool mutedMic() const { return m_mutedMic; }
    void setMutedMic(bool mutedMic) { m_mutedMic = mutedMic; }
    bool touchbackControl() const { return m_touchbackControl; }
    void setTouchbackControl(bool touchbackControl) { m_touchbackControl = touchbackControl; }
    int teacher() const { return m_teacher; }
    void setTeacher(int teacher) { m_teacher = teacher; }
    bool reconnectAllow() const { return m_reconnectAllow; }
    void setReconnectAllow(bool reconnectAllow) { m_reconnectAllow = reconnectAllow; }
    int connectionStatus() const { return m_connectionStatus; }
    void setConnectionStatus(int connectionStatus) { m_connectionStatus = connectionStatus; }
    const TeacherCredentials &teacherCredentials() const { return m_teacherCredentials; }
    void setTeacherCredentials(const TeacherCredentials &credentials) { m_teacherCredentials = credentials; }

    static bool isConnectToMeetingIq(const QDomElement &iq);
    // Branding takes no part, as peers expect.
    bool operator==(const ConnectToMeetingIq &other) const;

protected:
    // SetConnectionStatusIq gets by with fields() alone; here reading and writing are overridden
    // too, so a change to one direction has to be matched in the other.
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    const Fields &fields() const override;

private:
    QString m_clientJid;
    QString m_velmoraVersion;
    // Two requests that differ only here compare equal, so operator== cannot be used to notice a
    // changed branding.
    QString m_branding;
    QString m_name;
    QString m_deviceType;
    QString m_deviceOS;
    QString m_screenLabel;
    QString m_cameraLabel;
    QString m_audioLabel;
    QString m_meetingId;
    int m_rotate = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_mutedScreen = false;
    // Starts muted, unlike the screen: a sender with a live microphone has to call
    // setMutedMic(false).
    bool m_mutedMic = true;
    bool m_touchbackControl = false;
    int m_teacher = 0;
    bool m_reconnectAllow = false;
    int m_connectionStatus = 0;
    TeacherCredentials m_teacherCredentials;
};

// Neither printer shows the token itself, only whether there is one.
QDebug operator<<(QDebug debug, const TeacherCredentials &credentials);
QDebug operator<<(QDebug debug, const ConnectToMeetingIq &iq);

} // namespace xmpp::iq

// Has to stand outside the namespace, because the macro specializes a Qt template at global scope.
// It lets the request travel in a QVariant.
Q_DECLARE_METATYPE(xmpp::iq::ConnectToMeetingIq)
