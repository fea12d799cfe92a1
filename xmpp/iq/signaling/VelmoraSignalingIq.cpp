#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *VelmoraSignalingIq::ELEMENT_NAME = "velmora-signaling";
// Must equal Namespaces::SIGNALING, which is what the code writes and compares.
const char *VelmoraSignalingIq::NAMESPACE_VALUE = "https://velmora.example/ns/velmora-signaling";
const char *VelmoraSignalingIq::TS_ATTR_NAME = "ts";
const char *VelmoraSignalingIq::FROM_ATTR_NAME = "from";
const char *VelmoraSignalingIq::TO_ATTR_NAME = "to";
const char *VelmoraSignalingIq::SOURCE_ATTR_NAME = "source";

namespace {

QStringList headAttributes()
{
    return {QString::fromLatin1(VelmoraSignalingIq::TS_ATTR_NAME), QString::fromLatin1(VelmoraSignalingIq::FROM_ATTR_NAME),
            QString::fromLatin1(VelmoraSignalingIq::TO_ATTR_NAME), QString::fromLatin1(VelmoraSignalingIq::SOURCE_ATTR_NAME)};
}

QString headName()
{
    return QString::fromLatin1(VelmoraSignalingIq::ELEMENT_NAME);
}

} // namespace

VelmoraSignalingIq::VelmoraSignalingIq(QXmppIq::Type type, const QDateTime &ts)
    : QXmppIq(type)
    , m_ts(ts)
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

// Only members are ever written or parsed; the base alone is a bare head.
void VelmoraSignalingIq::parseElementFromChild(const QDomElement &element)
{
    m_ts = tsFromText(element.attribute(QString::fromLatin1(TS_ATTR_NAME)));
    m_fromUUID = element.attribute(QString::fromLatin1(FROM_ATTR_NAME));
    m_toUUID = element.attribute(QString::fromLatin1(TO_ATTR_NAME));
    m_sourceUUID = element.attribute(QString::fromLatin1(SOURCE_ATTR_NAME));
}

void VelmoraSignalingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writeXMLTail(writer);
}

bool VelmoraSignalingIq::isMemberIq(const QDomElement &iq, const char *element, const QStringList &required)
{
    return xmpp::iq::isMemberIq(iq, headName(), Namespaces::SIGNALING, headAttributes(), QString::fromLatin1(element),
                                required);
}

QDomElement VelmoraSignalingIq::parseMemberElement(const QDomElement &iq, const char *element)
{
    if (!parseHeadElement(iq))
        return QDomElement();
    return memberElement(iq, headName(), QString::fromLatin1(element));
}

void VelmoraSignalingIq::openMember(QXmlStreamWriter *writer, const char *element) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(element));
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

void VelmoraSignalingIq::debugHead(QDebug &debug, const char *title) const
{
    debug.nospace();
    debug << title << " IQ: \n";
    debug << "type: " << IQTypeString() << "\n";
    debug << "id: " << id() << "\n";
    debug << "from: " << from() << "\n";
    debug << "to: " << to() << "\n";
    debug << "ts: " << m_ts << "\n";
    debug << "fromUUID: " << m_fromUUID << "\n";
    debug << "toUUID: " << m_toUUID << "\n";
    debug << "sourceUUID: " << m_sourceUUID << "\n";
}

} // namespace xmpp::iq
