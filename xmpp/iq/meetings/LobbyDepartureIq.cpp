/*
 * Holds the fields, parsing and writing shared by the two lobby departure notices. The subclass
 * passes its element name and IQ type to the constructor, and the stored name then selects the
 * element to read and to write.
 */
#include "xmpp/iq/meetings/LobbyDepartureIq.h"

namespace xmpp::iq {

const char *const LobbyDepartureIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const LobbyDepartureIq::CLIENTJID_ATTR_NAME = "client-jid";
const char *const LobbyDepartureIq::METHOD_ATTR_NAME = "method";

// Only the pointer memberName is stored, and copies share it, so the text must outlive them all; a
// string literal does.
LobbyDepartureIq::LobbyDepartureIq(const char *memberName, QXmppIq::Type type, const QString &meetingId,
                                   const QString &clientJid, const QString &method)
    : MeetingsIq(type, QDateTime::currentDateTime())
    , m_memberName(memberName)
    , m_meetingId(meetingId)
    , m_clientJid(clientJid)
    , m_method(method)
{
}

LobbyDepartureIq::~LobbyDepartureIq() = default;

void LobbyDepartureIq::parseElementFromChild(const QDomElement &iq)
{
    parseMember(iq, m_memberName,
                {{MEETINGID_ATTR_NAME, &m_meetingId},
                 {CLIENTJID_ATTR_NAME, &m_clientJid},
                 {METHOD_ATTR_NAME, &m_method}});
}

void LobbyDepartureIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMember(writer, m_memberName,
                {{MEETINGID_ATTR_NAME, m_meetingId}, {CLIENTJID_ATTR_NAME, m_clientJid}, {METHOD_ATTR_NAME, m_method}});
}

} // namespace xmpp::iq
