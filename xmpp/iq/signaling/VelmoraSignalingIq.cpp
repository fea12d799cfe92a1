/*
 * Implements what the session-signalling IQs share: recognizing a stanza, reading and writing the
 * head, and handling the member element inside it. A derived class supplies its element name
 * through the constructor and its attributes through the virtual fields(), and the code here
 * applies both. Reading goes from head to member to fields; writing opens the elements in that
 * order and closes them in reverse.
 */
#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include "xmpp/iq/common/Namespaces.h"
#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

const char *VelmoraSignalingIq::ELEMENT_NAME = "velmora-signaling";
const char *VelmoraSignalingIq::NAMESPACE_VALUE = Namespaces::SIGNALING_URI;
const char *VelmoraSignalingIq::TS_ATTR_NAME = "ts";
const char *VelmoraSignalingIq::FROM_ATTR_NAME = "from";
const char *VelmoraSignalingIq::TO_ATTR_NAME = "to";
const char *VelmoraSignalingIq::SOURCE_ATTR_NAME = "source";

namespace {

// Names built once: every received stanza goes through the family test, and every IQ
// read or written through the head.
const QStringList &headAttributes()
{
    // The order matters: fromName, toName and sourceName below pick entries 1, 2 and 3 by
    // position, so a reordering would silently swap the uids on reading and writing.
    static const QStringList attributes{
        QString::fromLatin1(VelmoraSignalingIq::TS_ATTR_NAME), QString::fromLatin1(VelmoraSignalingIq::FROM_ATTR_NAME),
        QString::fromLatin1(VelmoraSignalingIq::TO_ATTR_NAME), QString::fromLatin1(VelmoraSignalingIq::SOURCE_ATTR_NAME)};
    return attributes;
}

const QString &headName()
{
    static const QString name = QString::fromLatin1(VelmoraSignalingIq::ELEMENT_NAME);
    return name;
}

const QString &fromName()
{
    return headAttributes().at(1);
}

const QString &toName()
{
    return headAttributes().at(2);
}

const QString &sourceName()
{
    return headAttributes().at(3);
}

// The head of an "iq" element that passes the family test, else a null element.
QDomElement familyHead(const QDomElement &iq)
{
    // The qualified name is needed: inside this unnamed namespace, a plain call would find only
    // the one-argument function being defined, which hides the shared one.
    return xmpp::iq::familyHead(iq, headName(), Namespaces::SIGNALING, headAttributes());
}

} // namespace

// Only the pointer to the name is kept, so the text must outlive the object, as the static name
// constants do.
VelmoraSignalingIq::VelmoraSignalingIq(const char *memberName, QXmppIq::Type type)
    : QXmppIq(type)
    , m_memberName(memberName)
    , m_ts(QDateTime::currentDateTimeUtc())
{
}

bool VelmoraSignalingIq::isVelmoraSignalingIq(const QDomElement &iq)
{
    return !familyHead(iq).isNull();
}

bool VelmoraSignalingIq::parseHeadElement(const QDomElement &iq)
{
    // Looks for the head by name alone, without the namespace and attribute checks of
    // isVelmoraSignalingIq; run that test first where they matter.
    const QDomElement head = headElement(iq, headName());
    if (head.isNull())
        return false;
    readHead(head);
    return true;
}

void VelmoraSignalingIq::readHead(const QDomElement &head)
{
    xmpp::iq::readHead(head, &m_ts, {{fromName(), &m_fromUUID}, {toName(), &m_toUUID}, {sourceName(), &m_sourceUUID}});
}

void VelmoraSignalingIq::writeXMLHead(QXmlStreamWriter *writer) const
{
    // Leaves the head element open so that a member can be written inside it; each call needs a
    // matching writeXMLTail.
    writeHead(writer, headName(), Namespaces::SIGNALING, m_ts,
              {{fromName(), m_fromUUID}, {toName(), m_toUUID}, {sourceName(), m_sourceUUID}});
}

void VelmoraSignalingIq::writeXMLTail(QXmlStreamWriter *writer) const
{
    writer->writeEndElement();
}

QString VelmoraSignalingIq::IQTypeString() const
{
    return iqTypeString(type());
}

void VelmoraSignalingIq::parseElementFromChild(const QDomElement &element)
{
    parseMember(element);
}

void VelmoraSignalingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer);
    closeMember(writer);
}

const VelmoraSignalingIq::Fields &VelmoraSignalingIq::fields() const
{
    static const Fields none;
    return none;
}

bool VelmoraSignalingIq::isMemberIq(const QDomElement &iq, const char *element, const QStringList &required)
{
    // Only the first child with this name is examined: if it lacks a required attribute, a
    // complete second one does not help.
    const QDomElement member = firstChildNamed(familyHead(iq), QLatin1String(element));
    return !member.isNull() && hasAttributes(member, required);
}

QStringList VelmoraSignalingIq::attributeNames(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

QDomElement VelmoraSignalingIq::parseMember(const QDomElement &iq)
{
    const QDomElement head = headElement(iq, headName());
    if (head.isNull())
        return QDomElement();
    // The head is read before the member is looked for, so a stanza without the member still
    // replaces the timestamp and uids.
    readHead(head);
    const QDomElement member = firstChildNamed(head, QLatin1String(m_memberName));
    if (!member.isNull())
        Field::readAll(member, fields(), *this);
    return member;
}

void VelmoraSignalingIq::openMember(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(m_memberName));
    // fields() is virtual, so this writes the derived class's attributes. They must follow the
    // start tag directly, before any child the caller adds.
    Field::writeAll(writer, fields(), *this);
}

void VelmoraSignalingIq::closeMember(QXmlStreamWriter *writer) const
{
    writer->writeEndElement();
    writeXMLTail(writer);
}

bool VelmoraSignalingIq::headEquals(const VelmoraSignalingIq &other) const
{
    // Timestamps compare as instants: 12:00 UTC equals 13:00 at UTC+1. Two IQs with the same
    // content but created at different moments are unequal unless setTs aligns them.
    return id() == other.id() && type() == other.type() && to() == other.to() && from() == other.from()
        && m_ts == other.m_ts && m_fromUUID == other.m_fromUUID && m_toUUID == other.m_toUUID
        && m_sourceUUID == other.m_sourceUUID;
}

bool VelmoraSignalingIq::sameAs(const VelmoraSignalingIq &other) const
{
    // The table comes from this object but is applied to both, so an object of another member
    // class would be accessed through pointers to members it does not have.
    return headEquals(other) && Field::sameAll(fields(), *this, other);
}

void VelmoraSignalingIq::debugHead(QDebug &debug, const char *title) const
{
    debug.nospace();
    debug << title << " IQ: \n";
    signaling_detail::debugEnvelope(debug, *this);
    signaling_detail::debugUids(debug, *this);
}

} // namespace xmpp::iq
