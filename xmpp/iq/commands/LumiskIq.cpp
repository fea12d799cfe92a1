/*
 * Reads, tests and writes an IQ payload made of a timestamped `commands` head with one member
 * element inside it. The static tests check namespace and attributes, while the parsing methods
 * find elements by name alone, so run the matching test before parsing. Writing is nested and
 * bound to an order: head, member, its attributes, its content, then the closings in reverse. The
 * error base does not derive from LumiskIq; it writes the same head inside an `error` element of
 * its own.
 */
#include "xmpp/iq/commands/LumiskIq.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

namespace {
const QString kHead = QString::fromLatin1(LumiskIq::ELEMENT_NAME);
const QStringList kHeadAttributes{QString::fromLatin1(LumiskIq::TS_ATTR_NAME)};
} // namespace

LumiskIq::LumiskIq(QXmppIq::Type type, const QDateTime &ts)
    : QXmppIq(type)
    , m_ts(ts)
{
}

bool LumiskIq::isLumiskIq(const QDomElement &iq)
{
    return isFamilyIq(iq, kHead, NAMESPACE_VALUE, kHeadAttributes);
}

QDomElement LumiskIq::memberElement(const QDomElement &iq, const QString &memberName)
{
    return xmpp::iq::memberElement(iq, kHead, memberName);
}

bool LumiskIq::isMember(const QDomElement &iq, const QString &memberName, const QStringList &required)
{
    return isMemberIq(iq, kHead, NAMESPACE_VALUE, kHeadAttributes, memberName, required);
}

bool LumiskIq::isMember(const QDomElement &iq, const char *memberName, std::initializer_list<const char *> required)
{
    QStringList names;
    for (const char *name : required)
        names.append(QString::fromLatin1(name));
    return isMember(iq, QString::fromLatin1(memberName), names);
}

bool LumiskIq::parseHeadElement(const QDomElement &iq)
{
    // A head whose `ts` is missing or not a number still succeeds and sets the timestamp to the
    // epoch (0 ms).
    return parseHead(iq, kHead, &m_ts);
}

void LumiskIq::writeXMLHead(QXmlStreamWriter *writer) const
{
    writeHead(writer, kHead, NAMESPACE_VALUE, m_ts);
}

void LumiskIq::writeXMLTail(QXmlStreamWriter *writer) const
{
    writer->writeEndElement();
}

QDomElement LumiskIq::parseMember(const QDomElement &iq, const char *memberName, TextFields fields)
{
    if (!parseHeadElement(iq))
        return QDomElement();
    const QDomElement member = memberElement(iq, QString::fromLatin1(memberName));
    // Without a member the caller's fields keep their values, although m_ts has already been
    // replaced.
    if (!member.isNull())
        readTextAttributes(member, fields);
    return member;
}

void LumiskIq::openMember(QXmlStreamWriter *writer, const char *memberName, TextValues attributes) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(memberName));
    // Attributes must precede child content: QXmlStreamWriter accepts them only while the start
    // tag is still open.
    writeTextAttributes(writer, attributes);
}

void LumiskIq::closeMember(QXmlStreamWriter *writer) const
{
    // Ends the innermost open element, so whatever the caller opened inside the member has to be
    // closed by now.
    writer->writeEndElement();
    writeXMLTail(writer);
}

void LumiskIq::writeMember(QXmlStreamWriter *writer, const char *memberName, TextValues attributes) const
{
    openMember(writer, memberName, attributes);
    closeMember(writer);
}

void LumiskIq::setError(const QXmppStanza::Error &error)
{
    QXmppStanza::setError(error);
}

void LumiskIq::parseElementFromChild(const QDomElement &iq)
{
    parseHeadElement(iq);
}

void LumiskIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writeXMLTail(writer);
}

// Keeps the pointer, not a copy of the text, so memberName must outlive the object, as a string
// literal does.
EmptyMemberIq::EmptyMemberIq(const char *memberName, QXmppIq::Type type)
    : LumiskIq(type, QDateTime::currentDateTime())
    , m_memberName(memberName)
{
}

void EmptyMemberIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMember(writer, m_memberName);
}

LumiskIqError::LumiskIqError(const QDateTime &ts)
    : QXmppIq(QXmppIq::Error)
    , m_ts(ts)
{
}

void LumiskIqError::writeXMLHead(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QString::fromLatin1(ERROR_ELEMENT_NAME));
    // The code is written even when it is 0, whereas an empty type is left out.
    writeIntAttribute(writer, QString::fromLatin1(ERROR_CODE_ATTR_NAME), m_errorCode);
    writeTextAttribute(writer, QString::fromLatin1(ERROR_TYPE_ATTR_NAME), m_errorType);
    // An empty name would make the stanza ill-formed; every reply sets one.
    if (!m_errorCondition.isEmpty())
        writer->writeEmptyElement(m_errorCondition);
    // Starting the head ends the empty condition element, so the two become siblings inside
    // `error`.
    writeHead(writer, kHead, NAMESPACE_VALUE, m_ts);
}

void LumiskIqError::writeXMLTail(QXmlStreamWriter *writer) const
{
    // Innermost first: this ends the head, the next call ends `error`.
    writer->writeEndElement();
    writer->writeEndElement();
}

void LumiskIqError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writeXMLTail(writer);
}

} // namespace xmpp::iq
