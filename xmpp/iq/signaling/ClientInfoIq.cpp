/*
 * Reads, writes and recognises an IQ whose whole payload is one participant record held in
 * m_client. The base class finds or opens the member element, and the record then reads or writes
 * its own attributes on it.
 */
#include "xmpp/iq/signaling/ClientInfoIq.h"

namespace xmpp::iq {

const char *ClientInfoIq::ELEMENT_NAME = "client-info";

ClientInfoIq::ClientInfoIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool ClientInfoIq::isClientInfoIq(const QDomElement &iq)
{
    // Built on the first call and reused. The names come from VelmoraClientElement because the
    // record owns these attributes.
    static const QStringList required = attributeNames({VelmoraClientElement::CLIENTJID_ATTR_NAME,
                                                        VelmoraClientElement::UUID_ATTR_NAME,
                                                        VelmoraClientElement::NAME_ATTR_NAME,
                                                        VelmoraClientElement::DEVICETYPE_ATTR_NAME,
                                                        VelmoraClientElement::DEVICEOS_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

// The record's attributes are those of the member element itself.
void ClientInfoIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMember(element);
    // Without a member element the record keeps its earlier content.
    if (!member.isNull())
        m_client.parse(member);
}

void ClientInfoIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer);
    // Must run between open and close, since QXmlStreamWriter accepts attributes only directly
    // after a start tag; false keeps the record from opening an element of its own.
    m_client.toXml(writer, false);
    closeMember(writer);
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
