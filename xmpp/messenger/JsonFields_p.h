#pragma once

// How the messenger reads the fields of a signalling message. A missing key or a value
// of another JSON type is never an error: it reads as the empty string, false, 0 or an
// empty object.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <limits>

namespace xmpp::jsonfield {

inline QString text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

// True only for JSON true.
inline bool flag(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() && value.toBool();
}

// A JSON number with an integral value inside the int range; 0 for anything else (2.5,
// "2", true, a missing key).
inline int integer(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()))
        return 0;
    return int(number);
}

// A JSON number truncated toward zero (1279.9 gives 1279); 0 when it is not a number or
// does not fit an int once truncated.
inline int truncated(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return 0;
    const double number = std::trunc(value.toDouble());
    if (number < double(std::numeric_limits<int>::min()) || number > double(std::numeric_limits<int>::max()))
        return 0;
    return int(number);
}

inline QJsonObject object(const QJsonObject &object, const QString &key)
{
    return object.value(key).toObject();
}

} // namespace xmpp::jsonfield
