/*
 * Converts between JSON numbers, which Qt hands over as doubles, and the integers and colours of a
 * shape, checking the range first because casting an out-of-range double to an integer is
 * undefined.
 */
#include "whiteboard/model/JsonValues.h"

#include <cmath>
#include <limits>

namespace varnixjson {

int toInt(const QJsonValue &value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::trunc(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return fallback;
    return int(number);
}

qint64 toInt64(const QJsonValue &value, qint64 fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // 2^63 itself is out of range; every double below it converts.
    if (!std::isfinite(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        return fallback;
    return qint64(number);
}

QColor toColor(const QJsonValue &value)
{
    // The signed number is reinterpreted bit for bit: -1 becomes 0xFFFFFFFF, opaque white.
    return QColor::fromRgba(QRgb(quint32(toInt(value, 0))));
}

QJsonValue fromColor(const QColor &color)
{
    return QJsonValue(qint32(color.rgba()));
}

} // namespace varnixjson
