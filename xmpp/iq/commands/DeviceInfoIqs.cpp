#include "xmpp/iq/commands/DeviceInfoIqs.h"

#include "xmpp/iq/commands/Words_p.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

using commands_detail::word;

GetDeviceInfoRequestIq::GetDeviceInfoRequestIq()
    : LumiskIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool GetDeviceInfoRequestIq::isGetDeviceInfoRequestIq(const QDomElement &iq)
{
    return isMember(iq, word(ELEMENT_NAME));
}

void GetDeviceInfoRequestIq::setDeviceName(const QString &name)
{
    if (!name.isEmpty())
        m_info.setDeviceName(name);
}

void GetDeviceInfoRequestIq::setLockSettingsCode(const QString &code)
{
    if (!code.isEmpty())
        m_info.setLockSettingsCode(code);
}

void GetDeviceInfoRequestIq::setBackgroundImageUrl(const QString &url)
{
    if (!url.isEmpty())
        m_info.setBackgroundImageUrl(url);
}

void GetDeviceInfoRequestIq::setProxyType(const QString &type)
{
    if (!type.isEmpty())
        m_info.setProxyType(type);
}

void GetDeviceInfoRequestIq::setProxyHost(const QString &host)
{
    if (!host.isEmpty())
        m_info.setProxyHost(host);
}

void GetDeviceInfoRequestIq::setProxyUser(const QString &user)
{
    if (!user.isEmpty())
        m_info.setProxyUser(user);
}

void GetDeviceInfoRequestIq::setProxyPassword(const QString &password)
{
    if (!password.isEmpty())
        m_info.setProxyPassword(password);
}

void GetDeviceInfoRequestIq::setProxyPacUrl(const QString &url)
{
    if (!url.isEmpty())
        m_info.setProxyPacUrl(url);
}

void GetDeviceInfoRequestIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, word(ELEMENT_NAME));
    if (!member.isNull())
        m_info.parseElementFromChild(member);
}

void GetDeviceInfoRequestIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(word(ELEMENT_NAME));
    m_info.toXmlElementFromChild(writer);
    writer->writeEndElement();
    writeXMLTail(writer);
}

SetDeviceInfoRequestIq::SetDeviceInfoRequestIq()
    : LumiskIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool SetDeviceInfoRequestIq::isSetDeviceInfoRequestIq(const QDomElement &iq)
{
    return isMember(iq, word(ELEMENT_NAME));
}

void SetDeviceInfoRequestIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, word(ELEMENT_NAME));
    if (!member.isNull())
        m_info.parseElementFromChild(member);
}

void SetDeviceInfoRequestIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(word(ELEMENT_NAME));
    if (!m_info.deviceName().isEmpty())
        m_info.toXmlElementFromChild(writer);
    writer->writeEndElement();
    writeXMLTail(writer);
}

} // namespace xmpp::iq
