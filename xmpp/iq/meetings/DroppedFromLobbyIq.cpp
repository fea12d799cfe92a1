/*
 * Supplies what sets the dropped-from-lobby notice apart: its element name, its IQ type, its test
 * and its debug text. Fields, parsing and writing come from LobbyDepartureIq.
 */
#include "xmpp/iq/meetings/DroppedFromLobbyIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const DroppedFromLobbyIq::ELEMENT_NAME = "dropped-from-lobby";

DroppedFromLobbyIq::DroppedFromLobbyIq(const QString &meetingId, const QString &clientJid, const QString &method)
    : LobbyDepartureIq(ELEMENT_NAME, QXmppIq::Set, meetingId, clientJid, method)
{
}

DroppedFromLobbyIq::~DroppedFromLobbyIq() = default;

bool DroppedFromLobbyIq::isDroppedFromLobbyIq(const QDomElement &iq)
{
    // A notice without client-jid or method still matches, so receivers must be ready for either
    // to be empty.
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

QDebug operator<<(QDebug debug, const DroppedFromLobbyIq &iq)
{
    return meetings_detail::printMember(debug, "Dropped From Lobby IQ: ", iq,
                                         {{"meetingId", iq.meetingId()},
                                          {"clientJid", iq.clientJid()},
                                          {"method", iq.method()}});
}

} // namespace xmpp::iq
