#pragma once

// The framing of the call's data channel, shared by both ends: every message starts with
// its kind; text and raw messages carry one payload after its length, and a file chunk
// carries a 30-byte header, the file's id, name and suffix, then its share of the file.
// All integers are unsigned 32-bit little-endian.

#include <QByteArray>
#include <QtGlobal>

namespace radov {

// One message as the sender describes it before writing it.
struct DataChannelMessage
{
    enum Kind : quint32 {
        FileKind = 1,
        TextKind = 2,
        RawKind = 3,
    };

    quint32 kind = 0;
    // The file's size for a chunk; the payload's length for text and raw messages.
    quint32 size = 0;
    // File bytes carried by this chunk and every one before it.
    quint32 bytesSent = 0;
    quint32 chunkSize = 0;
    quint32 idLength = 0;
    quint32 nameLength = 0;
    quint32 suffixLength = 0;
    bool last = false;
    bool cancelled = false;

    static constexpr int kKindSize = 4;
    static constexpr int kPayloadHeaderSize = 8;
    static constexpr int kFileHeaderSize = 30;
    // A file id's text: 8-4-4-4-12 lowercase hexadecimal digits, no braces.
    static constexpr quint32 kIdLength = 36;
    // What a chunk gives to its name, suffix and data together, so that a full chunk
    // message is kFullChunkSize bytes.
    static constexpr quint32 kChunkBudget = 16316;
    static constexpr int kFullChunkSize = kFileHeaderSize + int(kIdLength) + int(kChunkBudget);
    static constexpr int kLastOffset = 28;
    static constexpr int kCancelledOffset = 29;
};

// A file chunk as read from a received message: the header and copies of its parts.
struct FileChunk
{
    DataChannelMessage header;
    QByteArray id;
    QByteArray name;
    QByteArray suffix;
    QByteArray data;
};

namespace datachannel {

// The 32-bit value at offset; the caller has checked that the message holds it.
quint32 readUint32(const char *bytes, int offset);
void appendUint32(QByteArray *bytes, quint32 value);
void appendFileHeader(QByteArray *bytes, const DataChannelMessage &header);

// The kind of a message; 0 for one shorter than its kind.
quint32 kindOf(const QByteArray &message);
// The payload of a text or raw message, bounded by the message: false when the message
// is shorter than its header or its length runs past its end.
bool readPayload(const QByteArray &message, QByteArray *payload);
// A file chunk, bounded by the message: false when the message is shorter than the
// header or the parts the header announces run past its end.
bool readFileChunk(const QByteArray &message, FileChunk *chunk);

} // namespace datachannel

} // namespace radov
