#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class QCborValue;

// A shape's JSON form in its binary (CBOR) encoding, as the relay keeps it: every value
// and text comes back as it came, a text holding a lone UTF-16 surrogate too.
namespace packedform {

QByteArray packed(const QJsonObject &json);
QJsonObject unpacked(const QByteArray &bytes);
// One value or text of the packed form read back.
QJsonValue read(const QCborValue &value);
QString readText(const QCborValue &value);

} // namespace packedform
