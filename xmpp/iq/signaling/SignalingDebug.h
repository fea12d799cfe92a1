#pragma once

// The common lines of the session-signalling debug printers. Not part of the family's
// interface.

#include <QDebug>
#include <QString>

#include <initializer_list>

namespace xmpp::iq {
class VelmoraSignalingIq;
} // namespace xmpp::iq

namespace xmpp::iq::signaling_detail {

// One line of a printout: the label as printed (separator included), the value as
// QDebug prints it, then a newline.
class DebugLine
{
public:
    DebugLine(const char *label, const QString &text);
    // Printed as it stands.
    DebugLine(const char *label, const char *text);
    DebugLine(const char *label, bool flag);
    DebugLine(const char *label, int number);
    DebugLine(const char *label, unsigned int number);

    void print(QDebug &debug) const;

private:
    enum Kind { Text, Chars, Flag, Number };

    const char *m_label;
    Kind m_kind;
    QString m_text;
    const char *m_chars = nullptr;
    bool m_flag = false;
    qint64 m_number = 0;
};
using DebugLines = std::initializer_list<DebugLine>;

void debugLines(QDebug &debug, DebugLines lines);
// Stanza type, id, from and to, one per line.
void debugEnvelope(QDebug &debug, const VelmoraSignalingIq &iq);
// The head's ts and uids, one per line.
void debugUids(QDebug &debug, const VelmoraSignalingIq &iq);

// A member's printout without automatic spaces: debugHead's title and head, then lines.
// The caller saves the stream's state and adds what is not a line.
void debugMember(QDebug &debug, const VelmoraSignalingIq &iq, const char *title, DebugLines lines);
// The whole printer of a member whose printout is lines alone.
QDebug printMember(QDebug debug, const VelmoraSignalingIq &iq, const char *title, DebugLines lines);

} // namespace xmpp::iq::signaling_detail
