/*
 * Gives the exit-lobby request its element name, type, test and debug text, and leaves the meeting
 * id to MeetingIdIq.
 */
#include "xmpp/iq/meetings/ExitLobbyIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const ExitLobbyIq::ELEMENT_NAME = "exit-lobby";

ExitLobbyIq::ExitLobbyIq(const QString &meetingId)
    : MeetingIdIq(ELEMENT_NAME, QXmppIq::Set, meetingId)
{
}

ExitLobbyIq::~ExitLobbyIq() = default;

bool ExitLobbyIq::isExitLobbyIq(const QDomElement &iq)
{
    // MEETINGID_ATTR_NAME is inherited, as this class defines only ELEMENT_NAME.
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

QDebug operator<<(QDebug debug, const ExitLobbyIq &iq)
{
    return meetings_detail::printMember(debug, "Exit Lobby IQ: ", iq, {{"meetingId", iq.meetingId()}});
}

} // namespace xmpp::iq
