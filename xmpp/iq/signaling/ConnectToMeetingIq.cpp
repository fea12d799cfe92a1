/*
 * Implements the request with which a client asks to join a meeting, together with the teacher
 * credentials nested in it. Scalar attributes are described by the table in fields(), and the base
 * class helpers work on the member element. Parsing then fills in default labels and reads the
 * credentials child; writing puts that child inside the open member element. The debug output
 * shows whether a token is present but not its text.
 */
#include "xmpp/iq/signaling/ConnectToMeetingIq.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

const char *TeacherCredentials::ELEMENT_NAME = "teacher-credentials";
const char *TeacherCredentials::TOKEN_ATTR_NAME = "token";

namespace {

// Built once, like the member's own attribute names.
const QString &elementName()
{
    // A function-local static is created on first use, so it does not depend on the initialisation
    // order of other source files, and the Latin-1 conversion happens once and not per message.
    static const QString name = QString::fromLatin1(TeacherCredentials::ELEMENT_NAME);
    return name;
}

const QString &tokenName()
{
    static const QString name = QString::fromLatin1(TeacherCredentials::TOKEN_ATTR_NAME);
    return name;
}

} // namespace

void TeacherCredentials::parse(const QDomElement &element)
{
    // A null element, as results from a lookup that finds no child, leaves the stored token
    // untouched.
    if (element.isNull())
        return;
    // If the element exists but lacks the attribute, QDomElement returns a null string, so an
    // earlier token is cleared. That differs from a missing element, which keeps it.
    m_token = element.attribute(tokenName());
}

