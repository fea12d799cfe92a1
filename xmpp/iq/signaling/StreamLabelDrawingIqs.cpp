/*
 * Implements the stream-label and clear-drawings stanzas: their names, field tables, member tests
 * and printers. The printers call debugMember directly and stream the last value by hand, because
 * printMember would end that value with a newline.
 */
#include "xmpp/iq/signaling/StreamLabelDrawingIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

using signaling_detail::debugMember;

const char *MediaStreamLabelIq::ELEMENT_NAME = "mediastream-label";
const char *MediaStreamLabelIq::STREAM_ATTR_NAME = "stream";
const char *MediaStreamLabelIq::LABEL_ATTR_NAME = "label";
const char *ClearDrawingsIq::ELEMENT_NAME = "clear-drawings";
const char *ClearDrawingsIq::TARGET_ATTR_NAME = "target";

MediaStreamLabelIq::MediaStreamLabelIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool MediaStreamLabelIq::isMediaStreamLabelIq(const QDomElement &iq)
{
    // Both attributes are required, as a label without its stream, or the reverse, gives no
    // pairing.
    static const QStringList required = attributeNames({STREAM_ATTR_NAME, LABEL_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &MediaStreamLabelIq::fields() const
{
    // One entry per attribute; a new member needs its own entry here, and its name in the required
    // list above if stanzas must carry it.
    static const Fields table{{STREAM_ATTR_NAME, &MediaStreamLabelIq::m_stream},
                              {LABEL_ATTR_NAME, &MediaStreamLabelIq::m_label}};
    return table;
}

ClearDrawingsIq::ClearDrawingsIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool ClearDrawingsIq::isClearDrawingsIq(const QDomElement &iq)
{
    static const QStringList required = attributeNames({TARGET_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &ClearDrawingsIq::fields() const
{
    static const Fields table{{TARGET_ATTR_NAME, &ClearDrawingsIq::m_target}};
    return table;
}

// Both printouts end without a newline.
QDebug operator<<(QDebug debug, const MediaStreamLabelIq &iq)
{
    // debugMember leaves saving the state to its caller, so the saver has to exist before that
    // call.
    QDebugStateSaver saver(debug);
    // With stream s1 and label cam, the printout ends with stream: "s1", a newline, then label:
    // "cam".
    debugMember(debug, iq, "MediaStream label", {{"stream: ", iq.stream()}});
    debug << "label: " << iq.label();
    return debug;
}

QDebug operator<<(QDebug debug, const ClearDrawingsIq &iq)
{
    QDebugStateSaver saver(debug);
    // No lines are passed, so the target follows straight after the head.
    debugMember(debug, iq, "Clear Drawings", {});
    debug << "target: " << iq.target();
    return debug;
}

} // namespace xmpp::iq
