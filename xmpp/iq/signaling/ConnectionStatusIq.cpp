/*
 * Supplies the wire names, member test, attribute table and debug output of the connection status
 * message. The constructor gives the base class the element name and the Set type, and fields()
 * tells it which attribute belongs to which member.
 */
#include "xmpp/iq/signaling/ConnectionStatusIq.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

const char *SetConnectionStatusIq::ELEMENT_NAME = "set-connection-status";
const char *SetConnectionStatusIq::TARGET_ATTR_NAME = "target";
const char *SetConnectionStatusIq::CONNECTION_STATUS_ATTR_NAME = "connection-status";

SetConnectionStatusIq::SetConnectionStatusIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool SetConnectionStatusIq::isSetConnectionStatusIq(const QDomElement &iq)
{
    static const QStringList required = attributeNames({TARGET_ATTR_NAME, CONNECTION_STATUS_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &SetConnectionStatusIq::fields() const
{
    // Holds pointers to members, not values, so one table built on the first call serves every
    // instance.
    static const Fields table{{TARGET_ATTR_NAME, &SetConnectionStatusIq::m_target},
                              {CONNECTION_STATUS_ATTR_NAME, &SetConnectionStatusIq::m_connectionStatus}};
    return table;
}

QDebug operator<<(QDebug debug, const SetConnectionStatusIq &iq)
{
    return signaling_detail::printMember(debug, iq, "Set Connection Status",
                                         {{"target: ", iq.target()}, {"connection-status: ", iq.connectionStatus()}});
}

} // namespace xmpp::iq
