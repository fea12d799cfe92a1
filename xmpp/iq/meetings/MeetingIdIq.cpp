/*
 * Reads and writes members whose whole content is one meeting id, with the element name chosen by
 * the derived class.
 */
#include "xmpp/iq/meetings/MeetingIdIq.h"

namespace xmpp::iq {

const char *const MeetingIdIq::MEETINGID_ATTR_NAME = "meeting-id";

// Stores the pointer, not a copy of the text, so memberName must outlive the object and its
// copies.
MeetingIdIq::MeetingIdIq(const char *memberName, QXmppIq::Type type, const QString &meetingId)
    : MeetingsIq(type, QDateTime::currentDateTime())
    , m_memberName(memberName)
    , m_meetingId(meetingId)
{
}

MeetingIdIq::~MeetingIdIq() = default;

void MeetingIdIq::parseElementFromChild(const QDomElement &iq)
{
    parseMember(iq, m_memberName, {{MEETINGID_ATTR_NAME, &m_meetingId}});
}

void MeetingIdIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMember(writer, m_memberName, {{MEETINGID_ATTR_NAME, m_meetingId}});
}

} // namespace xmpp::iq
