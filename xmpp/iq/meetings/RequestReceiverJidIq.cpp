/*
 * Recognises, reads, writes and prints the request for a meeting's receiver. The tables for
 * reading and writing differ on purpose of the documented rule: api-version goes out with the
 * meeting id, but only the meeting id comes back in.
 */
#include "xmpp/iq/meetings/RequestReceiverJidIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const RequestReceiverJidIq::ELEMENT_NAME = "request-receiver-jid";
const char *const RequestReceiverJidIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const RequestReceiverJidIq::APIVERSION_ATTR_NAME = "api-version";

RequestReceiverJidIq::RequestReceiverJidIq(const QString &meetingId, const QString &apiVersion)
    : MeetingsIq(QXmppIq::Get, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_apiVersion(apiVersion)
{
}

RequestReceiverJidIq::~RequestReceiverJidIq() = default;

bool RequestReceiverJidIq::isRequestReceivedJidIq(const QDomElement &iq)
{
    // api-version is not demanded, so a request without it is still recognised.
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

void RequestReceiverJidIq::parseElementFromChild(const QDomElement &iq)
{
    // A request that arrives with api-version "2.0" and is parsed into a default-built object
    // still reports "1.0" from apiVersion().
    parseMember(iq, ELEMENT_NAME, {{MEETINGID_ATTR_NAME, &m_meetingId}});
}

void RequestReceiverJidIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMember(writer, ELEMENT_NAME, {{MEETINGID_ATTR_NAME, m_meetingId}, {APIVERSION_ATTR_NAME, m_apiVersion}});
}

QDebug operator<<(QDebug debug, const RequestReceiverJidIq &iq)
{
    return meetings_detail::printMember(debug, "Request Receiver Jid IQ: ", iq,
                                         {{"meetingId", iq.meetingId()}, {"apiVersion", iq.apiVersion()}});
}

} // namespace xmpp::iq
