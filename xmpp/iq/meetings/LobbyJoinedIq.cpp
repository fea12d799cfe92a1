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
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME), QString::fromLatin1(JOINTS_ATTR_NAME)});
}

void LobbyJoinedIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
    m_joinTs = member.attribute(QString::fromLatin1(JOINTS_ATTR_NAME));
    m_clientJid = member.attribute(QString::fromLatin1(CLIENTJID_ATTR_NAME));
    m_name = firstChildNamed(member, QString::fromLatin1(NAME_ELEMENT_NAME)).text();
}

void LobbyJoinedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writeTextAttribute(writer, QString::fromLatin1(JOINTS_ATTR_NAME), m_joinTs);
    writeTextAttribute(writer, QString::fromLatin1(CLIENTJID_ATTR_NAME), m_clientJid);
    if (!m_name.isEmpty())
        writer->writeTextElement(QString::fromLatin1(NAME_ELEMENT_NAME), xmlSafe(m_name));
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const LobbyJoinedIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Lobby Joined IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "meetingId", iq.meetingId());
    debugLine(debug, "joinTs", iq.joinTs());
    debugLine(debug, "clientJid", iq.clientJid());
    debugLine(debug, "name", iq.name());
    return debug;
}

} // namespace xmpp::iq
