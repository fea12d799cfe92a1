#include "xmpp/iq/signaling/TeacherIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *SetTeacherIq::ELEMENT_NAME = "set-teacher";
const char *SetTeacherIq::TARGET_ATTR_NAME = "target";
const char *SetTeacherIq::TEACHER_ATTR_NAME = "teacher";
const char *SetTeacherIq::USERS_ATTR_NAME = "users";

SetTeacherIq::SetTeacherIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool SetTeacherIq::isSetTeacherIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {TARGET_ATTR_NAME, TEACHER_ATTR_NAME});
}

void SetTeacherIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_target = member.attribute(TARGET_ATTR_NAME);
    m_teacher = readInt32(member.attribute(TEACHER_ATTR_NAME));
    // From the first "user" on, every following sibling is taken as an entry, whatever
    // its name; peers write nothing else in there.
    const QDomElement users = firstChildNamed(member, USERS_ATTR_NAME);
    for (QDomElement user = firstChildNamed(users, UserElement::ELEMENT_NAME); !user.isNull();
         user = user.nextSiblingElement()) {
        LobbyUserElement entry;
        entry.parse(user);
        m_users.append(entry);
    }
}

void SetTeacherIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, TARGET_ATTR_NAME, m_target);
    writeIntAttribute(writer, TEACHER_ATTR_NAME, m_teacher);
    writer->writeStartElement(USERS_ATTR_NAME);
    for (const LobbyUserElement &user : m_users)
        user.toXml(writer, true);
    writer->writeEndElement();
    closeMember(writer);
}

bool SetTeacherIq::operator==(const SetTeacherIq &other) const
{
    return headEquals(other) && m_target == other.m_target && m_teacher == other.m_teacher
        && m_users == other.m_users;
}

const char *TeacherInfoIq::ELEMENT_NAME = "teacher-info";
const char *TeacherInfoIq::TOKEN_ATTR_NAME = "token";

TeacherInfoIq::TeacherInfoIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool TeacherInfoIq::isTeacherInfoIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {TOKEN_ATTR_NAME});
}

void TeacherInfoIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_token = member.attribute(TOKEN_ATTR_NAME);
}

void TeacherInfoIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, TOKEN_ATTR_NAME, m_token);
    closeMember(writer);
}

bool TeacherInfoIq::operator==(const TeacherInfoIq &other) const
{
    return headEquals(other) && m_token == other.m_token;
}

QDebug operator<<(QDebug debug, const SetTeacherIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Set Teacher");
    debug << "target: " << iq.target() << "\n";
    debug << "teacher: " << iq.teacher() << "\n";
    debug << "Lobby users:\n";
    for (const LobbyUserElement &user : iq.users())
        debug << user;
    return debug;
}

QDebug operator<<(QDebug debug, const TeacherInfoIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Teacher Info");
    debug << "token: " << (iq.token().isEmpty() ? "(none)" : "(hidden)");
    return debug;
}

} // namespace xmpp::iq
