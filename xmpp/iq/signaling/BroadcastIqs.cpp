/*
 * Gives the broadcast requests, the disconnected notice and their answers their attribute names,
 * member tests, field tables and debug printouts. Each member test hands an element name and the
 * required attributes to isMemberIq, while fields() returns the table that binds attributes to
 * data members. The connect request extends the table of its base, the disconnect request uses
 * that table as it is, and the three answers share one table and one test. Printing goes through
 * printBroadcast, with printResponse in front of it for the answers.
 */
#include "xmpp/iq/signaling/BroadcastIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

using signaling_detail::DebugLines;

namespace {

// Unlike the rest of the family, these printers leave out the head's ts and uids.
QDebug printBroadcast(QDebug debug, const VelmoraSignalingIq &iq, const char *title, DebugLines lines)
{
    // The saver puts the stream's settings back on return, so nospace() does not leak into what
    // the caller prints next.
    QDebugStateSaver saver(debug);
    debug.nospace();
    debug << title;
    signaling_detail::debugEnvelope(debug, iq);
    signaling_detail::debugLines(debug, lines);
    return debug;
}

// Takes the base class, so one list of lines serves all three answers; only the title differs.
QDebug printResponse(QDebug debug, const BcastToDisplayResponseIq &iq, const char *title)
{
    return printBroadcast(debug, iq, title,
                          {{"display-node: ", iq.displayNode()},
                           {"ack: ", iq.ack()},
                           {"error-code: ", iq.errorCode()}});
}

} // namespace

// These pointers are set from literals before any dynamic initialisation runs, so a message
// constructed as a global elsewhere finds its element name ready.
const char *BcastToDisplayRequestIq::DISPLAY_ROOT_ATTR_NAME = "display-root";
const char *BcastToDisplayRequestIq::DISPLAY_SRC_ATTR_NAME = "display-src";
const char *BcastToDisplayRequestIq::DISPLAY_NODE_ATTR_NAME = "display-node";
const char *ConnectBcastToDisplayIq::ELEMENT_NAME = "connect-bcast-to-display";
const char *ConnectBcastToDisplayIq::BRANDING_ATTR_NAME = "branding";
const char *ConnectBcastToDisplayIq::RELEASE_FLAVOUR_ATTR_NAME = "release-flavour";
const char *DisconnectBcastToDisplayIq::ELEMENT_NAME = "disconnect-bcast-to-display";
const char *DisconnectedBcastToDisplayIq::ELEMENT_NAME = "disconnected-bcast-to-display";
const char *DisconnectedBcastToDisplayIq::DISPLAY_NODE_ATTR_NAME = "display-node";
const char *DisconnectedBcastToDisplayIq::REASON_ATTR_NAME = "reason";
const char *BcastToDisplayResponseIq::DISPLAY_NODE_ATTR_NAME = "display-node";
const char *BcastToDisplayResponseIq::ACK_ATTR_NAME = "ack";
const char *BcastToDisplayResponseIq::ERROR_CODE_ATTR_NAME = "error-code";
const char *ConnectBcastToDisplayResponseIq::ELEMENT_NAME = "connect-bcast-to-display-response";
const char *DisconnectBcastToDisplayResponseIq::ELEMENT_NAME = "disconnect-bcast-to-display-response";
const char *DisconnectedBcastToDisplayResponseIq::ELEMENT_NAME = "disconnected-bcast-to-display-response";

BcastToDisplayRequestIq::BcastToDisplayRequestIq(const char *memberName)
    : VelmoraSignalingIq(memberName, QXmppIq::Set)
{
}

const VelmoraSignalingIq::Fields &BcastToDisplayRequestIq::fields() const
{
    // Rows are written in this order and empty text is left out: with only display-node set to
    // "d1", the request goes out with that one attribute.
    static const Fields table{{DISPLAY_ROOT_ATTR_NAME, &BcastToDisplayRequestIq::m_displayRoot},
                              {DISPLAY_SRC_ATTR_NAME, &BcastToDisplayRequestIq::m_displaySrc},
                              {DISPLAY_NODE_ATTR_NAME, &BcastToDisplayRequestIq::m_displayNode}};
    return table;
}

