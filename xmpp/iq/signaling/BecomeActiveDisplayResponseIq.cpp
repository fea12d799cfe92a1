#include "xmpp/iq/signaling/BecomeActiveDisplayResponseIq.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *BecomeActiveDisplayResponseIq::ELEMENT_NAME = "become-active-display-response";
const char *BecomeActiveDisplayResponseIq::TARGET_ATTR_NAME = "target";
const char *BecomeActiveDisplayResponseIq::VALUE_ATTR_NAME = "value";

BecomeActiveDisplayResponseIq::BecomeActiveDisplayResponseIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool BecomeActiveDisplayResponseIq::isBecomeActiveDisplayResponseIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {VALUE_ATTR_NAME});
}

void BecomeActiveDisplayResponseIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_target = member.attribute(TARGET_ATTR_NAME);
    m_value = readBool(member.attribute(VALUE_ATTR_NAME));
}

void BecomeActiveDisplayResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, TARGET_ATTR_NAME, m_target);
    writeBoolAttribute(writer, VALUE_ATTR_NAME, m_value);
    closeMember(writer);
}

bool BecomeActiveDisplayResponseIq::operator==(const BecomeActiveDisplayResponseIq &other) const
{
    return headEquals(other) && m_target == other.m_target && m_value == other.m_value;
}

QDebug operator<<(QDebug debug, const BecomeActiveDisplayResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Become Active Display Response");
    debug << "target: " << iq.target() << "\n";
    debug << "success: " << (iq.value() ? "true" : "false") << "\n";
    return debug;
}

} // namespace xmpp::iq
