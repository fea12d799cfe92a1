#include "xmpp/iq/meetings/RequestLobbyMetaIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const RequestLobbyMetaIq::ELEMENT_NAME = "request-lobby-meta";
const char *const RequestLobbyMetaIq::MEETINGID_ATTR_NAME = "meeting-id";

RequestLobbyMetaIq::RequestLobbyMetaIq(const QString &meetingId)
    : MeetingsIq(QXmppIq::Get, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
{
}

RequestLobbyMetaIq::~RequestLobbyMetaIq() = default;

bool RequestLobbyMetaIq::isRequestLobbyMetaIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

void RequestLobbyMetaIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
}

void RequestLobbyMetaIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const RequestLobbyMetaIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Request Lobby Meta IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "meetingId", iq.meetingId());
    return debug;
}

} // namespace xmpp::iq
