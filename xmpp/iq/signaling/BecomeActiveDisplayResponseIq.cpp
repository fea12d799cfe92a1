/*
 * Ties the answer's two members to the attributes target and value, so that reading, writing and
 * comparing run off one table, and supplies its member test and debug printout.
 */
#include "xmpp/iq/signaling/BecomeActiveDisplayResponseIq.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

const char *BecomeActiveDisplayResponseIq::ELEMENT_NAME = "become-active-display-response";
const char *BecomeActiveDisplayResponseIq::TARGET_ATTR_NAME = "target";
const char *BecomeActiveDisplayResponseIq::VALUE_ATTR_NAME = "value";

BecomeActiveDisplayResponseIq::BecomeActiveDisplayResponseIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool BecomeActiveDisplayResponseIq::isBecomeActiveDisplayResponseIq(const QDomElement &iq)
{
    // Only value is required; an answer without target still reads, leaving the target empty.
    static const QStringList required = attributeNames({VALUE_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &BecomeActiveDisplayResponseIq::fields() const
{
    static const Fields table{{TARGET_ATTR_NAME, &BecomeActiveDisplayResponseIq::m_target},
                              {VALUE_ATTR_NAME, &BecomeActiveDisplayResponseIq::m_value}};
    return table;
}

QDebug operator<<(QDebug debug, const BecomeActiveDisplayResponseIq &iq)
{
    // The value attribute is printed under the label success, since it tells how the request
    // ended.
    return signaling_detail::printMember(debug, iq, "Become Active Display Response",
                                         {{"target: ", iq.target()}, {"success: ", iq.value()}});
}

} // namespace xmpp::iq
