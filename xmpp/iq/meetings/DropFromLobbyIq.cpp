#include "xmpp/iq/meetings/DropFromLobbyIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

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
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME), QString::fromLatin1(CLIENTJID_ATTR_NAME)});
}

void DropFromLobbyIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
    m_clientJid = member.attribute(QString::fromLatin1(CLIENTJID_ATTR_NAME));
}

void DropFromLobbyIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writeTextAttribute(writer, QString::fromLatin1(CLIENTJID_ATTR_NAME), m_clientJid);
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const DropFromLobbyIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Drop From Lobby IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "meetingId", iq.meetingId());
    debugLine(debug, "clientJid", iq.clientJid());
    return debug;
}

} // namespace xmpp::iq
