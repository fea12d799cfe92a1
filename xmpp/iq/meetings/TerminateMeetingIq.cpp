#include "xmpp/iq/meetings/TerminateMeetingIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const TerminateMeetingIq::ELEMENT_NAME = "terminate-meeting";
const char *const TerminateMeetingIq::MEETINGID_ATTR_NAME = "meeting-id";

TerminateMeetingIq::TerminateMeetingIq(const QString &meetingId)
    : MeetingsIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
{
}

TerminateMeetingIq::~TerminateMeetingIq() = default;

bool TerminateMeetingIq::isTerminateMeetingIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME)});
}

void TerminateMeetingIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
}

void TerminateMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const TerminateMeetingIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Terminate Meeting IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "meetingId", iq.meetingId());
    return debug;
}

} // namespace xmpp::iq
