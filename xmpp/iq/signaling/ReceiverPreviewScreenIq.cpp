#include "xmpp/iq/signaling/ReceiverPreviewScreenIq.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *ReceiverPreviewScreenIq::ELEMENT_NAME = "receiver-preview-screen";
const char *ReceiverPreviewScreenIq::ACTION_ATTR_NAME = "action";

ReceiverPreviewScreenIq::ReceiverPreviewScreenIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ReceiverPreviewScreenIq::isReceiverPreviewScreenIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {ACTION_ATTR_NAME});
}

void ReceiverPreviewScreenIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_action = member.attribute(ACTION_ATTR_NAME);
}

void ReceiverPreviewScreenIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, ACTION_ATTR_NAME, m_action);
    closeMember(writer);
}

bool ReceiverPreviewScreenIq::operator==(const ReceiverPreviewScreenIq &other) const
{
    return headEquals(other) && m_action == other.m_action;
}

QDebug operator<<(QDebug debug, const ReceiverPreviewScreenIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Receiver Preview Screen");
    debug << "action: " << iq.action() << "\n";
    return debug;
}

} // namespace xmpp::iq
