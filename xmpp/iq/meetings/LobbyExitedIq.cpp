/*
 * Gives the lobby-exited answer its element name, test and debug text on top of LobbyDepartureIq,
 * which holds the fields and does the parsing and writing.
 */
#include "xmpp/iq/meetings/LobbyExitedIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const LobbyExitedIq::ELEMENT_NAME = "lobby-exited";

// Passes type Get, where the sibling DroppedFromLobbyIq passes Set; the base takes the type as
// given.
LobbyExitedIq::LobbyExitedIq(const QString &meetingId, const QString &clientJid, const QString &method)
    : LobbyDepartureIq(ELEMENT_NAME, QXmppIq::Get, meetingId, clientJid, method)
{
}

LobbyExitedIq::~LobbyExitedIq() = default;

bool LobbyExitedIq::isLobbyExitedIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

QDebug operator<<(QDebug debug, const LobbyExitedIq &iq)
{
    return meetings_detail::printMember(debug, "Lobby Exited IQ: ", iq,
                                         {{"meetingId", iq.meetingId()},
                                          {"clientJid", iq.clientJid()},
                                          {"method", iq.method()}});
}

} // namespace xmpp::iq
