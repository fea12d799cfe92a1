/*
 * Reads, writes, tests and prints two session-signalling IQs, one carrying a target, a teacher
 * number and lobby users, the other a token. Attributes pass through the table that fields()
 * returns, which the base class walks to read, write and compare. The users sit in a child
 * element, so SetTeacherIq extends the base's parse and write steps, while TeacherInfoIq inherits
 * them unchanged.
 */
#include "xmpp/iq/signaling/TeacherIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

using signaling_detail::debugMember;

const char *SetTeacherIq::ELEMENT_NAME = "set-teacher";
const char *SetTeacherIq::TARGET_ATTR_NAME = "target";
const char *SetTeacherIq::TEACHER_ATTR_NAME = "teacher";
const char *SetTeacherIq::USERS_ATTR_NAME = "users";
const char *TeacherInfoIq::ELEMENT_NAME = "teacher-info";
const char *TeacherInfoIq::TOKEN_ATTR_NAME = "token";

SetTeacherIq::SetTeacherIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool SetTeacherIq::isSetTeacherIq(const QDomElement &iq)
{
    // The users list is not among the required names because it is a child element, not an
    // attribute: a member with target and teacher but no list passes.
    static const QStringList required = attributeNames({TARGET_ATTR_NAME, TEACHER_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

void SetTeacherIq::parseElementFromChild(const QDomElement &element)
{
    // Parsing into an object that already holds 2 users an element with 3 more leaves 5, so call
    // clearUsers first to reuse it.
    const QDomElement member = parseMember(element);
    if (!member.isNull())
        parseRecords(member, USERS_ATTR_NAME, UserElement::ELEMENT_NAME, &m_users);
}

void SetTeacherIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    // openMember must come first: it writes the attributes, which XML allows only before child
    // elements. An empty user list still yields a list element.
    openMember(writer);
    writeRecords(writer, USERS_ATTR_NAME, m_users);
    closeMember(writer);
}

const VelmoraSignalingIq::Fields &SetTeacherIq::fields() const
{
    static const Fields table{{TARGET_ATTR_NAME, &SetTeacherIq::m_target},
                              {TEACHER_ATTR_NAME, &SetTeacherIq::m_teacher}};
    return table;
}

TeacherInfoIq::TeacherInfoIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool TeacherInfoIq::isTeacherInfoIq(const QDomElement &iq)
{
    static const QStringList required = attributeNames({TOKEN_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &TeacherInfoIq::fields() const
{
    static const Fields table{{TOKEN_ATTR_NAME, &TeacherInfoIq::m_token}};
    return table;
}

QDebug operator<<(QDebug debug, const SetTeacherIq &iq)
{
    QDebugStateSaver saver(debug);
    debugMember(debug, iq, "Set Teacher", {{"target: ", iq.target()}, {"teacher: ", iq.teacher()}});
    debug << "Lobby users:\n";
    for (const LobbyUserElement &user : iq.users())
        debug << user;
    return debug;
}

QDebug operator<<(QDebug debug, const TeacherInfoIq &iq)
{
    QDebugStateSaver saver(debug);
    debugMember(debug, iq, "Teacher Info", {});
    debug << "token: " << (iq.token().isEmpty() ? "(none)" : "(hidden)");
    return debug;
}

} // namespace xmpp::iq
