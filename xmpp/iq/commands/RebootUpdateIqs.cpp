/*
 * Implements the reboot and update commands on one shared base that receives the element name,
 * plus their replies. The results are bare elements, but the two refusals take different routes:
 * the reboot one attaches a stanza error to a normal head, the update one writes its own `error`
 * wrapper around the head.
 */
#include "xmpp/iq/commands/RebootUpdateIqs.h"

#include "xmpp/iq/commands/Words_p.h"
#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

using commands_detail::word;

// Stores the pointer itself, so it needs text of static lifetime, such as the ELEMENT_NAME
// constants passed below.
ScheduledCommandIq::ScheduledCommandIq(const char *memberName)
    : LumiskIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_memberName(memberName)
{
}

bool ScheduledCommandIq::isScheduledCommand(const QDomElement &iq, const char *memberName)
{
    if (!isLumiskIq(iq))
        return false;
    const QDomElement member = memberElement(iq, word(memberName));
    if (member.isNull() || !member.hasAttribute(word(IMMEDIATE_ATTR_NAME)))
        return false;
    // So `immediate` "false" without `when` is refused, while "false" with `when` "1700000000000"
    // passes and is later read as that time.
    return member.attribute(word(IMMEDIATE_ATTR_NAME)) == QLatin1String("true")
        || member.hasAttribute(word(WHEN_ATTR_NAME));
}

// Only the exact text "false" schedules the command; `when` is read only then.
void ScheduledCommandIq::parseElementFromChild(const QDomElement &iq)
{
    const QDomElement member = parseMember(iq, m_memberName);
    if (member.isNull())
        return;
    // A missing attribute reads as empty text, which is not "false", so it means immediate.
    m_immediate = member.attribute(word(IMMEDIATE_ATTR_NAME)) != QLatin1String("false");
    // An immediate command leaves m_when at its earlier value; check immediate() before using
    // when().
    if (!m_immediate)
        m_when = readInt(member.attribute(word(WHEN_ATTR_NAME)));
}

// A result carries the element alone.
void ScheduledCommandIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, m_memberName);
    // These attributes must be written before closeMember, while the member's start tag is still
    // open.
    if (type() != QXmppIq::Result) {
        writeBoolAttribute(writer, word(IMMEDIATE_ATTR_NAME), m_immediate);
        if (!m_immediate)
            writeIntAttribute(writer, word(WHEN_ATTR_NAME), m_when);
    }
    closeMember(writer);
}

RebootIq::RebootIq()
    : ScheduledCommandIq(ELEMENT_NAME)
{
}

bool RebootIq::isRebootIq(const QDomElement &iq)
{
    return isScheduledCommand(iq, ELEMENT_NAME);
}

UpdateIq::UpdateIq()
    : ScheduledCommandIq(ELEMENT_NAME)
{
}

bool UpdateIq::isUpdateIq(const QDomElement &iq)
{
    return isScheduledCommand(iq, ELEMENT_NAME);
}

RebootIqResult::RebootIqResult()
    : EmptyMemberIq(ELEMENT_NAME, QXmppIq::Result)
{
}

bool RebootIqResult::isRebootIqResult(const QDomElement &iq)
{
    // A reboot command and a reboot refusal contain the same element and pass too, so the IQ type
    // has to decide between them.
    return isMember(iq, ELEMENT_NAME);
}

UpdateIqResult::UpdateIqResult()
    : EmptyMemberIq(ELEMENT_NAME, QXmppIq::Result)
{
}

bool UpdateIqResult::isUpdateIqResult(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME);
}

RebootIqError::RebootIqError()
    : EmptyMemberIq(RebootIqResult::ELEMENT_NAME, QXmppIq::Error)
{
    // Wait is the error type and UnexpectedRequest the condition; UpdateIqError spells out the
    // same pair as text because its wrapper is written by hand.
    QXmppStanza::Error error(QXmppStanza::Error::Wait, QXmppStanza::Error::UnexpectedRequest);
    error.setCode(400);
    setError(error);
}

bool RebootIqError::isRebootIqError(const QDomElement &iq)
{
    return isMember(iq, RebootIqResult::ELEMENT_NAME);
}

UpdateIqError::UpdateIqError()
    : LumiskIqError(QDateTime::currentDateTime())
{
    setErrorCode(400);
    setErrorType(QStringLiteral("wait"));
    setErrorCondition(QStringLiteral("unexpected-request"));
}

void UpdateIqError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    // An empty element needs no end call, so the two closings in writeXMLTail still match the head
    // and `error`.
    writer->writeEmptyElement(word(ELEMENT_NAME));
    writeXMLTail(writer);
}

} // namespace xmpp::iq
