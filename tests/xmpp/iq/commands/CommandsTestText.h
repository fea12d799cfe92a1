#pragma once

// Shared by the commands suites: golden texts written with "{ns}" for the commands
// namespace, and error replies whose head is stamped with the current time.

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

namespace commandstest {

inline QString expand(QString text)
{
    return text.replace(QStringLiteral("{ns}"), QStringLiteral("https://velmora.example/ns/commands"));
}

// Replaces the head's `ts` by "{ts}" when it lies within [before, after] (ms since the
// epoch); leaves the text as it is otherwise, so the comparison shows the value.
inline QString stampedNow(const QString &xml, qint64 before, qint64 after)
{
    static const QRegularExpression ts(QStringLiteral(" ts=\"(-?\\d+)\""));
    const QRegularExpressionMatch match = ts.match(xml);
    if (!match.hasMatch())
        return xml;
    const qint64 value = match.captured(1).toLongLong();
    if (value < before || value > after)
        return xml;
    QString result = xml;
    return result.replace(match.capturedStart(), match.capturedLength(), QStringLiteral(" ts=\"{ts}\""));
}

} // namespace commandstest
