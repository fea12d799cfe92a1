#include "xmpp/iq/meetings/ReceiverJidIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const ReceiverJidIq::ELEMENT_NAME = "receiver-jid";
const char *const ReceiverJidIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const ReceiverJidIq::MEETING_UUID_ATTR_NAME = "meeting-unique-id";
const char *const ReceiverJidIq::RECEIVERJID_ATTR_NAME = "receiver-jid";
const char *const ReceiverJidIq::STATUS_ATTR_NAME = "status";
const char *const ReceiverJidIq::BRANDING_ATTR_NAME = "branding";
const char *const ReceiverJidIq::SERVICES_ELEMENT = "services";
const char *const ReceiverJidIq::SERVICE_ELEMENT = "service";
const char *const ReceiverJidIq::SERVICE_NAME_ATTR = "name";
const char *const ReceiverJidIq::SERVICE_HOST_ATTR = "host";
const char *const ReceiverJidIq::SERVICE_PORT_ATTR = "port";

ReceiverJidIq::ReceiverJidIq(const QString &meetingId, const QString &meetingUuid, const QString &receiverJid,
                             const QString &status, const QString &branding, const int &lobbySize)
    : MeetingsIq(QXmppIq::Result, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_meetingUuid(meetingUuid)
    , m_receiverJid(receiverJid)
    , m_status(status)
    , m_branding(branding)
    , m_lobbyElement(lobbySize)
{
}

ReceiverJidIq::~ReceiverJidIq() = default;

bool ReceiverJidIq::isReceiverJidIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME), QString::fromLatin1(STATUS_ATTR_NAME)});
}

void ReceiverJidIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
    m_meetingUuid = member.attribute(QString::fromLatin1(MEETING_UUID_ATTR_NAME));
    m_receiverJid = member.attribute(QString::fromLatin1(RECEIVERJID_ATTR_NAME));
    m_status = member.attribute(QString::fromLatin1(STATUS_ATTR_NAME));
    m_branding = member.attribute(QString::fromLatin1(BRANDING_ATTR_NAME));
    meetings_detail::parseServices(member, &m_services);
    m_lobbyElement.parse(member);
}

void ReceiverJidIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writeTextAttribute(writer, QString::fromLatin1(MEETING_UUID_ATTR_NAME), m_meetingUuid);
    writeTextAttribute(writer, QString::fromLatin1(RECEIVERJID_ATTR_NAME), m_receiverJid);
    writeTextAttribute(writer, QString::fromLatin1(STATUS_ATTR_NAME), m_status);
    writeTextAttribute(writer, QString::fromLatin1(BRANDING_ATTR_NAME), m_branding);
    meetings_detail::writeServices(writer, m_services);
    m_lobbyElement.toXml(writer);
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const ReceiverJidIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Receiver Jid IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "meetingId", iq.meetingId());
    debugLine(debug, "meetingUuid", iq.meetingUuid());
    debugLine(debug, "receiverJid", iq.receiverJid());
    debugLine(debug, "status", iq.status());
    debugLine(debug, "branding", iq.branding());
    debugServices(debug, iq.services());
    debugLine(debug, "lobbySize", QString::number(iq.lobbySize()));
    return debug;
}

} // namespace xmpp::iq
