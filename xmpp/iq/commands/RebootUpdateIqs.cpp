#include "xmpp/iq/commands/RebootUpdateIqs.h"

#include "xmpp/iq/commands/Words_p.h"
#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

using commands_detail::word;

namespace {

// Reboot and update share their test, reading and writing; only the element differs.
const QString kImmediate = QString::fromLatin1(RebootIq::IMMEDIATE_ATTR_NAME);
const QString kWhen = QString::fromLatin1(RebootIq::WHEN_ATTR_NAME);

bool isScheduledCommand(const QDomElement &member)
{
    if (member.isNull() || !member.hasAttribute(kImmediate))
        return false;
    return member.attribute(kImmediate) == QLatin1String("true") || member.hasAttribute(kWhen);
}

// Only the exact text "false" schedules the command; `when` is read only then.
void readScheduledCommand(const QDomElement &member, bool *immediate, qint64 *when)
{
    *immediate = member.attribute(kImmediate) != QLatin1String("false");
    if (!*immediate)
        *when = readInt(member.attribute(kWhen));
}

void writeScheduledCommand(QXmlStreamWriter *writer, const QString &element, QXmppIq::Type type, bool immediate,
                           qint64 when)
{
    writer->writeStartElement(element);
    if (type != QXmppIq::Result) {
        writeBoolAttribute(writer, kImmediate, immediate);
        if (!immediate)
            writeIntAttribute(writer, kWhen, when);
    }
    writer->writeEndElement();
}

} // namespace

RebootIq::RebootIq()
    : LumiskIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool RebootIq::isRebootIq(const QDomElement &iq)
{
    return isLumiskIq(iq) && isScheduledCommand(memberElement(iq, word(ELEMENT_NAME)));
}

void RebootIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, word(ELEMENT_NAME));
    if (!member.isNull())
        readScheduledCommand(member, &m_immediate, &m_when);
}

void RebootIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writeScheduledCommand(writer, word(ELEMENT_NAME), type(), m_immediate, m_when);
    writeXMLTail(writer);
}

UpdateIq::UpdateIq()
    : LumiskIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool UpdateIq::isUpdateIq(const QDomElement &iq)
{
    return isLumiskIq(iq) && isScheduledCommand(memberElement(iq, word(ELEMENT_NAME)));
}

void UpdateIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, word(ELEMENT_NAME));
    if (!member.isNull())
        readScheduledCommand(member, &m_immediate, &m_when);
}

void UpdateIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writeScheduledCommand(writer, word(ELEMENT_NAME), type(), m_immediate, m_when);
    writeXMLTail(writer);
}

RebootIqResult::RebootIqResult()
    : LumiskIq(QXmppIq::Result, QDateTime::currentDateTime())
{
}

bool RebootIqResult::isRebootIqResult(const QDomElement &iq)
{
    return isMember(iq, word(ELEMENT_NAME));
}

void RebootIqResult::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeEmptyElement(word(ELEMENT_NAME));
    writeXMLTail(writer);
}

UpdateIqResult::UpdateIqResult()
    : LumiskIq(QXmppIq::Result, QDateTime::currentDateTime())
{
}

bool UpdateIqResult::isUpdateIqResult(const QDomElement &iq)
{
    return isMember(iq, word(ELEMENT_NAME));
}

void UpdateIqResult::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeEmptyElement(word(ELEMENT_NAME));
    writeXMLTail(writer);
}

RebootIqError::RebootIqError()
    : LumiskIq(QXmppIq::Error, QDateTime::currentDateTime())
{
    QXmppStanza::Error error(QXmppStanza::Error::Wait, QXmppStanza::Error::UnexpectedRequest);
    error.setCode(400);
    setError(error);
}

bool RebootIqError::isRebootIqError(const QDomElement &iq)
{
    return isMember(iq, word(RebootIqResult::ELEMENT_NAME));
}

void RebootIqError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeEmptyElement(word(RebootIqResult::ELEMENT_NAME));
    writeXMLTail(writer);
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
    writer->writeEmptyElement(word(ELEMENT_NAME));
    writeXMLTail(writer);
}

} // namespace xmpp::iq
