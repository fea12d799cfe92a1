#include "xmpp/iq/signaling/BroadcastIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

namespace {

// Unlike the rest of the family, these printers leave out the head's ts and uids.
void debugStanza(QDebug &debug, const VelmoraSignalingIq &iq, const char *title)
{
    debug.nospace();
    debug << title;
    debug << "type: " << iq.IQTypeString() << "\n";
    debug << "id: " << iq.id() << "\n";
    debug << "from: " << iq.from() << "\n";
    debug << "to: " << iq.to() << "\n";
}

} // namespace

const char *ConnectBcastToDisplayIq::ELEMENT_NAME = "connect-bcast-to-display";
const char *ConnectBcastToDisplayIq::DISPLAY_ROOT_ATTR_NAME = "display-root";
const char *ConnectBcastToDisplayIq::DISPLAY_SRC_ATTR_NAME = "display-src";
const char *ConnectBcastToDisplayIq::DISPLAY_NODE_ATTR_NAME = "display-node";
const char *ConnectBcastToDisplayIq::BRANDING_ATTR_NAME = "branding";
const char *ConnectBcastToDisplayIq::RELEASE_FLAVOUR_ATTR_NAME = "release-flavour";

ConnectBcastToDisplayIq::ConnectBcastToDisplayIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ConnectBcastToDisplayIq::isConnectBcastToDisplayIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME,
                      {DISPLAY_ROOT_ATTR_NAME, DISPLAY_SRC_ATTR_NAME, DISPLAY_NODE_ATTR_NAME, BRANDING_ATTR_NAME,
                       RELEASE_FLAVOUR_ATTR_NAME});
}

void ConnectBcastToDisplayIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_displayRoot = member.attribute(DISPLAY_ROOT_ATTR_NAME);
    m_displaySrc = member.attribute(DISPLAY_SRC_ATTR_NAME);
    m_displayNode = member.attribute(DISPLAY_NODE_ATTR_NAME);
    m_branding = member.attribute(BRANDING_ATTR_NAME);
    m_releaseFlavour = member.attribute(RELEASE_FLAVOUR_ATTR_NAME);
}

void ConnectBcastToDisplayIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, DISPLAY_ROOT_ATTR_NAME, m_displayRoot);
    writeTextAttribute(writer, DISPLAY_SRC_ATTR_NAME, m_displaySrc);
    writeTextAttribute(writer, DISPLAY_NODE_ATTR_NAME, m_displayNode);
    writeTextAttribute(writer, BRANDING_ATTR_NAME, m_branding);
    writeTextAttribute(writer, RELEASE_FLAVOUR_ATTR_NAME, m_releaseFlavour);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const ConnectBcastToDisplayIq &iq)
{
    QDebugStateSaver saver(debug);
    debugStanza(debug, iq, "Connect as display: \n");
    debug << "display-root: " << iq.displayRoot() << "\n";
    debug << "display-src: " << iq.displaySrc() << "\n";
    debug << "display-node: " << iq.displayNode() << "\n";
    debug << "branding: " << iq.branding() << "\n";
    debug << "release-flavour: " << iq.releaseFlavour() << "\n";
    return debug;
}

const char *ConnectBcastToDisplayResponseIq::ELEMENT_NAME = "connect-bcast-to-display-response";
const char *ConnectBcastToDisplayResponseIq::DISPLAY_NODE_ATTR_NAME = "display-node";
const char *ConnectBcastToDisplayResponseIq::ACK_ATTR_NAME = "ack";
const char *ConnectBcastToDisplayResponseIq::ERROR_CODE_ATTR_NAME = "error-code";

ConnectBcastToDisplayResponseIq::ConnectBcastToDisplayResponseIq()
    : VelmoraSignalingIq(QXmppIq::Result, QDateTime::currentDateTime())
{
}

bool ConnectBcastToDisplayResponseIq::isConnectBcastToDisplayResponseIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {DISPLAY_NODE_ATTR_NAME, ACK_ATTR_NAME, ERROR_CODE_ATTR_NAME});
}

void ConnectBcastToDisplayResponseIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_displayNode = member.attribute(DISPLAY_NODE_ATTR_NAME);
    m_ack = readBool(member.attribute(ACK_ATTR_NAME));
    m_errorCode = readInt32(member.attribute(ERROR_CODE_ATTR_NAME));
}

void ConnectBcastToDisplayResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, DISPLAY_NODE_ATTR_NAME, m_displayNode);
    writeBoolAttribute(writer, ACK_ATTR_NAME, m_ack);
    writeIntAttribute(writer, ERROR_CODE_ATTR_NAME, m_errorCode);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const ConnectBcastToDisplayResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debugStanza(debug, iq, "Connect as display response: \n");
    debug << "display-node: " << iq.displayNode() << "\n";
    debug << "ack: " << iq.ack() << "\n";
    debug << "error-code: " << iq.errorCode() << "\n";
    return debug;
}

const char *DisconnectBcastToDisplayIq::ELEMENT_NAME = "disconnect-bcast-to-display";
const char *DisconnectBcastToDisplayIq::DISPLAY_ROOT_ATTR_NAME = "display-root";
const char *DisconnectBcastToDisplayIq::DISPLAY_SRC_ATTR_NAME = "display-src";
const char *DisconnectBcastToDisplayIq::DISPLAY_NODE_ATTR_NAME = "display-node";

DisconnectBcastToDisplayIq::DisconnectBcastToDisplayIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool DisconnectBcastToDisplayIq::isDisconnectBcastToDisplayIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {DISPLAY_ROOT_ATTR_NAME, DISPLAY_SRC_ATTR_NAME, DISPLAY_NODE_ATTR_NAME});
}

void DisconnectBcastToDisplayIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_displayRoot = member.attribute(DISPLAY_ROOT_ATTR_NAME);
    m_displaySrc = member.attribute(DISPLAY_SRC_ATTR_NAME);
    m_displayNode = member.attribute(DISPLAY_NODE_ATTR_NAME);
}

void DisconnectBcastToDisplayIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, DISPLAY_ROOT_ATTR_NAME, m_displayRoot);
    writeTextAttribute(writer, DISPLAY_SRC_ATTR_NAME, m_displaySrc);
    writeTextAttribute(writer, DISPLAY_NODE_ATTR_NAME, m_displayNode);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayIq &iq)
{
    QDebugStateSaver saver(debug);
    debugStanza(debug, iq, "Disconnect as display: \n");
    debug << "display-root: " << iq.displayRoot() << "\n";
    debug << "display-src: " << iq.displaySrc() << "\n";
    debug << "display-node: " << iq.displayNode() << "\n";
    return debug;
}

const char *DisconnectBcastToDisplayResponseIq::ELEMENT_NAME = "disconnect-bcast-to-display-response";
const char *DisconnectBcastToDisplayResponseIq::DISPLAY_NODE_ATTR_NAME = "display-node";
const char *DisconnectBcastToDisplayResponseIq::ACK_ATTR_NAME = "ack";
const char *DisconnectBcastToDisplayResponseIq::ERROR_CODE_ATTR_NAME = "error-code";

DisconnectBcastToDisplayResponseIq::DisconnectBcastToDisplayResponseIq()
    : VelmoraSignalingIq(QXmppIq::Result, QDateTime::currentDateTime())
{
}

bool DisconnectBcastToDisplayResponseIq::isDisconnectBcastToDisplayResponseIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {DISPLAY_NODE_ATTR_NAME, ACK_ATTR_NAME, ERROR_CODE_ATTR_NAME});
}

void DisconnectBcastToDisplayResponseIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_displayNode = member.attribute(DISPLAY_NODE_ATTR_NAME);
    m_ack = readBool(member.attribute(ACK_ATTR_NAME));
    m_errorCode = readInt32(member.attribute(ERROR_CODE_ATTR_NAME));
}

void DisconnectBcastToDisplayResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, DISPLAY_NODE_ATTR_NAME, m_displayNode);
    writeBoolAttribute(writer, ACK_ATTR_NAME, m_ack);
    writeIntAttribute(writer, ERROR_CODE_ATTR_NAME, m_errorCode);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debugStanza(debug, iq, "Disconnect as display response: \n");
    debug << "display-node: " << iq.displayNode() << "\n";
    debug << "ack: " << iq.ack() << "\n";
    debug << "error-code: " << iq.errorCode() << "\n";
    return debug;
}

const char *DisconnectedBcastToDisplayIq::ELEMENT_NAME = "disconnected-bcast-to-display";
const char *DisconnectedBcastToDisplayIq::DISPLAY_NODE_ATTR_NAME = "display-node";
const char *DisconnectedBcastToDisplayIq::REASON_ATTR_NAME = "reason";

DisconnectedBcastToDisplayIq::DisconnectedBcastToDisplayIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool DisconnectedBcastToDisplayIq::isDisconnectedBcastToDisplayIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {DISPLAY_NODE_ATTR_NAME});
}

void DisconnectedBcastToDisplayIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_displayNode = member.attribute(DISPLAY_NODE_ATTR_NAME);
    m_reason = member.attribute(REASON_ATTR_NAME);
}

void DisconnectedBcastToDisplayIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, DISPLAY_NODE_ATTR_NAME, m_displayNode);
    writeTextAttribute(writer, REASON_ATTR_NAME, m_reason);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayIq &iq)
{
    QDebugStateSaver saver(debug);
    debugStanza(debug, iq, "Disconnected as display: \n");
    debug << "display-node: " << iq.displayNode() << "\n";
    debug << "reason: " << iq.reason() << "\n";
    return debug;
}

const char *DisconnectedBcastToDisplayResponseIq::ELEMENT_NAME = "disconnected-bcast-to-display-response";
const char *DisconnectedBcastToDisplayResponseIq::DISPLAY_NODE_ATTR_NAME = "display-node";
const char *DisconnectedBcastToDisplayResponseIq::ACK_ATTR_NAME = "ack";
const char *DisconnectedBcastToDisplayResponseIq::ERROR_CODE_ATTR_NAME = "error-code";

DisconnectedBcastToDisplayResponseIq::DisconnectedBcastToDisplayResponseIq()
    : VelmoraSignalingIq(QXmppIq::Result, QDateTime::currentDateTime())
{
}

bool DisconnectedBcastToDisplayResponseIq::isDisconnectedBcastToDisplayResponseIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {DISPLAY_NODE_ATTR_NAME, ACK_ATTR_NAME, ERROR_CODE_ATTR_NAME});
}

void DisconnectedBcastToDisplayResponseIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_displayNode = member.attribute(DISPLAY_NODE_ATTR_NAME);
    m_ack = readBool(member.attribute(ACK_ATTR_NAME));
    m_errorCode = readInt32(member.attribute(ERROR_CODE_ATTR_NAME));
}

void DisconnectedBcastToDisplayResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, DISPLAY_NODE_ATTR_NAME, m_displayNode);
    writeBoolAttribute(writer, ACK_ATTR_NAME, m_ack);
    writeIntAttribute(writer, ERROR_CODE_ATTR_NAME, m_errorCode);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debugStanza(debug, iq, "Disconnected as display response: \n");
    debug << "display-node: " << iq.displayNode() << "\n";
    debug << "ack: " << iq.ack() << "\n";
    debug << "error-code: " << iq.errorCode() << "\n";
    return debug;
}

} // namespace xmpp::iq
