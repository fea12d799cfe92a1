#include "xmpp/iq/commands/ReceiverStatusPresence.h"

#include "xmpp/iq/commands/Words_p.h"
#include "xmpp/iq/common/IqXml.h"

namespace xmpp::presence {

using xmpp::iq::commands_detail::word;

void ReceiverStatusPresence::fillElement()
{
    setTagName(word(ELEMENT_NAME));
    setAttribute(QStringLiteral("xmlns"), NAMESPACE_VALUE);
    setAttribute(word(VERSION_TAG_ATTR_NAME), xmpp::iq::xmlSafe(m_versionTag));
    setAttribute(word(STATUS_ATTR_NAME), xmpp::iq::xmlSafe(m_status));
    setAttribute(word(RECEIVER_PLATFORM_ATTR_NAME), xmpp::iq::xmlSafe(m_receiverPlatform));
    // An empty value is not written, so a refill for another status also takes back the
    // count of an earlier "in-use" fill instead of announcing it stale.
    const bool inUse = m_status == QLatin1String("in-use");
    setAttribute(word(ATTENDANTS_CONNECTED_ATTR_NAME), inUse ? QString::number(m_attendantsConnected) : QString());
}

} // namespace xmpp::presence