void TeacherCredentials::toXml(QXmlStreamWriter *writer) const
{
    // The element is written without a test on the token, so a request with no token still
    // contains a teacher-credentials child.
    writer->writeStartElement(elementName());
    writeTextAttribute(writer, tokenName(), m_token);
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
// Fallback track labels for received requests that name none.
const char *ConnectToMeetingIq::DEFAULT_SCREEN_LABEL = "screen";
const char *ConnectToMeetingIq::DEFAULT_CAMERA_LABEL = "camera";
const char *ConnectToMeetingIq::DEFAULT_AUDIO_LABEL = "audio";

namespace {

// A received request never has an empty branding or track label.
void defaultIfEmpty(QString *text, const char *fallback)
{
    // isEmpty() is true for a null string as well as a blank one, so a missing attribute and an
    // empty one are treated alike. Text that is present is never overwritten.
    if (text->isEmpty())
        *text = QString::fromLatin1(fallback);
}

} // namespace

ConnectToMeetingIq::ConnectToMeetingIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool ConnectToMeetingIq::isConnectToMeetingIq(const QDomElement &iq)
{
    // Only the name, the device, the meeting and the dimensions are demanded. Labels, mute flags
    // and the credentials child are optional, which is why parsing has to cope without them.
    static const QStringList required = attributeNames({NAME_ATTR_NAME, DEVICETYPE_ATTR_NAME, DEVICEOS_ATTR_NAME,
                                                        MEETINGID_ATTR_NAME, WIDTH_ATTR_NAME, HEIGHT_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

void ConnectToMeetingIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMember(element);
    // With no member element there is nothing to complete, so neither the defaults nor the
    // credentials are touched.
    if (member.isNull())
        return;
    defaultIfEmpty(&m_branding, DEFAULT_BRANDING);
    // The defaults have to come after parseMember, so that they act on the received values. For
    // example, an empty screen-label becomes "screen", while a received "desk" stays.
    defaultIfEmpty(&m_screenLabel, DEFAULT_SCREEN_LABEL);
    defaultIfEmpty(&m_cameraLabel, DEFAULT_CAMERA_LABEL);
    defaultIfEmpty(&m_audioLabel, DEFAULT_AUDIO_LABEL);
    // The credentials are a child of the member element and have no row in fields(), so they are
    // read separately here.
    m_teacherCredentials.parse(firstChildNamed(member, elementName()));
}

void ConnectToMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer);
    // Runs while the member element is open, which makes the credentials its child. After this
    // call no further attribute could be added to the member, because its start tag is finished.
    m_teacherCredentials.toXml(writer);
    closeMember(writer);
}

const VelmoraSignalingIq::Fields &ConnectToMeetingIq::fields() const
{
    // Shared by all instances, since the rows hold pointers to members and not to one object's
    // data. The nested credentials are absent because they are an element, not an attribute.
    static const Fields table{{CLIENTJID_ATTR_NAME, &ConnectToMeetingIq::m_clientJid},
                              {VELMORAVERSION_ATTR_NAME, &ConnectToMeetingIq::m_velmoraVersion},
                              {BRANDING_ATTR_NAME, &ConnectToMeetingIq::m_branding},
                              {NAME_ATTR_NAME, &ConnectToMeetingIq::m_name},
                              {DEVICETYPE_ATTR_NAME, &ConnectToMeetingIq::m_deviceType},
                              {DEVICEOS_ATTR_NAME, &ConnectToMeetingIq::m_deviceOS},
                              {SCREENLABEL_ATTR_NAME, &ConnectToMeetingIq::m_screenLabel},
                              {CAMERALABEL_ATTR_NAME, &ConnectToMeetingIq::m_cameraLabel},
                              {AUDIOLABEL_ATTR_NAME, &ConnectToMeetingIq::m_audioLabel},
                              {MEETINGID_ATTR_NAME, &ConnectToMeetingIq::m_meetingId},
                              {ROTATE_ATTR_NAME, &ConnectToMeetingIq::m_rotate},
                              {WIDTH_ATTR_NAME, &ConnectToMeetingIq::m_width},
                              {HEIGHT_ATTR_NAME, &ConnectToMeetingIq::m_height},
                              {MUTEDSCREEN_ATTR_NAME, &ConnectToMeetingIq::m_mutedScreen},
                              {MUTEDMIC_ATTR_NAME, &ConnectToMeetingIq::m_mutedMic},
                              {RECONNECTALLOW_ATTR_NAME, &ConnectToMeetingIq::m_reconnectAllow},
                              {TOUCHBACKCONTROL_ATTR_NAME, &ConnectToMeetingIq::m_touchbackControl},
                              {TEACHER_ATTR_NAME, &ConnectToMeetingIq::m_teacher},
                              {CONNECTION_STATUS_ATTR_NAME, &ConnectToMeetingIq::m_connectionStatus}};
    return table;
}

bool ConnectToMeetingIq::operator==(const ConnectToMeetingIq &other) const
{
    // Compares member by member and not through sameAs(), so a row added to the table does not
    // affect equality until a term is added here. The credentials come last, with an operator of
    // their own.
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
    // Keeps the token out of the logs: a non-empty one prints as "(hidden)" and an empty one as
    // "(none)". Keep this when changing the output, because printing a request also goes through
    // here.
    debug << "token: " << (credentials.token().isEmpty() ? "(none)" : "(hidden)") << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ConnectToMeetingIq &iq)
{
    // Puts the caller's stream formatting back on return, so printing a request in the middle of a
    // log line does not change how the rest of it looks.
    QDebugStateSaver saver(debug);
    signaling_detail::debugMember(debug, iq, "Connect to Meeting",
                                  {{"clientJid: ", iq.clientJid()},
                                   {"velmoraVersion: ", iq.velmoraVersion()},
                                   {"name: ", iq.name()},
                                   {"deviceType: ", iq.deviceType()},
                                   {"deviceOS: ", iq.deviceOS()},
                                   {"screenLabel: ", iq.screenLabel()},
                                   {"cameraLabel: ", iq.cameraLabel()},
                                   {"audioLabel: ", iq.audioLabel()},
                                   {"meetingId: ", iq.meetingId()},
                                   {"rotate: ", iq.rotate()},
                                   {"width: ", iq.width()},
                                   {"height: ", iq.height()},
                                   {"mutedScreen: ", iq.mutedScreen()},
                                   {"mutedMic: ", iq.mutedMic()},
                                   {"touchbackControl: ", iq.touchbackControl()},
                                   {"teacher: ", iq.teacher()},
                                   {"connectionStatus: ", iq.connectionStatus()},
                                   {"reconnectAllow: ", iq.reconnectAllow()}});
    // Printed through the credentials' own operator, so the token is masked here too. Adding it as
    // a plain value to the list above would bypass that.
    debug << "teacherCredentials: " << iq.teacherCredentials();
    return debug;
}

} // namespace xmpp::iq
