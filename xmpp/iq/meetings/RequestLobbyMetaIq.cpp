/*
 * Supplies the element name, type and printer of the lobby metadata request, while the base class
 * MeetingIdIq holds the meeting id.
 */
#include "xmpp/iq/meetings/RequestLobbyMetaIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const RequestLobbyMetaIq::ELEMENT_NAME = "request-lobby-meta";

RequestLobbyMetaIq::RequestLobbyMetaIq(const QString &meetingId)
    : MeetingIdIq(ELEMENT_NAME, QXmppIq::Get, meetingId)
{
}

RequestLobbyMetaIq::~RequestLobbyMetaIq() = default;

bool RequestLobbyMetaIq::isRequestLobbyMetaIq(const QDomElement &iq)
{
    // The attribute name is inherited; this class declares only its element name.
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

QDebug operator<<(QDebug debug, const RequestLobbyMetaIq &iq)
{
    return meetings_detail::printMember(debug, "Request Lobby Meta IQ: ", iq, {{"meetingId", iq.meetingId()}});
}

} // namespace xmpp::iq
