/*
 * Reads and prints the error answer, whose meetings element sits inside error rather than directly
 * under the iq. That is why the class derives from QXmppIq and walks the two levels itself instead
 * of using the head helpers of MeetingsIq. Parsing goes from the outside in and stops at the first
 * missing level, keeping what it has read so far.
 */
#include "xmpp/iq/meetings/MeetingErrorIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

namespace {
const QString kError = QStringLiteral("error");
const QString kMeetings = QStringLiteral("meetings");
const QString kCode = QStringLiteral("code");
// Used at both levels: on error it fills the error type, on meetings the meeting type.
const QString kType = QStringLiteral("type");
const QString kTs = QStringLiteral("ts");
} // namespace

MeetingErrorIq::MeetingErrorIq(const QDateTime &meetingTs)
    : QXmppIq(QXmppIq::Error)
    , m_meetingTs(meetingTs)
{
}

MeetingErrorIq::~MeetingErrorIq() = default;

bool MeetingErrorIq::isMeetingErrorIq(const QDomElement &iq)
{
    const QDomElement error = firstChildNamed(iq, kError);
    // Presence is enough, so an empty code passes here and is dealt with in parsing.
    if (error.isNull() || !error.hasAttribute(kCode) || !error.hasAttribute(kType))
        return false;
    const QDomElement meetings = firstChildNamed(error, kMeetings);
    return !meetings.isNull() && meetings.hasAttribute(kTs) && meetings.hasAttribute(kType);
}

void MeetingErrorIq::parseElementFromChild(const QDomElement &iq)
{
    const QDomElement error = firstChildNamed(iq, kError);
    if (error.isNull())
        return;
    const QString code = error.attribute(kCode);
    // A code of "409" is stored as 409, while a missing or empty one keeps the earlier number, 0
    // on a fresh object.
    if (!code.isEmpty())
        m_errorCode = readInt32(code);
    // Unlike the code, a missing type overwrites the field with an empty string.
    m_errorType = error.attribute(kType);
    const QDomElement meetings = firstChildNamed(error, kMeetings);
    if (meetings.isNull())
        return;
    const QString ts = meetings.attribute(kTs);
    // Without a value the time set at construction stays.
    if (!ts.isEmpty())
        m_meetingTs = tsFromText(ts);
    m_meetingType = meetings.attribute(kType);
    m_meetingMessage = meetings.text();
}

QDebug operator<<(QDebug debug, const MeetingErrorIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    // The type appears as the enum's number, not as the word that MeetingsIq::IQTypeString gives
    // the family's stanzas.
    debugEnvelope(debug, "Meeting IQ error: ", QString::number(int(iq.type())), iq);
    debugLine(debug, "errorCode", QString::number(iq.errorCode()));
    debugLine(debug, "errorType", iq.errorType());
    debugLine(debug, "meetingTs", tsToText(iq.meetingTs()));
    debugLine(debug, "meetingType", iq.meetingType());
    debugLine(debug, "meetingMessage", iq.meetingMessage());
    debugLine(debug, "meetingNamespace", iq.meetingNamespace());
    return debug;
}

} // namespace xmpp::iq
