/*
 * Builds, matches, parses and prints the join-lobby request. The meeting id and branding are
 * attributes, but the display name is the text of a child element, so matching, parsing and
 * writing each need a step beyond the attribute helpers.
 */
#include "xmpp/iq/meetings/JoinLobbyIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const JoinLobbyIq::ELEMENT_NAME = "join-lobby";
const char *const JoinLobbyIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const JoinLobbyIq::BRANDING_ATTR_NAME = "branding";
const char *const JoinLobbyIq::NAME_ELEMENT = "name";

JoinLobbyIq::JoinLobbyIq(const QString &meetingId, const QString &branding, const QString &name)
    : MeetingsIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_branding(branding)
    , m_name(name)
{
}

JoinLobbyIq::~JoinLobbyIq() = default;

bool JoinLobbyIq::isJoinLobbyIq(const QDomElement &iq)
{
    // The name test runs only after the attributes have matched, and looks inside the join-lobby
    // element rather than directly under the IQ.
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME), QString::fromLatin1(BRANDING_ATTR_NAME)})
        && !firstChildNamed(memberElement(iq, ELEMENT_NAME), QString::fromLatin1(NAME_ELEMENT)).isNull();
}

void JoinLobbyIq::parseElementFromChild(const QDomElement &iq)
{
    const QDomElement member =
        parseMember(iq, ELEMENT_NAME, {{MEETINGID_ATTR_NAME, &m_meetingId}, {BRANDING_ATTR_NAME, &m_branding}});
    // Without a "name" child the name is kept.
    const QDomElement name = firstChildNamed(member, QString::fromLatin1(NAME_ELEMENT));
    // The test is for the child, not its text: an empty name element sets m_name to empty, while a
    // missing one leaves, say, "Guest" in place.
    if (!name.isNull())
        m_name = name.text();
}

void JoinLobbyIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME, {{MEETINGID_ATTR_NAME, m_meetingId}, {BRANDING_ATTR_NAME, m_branding}});
    // Written even for an empty name, because isJoinLobbyIq rejects a request without this child.
    writeTextElement(writer, QString::fromLatin1(NAME_ELEMENT), m_name);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const JoinLobbyIq &iq)
{
    return meetings_detail::printMember(debug, "Join Lobby IQ: ", iq,
                                         {{"meetingId", iq.meetingId()},
                                          {"branding", iq.branding()},
                                          {"name", iq.name()}});
}

} // namespace xmpp::iq
