#include "xmpp/iq/signaling/ClientInfoIq.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *ClientInfoIq::ELEMENT_NAME = "client-info";

ClientInfoIq::ClientInfoIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ClientInfoIq::isClientInfoIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME,
                      {VelmoraClientElement::CLIENTJID_ATTR_NAME, VelmoraClientElement::UUID_ATTR_NAME,
                       VelmoraClientElement::NAME_ATTR_NAME, VelmoraClientElement::DEVICETYPE_ATTR_NAME,
                       VelmoraClientElement::DEVICEOS_ATTR_NAME});
}

void ClientInfoIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_client.parse(member);
}

void ClientInfoIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    m_client.toXml(writer, false);
    closeMember(writer);
}

bool ClientInfoIq::operator==(const ClientInfoIq &other) const
{
    return headEquals(other) && m_client == other.m_client;
}

QDebug operator<<(QDebug debug, const ClientInfoIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "Client Info IQ: \n";
    debug << iq.client();
    return debug;
}

} // namespace xmpp::iq
