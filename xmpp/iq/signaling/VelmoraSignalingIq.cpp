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

// Built once: the dispatcher runs up to 55 member tests on every stanza.
const QStringList &headAttributes()
{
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

template<typename Value>
const Value &valueOf(void *field)
{
    return *static_cast<const Value *>(field);
}

} // namespace

VelmoraSignalingIq::Field::Field(const char *name, Kind kind, void *field, Read read)
    : m_name(name)
    , m_kind(kind)
    , m_field(field)
    , m_read(read)
{
}

VelmoraSignalingIq::Field::Field(const char *name, QString *text, Read read)
    : Field(name, Text, text, read)
{
}

VelmoraSignalingIq::Field::Field(const char *name, bool *flag)
    : Field(name, Flag, flag, Always)
{
}

VelmoraSignalingIq::Field::Field(const char *name, int *number, Read read)
    : Field(name, Int, number, read)
{
}

VelmoraSignalingIq::Field::Field(const char *name, unsigned int *number)
    : Field(name, UInt, number, Always)
{
}

VelmoraSignalingIq::Field VelmoraSignalingIq::Field::fixed(const char *name, bool value)
{
    Field field(name, FixedFlag, nullptr, Always);
    field.m_fixedValue = value;
    return field;
}

void VelmoraSignalingIq::Field::read(const QDomElement &element) const
{
    const QString name = QString::fromLatin1(m_name);
    if (m_read == IfPresent && !element.hasAttribute(name))
        return;
    const QString text = element.attribute(name);
    switch (m_kind) {
    case Text:
        *static_cast<QString *>(m_field) = text;
        break;
    case Flag:
        *static_cast<bool *>(m_field) = readBool(text);
        break;
    case Int:
        *static_cast<int *>(m_field) = readInt32(text);
        break;
    case UInt:
        *static_cast<unsigned int *>(m_field) = readUInt32(text);
        break;
    case FixedFlag:
        break;
    }
}

void VelmoraSignalingIq::Field::write(QXmlStreamWriter *writer) const
{
    const QString name = QString::fromLatin1(m_name);
    switch (m_kind) {
    case Text:
        writeTextAttribute(writer, name, valueOf<QString>(m_field));
        break;
    case Flag:
        writeBoolAttribute(writer, name, valueOf<bool>(m_field));
        break;
    case Int:
        writeIntAttribute(writer, name, valueOf<int>(m_field));
        break;
    case UInt:
        writeUIntAttribute(writer, name, valueOf<unsigned int>(m_field));
        break;
    case FixedFlag:
        writeBoolAttribute(writer, name, m_fixedValue);
        break;
    }
}

bool VelmoraSignalingIq::Field::sameValue(const Field &other) const
{
    switch (m_kind) {
    case Text:
        return valueOf<QString>(m_field) == valueOf<QString>(other.m_field);
    case Flag:
        return valueOf<bool>(m_field) == valueOf<bool>(other.m_field);
    case Int:
        return valueOf<int>(m_field) == valueOf<int>(other.m_field);
    case UInt:
        return valueOf<unsigned int>(m_field) == valueOf<unsigned int>(other.m_field);
    case FixedFlag:
        return true;
    }
    return false;
}

void VelmoraSignalingIq::readFields(const QDomElement &element, const Fields &fields)
{
    for (const Field &field : fields)
        field.read(element);
}

void VelmoraSignalingIq::writeFields(QXmlStreamWriter *writer, const Fields &fields)
{
    for (const Field &field : fields)
        field.write(writer);
}

bool VelmoraSignalingIq::sameFields(const Fields &fields, const Fields &others)
{
    if (fields.size() != others.size())
        return false;
    for (int i = 0; i < fields.size(); ++i) {
        if (!fields.at(i).sameValue(others.at(i)))
            return false;
    }
    return true;
}

VelmoraSignalingIq::VelmoraSignalingIq(const char *memberName, QXmppIq::Type type)
    : QXmppIq(type)
    , m_memberName(memberName)
    , m_ts(QDateTime::currentDateTime())
{
}

bool VelmoraSignalingIq::isVelmoraSignalingIq(const QDomElement &iq)
{
    return isFamilyIq(iq, headName(), Namespaces::SIGNALING, headAttributes());
}

bool VelmoraSignalingIq::parseHeadElement(const QDomElement &iq)
{
    return parseHead(iq, headName(), &m_ts,
                     {{QString::fromLatin1(FROM_ATTR_NAME), &m_fromUUID},
                      {QString::fromLatin1(TO_ATTR_NAME), &m_toUUID},
                      {QString::fromLatin1(SOURCE_ATTR_NAME), &m_sourceUUID}});
}

void VelmoraSignalingIq::writeXMLHead(QXmlStreamWriter *writer) const
{
    writeHead(writer, headName(), Namespaces::SIGNALING, m_ts,
              {{QString::fromLatin1(FROM_ATTR_NAME), m_fromUUID},
               {QString::fromLatin1(TO_ATTR_NAME), m_toUUID},
               {QString::fromLatin1(SOURCE_ATTR_NAME), m_sourceUUID}});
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

bool VelmoraSignalingIq::isMemberIq(const QDomElement &iq, const char *element, const QStringList &required)
{
    return xmpp::iq::isMemberIq(iq, headName(), Namespaces::SIGNALING, headAttributes(), QString::fromLatin1(element),
                                required);
}

QDomElement VelmoraSignalingIq::parseMember(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return QDomElement();
    const QDomElement member = memberElement(iq, headName(), QString::fromLatin1(m_memberName));
    if (!member.isNull())
        readFields(member, fields());
    return member;
}

void VelmoraSignalingIq::openMember(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(m_memberName));
    writeFields(writer, boundFields());
}

void VelmoraSignalingIq::closeMember(QXmlStreamWriter *writer) const
{
    writer->writeEndElement();
    writeXMLTail(writer);
}

bool VelmoraSignalingIq::headEquals(const VelmoraSignalingIq &other) const
{
    return id() == other.id() && type() == other.type() && to() == other.to() && from() == other.from()
        && m_ts == other.m_ts && m_fromUUID == other.m_fromUUID && m_toUUID == other.m_toUUID
        && m_sourceUUID == other.m_sourceUUID;
}

bool VelmoraSignalingIq::sameAs(const VelmoraSignalingIq &other) const
{
    return headEquals(other) && sameFields(boundFields(), other.boundFields());
}

void VelmoraSignalingIq::debugHead(QDebug &debug, const char *title) const
{
    debug.nospace();
    debug << title << " IQ: \n";
    signaling_detail::debugEnvelope(debug, *this);
    signaling_detail::debugUids(debug, *this);
}

} // namespace xmpp::iq
