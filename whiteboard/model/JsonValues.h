#pragma once

#include <QColor>
#include <QJsonValue>
#include <QtGlobal>

// Readers of the numbers in a shape's JSON form. Shapes come from other participants,
// so every number is range-checked before it is converted: a value that is not a
// number, not whole where a whole number is due, or outside the target's range reads
// as the given fallback.
namespace varnixjson {

// A whole number within the 32-bit signed range.
int toInt(const QJsonValue &value, int fallback = 0);
// Any finite number within the 64-bit signed range, truncated (dates).
qint64 toInt64(const QJsonValue &value, qint64 fallback = 0);
// A colour written as its ARGB value taken as a signed 32-bit number (opaque black is
// -16777216). Values outside that range, such as 4278190080, read transparent black.
QColor toColor(const QJsonValue &value);
QJsonValue fromColor(const QColor &color);

} // namespace varnixjson
