#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

// The loopback audio datagrams from the virtual audio device to the client: one record
// per UDP datagram to 127.0.0.1:32100. A record is 524 bytes (u32 little-endian sample
// rate 44100, channel count 2, audio length 1..512, then a 512-byte audio area of 16-bit
// interleaved PCM padded with zeros), encrypted with AES-128-CBC and PKCS#7 padding into
// 528 bytes, followed by the trailer "end". One cipher context lives as long as each
// end: the chain runs on from record to record, starting from an all-zero IV.
namespace sonabridge::protocol {

inline constexpr uint16_t kPort = 32100;
// The writer's program: it records its sink's monitor to send the records.
inline constexpr char kDeviceProgram[] = "sonabridge";
inline constexpr uint32_t kSampleRate = 44100;
inline constexpr uint32_t kChannels = 2;
inline constexpr int kHeaderSize = 12;
inline constexpr int kAudioAreaSize = 512;
inline constexpr int kRecordSize = kHeaderSize + kAudioAreaSize;
inline constexpr int kCiphertextSize = 528;
inline constexpr int kBlockSize = 16;
inline constexpr char kTrailer[] = "end";
inline constexpr int kTrailerSize = 3;
inline constexpr int kDatagramSize = kCiphertextSize + kTrailerSize;

// The key both ends of a user's records share, a setting both programs read from one
// place whatever their environments hold (the device runs from a systemd user unit, the
// client from the desktop): the file sharedKeyPath(), 32 hex digits, the user's alone.
// Without that file it is the key both have always had built in, which any local user
// knows: they can send to the port, or take it first and listen. A file that is there but
// not fit (a link, not a regular file, another user's, open to others, not 32 hex digits)
// gives no key at all, never the built-in one in its place, and is left as it is.
// Nothing here writes the file.
struct SharedKey
{
    // 16 bytes; empty when the key file is refused.
    QByteArray bytes;
    // The key in use as a message names it: "the key in <file>", or "the built-in key
    // (there is no <file>)".
    QString name;
    // Why the key file is refused.
    QString error;
};
SharedKey sharedKey();
// $XDG_CONFIG_HOME (else ~/.config)/<organisation>/velmora-loopback-audio.key: beside the
// client's own settings, in the folder named by the organisation of its configuration.
QString sharedKeyPath();

// The plaintext record of a chunk of at most 512 bytes of PCM.
QByteArray makeRecord(const QByteArray &pcm);

// A decrypted record's fields, valid only when the header is one the driver writes.
struct DriverAudioData
{
    uint32_t sampleRate = 0;
    uint32_t channels = 0;
    uint32_t length = 0;
    const char *payload = nullptr;
};

// The fields of a decrypted record; false for a header the driver never writes (1 or 2
// channels, 1 to 44100 Hz, a length within the record).
bool readRecord(const QByteArray &plaintext, DriverAudioData &data);

// AES-128-CBC over OpenSSL whose chaining value carries over from one record to the
// next, as one never re-initialised context does.
class ChainedCipher
{
public:
    enum class Direction { Encrypt, Decrypt };

    ChainedCipher(Direction direction, const QByteArray &key);
    ~ChainedCipher();
    ChainedCipher(const ChainedCipher &) = delete;
    ChainedCipher &operator=(const ChainedCipher &) = delete;

    bool isValid() const;
    // One record in, its ciphertext (or plaintext, padding removed) out; empty when the
    // cipher fails. Either way the chain moves on to the input's (or output's) last
    // ciphertext block, so one bad record does not spoil the next.
    QByteArray process(const QByteArray &input);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace sonabridge::protocol
