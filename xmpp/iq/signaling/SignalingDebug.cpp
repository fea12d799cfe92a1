/*
 * Prints signalling stanzas as labelled lines on a QDebug stream. A DebugLine stores its label,
 * one value and a kind that tells print which value to stream. printMember saves the stream's
 * state, then debugMember writes the head and the lines.
 */
#include "xmpp/iq/signaling/SignalingDebug.h"

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

namespace xmpp::iq::signaling_detail {

DebugLine::DebugLine(const char *label, const QString &text)
    : m_label(label)
    , m_kind(Text)
    , m_text(text)
{
}

// Without this overload a C string would convert to bool in preference to QString and print as a
// flag.
DebugLine::DebugLine(const char *label, const char *text)
    : m_label(label)
    , m_kind(Chars)
    , m_chars(text)
{
}

DebugLine::DebugLine(const char *label, bool flag)
    : m_label(label)
    , m_kind(Flag)
    , m_flag(flag)
{
}

DebugLine::DebugLine(const char *label, int number)
    : m_label(label)
    , m_kind(Number)
    , m_number(number)
{
}

// The qint64 member holds the full unsigned range, so 4294967295 does not turn negative.
DebugLine::DebugLine(const char *label, unsigned int number)
    : m_label(label)
    , m_kind(Number)
    , m_number(number)
{
}

void DebugLine::print(QDebug &debug) const
{
    debug << m_label;
    switch (m_kind) {
    // QDebug normally puts quotes around a QString but not around a C string, which is why the two
    // kinds stay separate.
    case Text:
        debug << m_text;
        break;
    case Chars:
        debug << m_chars;
        break;
    case Flag:
        debug << m_flag;
        break;
    case Number:
        debug << m_number;
        break;
    }
    debug << "\n";
}

void debugLines(QDebug &debug, DebugLines lines)
{
    for (const DebugLine &line : lines)
        line.print(debug);
}

void debugEnvelope(QDebug &debug, const VelmoraSignalingIq &iq)
{
    debugLines(debug, {{"type: ", iq.IQTypeString()}, {"id: ", iq.id()}, {"from: ", iq.from()}, {"to: ", iq.to()}});
}

void debugUids(QDebug &debug, const VelmoraSignalingIq &iq)
{
    debug << "ts: " << iq.ts() << "\n";
    debugLines(debug, {{"fromUUID: ", iq.fromUUID()}, {"toUUID: ", iq.toUUID()}, {"sourceUUID: ", iq.sourceUUID()}});
}

void debugMember(QDebug &debug, const VelmoraSignalingIq &iq, const char *title, DebugLines lines)
{
    iq.debugHead(debug, title);
    debugLines(debug, lines);
}

QDebug printMember(QDebug debug, const VelmoraSignalingIq &iq, const char *title, DebugLines lines)
{
    // Must come before debugMember changes the spacing; its destructor gives the caller's settings
    // back.
    QDebugStateSaver saver(debug);
    debugMember(debug, iq, title, lines);
    return debug;
}

} // namespace xmpp::iq::signaling_detail
