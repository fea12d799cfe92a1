/*
 * Supplies what the family's stanzas share: the meetings head with its namespace and timestamp,
 * the stanza tests, and helpers that move text attributes between a member element and fields. It
 * binds the general functions of IqXml to this family's head name, namespace and required
 * attribute. Derived classes read through parseMember, or parseHeadElement with meetingsElement,
 * and write between a matching opening and closing call.
 */
#include "xmpp/iq/meetings/MeetingsIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const MeetingsIq::ELEMENT_NAME = "meetings";
const char *const MeetingsIq::NAMESPACE_VALUE = Namespaces::MEETINGS_URI;
const char *const MeetingsIq::TS_ATTR_NAME = "ts";

namespace {

// Converted from Latin-1 on first use and then shared by the tests, the reader and the writer.
const QString &head()
{
    static const QString name = QString::fromLatin1(MeetingsIq::ELEMENT_NAME);
    return name;
}

// Built once: the manager runs up to 16 tests on every stanza.
const QStringList &headAttributes()
{
    static const QStringList attributes{QString::fromLatin1(MeetingsIq::TS_ATTR_NAME)};
    return attributes;
}

} // namespace

MeetingsIq::MeetingsIq(QXmppIq::Type type, const QDateTime &ts)
    : QXmppIq(type)
    , m_ts(ts)
{
}

MeetingsIq::~MeetingsIq() = default;

bool MeetingsIq::isMeetingsIq(const QDomElement &iq)
{
    return isFamilyIq(iq, head(), Namespaces::MEETINGS, headAttributes());
}

bool MeetingsIq::isMember(const QDomElement &iq, const char *memberName, const QStringList &required)
{
    return isMemberIq(iq, head(), Namespaces::MEETINGS, headAttributes(), QString::fromLatin1(memberName), required);
}

QDomElement MeetingsIq::meetingsElement(const QDomElement &iq)
{
    return headElement(iq, head());
}

QDomElement MeetingsIq::memberElement(const QDomElement &iq, const char *memberName)
{
    // The full qualification is needed: inside the class the plain name finds this static method,
    // which hides the namespace function.
    return xmpp::iq::memberElement(iq, head(), QString::fromLatin1(memberName));
}

QDomElement MeetingsIq::parseMember(const QDomElement &iq, const char *memberName, TextFields fields)
{
    if (!parseHeadElement(iq))
        return QDomElement();
    const QDomElement member = memberElement(iq, memberName);
    // With no member element the fields are left alone. Reading from a null element would give
    // empty text for each of them.
    if (!member.isNull())
        readTextAttributes(member, fields);
    return member;
}

void MeetingsIq::openMember(QXmlStreamWriter *writer, const char *memberName, TextValues attributes) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(memberName));
    // Has to follow writeStartElement directly, because QXmlStreamWriter takes attributes only
    // before any content of the element.
    writeTextAttributes(writer, attributes);
}

void MeetingsIq::closeMember(QXmlStreamWriter *writer) const
{
    // Ends the innermost open element, so the caller must already have closed any child it opened
    // after openMember.
    writer->writeEndElement();
    writeXMLTail(writer);
}

void MeetingsIq::writeMember(QXmlStreamWriter *writer, const char *memberName, TextValues attributes) const
{
    openMember(writer, memberName, attributes);
    closeMember(writer);
}

bool MeetingsIq::parseHeadElement(const QDomElement &iq)
{
    return parseHead(iq, head(), &m_ts);
}

void MeetingsIq::writeXMLHead(QXmlStreamWriter *writer) const
{
    writeHead(writer, head(), Namespaces::MEETINGS, m_ts);
}

void MeetingsIq::writeXMLTail(QXmlStreamWriter *writer) const
{
    // Relies on the head being the innermost open element; an unclosed child would be ended in its
    // place.
    writer->writeEndElement();
}

QString MeetingsIq::IQTypeString() const
{
    return iqTypeString(type());
}

void MeetingsIq::parseElementFromChild(const QDomElement &iq)
{
    // The result can be ignored, as a missing head simply leaves ts unchanged.
    parseHeadElement(iq);
}

void MeetingsIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    // Gives a head with no member; derived classes override this to put theirs inside.
    writeXMLHead(writer);
    writeXMLTail(writer);
}

} // namespace xmpp::iq
