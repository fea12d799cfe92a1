#include "xmpp/iq/meetings/RequestReceiverJidIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const RequestReceiverJidIq::ELEMENT_NAME = "request-receiver-jid";
const char *const RequestReceiverJidIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const RequestReceiverJidIq::APIVERSION_ATTR_NAME = "api-version";

RequestReceiverJidIq::RequestReceiverJidIq(const QString &meetingId, const QString &apiVersion)
    : MeetingsIq(QXmppIq::Get, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_apiVersion(apiVersion)
{
}

RequestReceiverJidIq::~RequestReceiverJidIq() = default;

bool RequestReceiverJidIq::isRequestReceivedJidIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

void RequestReceiverJidIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
}

void RequestReceiverJidIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writeTextAttribute(writer, QString::fromLatin1(APIVERSION_ATTR_NAME), m_apiVersion);
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const RequestReceiverJidIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Request Receiver Jid IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "meetingId", iq.meetingId());
    debugLine(debug, "apiVersion", iq.apiVersion());
    return debug;
}

} // namespace xmpp::iq
