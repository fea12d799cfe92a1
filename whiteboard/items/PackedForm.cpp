/*
 * Turns a JSON object into CBOR bytes and back. packed() streams the object through write(), and
 * unpacked() parses the bytes and rebuilds the object with read(); both recurse along the nesting.
 * Keys and string values alike go through writeText and readText, which have to agree on the
 * tagged form.
 */
#include "whiteboard/items/PackedForm.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamWriter>
#include <QJsonArray>
#include <QtEndian>

namespace packedform {

namespace {

// A text CBOR holds as UTF-8, which has no form for a lone UTF-16 surrogate (a peer's JSON
// may carry one as an escape): such a text is kept as its UTF-16 code units, little endian,
// under the tag of that typed array.
constexpr QCborTag UTF16_TEXT = QCborTag(69);

void writeText(QCborStreamWriter &writer, const QString &text)
{
    if (text.isValidUtf16()) {
        writer.append(text);
        return;
    }
    // Two bytes for each code unit, all overwritten by the next call. A lone 0xD800 becomes the
    // bytes 00 D8.
    QByteArray units(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), units.data());
    // A CBOR tag applies to the item that follows it, so it has to come first.
    writer.append(UTF16_TEXT);
    writer.append(units);
}

void write(QCborStreamWriter &writer, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        // The count is written ahead of the content, so exactly that many key and value pairs must
        // follow.
        writer.startMap(quint64(object.size()));
        for (auto member = object.begin(); member != object.end(); ++member) {
            writeText(writer, member.key());
            write(writer, member.value());
        }
        writer.endMap();
        break;
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        writer.startArray(quint64(array.size()));
        for (const QJsonValue &item : array)
            write(writer, item);
        writer.endArray();
        break;
    }
    case QJsonValue::String:
        writeText(writer, value.toString());
        break;
    case QJsonValue::Double: {
        // A whole number is held as an integer, anything else as a double.
        const QVariant number = value.toVariant();
        // The integer form matters beyond 2 to the power 53, where a double no longer holds every
        // whole number.
        if (number.userType() == QMetaType::LongLong)
            writer.append(number.toLongLong());
        else
            writer.append(number.toDouble());
        break;
    }
    case QJsonValue::Bool:
        writer.append(value.toBool());
        break;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        writer.append(nullptr);
        break;
    }
}

} // namespace

QString readText(const QCborValue &value)
{
    if (!value.isTag())
        return value.toString();
    // Whatever carries a tag is taken for UTF-16 units, so writing a second kind of tag would need
    // a distinction here.
    const QByteArray units = value.taggedValue().toByteArray();
    // An odd last byte is dropped: 5 bytes give 2 units.
    QString text(units.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<quint16>(units.constData(), text.size(), text.data());
    return text;
}

QJsonValue read(const QCborValue &value)
{
    switch (value.type()) {
    case QCborValue::Map: {
        QJsonObject object;
        const QCborMap map = value.toMap();
        for (auto member = map.begin(); member != map.end(); ++member)
            object.insert(readText(member.key()), read(member.value()));
        return object;
    }
    case QCborValue::Array: {
        QJsonArray array;
        const QCborArray items = value.toArray();
        for (const QCborValue &item : items)
            array.append(read(item));
        return array;
    }
    case QCborValue::Integer:
        return QJsonValue(value.toInteger());
    case QCborValue::Double:
        return QJsonValue(value.toDouble());
    case QCborValue::String:
    case QCborValue::Tag:
        return readText(value);
    case QCborValue::True:
    case QCborValue::False:
        return value.toBool();
    // CBOR kinds without a JSON counterpart here, such as plain byte strings, end as null too.
    default:
        return QJsonValue::Null;
    }
}

QByteArray packed(const QJsonObject &json)
{
    QByteArray bytes;
    QCborStreamWriter writer(&bytes);
    write(writer, json);
    return bytes;
}

QJsonObject unpacked(const QByteArray &bytes)
{
    // If the outermost item is not a map, the result is an empty object, which a caller cannot
    // tell from a packed empty one.
    return read(QCborValue::fromCbor(bytes)).toObject();
}

} // namespace packedform
