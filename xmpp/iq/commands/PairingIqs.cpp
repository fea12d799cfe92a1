/*
 * Maps the four pairing messages to and from their member elements through the LumiskIq helpers,
 * which handle the head and the timestamp. Text attributes travel as lists of name and field; the
 * timeout is a number and is therefore read and written separately.
 */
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
    return isMember(iq, ELEMENT_NAME, {CODE_ATTR_NAME, TIMEOUT_ATTR_NAME});
}

void AddDeviceRequestIq::parseElementFromChild(const QDomElement &iq)
{
    // A missing `code` empties m_code; a missing member leaves both code and timeout as they were.
    const QDomElement member = parseMember(iq, ELEMENT_NAME, {{CODE_ATTR_NAME, &m_code}});
    // Read unsigned: values above INT_MAX keep their 32-bit pattern (4294967295 is -1).
    if (!member.isNull())
        m_timeout = int(readUInt32(member.attribute(word(TIMEOUT_ATTR_NAME))));
}

void AddDeviceRequestIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME, {{CODE_ATTR_NAME, m_code}});
    // Has to stand between openMember and closeMember, while the member's start tag is open. A
    // timeout of 0 is written too, but an empty code is not, and a request without `code` fails
    // isAddDeviceRequestIq.
    writeIntAttribute(writer, word(TIMEOUT_ATTR_NAME), m_timeout);
    closeMember(writer);
}

AddDeviceRequestIqResult::AddDeviceRequestIqResult()
    : LumiskIq(QXmppIq::Result, QDateTime::currentDateTime())
{
}

bool AddDeviceRequestIqResult::isAddDeviceRequestIqResult(const QDomElement &iq)
{
    // The request uses the same element name, so these attributes are what separates the two; the
    // IQ type is not compared here.
    return isMember(iq, ELEMENT_NAME, {NAME_ATTR_NAME, RECEIVER_PLATFORM_ATTR_NAME});
}

void AddDeviceRequestIqResult::parseElementFromChild(const QDomElement &iq)
{
    parseMember(iq, ELEMENT_NAME, {{NAME_ATTR_NAME, &m_name}, {RECEIVER_PLATFORM_ATTR_NAME, &m_receiverPlatform}});
}

void AddDeviceRequestIqResult::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMember(writer, ELEMENT_NAME, {{NAME_ATTR_NAME, m_name}, {RECEIVER_PLATFORM_ATTR_NAME, m_receiverPlatform}});
}

AddDeviceConfirmationIq::AddDeviceConfirmationIq()
    : LumiskIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool AddDeviceConfirmationIq::isAddDeviceConfirmationRequestIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {USER_NAME_ATTR_NAME, ACCOUNT_NAME_ATTR_NAME});
}

void AddDeviceConfirmationIq::parseElementFromChild(const QDomElement &iq)
{
    parseMember(iq, ELEMENT_NAME, {{USER_NAME_ATTR_NAME, &m_userName}, {ACCOUNT_NAME_ATTR_NAME, &m_accountName}});
}

void AddDeviceConfirmationIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMember(writer, ELEMENT_NAME, {{USER_NAME_ATTR_NAME, m_userName}, {ACCOUNT_NAME_ATTR_NAME, m_accountName}});
}

AddDeviceConfirmationIqResult::AddDeviceConfirmationIqResult()
    : EmptyMemberIq(ELEMENT_NAME, QXmppIq::Result)
{
}

bool AddDeviceConfirmationIqResult::isAddDeviceConfirmationIqResult(const QDomElement &iq)
{
    // With no required attributes, a confirmation command passes this test as well; the caller
    // must tell them apart by IQ type or by testing for the command first.
    return isMember(iq, ELEMENT_NAME);
}

} // namespace xmpp::iq
