/*
 * Builds, matches, parses and prints the lobby-joined answer. Three values are attributes and the
 * display name is the text of an optional child, handled between the opening and closing of the
 * member element. The join time stays a string throughout, so its format is not checked here.
 */
#include "xmpp/iq/meetings/LobbyJoinedIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const LobbyJoinedIq::ELEMENT_NAME = "lobby-joined";
const char *const LobbyJoinedIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const LobbyJoinedIq::JOINTS_ATTR_NAME = "join-ts";
const char *const LobbyJoinedIq::CLIENTJID_ATTR_NAME = "client-jid";
const char *const LobbyJoinedIq::NAME_ELEMENT_NAME = "name";

LobbyJoinedIq::LobbyJoinedIq(const QString &meetingId, const QString &joinTs, const QString &clientJid, const QString &name)
    : MeetingsIq(QXmppIq::Get, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_joinTs(joinTs)
    , m_clientJid(clientJid)
    , m_name(name)
{
}

LobbyJoinedIq::~LobbyJoinedIq() = default;

bool LobbyJoinedIq::isLobbyJoinedIq(const QDomElement &iq)
{
    // client-jid and the name child may be absent from a matching answer, so receivers must cope
    // with empty values.
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME), QString::fromLatin1(JOINTS_ATTR_NAME)});
}

void LobbyJoinedIq::parseElementFromChild(const QDomElement &iq)
{
    // The element is kept because the name has to be looked up inside it. When it is null the old
    // name stays, unlike the case of a present element without a name.
    const QDomElement member = parseMember(
        iq, ELEMENT_NAME,
        {{MEETINGID_ATTR_NAME, &m_meetingId}, {JOINTS_ATTR_NAME, &m_joinTs}, {CLIENTJID_ATTR_NAME, &m_clientJid}});
    // Without a "name" child the name reads as empty.
    if (!member.isNull())
        m_name = firstChildNamed(member, QString::fromLatin1(NAME_ELEMENT_NAME)).text();
}

void LobbyJoinedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME,
               {{MEETINGID_ATTR_NAME, m_meetingId}, {JOINTS_ATTR_NAME, m_joinTs}, {CLIENTJID_ATTR_NAME, m_clientJid}});
    // Leaving out an empty name loses nothing, since parsing reads a missing child as empty.
    // JoinLobbyIq differs: its test requires the child, so it writes one regardless.
    if (!m_name.isEmpty())
        writeTextElement(writer, QString::fromLatin1(NAME_ELEMENT_NAME), m_name);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const LobbyJoinedIq &iq)
{
    return meetings_detail::printMember(debug, "Lobby Joined IQ: ", iq,
                                         {{"meetingId", iq.meetingId()},
                                          {"joinTs", iq.joinTs()},
                                          {"clientJid", iq.clientJid()},
                                          {"name", iq.name()}});
}

} // namespace xmpp::iq
