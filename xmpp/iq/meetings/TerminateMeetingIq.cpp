/*
 * Supplies the element name, type and printer of the request to end a meeting, on top of
 * MeetingIdIq, which holds the id.
 */
#include "xmpp/iq/meetings/TerminateMeetingIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const TerminateMeetingIq::ELEMENT_NAME = "terminate-meeting";

// Set, not Get, because the request changes the meeting's state instead of asking for data.
TerminateMeetingIq::TerminateMeetingIq(const QString &meetingId)
    : MeetingIdIq(ELEMENT_NAME, QXmppIq::Set, meetingId)
{
}

TerminateMeetingIq::~TerminateMeetingIq() = default;

bool TerminateMeetingIq::isTerminateMeetingIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

QDebug operator<<(QDebug debug, const TerminateMeetingIq &iq)
{
    return meetings_detail::printMember(debug, "Terminate Meeting IQ: ", iq, {{"meetingId", iq.meetingId()}});
}

} // namespace xmpp::iq
