/*
 * Binds the single flag to the attribute value and gives derived members a shared test for it.
 */
#include "xmpp/iq/signaling/BoolValueIq.h"

namespace xmpp::iq {

const char *BoolValueIq::VALUE_ATTR_NAME = "value";

BoolValueIq::BoolValueIq(const char *memberName, QXmppIq::Type type)
    : VelmoraSignalingIq(memberName, type)
{
}

const VelmoraSignalingIq::Fields &BoolValueIq::fields() const
{
    static const Fields table{{VALUE_ATTR_NAME, &BoolValueIq::m_value}};
    return table;
}

bool BoolValueIq::isBoolValueIq(const QDomElement &iq, const char *memberName)
{
    // One list serves every memberName, as it does not depend on it.
    static const QStringList required = attributeNames({VALUE_ATTR_NAME});
    return isMemberIq(iq, memberName, required);
}

} // namespace xmpp::iq
