#include "xmpp/iq/meetings/RejectedFromLobbyIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const RejectedFromLobbyIq::ELEMENT_NAME = "rejected-from-lobby";
const char *const RejectedFromLobbyIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const RejectedFromLobbyIq::METHOD_ATTR_NAME = "method";

RejectedFromLobbyIq::RejectedFromLobbyIq(const QString &meetingId, const QString &method)
    : MeetingsIq(QXmppIq::Get, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_method(method)
{
}

RejectedFromLobbyIq::~RejectedFromLobbyIq() = default;

bool RejectedFromLobbyIq::isRejectedFromLobbyIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME), QString::fromLatin1(METHOD_ATTR_NAME)});
}

void RejectedFromLobbyIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
    m_method = member.attribute(QString::fromLatin1(METHOD_ATTR_NAME));
}

void RejectedFromLobbyIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writeTextAttribute(writer, QString::fromLatin1(METHOD_ATTR_NAME), m_method);
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const RejectedFromLobbyIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Rejected From Lobby IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "meetingId", iq.meetingId());
    debugLine(debug, "method", iq.method());
    return debug;
}

} // namespace xmpp::iq
