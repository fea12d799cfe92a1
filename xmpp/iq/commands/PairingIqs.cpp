#include "xmpp/iq/commands/PairingIqs.h"

#include "xmpp/iq/commands/Words_p.h"
#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

using commands_detail::word;

AddDeviceRequestIq::AddDeviceRequestIq()
    : LumiskIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool AddDeviceRequestIq::isAddDeviceRequestIq(const QDomElement &iq)
{
    return isMember(iq, word(ELEMENT_NAME), {word(CODE_ATTR_NAME), word(TIMEOUT_ATTR_NAME)});
}

void AddDeviceRequestIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement element = memberElement(iq, word(ELEMENT_NAME));
    if (element.isNull())
        return;
    m_code = element.attribute(word(CODE_ATTR_NAME));
    // Read unsigned: values above INT_MAX keep their 32-bit pattern (4294967295 is -1).
    m_timeout = int(readUInt32(element.attribute(word(TIMEOUT_ATTR_NAME))));
}

void AddDeviceRequestIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(word(ELEMENT_NAME));
    writeTextAttribute(writer, word(CODE_ATTR_NAME), m_code);
    writeIntAttribute(writer, word(TIMEOUT_ATTR_NAME), m_timeout);
    writer->writeEndElement();
    writeXMLTail(writer);
}

AddDeviceRequestIqResult::AddDeviceRequestIqResult()
    : LumiskIq(QXmppIq::Result, QDateTime::currentDateTime())
{
}

bool AddDeviceRequestIqResult::isAddDeviceRequestIqResult(const QDomElement &iq)
{
    return isMember(iq, word(ELEMENT_NAME), {word(NAME_ATTR_NAME), word(RECEIVER_PLATFORM_ATTR_NAME)});
}

void AddDeviceRequestIqResult::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement element = memberElement(iq, word(ELEMENT_NAME));
    if (element.isNull())
        return;
    m_name = element.attribute(word(NAME_ATTR_NAME));
    m_receiverPlatform = element.attribute(word(RECEIVER_PLATFORM_ATTR_NAME));
}

void AddDeviceRequestIqResult::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(word(ELEMENT_NAME));
    writeTextAttribute(writer, word(NAME_ATTR_NAME), m_name);
    writeTextAttribute(writer, word(RECEIVER_PLATFORM_ATTR_NAME), m_receiverPlatform);
    writer->writeEndElement();
    writeXMLTail(writer);
}

AddDeviceConfirmationIq::AddDeviceConfirmationIq()
    : LumiskIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool AddDeviceConfirmationIq::isAddDeviceConfirmationRequestIq(const QDomElement &iq)
{
    return isMember(iq, word(ELEMENT_NAME), {word(USER_NAME_ATTR_NAME), word(ACCOUNT_NAME_ATTR_NAME)});
}

void AddDeviceConfirmationIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement element = memberElement(iq, word(ELEMENT_NAME));
    if (element.isNull())
        return;
    m_userName = element.attribute(word(USER_NAME_ATTR_NAME));
    m_accountName = element.attribute(word(ACCOUNT_NAME_ATTR_NAME));
}

void AddDeviceConfirmationIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(word(ELEMENT_NAME));
    writeTextAttribute(writer, word(USER_NAME_ATTR_NAME), m_userName);
    writeTextAttribute(writer, word(ACCOUNT_NAME_ATTR_NAME), m_accountName);
    writer->writeEndElement();
    writeXMLTail(writer);
}

AddDeviceConfirmationIqResult::AddDeviceConfirmationIqResult()
    : LumiskIq(QXmppIq::Result, QDateTime::currentDateTime())
{
}

bool AddDeviceConfirmationIqResult::isAddDeviceConfirmationIqResult(const QDomElement &iq)
{
    return isMember(iq, word(ELEMENT_NAME));
}

void AddDeviceConfirmationIqResult::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeEmptyElement(word(ELEMENT_NAME));
    writeXMLTail(writer);
}

} // namespace xmpp::iq