bool ConnectBcastToDisplayIq::isConnectBcastToDisplayIq(const QDomElement &iq)
{
    // Names the base's three attributes as well as the two added here, because the list is not
    // derived from fields().
    static const QStringList required = attributeNames({DISPLAY_ROOT_ATTR_NAME, DISPLAY_SRC_ATTR_NAME,
                                                        DISPLAY_NODE_ATTR_NAME, BRANDING_ATTR_NAME,
                                                        RELEASE_FLAVOUR_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &ConnectBcastToDisplayIq::fields() const
{
    // The qualified call picks the base's version; a plain fields() would call this override
    // again. The base's members are private, so they are reached through its table, and operator+
    // builds a new one, leaving the base's as it was. The result has five rows, the three display
    // ones first.
    static const Fields table = BcastToDisplayRequestIq::fields()
        + Fields{{BRANDING_ATTR_NAME, &ConnectBcastToDisplayIq::m_branding},
                 {RELEASE_FLAVOUR_ATTR_NAME, &ConnectBcastToDisplayIq::m_releaseFlavour}};
    return table;
}

bool DisconnectBcastToDisplayIq::isDisconnectBcastToDisplayIq(const QDomElement &iq)
{
    // No fields() override goes with this test: the request has just the base's three attributes.
    static const QStringList required = attributeNames({DISPLAY_ROOT_ATTR_NAME, DISPLAY_SRC_ATTR_NAME,
                                                        DISPLAY_NODE_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

DisconnectedBcastToDisplayIq::DisconnectedBcastToDisplayIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool DisconnectedBcastToDisplayIq::isDisconnectedBcastToDisplayIq(const QDomElement &iq)
{
    // The reason is optional: a notice with display-node alone meets this list, and its reason
    // reads as empty text.
    static const QStringList required = attributeNames({DISPLAY_NODE_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &DisconnectedBcastToDisplayIq::fields() const
{
    static const Fields table{{DISPLAY_NODE_ATTR_NAME, &DisconnectedBcastToDisplayIq::m_displayNode},
                              {REASON_ATTR_NAME, &DisconnectedBcastToDisplayIq::m_reason}};
    return table;
}

// An XMPP result must carry the id of the request it answers; none is passed in here, so the
// sender has to set it.
BcastToDisplayResponseIq::BcastToDisplayResponseIq(const char *memberName)
    : VelmoraSignalingIq(memberName, QXmppIq::Result)
{
}

const VelmoraSignalingIq::Fields &BcastToDisplayResponseIq::fields() const
{
    // Read without the member test, a missing ack would look like false and a missing error-code
    // like 0; isResponseIq requires both.
    static const Fields table{{DISPLAY_NODE_ATTR_NAME, &BcastToDisplayResponseIq::m_displayNode},
                              {ACK_ATTR_NAME, &BcastToDisplayResponseIq::m_ack},
                              {ERROR_CODE_ATTR_NAME, &BcastToDisplayResponseIq::m_errorCode}};
    return table;
}

bool BcastToDisplayResponseIq::isResponseIq(const QDomElement &iq, const char *memberName)
{
    static const QStringList required = attributeNames({DISPLAY_NODE_ATTR_NAME, ACK_ATTR_NAME, ERROR_CODE_ATTR_NAME});
    return isMemberIq(iq, memberName, required);
}

QDebug operator<<(QDebug debug, const ConnectBcastToDisplayIq &iq)
{
    // The title brings its own line break, as printBroadcast adds none after it.
    return printBroadcast(debug, iq, "Connect as display: \n",
                          {{"display-root: ", iq.displayRoot()},
                           {"display-src: ", iq.displaySrc()},
                           {"display-node: ", iq.displayNode()},
                           {"branding: ", iq.branding()},
                           {"release-flavour: ", iq.releaseFlavour()}});
}

QDebug operator<<(QDebug debug, const ConnectBcastToDisplayResponseIq &iq)
{
    return printResponse(debug, iq, "Connect as display response: \n");
}

QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayIq &iq)
{
    return printBroadcast(debug, iq, "Disconnect as display: \n",
                          {{"display-root: ", iq.displayRoot()},
                           {"display-src: ", iq.displaySrc()},
                           {"display-node: ", iq.displayNode()}});
}

QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayResponseIq &iq)
{
    return printResponse(debug, iq, "Disconnect as display response: \n");
}

QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayIq &iq)
{
    return printBroadcast(debug, iq, "Disconnected as display: \n",
                          {{"display-node: ", iq.displayNode()}, {"reason: ", iq.reason()}});
}

QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayResponseIq &iq)
{
    return printResponse(debug, iq, "Disconnected as display response: \n");
}

} // namespace xmpp::iq
