/*
 * Encodes and decodes the messages of the data channel. On the way out, a create method fills a
 * DataChannelMessage with lengths, and the matching write method appends header and contents to
 * the caller's buffer. On the way in, kindOf tells the kind, and readPayload or readFileChunk
 * checks the announced lengths against the bytes present before copying the parts out. The lengths
 * must match the byte counts of what is written, since the reader finds each part only by them. No
 * state is kept between calls.
 */
#include "radov/src/DataChannelMessage.h"

#include "radov/src/DataChannelManager.h"

#include <QDebug>

namespace radov {

namespace datachannel {

// The bytes are read as uchar because a plain char may be signed, and a byte such as 0xff would
// then spread ones over the higher bits. Shifting also makes the result independent of the host's
// byte order and alignment: 2c 01 00 00 gives 0x2c + (1 << 8) = 300.
quint32 readUint32(const char *bytes, int offset)
{
    const auto *at = reinterpret_cast<const uchar *>(bytes + offset);
    return quint32(at[0]) | quint32(at[1]) << 8 | quint32(at[2]) << 16 | quint32(at[3]) << 24;
}

void appendUint32(QByteArray *bytes, quint32 value)
{
    const char little[4] = {char(value & 0xff), char((value >> 8) & 0xff), char((value >> 16) & 0xff),
                            char((value >> 24) & 0xff)};
    bytes->append(little, 4);
}

// The order of the list is the order readFileChunk reads back: seven integers fill offsets 0 to
// 27, then the two flag bytes land on kLastOffset and kCancelledOffset.
void appendFileHeader(QByteArray *bytes, const DataChannelMessage &header)
{
    for (quint32 value : {header.kind, header.size, header.bytesSent, header.chunkSize, header.idLength,
                          header.nameLength, header.suffixLength})
        appendUint32(bytes, value);
    bytes->append(char(header.last ? 1 : 0));
    bytes->append(char(header.cancelled ? 1 : 0));
}

// No Kind has the value 0, so a message that is too short matches none of them.
quint32 kindOf(const QByteArray &message)
{
    if (message.size() < DataChannelMessage::kKindSize)
        return 0;
    return readUint32(message.constData(), 0);
}

bool readPayload(const QByteArray &message, QByteArray *payload)
{
    if (message.size() < DataChannelMessage::kPayloadHeaderSize)
        return false;
    const quint32 length = readUint32(message.constData(), 4);
    // The size check above keeps this subtraction from going negative, and a length that passes
    // also fits the int cast below. A 12-byte message leaves 4 bytes, so a length of 5 is refused;
    // bytes beyond the length are ignored.
    if (length > quint32(message.size() - DataChannelMessage::kPayloadHeaderSize))
        return false;
    *payload = message.mid(DataChannelMessage::kPayloadHeaderSize, int(length));
    return true;
}

bool readFileChunk(const QByteArray &message, FileChunk *chunk)
{
    if (message.size() < DataChannelMessage::kFileHeaderSize)
        return false;
    const char *bytes = message.constData();
    // The header is filled in before the lengths are checked, so after a false return it may hold
    // values that failed the check.
    DataChannelMessage &header = chunk->header;
    header.kind = readUint32(bytes, 0);
    header.size = readUint32(bytes, 4);
    header.bytesSent = readUint32(bytes, 8);
    header.chunkSize = readUint32(bytes, 12);
    header.idLength = readUint32(bytes, 16);
    header.nameLength = readUint32(bytes, 20);
    header.suffixLength = readUint32(bytes, 24);
    header.last = bytes[DataChannelMessage::kLastOffset] != 0;
    header.cancelled = bytes[DataChannelMessage::kCancelledOffset] != 0;
    // Summed in 64 bits: four 32-bit counts cannot wrap around there.
    const quint64 needed = quint64(DataChannelMessage::kFileHeaderSize) + header.idLength + header.nameLength
        + header.suffixLength + header.chunkSize;
    if (needed > quint64(message.size()))
        return false;
    // Past the check the parts fit in the message, so the int casts and the running offset cannot
    // overflow. With an id of 36 bytes, a name of 5 and a suffix of 3, the data starts at 30 + 36
    // + 5 + 3 = 74.
    int at = DataChannelMessage::kFileHeaderSize;
    chunk->id = message.mid(at, int(header.idLength));
    at += int(header.idLength);
    chunk->name = message.mid(at, int(header.nameLength));
    at += int(header.nameLength);
    chunk->suffix = message.mid(at, int(header.suffixLength));
    at += int(header.suffixLength);
    chunk->data = message.mid(at, int(header.chunkSize));
    return true;
}

} // namespace datachannel

namespace {

bool haveTarget(const QByteArray *bytes)
{
    if (bytes)
        return true;
    qWarning() << "The QByteArray where to save the data is NULL.";
    return false;
}

// Cuts the payload at message.size bytes, so that no more goes out than the header announces.
bool writePayloadMessage(QByteArray *bytes, const DataChannelMessage &message, const QByteArray &payload)
{
    if (!haveTarget(bytes))
        return false;
    datachannel::appendUint32(bytes, message.kind);
    datachannel::appendUint32(bytes, message.size);
    bytes->append(payload.left(int(message.size)));
    return true;
}

} // namespace

// The lengths count UTF-8 bytes, the form in which writeFileMessageData appends the name and
// suffix. bytesSent, chunkSize and the two flags keep their defaults until the caller sets them
// for a chunk.
DataChannelMessage DataChannelManager::createFileDataChannelMessage(const QUuid &id, uint fileSize, uint nameLength,
                                                                    uint suffixLength)
{
    DataChannelMessage message;
    message.kind = DataChannelMessage::FileKind;
    message.size = fileSize;
    message.idLength = uint(id.toString(QUuid::WithoutBraces).toUtf8().size());
    message.nameLength = nameLength;
    message.suffixLength = suffixLength;
    return message;
}

// The length is in UTF-8 bytes, not characters: é is one character but needs a length of 2, or
// writeTextMessageData would cut it in half.
DataChannelMessage DataChannelManager::createTextDataChannelMessage(uint length)
{
    DataChannelMessage message;
    message.kind = DataChannelMessage::TextKind;
    message.size = length;
    return message;
}

DataChannelMessage DataChannelManager::createRawDataChannelMessage(uint length)
{
    DataChannelMessage message;
    message.kind = DataChannelMessage::RawKind;
    message.size = length;
    return message;
}

// Name and suffix go in whole, not cut to the announced lengths, so those must be exact. After a
// false return from a failed seek or a short read, bytes already holds the header and names, with
// fewer data bytes than chunkSize announces.
bool DataChannelManager::writeFileMessageData(QByteArray *bytes, const DataChannelMessage &message, const QUuid &id,
                                              const QString &name, const QString &suffix, QFile &file, uint offset)
{
    if (!haveTarget(bytes))
        return false;
    qDebug().noquote() << "File id:" << id.toString() << ", name:" << name;
    bytes->reserve(DataChannelMessage::kFileHeaderSize + int(message.idLength + message.nameLength
                                                             + message.suffixLength + message.chunkSize));
    datachannel::appendFileHeader(bytes, message);
    bytes->append(id.toString(QUuid::WithoutBraces).toUtf8());
    bytes->append(name.toUtf8());
    bytes->append(suffix.toUtf8());
    if (!file.seek(qint64(offset)))
        return false;
    const QByteArray data = file.read(qint64(message.chunkSize));
    bytes->append(data);
    return data.size() == int(message.chunkSize);
}

bool DataChannelManager::writeTextMessageData(QByteArray *bytes, const DataChannelMessage &message, const QString &text)
{
    return writePayloadMessage(bytes, message, text.toUtf8());
}

bool DataChannelManager::writeRawMessageData(QByteArray *bytes, const DataChannelMessage &message,
                                             const QByteArray &payload)
{
    return writePayloadMessage(bytes, message, payload);
}

} // namespace radov
