/*
 * Adds an element name, a stanza test and debug output to MeetingIdIq, which does the reading and
 * writing.
 */
#include "xmpp/iq/meetings/MeetingTerminatedIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const MeetingTerminatedIq::ELEMENT_NAME = "meeting-terminated";

// ELEMENT_NAME points to a string literal, which lives for the whole run, as the base's stored
// pointer needs.
MeetingTerminatedIq::MeetingTerminatedIq(const QString &meetingId)
    : MeetingIdIq(ELEMENT_NAME, QXmppIq::Set, meetingId)
{
}

MeetingTerminatedIq::~MeetingTerminatedIq() = default;

bool MeetingTerminatedIq::isMeetingTerminatedIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

QDebug operator<<(QDebug debug, const MeetingTerminatedIq &iq)
{
    return meetings_detail::printMember(debug, "Meeting Terminated IQ: ", iq, {{"meetingId", iq.meetingId()}});
}

} // namespace xmpp::iq
