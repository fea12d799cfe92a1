/*
 * Defines the element names and debug printers of the remote-control stanzas, and the member test
 * and field table of the finished notice. The requests print no lines after the head, the answers
 * add their boolean value, and the finished notice adds its integer reason. Each printer hands its
 * lines to printMember, which restores the stream's settings afterwards.
 */
#include "xmpp/iq/signaling/RemoteControlIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

using signaling_detail::printMember;

const char *BeginRemoteControlIq::ELEMENT_NAME = "begin-remote-control";
const char *EndRemoteControlIq::ELEMENT_NAME = "end-remote-control";
const char *BeginRemoteControlResponseIq::ELEMENT_NAME = "begin-remote-control-response";
const char *EndRemoteControlResponseIq::ELEMENT_NAME = "end-remote-control-response";
const char *RemoteControlFinishedIq::ELEMENT_NAME = "remote-control-finished";
const char *RemoteControlFinishedIq::REASON_ATTR_NAME = "reason";

RemoteControlFinishedIq::RemoteControlFinishedIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool RemoteControlFinishedIq::isRemoteControlFinishedIq(const QDomElement &iq)
{
    // Built on the first call and reused; a finished notice must carry the reason attribute to
    // match.
    static const QStringList required = attributeNames({REASON_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &RemoteControlFinishedIq::fields() const
{
    static const Fields table{{REASON_ATTR_NAME, &RemoteControlFinishedIq::m_reason}};
    return table;
}

QDebug operator<<(QDebug debug, const BeginRemoteControlIq &iq)
{
    // The empty list leaves just the title and head.
    return printMember(debug, iq, "Begin Remote Control", {});
}

QDebug operator<<(QDebug debug, const EndRemoteControlIq &iq)
{
    return printMember(debug, iq, "End Remote Control", {});
}

QDebug operator<<(QDebug debug, const BeginRemoteControlResponseIq &iq)
{
    return printMember(debug, iq, "Begin Remote Control Response", {{"value: ", iq.value()}});
}

QDebug operator<<(QDebug debug, const EndRemoteControlResponseIq &iq)
{
    return printMember(debug, iq, "End Remote Control Response", {{"value: ", iq.value()}});
}

QDebug operator<<(QDebug debug, const RemoteControlFinishedIq &iq)
{
    // An int selects DebugLine's number form, so a reason of 3 ends the printout with the line
    // reason: 3.
    return printMember(debug, iq, "Remote Control Finished", {{"reason: ", iq.reason()}});
}

} // namespace xmpp::iq
