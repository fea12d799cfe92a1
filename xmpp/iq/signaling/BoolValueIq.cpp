#include "xmpp/iq/signaling/BoolValueIq.h"

namespace xmpp::iq {

const char *BoolValueIq::VALUE_ATTR_NAME = "value";

BoolValueIq::BoolValueIq(const char *memberName, QXmppIq::Type type)
    : VelmoraSignalingIq(memberName, type)
{
}

VelmoraSignalingIq::Fields BoolValueIq::fields()
{
    return {{VALUE_ATTR_NAME, &m_value}};
}

bool BoolValueIq::isBoolValueIq(const QDomElement &iq, const char *memberName)
{
    return isMemberIq(iq, memberName, {VALUE_ATTR_NAME});
}

} // namespace xmpp::iq
