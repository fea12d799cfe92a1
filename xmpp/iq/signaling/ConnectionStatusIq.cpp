#include "xmpp/iq/signaling/ConnectionStatusIq.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *SetConnectionStatusIq::ELEMENT_NAME = "set-connection-status";
const char *SetConnectionStatusIq::TARGET_ATTR_NAME = "target";
const char *SetConnectionStatusIq::CONNECTION_STATUS_ATTR_NAME = "connection-status";

SetConnectionStatusIq::SetConnectionStatusIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool SetConnectionStatusIq::isSetConnectionStatusIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {TARGET_ATTR_NAME, CONNECTION_STATUS_ATTR_NAME});
}

void SetConnectionStatusIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_target = member.attribute(TARGET_ATTR_NAME);
    m_connectionStatus = readInt32(member.attribute(CONNECTION_STATUS_ATTR_NAME));
}

void SetConnectionStatusIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, TARGET_ATTR_NAME, m_target);
    writeIntAttribute(writer, CONNECTION_STATUS_ATTR_NAME, m_connectionStatus);
    closeMember(writer);
}

bool SetConnectionStatusIq::operator==(const SetConnectionStatusIq &other) const
{
    return headEquals(other) && m_target == other.m_target && m_connectionStatus == other.m_connectionStatus;
}

QDebug operator<<(QDebug debug, const SetConnectionStatusIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Set Connection Status");
    debug << "target: " << iq.target() << "\n";
    debug << "connection-status: " << iq.connectionStatus() << "\n";
    return debug;
}

} // namespace xmpp::iq
