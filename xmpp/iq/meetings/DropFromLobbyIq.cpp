/*
 * Builds, matches, parses and prints the drop-from-lobby request. Its data are two attributes on
 * one element without children, so parsing and writing take a single helper call each.
 */
#include "xmpp/iq/meetings/DropFromLobbyIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const DropFromLobbyIq::ELEMENT_NAME = "drop-from-lobby";
const char *const DropFromLobbyIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const DropFromLobbyIq::CLIENTJID_ATTR_NAME = "client-jid";

DropFromLobbyIq::DropFromLobbyIq(const QString &meetingId, const QString &clientJid)
    : MeetingsIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_clientJid(clientJid)
{
}

DropFromLobbyIq::~DropFromLobbyIq() = default;

bool DropFromLobbyIq::isDropFromLobbyIq(const QDomElement &iq)
{
    // Both attributes are required, since the request must say which client leaves which lobby.
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME), QString::fromLatin1(CLIENTJID_ATTR_NAME)});
}

void DropFromLobbyIq::parseElementFromChild(const QDomElement &iq)
{
    // parseMember stores through the field pointers; its returned element is ignored because there
    // are no children to read.
    parseMember(iq, ELEMENT_NAME, {{MEETINGID_ATTR_NAME, &m_meetingId}, {CLIENTJID_ATTR_NAME, &m_clientJid}});
}

void DropFromLobbyIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMember(writer, ELEMENT_NAME, {{MEETINGID_ATTR_NAME, m_meetingId}, {CLIENTJID_ATTR_NAME, m_clientJid}});
}

QDebug operator<<(QDebug debug, const DropFromLobbyIq &iq)
{
    return meetings_detail::printMember(debug, "Drop From Lobby IQ: ", iq,
                                         {{"meetingId", iq.meetingId()}, {"clientJid", iq.clientJid()}});
}

} // namespace xmpp::iq
