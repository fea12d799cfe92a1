#include "xmpp/iq/meetings/MeetingTerminatedIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const MeetingTerminatedIq::ELEMENT_NAME = "meeting-terminated";
const char *const MeetingTerminatedIq::MEETINGID_ATTR_NAME = "meeting-id";

MeetingTerminatedIq::MeetingTerminatedIq(const QString &meetingId)
    : MeetingsIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
{
}

MeetingTerminatedIq::~MeetingTerminatedIq() = default;

bool MeetingTerminatedIq::isMeetingTerminatedIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

void MeetingTerminatedIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
}

void MeetingTerminatedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const MeetingTerminatedIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Meeting Terminated IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "meetingId", iq.meetingId());
    return debug;
}

} // namespace xmpp::iq
