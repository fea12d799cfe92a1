#include "xmpp/iq/meetings/MeetingCreatedIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const MeetingCreatedIq::ELEMENT_NAME = "meeting-created";
const char *const MeetingCreatedIq::EXPIRY_ATTR_NAME = "expiry-ts";
const char *const MeetingCreatedIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const MeetingCreatedIq::MEETING_UUID_ATTR_NAME = "meeting-unique-id";
const char *const MeetingCreatedIq::MUCJID_ATTR_NAME = "muc-jid";
const char *const MeetingCreatedIq::BRANDING_ATTR_NAME = "branding";

MeetingCreatedIq::MeetingCreatedIq(const QDateTime &expiry, const QString &meetingId, const QString &meetingUuid,
                                   const QString &mucJid, const QString &branding, const int &lobbySize)
    : MeetingsIq(QXmppIq::Result, QDateTime::currentDateTime())
    , m_expiry(expiry)
    , m_meetingId(meetingId)
    , m_meetingUuid(meetingUuid)
    , m_mucJid(mucJid)
    , m_branding(branding)
    , m_lobbyElement(lobbySize)
{
}

MeetingCreatedIq::~MeetingCreatedIq() = default;

bool MeetingCreatedIq::isMeetingCreatedIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME,
                    {QString::fromLatin1(EXPIRY_ATTR_NAME), QString::fromLatin1(MEETINGID_ATTR_NAME),
                     QString::fromLatin1(MUCJID_ATTR_NAME)});
}

void MeetingCreatedIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_expiry = tsFromText(member.attribute(QString::fromLatin1(EXPIRY_ATTR_NAME)));
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
    m_meetingUuid = member.attribute(QString::fromLatin1(MEETING_UUID_ATTR_NAME));
    m_mucJid = member.attribute(QString::fromLatin1(MUCJID_ATTR_NAME));
    m_branding = member.attribute(QString::fromLatin1(BRANDING_ATTR_NAME));
    m_lobbyElement.parse(member);
}

void MeetingCreatedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writer->writeAttribute(QString::fromLatin1(EXPIRY_ATTR_NAME), tsToText(m_expiry));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writeTextAttribute(writer, QString::fromLatin1(MEETING_UUID_ATTR_NAME), m_meetingUuid);
    writeTextAttribute(writer, QString::fromLatin1(MUCJID_ATTR_NAME), m_mucJid);
    writeTextAttribute(writer, QString::fromLatin1(BRANDING_ATTR_NAME), m_branding);
    m_lobbyElement.toXml(writer);
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const MeetingCreatedIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Meeting Created IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "expiry", tsToText(iq.expiry()));
    debugLine(debug, "meetingId", iq.meetingId());
    debugLine(debug, "meetingUuid", iq.meetingUuid());
    debugLine(debug, "mucJid", iq.mucJid());
    debugLine(debug, "branding", iq.branding());
    debugLine(debug, "lobbySize", QString::number(iq.lobbyElement().size()));
    return debug;
}

} // namespace xmpp::iq
