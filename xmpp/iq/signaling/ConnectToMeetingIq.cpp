#include "xmpp/iq/signaling/ConnectToMeetingIq.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *TeacherCredentials::ELEMENT_NAME = "teacher-credentials";
const char *TeacherCredentials::TOKEN_ATTR_NAME = "token";

void TeacherCredentials::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    m_token = element.attribute(TOKEN_ATTR_NAME);
}

void TeacherCredentials::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(ELEMENT_NAME);
    writeTextAttribute(writer, TOKEN_ATTR_NAME, m_token);
    writer->writeEndElement();
}

bool TeacherCredentials::operator==(const TeacherCredentials &other) const
{
    return m_token == other.m_token;
}

const char *ConnectToMeetingIq::ELEMENT_NAME = "connect-to-meeting";
const char *ConnectToMeetingIq::CLIENTJID_ATTR_NAME = "client-jid";
const char *ConnectToMeetingIq::VELMORAVERSION_ATTR_NAME = "velmora-version";
const char *ConnectToMeetingIq::BRANDING_ATTR_NAME = "branding";
const char *ConnectToMeetingIq::NAME_ATTR_NAME = "name";
const char *ConnectToMeetingIq::DEVICETYPE_ATTR_NAME = "device-type";
const char *ConnectToMeetingIq::DEVICEOS_ATTR_NAME = "device-os";
const char *ConnectToMeetingIq::SCREENLABEL_ATTR_NAME = "screen-label";
const char *ConnectToMeetingIq::CAMERALABEL_ATTR_NAME = "camera-label";
const char *ConnectToMeetingIq::AUDIOLABEL_ATTR_NAME = "audio-label";
const char *ConnectToMeetingIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *ConnectToMeetingIq::ROTATE_ATTR_NAME = "rotate";
const char *ConnectToMeetingIq::WIDTH_ATTR_NAME = "width";
const char *ConnectToMeetingIq::HEIGHT_ATTR_NAME = "height";
const char *ConnectToMeetingIq::MUTEDSCREEN_ATTR_NAME = "muted-screen";
const char *ConnectToMeetingIq::MUTEDMIC_ATTR_NAME = "muted-mic";
const char *ConnectToMeetingIq::TOUCHBACKCONTROL_ATTR_NAME = "touchback-control";
const char *ConnectToMeetingIq::TEACHER_ATTR_NAME = "teacher";
const char *ConnectToMeetingIq::RECONNECTALLOW_ATTR_NAME = "reconnect-allow";
const char *ConnectToMeetingIq::CONNECTION_STATUS_ATTR_NAME = "connection-status";
const char *ConnectToMeetingIq::DEFAULT_BRANDING = "";
const char *ConnectToMeetingIq::DEFAULT_SCREEN_LABEL = "screen";
const char *ConnectToMeetingIq::DEFAULT_CAMERA_LABEL = "camera";
const char *ConnectToMeetingIq::DEFAULT_AUDIO_LABEL = "audio";

namespace {

QString textOr(const QDomElement &element, const char *name, const char *fallback)
{
    const QString text = element.attribute(name);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

} // namespace

ConnectToMeetingIq::ConnectToMeetingIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ConnectToMeetingIq::isConnectToMeetingIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME,
                      {NAME_ATTR_NAME, DEVICETYPE_ATTR_NAME, DEVICEOS_ATTR_NAME, MEETINGID_ATTR_NAME, WIDTH_ATTR_NAME,
                       HEIGHT_ATTR_NAME});
}

void ConnectToMeetingIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_clientJid = member.attribute(CLIENTJID_ATTR_NAME);
    m_velmoraVersion = member.attribute(VELMORAVERSION_ATTR_NAME);
    m_name = member.attribute(NAME_ATTR_NAME);
    m_deviceType = member.attribute(DEVICETYPE_ATTR_NAME);
    m_deviceOS = member.attribute(DEVICEOS_ATTR_NAME);
    m_branding = textOr(member, BRANDING_ATTR_NAME, DEFAULT_BRANDING);
    // A received request never has an empty track label.
    m_screenLabel = textOr(member, SCREENLABEL_ATTR_NAME, DEFAULT_SCREEN_LABEL);
    m_cameraLabel = textOr(member, CAMERALABEL_ATTR_NAME, DEFAULT_CAMERA_LABEL);
    m_audioLabel = textOr(member, AUDIOLABEL_ATTR_NAME, DEFAULT_AUDIO_LABEL);
    m_meetingId = member.attribute(MEETINGID_ATTR_NAME);
    m_rotate = readInt32(member.attribute(ROTATE_ATTR_NAME));
    m_width = readInt32(member.attribute(WIDTH_ATTR_NAME));
    m_height = readInt32(member.attribute(HEIGHT_ATTR_NAME));
    m_mutedScreen = readBool(member.attribute(MUTEDSCREEN_ATTR_NAME));
    m_mutedMic = readBool(member.attribute(MUTEDMIC_ATTR_NAME));
    m_touchbackControl = readBool(member.attribute(TOUCHBACKCONTROL_ATTR_NAME));
    m_teacher = readInt32(member.attribute(TEACHER_ATTR_NAME));
    m_connectionStatus = readInt32(member.attribute(CONNECTION_STATUS_ATTR_NAME));
    m_reconnectAllow = readBool(member.attribute(RECONNECTALLOW_ATTR_NAME));
    m_teacherCredentials.parse(firstChildNamed(member, TeacherCredentials::ELEMENT_NAME));
}

void ConnectToMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CLIENTJID_ATTR_NAME, m_clientJid);
    writeTextAttribute(writer, VELMORAVERSION_ATTR_NAME, m_velmoraVersion);
    writeTextAttribute(writer, BRANDING_ATTR_NAME, m_branding);
    writeTextAttribute(writer, NAME_ATTR_NAME, m_name);
    writeTextAttribute(writer, DEVICETYPE_ATTR_NAME, m_deviceType);
    writeTextAttribute(writer, DEVICEOS_ATTR_NAME, m_deviceOS);
    writeTextAttribute(writer, SCREENLABEL_ATTR_NAME, m_screenLabel);
    writeTextAttribute(writer, CAMERALABEL_ATTR_NAME, m_cameraLabel);
    writeTextAttribute(writer, AUDIOLABEL_ATTR_NAME, m_audioLabel);
    writeTextAttribute(writer, MEETINGID_ATTR_NAME, m_meetingId);
    writeIntAttribute(writer, ROTATE_ATTR_NAME, m_rotate);
    writeIntAttribute(writer, WIDTH_ATTR_NAME, m_width);
    writeIntAttribute(writer, HEIGHT_ATTR_NAME, m_height);
    writeBoolAttribute(writer, MUTEDSCREEN_ATTR_NAME, m_mutedScreen);
    writeBoolAttribute(writer, MUTEDMIC_ATTR_NAME, m_mutedMic);
    writeBoolAttribute(writer, RECONNECTALLOW_ATTR_NAME, m_reconnectAllow);
    writeBoolAttribute(writer, TOUCHBACKCONTROL_ATTR_NAME, m_touchbackControl);
    writeIntAttribute(writer, TEACHER_ATTR_NAME, m_teacher);
    writeIntAttribute(writer, CONNECTION_STATUS_ATTR_NAME, m_connectionStatus);
    m_teacherCredentials.toXml(writer);
    closeMember(writer);
}

bool ConnectToMeetingIq::operator==(const ConnectToMeetingIq &other) const
{
    return headEquals(other) && m_clientJid == other.m_clientJid && m_velmoraVersion == other.m_velmoraVersion
        && m_name == other.m_name && m_deviceType == other.m_deviceType && m_deviceOS == other.m_deviceOS
        && m_screenLabel == other.m_screenLabel && m_cameraLabel == other.m_cameraLabel
        && m_audioLabel == other.m_audioLabel && m_meetingId == other.m_meetingId && m_rotate == other.m_rotate
        && m_width == other.m_width && m_height == other.m_height && m_mutedScreen == other.m_mutedScreen
        && m_mutedMic == other.m_mutedMic && m_touchbackControl == other.m_touchbackControl
        && m_teacher == other.m_teacher && m_connectionStatus == other.m_connectionStatus
        && m_reconnectAllow == other.m_reconnectAllow && m_teacherCredentials == other.m_teacherCredentials;
}

QDebug operator<<(QDebug debug, const TeacherCredentials &credentials)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "Teacher Credentials: \n";
    debug << "token: " << (credentials.token().isEmpty() ? "(none)" : "(hidden)") << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ConnectToMeetingIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Connect to Meeting");
    debug << "clientJid: " << iq.clientJid() << "\n";
    debug << "velmoraVersion: " << iq.velmoraVersion() << "\n";
    debug << "name: " << iq.name() << "\n";
    debug << "deviceType: " << iq.deviceType() << "\n";
    debug << "deviceOS: " << iq.deviceOS() << "\n";
    debug << "screenLabel: " << iq.screenLabel() << "\n";
    debug << "cameraLabel: " << iq.cameraLabel() << "\n";
    debug << "audioLabel: " << iq.audioLabel() << "\n";
    debug << "meetingId: " << iq.meetingId() << "\n";
    debug << "rotate: " << iq.rotate() << "\n";
    debug << "width: " << iq.width() << "\n";
    debug << "height: " << iq.height() << "\n";
    debug << "mutedScreen: " << iq.mutedScreen() << "\n";
    debug << "mutedMic: " << iq.mutedMic() << "\n";
    debug << "touchbackControl: " << iq.touchbackControl() << "\n";
    debug << "teacher: " << iq.teacher() << "\n";
    debug << "connectionStatus: " << iq.connectionStatus() << "\n";
    debug << "reconnectAllow: " << iq.reconnectAllow() << "\n";
    debug << "teacherCredentials: " << iq.teacherCredentials();
    return debug;
}

} // namespace xmpp::iq
