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

// The key both ends of this user's records share. Any local user can send to the port,
// or take it first and listen, so the key is this user's secret: 32 hex digits in the
// file sharedKeyPath(), in the user's runtime folder, which only the user can enter.
// Records under any other key fail to decrypt and are refused, and nobody else can read
// the records sent. The first program that needs the key and finds no file makes it
// (random, owner-only); the other reads it, whatever either's environment holds
// otherwise. Empty, with the reason in *error, when it cannot be had.
QByteArray sharedKey(QString *error = nullptr);
// Empty when the user has no runtime folder.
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
