/*
 * Recognises, reads, writes and prints the rejected-from-lobby notice, which is two attributes and
 * no children. Each method hands the element name and an attribute table to the shared base class
 * helpers, so the tables for reading and writing must list the same names.
 */
#include "xmpp/iq/meetings/RejectedFromLobbyIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const RejectedFromLobbyIq::ELEMENT_NAME = "rejected-from-lobby";
const char *const RejectedFromLobbyIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const RejectedFromLobbyIq::METHOD_ATTR_NAME = "method";

RejectedFromLobbyIq::RejectedFromLobbyIq(const QString &meetingId, const QString &method)
    : MeetingsIq(QXmppIq::Get, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_method(method)
{
}

RejectedFromLobbyIq::~RejectedFromLobbyIq() = default;

bool RejectedFromLobbyIq::isRejectedFromLobbyIq(const QDomElement &iq)
{
    // Both attributes have to be there; a notice without a method is not taken as this type.
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME), QString::fromLatin1(METHOD_ATTR_NAME)});
}

void RejectedFromLobbyIq::parseElementFromChild(const QDomElement &iq)
{
    // The returned element is not needed, because there are no child elements to read after the
    // attributes.
    parseMember(iq, ELEMENT_NAME, {{MEETINGID_ATTR_NAME, &m_meetingId}, {METHOD_ATTR_NAME, &m_method}});
}

void RejectedFromLobbyIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMember(writer, ELEMENT_NAME, {{MEETINGID_ATTR_NAME, m_meetingId}, {METHOD_ATTR_NAME, m_method}});
}

QDebug operator<<(QDebug debug, const RejectedFromLobbyIq &iq)
{
    // No state saver is needed here, since printMember is the whole printer.
    return meetings_detail::printMember(debug, "Rejected From Lobby IQ: ", iq,
                                         {{"meetingId", iq.meetingId()}, {"method", iq.method()}});
}

} // namespace xmpp::iq
