#include "xmpp/iq/signaling/StreamLabelDrawingIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *MediaStreamLabelIq::ELEMENT_NAME = "mediastream-label";
const char *MediaStreamLabelIq::STREAM_ATTR_NAME = "stream";
const char *MediaStreamLabelIq::LABEL_ATTR_NAME = "label";

MediaStreamLabelIq::MediaStreamLabelIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool MediaStreamLabelIq::isMediaStreamLabelIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {STREAM_ATTR_NAME, LABEL_ATTR_NAME});
}

void MediaStreamLabelIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_stream = member.attribute(STREAM_ATTR_NAME);
    m_label = member.attribute(LABEL_ATTR_NAME);
}

void MediaStreamLabelIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, STREAM_ATTR_NAME, m_stream);
    writeTextAttribute(writer, LABEL_ATTR_NAME, m_label);
    closeMember(writer);
}

bool MediaStreamLabelIq::operator==(const MediaStreamLabelIq &other) const
{
    return headEquals(other) && m_stream == other.m_stream && m_label == other.m_label;
}

const char *ClearDrawingsIq::ELEMENT_NAME = "clear-drawings";
const char *ClearDrawingsIq::TARGET_ATTR_NAME = "target";

ClearDrawingsIq::ClearDrawingsIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ClearDrawingsIq::isClearDrawingsIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {TARGET_ATTR_NAME});
}

void ClearDrawingsIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_target = member.attribute(TARGET_ATTR_NAME);
}

void ClearDrawingsIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, TARGET_ATTR_NAME, m_target);
    closeMember(writer);
}

bool ClearDrawingsIq::operator==(const ClearDrawingsIq &other) const
{
    return headEquals(other) && m_target == other.m_target;
}

QDebug operator<<(QDebug debug, const MediaStreamLabelIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "MediaStream label");
    debug << "stream: " << iq.stream() << "\n";
    debug << "label: " << iq.label();
    return debug;
}

QDebug operator<<(QDebug debug, const ClearDrawingsIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Clear Drawings");
    debug << "target: " << iq.target();
    return debug;
}

} // namespace xmpp::iq
