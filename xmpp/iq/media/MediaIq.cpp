/*
 * Reads and writes the frame shared by the media IQs: a head with timestamp and uids, and one
 * member element inside it. MediaIdIq builds on this with a fixed sequence for members that name
 * an item by id, leaving the element name and further attributes to virtual methods. Each start
 * helper needs its matching end helper, or the elements in the stream no longer balance.
 */
#include "xmpp/iq/media/MediaIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const QString MediaIq::ELEMENT_NAME = QStringLiteral("media");
const QString &MediaIq::NAMESPACE_VALUE = Namespaces::MEDIA;
const QString MediaIq::TS_ATTR_NAME = QStringLiteral("ts");
const QString MediaIq::FROM_ATTR_NAME = QStringLiteral("from");
const QString MediaIq::TO_ATTR_NAME = QStringLiteral("to");

const QString MediaIdIq::MEDIAID_ATTR_NAME = QStringLiteral("mediaId");

namespace {

// Built once: the manager runs up to 14 member tests on every stanza.
const QStringList &headAttributes()
{
    // Filled at the first call, so the tests must not run before the attribute names above have
    // been initialised.
    static const QStringList attributes{MediaIq::TS_ATTR_NAME, MediaIq::FROM_ATTR_NAME, MediaIq::TO_ATTR_NAME};
    return attributes;
}

} // namespace

MediaIq::MediaIq(QXmppIq::Type type, const QDateTime &ts)
    : QXmppIq(type)
    , m_ts(ts)
{
}

bool MediaIq::isMediaIq(const QDomElement &iq)
{
    return isFamilyIq(iq, ELEMENT_NAME, NAMESPACE_VALUE, headAttributes());
}

bool MediaIq::isMember(const QDomElement &iq, const QString &memberName, const QStringList &required)
{
    return isMemberIq(iq, ELEMENT_NAME, NAMESPACE_VALUE, headAttributes(), memberName, required);
}

bool MediaIq::parseHeadElement(const QDomElement &iq)
{
    return parseHead(iq, ELEMENT_NAME, &m_ts, {{FROM_ATTR_NAME, &m_fromUUID}, {TO_ATTR_NAME, &m_toUUID}});
}

QDomElement MediaIq::parseMember(const QDomElement &iq, const QString &memberName)
{
    // The head's fields are stored before the member is looked up, so they have changed even when
    // a null element is returned for a missing member.
    if (!parseHeadElement(iq))
        return QDomElement();
    return memberElement(iq, ELEMENT_NAME, memberName);
}

void MediaIq::writeXMLHead(QXmlStreamWriter *writer) const
{
    // Empty uids are left out, yet isMediaIq requires both attributes. Set both before sending, or
    // the receiver's test fails.
    writeHead(writer, ELEMENT_NAME, NAMESPACE_VALUE, m_ts, {{FROM_ATTR_NAME, m_fromUUID}, {TO_ATTR_NAME, m_toUUID}});
}

void MediaIq::writeXMLTail(QXmlStreamWriter *writer) const
{
    writer->writeEndElement();
}

void MediaIq::writeMemberStart(QXmlStreamWriter *writer, const QString &memberName) const
{
    writeXMLHead(writer);
    writer->writeStartElement(memberName);
}

void MediaIq::writeMemberEnd(QXmlStreamWriter *writer) const
{
    // The member is closed first, then the head, in reverse order of opening.
    writer->writeEndElement();
    writeXMLTail(writer);
}

MediaIdIq::MediaIdIq()
    : MediaIq(QXmppIq::Set, QDateTime::currentDateTimeUtc())
{
}

// Empty by default, so members with only a mediaId need not override either hook.
void MediaIdIq::parseMoreAttributes(const QDomElement &)
{
}

void MediaIdIq::writeMoreAttributes(QXmlStreamWriter *) const
{
}

void MediaIdIq::parseElementFromChild(const QDomElement &iq)
{
    const QDomElement member = parseMember(iq, elementName());
    // Without a head or member, mediaId keeps its value and the hook is not called.
    if (member.isNull())
        return;
    m_mediaId = member.attribute(MEDIAID_ATTR_NAME);
    parseMoreAttributes(member);
}

void MediaIdIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMemberStart(writer, elementName());
    // Attributes can only be added while the start tag is open, so this and the hook must follow
    // writeMemberStart directly.
    writeTextAttribute(writer, MEDIAID_ATTR_NAME, m_mediaId);
    writeMoreAttributes(writer);
    writeMemberEnd(writer);
}

} // namespace xmpp::iq
