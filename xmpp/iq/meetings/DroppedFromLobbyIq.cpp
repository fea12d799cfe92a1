#include "xmpp/iq/meetings/DroppedFromLobbyIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const DroppedFromLobbyIq::ELEMENT_NAME = "dropped-from-lobby";
const char *const DroppedFromLobbyIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const DroppedFromLobbyIq::CLIENTJID_ATTR_NAME = "client-jid";
const char *const DroppedFromLobbyIq::METHOD_ATTR_NAME = "method";

DroppedFromLobbyIq::DroppedFromLobbyIq(const QString &meetingId, const QString &clientJid, const QString &method)
    : MeetingsIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_clientJid(clientJid)
    , m_method(method)
{
}

DroppedFromLobbyIq::~DroppedFromLobbyIq() = default;

bool DroppedFromLobbyIq::isDroppedFromLobbyIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

void DroppedFromLobbyIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
    m_clientJid = member.attribute(QString::fromLatin1(CLIENTJID_ATTR_NAME));
    m_method = member.attribute(QString::fromLatin1(METHOD_ATTR_NAME));
}

void DroppedFromLobbyIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writeTextAttribute(writer, QString::fromLatin1(CLIENTJID_ATTR_NAME), m_clientJid);
    writeTextAttribute(writer, QString::fromLatin1(METHOD_ATTR_NAME), m_method);
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const DroppedFromLobbyIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Dropped From Lobby IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "meetingId", iq.meetingId());
    debugLine(debug, "clientJid", iq.clientJid());
    debugLine(debug, "method", iq.method());
    return debug;
}

} // namespace xmpp::iq
