/*
 * Binds the receiver-preview-screen element and its action attribute to the class: the field table
 * maps the attribute to its member, and the member test requires that same attribute.
 */
#include "xmpp/iq/signaling/ReceiverPreviewScreenIq.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

const char *ReceiverPreviewScreenIq::ELEMENT_NAME = "receiver-preview-screen";
const char *ReceiverPreviewScreenIq::ACTION_ATTR_NAME = "action";

ReceiverPreviewScreenIq::ReceiverPreviewScreenIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool ReceiverPreviewScreenIq::isReceiverPreviewScreenIq(const QDomElement &iq)
{
    static const QStringList required = attributeNames({ACTION_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &ReceiverPreviewScreenIq::fields() const
{
    // Holds a pointer to member, not a value, so the one table built on the first call serves
    // every instance.
    static const Fields table{{ACTION_ATTR_NAME, &ReceiverPreviewScreenIq::m_action}};
    return table;
}

QDebug operator<<(QDebug debug, const ReceiverPreviewScreenIq &iq)
{
    return signaling_detail::printMember(debug, iq, "Receiver Preview Screen", {{"action: ", iq.action()}});
}

} // namespace xmpp::iq
