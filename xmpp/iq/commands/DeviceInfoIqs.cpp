/*
 * Ties the two device-info commands to one shared configuration record. The base class finds the
 * member element by the name its subclass passed in, and reads or writes the configuration inside
 * it. The subclasses differ in when they write that configuration and in how they treat empty
 * texts.
 */
#include "xmpp/iq/commands/DeviceInfoIqs.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

DeviceInfoIq::DeviceInfoIq(const char *memberName)
    : LumiskIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_memberName(memberName)
{
}

void DeviceInfoIq::parseElementFromChild(const QDomElement &iq)
{
    const QDomElement member = parseMember(iq, m_memberName);
    if (!member.isNull())
        m_info.parseElementFromChild(member);
}

void DeviceInfoIq::writeDeviceInfoMember(QXmlStreamWriter *writer, bool withInfo) const
{
    openMember(writer, m_memberName);
    if (withInfo)
        m_info.toXmlElementFromChild(writer);
    closeMember(writer);
}

GetDeviceInfoRequestIq::GetDeviceInfoRequestIq()
    : DeviceInfoIq(ELEMENT_NAME)
{
}

bool GetDeviceInfoRequestIq::isGetDeviceInfoRequestIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME);
}

// The setter itself flags its section, so an empty text must skip the call altogether. An empty
// proxy host, for example, leaves an unflagged proxy section unflagged, and an earlier host stays
// in place.
void GetDeviceInfoRequestIq::setKnown(void (DeviceInfoElement::*set)(const QString &), const QString &text)
{
    if (!text.isEmpty())
        (m_info.*set)(text);
}

void GetDeviceInfoRequestIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeDeviceInfoMember(writer, true);
}

SetDeviceInfoRequestIq::SetDeviceInfoRequestIq()
    : DeviceInfoIq(ELEMENT_NAME)
{
}

bool SetDeviceInfoRequestIq::isSetDeviceInfoRequestIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME);
}

void SetDeviceInfoRequestIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeDeviceInfoMember(writer, !m_info.deviceName().isEmpty());
}

} // namespace xmpp::iq
