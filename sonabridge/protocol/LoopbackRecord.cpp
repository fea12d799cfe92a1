/*
 * Builds and reads the loopback audio records, encrypts and decrypts them, and finds the key for
 * that. A sender passes PCM through makeRecord and then an encrypting ChainedCipher; a receiver
 * passes ciphertext through a decrypting one and then readRecord. Each direction needs its own
 * cipher object that sees the records in order, since the block kept from one call is the IV of
 * the next. A refused key file comes back from sharedKey as empty bytes with an error, and a
 * cipher made with such a key is not valid.
 */
#include "sonabridge/protocol/LoopbackRecord.h"

#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace sonabridge::protocol {

namespace {

const char kKeyFileName[] = "velmora-loopback-audio.key";
constexpr int kKeySize = 16;

// The key file's key, or none for the reason given.
SharedKey fileKey(const QString &path, const QByteArray &bytes, const QString &reason = QString())
{
    return {bytes, QStringLiteral("the key in %1").arg(path), reason};
}

SharedKey refused(const QString &path, const QString &reason)
{
    return fileKey(path, QByteArray(), reason);
}

// The default argument reads errno at the point of the call, so call this before anything else
// that may change it.
QString systemError(int number = errno)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// The key in an open key file, which must be this user's alone.
SharedKey readKey(int file, const QString &path)
{
    struct stat info = {};
    // The checks ask the open descriptor, not the path, so they hold for the very file that is
    // read below even if the path comes to name another one meanwhile.
    if (::fstat(file, &info) != 0)
        return refused(path, QStringLiteral("%1: %2").arg(path, systemError()));
    if (!S_ISREG(info.st_mode))
        return refused(path, QStringLiteral("%1 is not a file").arg(path));
    if (info.st_uid != ::geteuid())
        return refused(path, QStringLiteral("%1 belongs to another user").arg(path));
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return refused(path, QStringLiteral("%1 is open to other users").arg(path));
    // Room for the digits with some blanks around them; a longer file is no key.
    char text[4 * kKeySize] = {};
    const ssize_t length = ::read(file, text, sizeof(text));
    if (length < 0)
        return refused(path, QStringLiteral("%1: %2").arg(path, systemError()));
    const QByteArray hex = QByteArray(text, int(length)).trimmed();
    // fromHex skips characters that are not hex digits, so the size alone proves little: 31 digits
    // and one "g" still decode to 16 bytes. Turning the bytes back into hex and comparing catches
    // that. A read that fills all 64 bytes may have been cut short and is refused too.
    const QByteArray bytes = QByteArray::fromHex(hex);
    if (size_t(length) == sizeof(text) || hex.size() != 2 * kKeySize || bytes.size() != kKeySize
        || bytes.toHex() != hex.toLower())
        return refused(path, QStringLiteral("%1 does not hold 32 hex digits").arg(path));
    return fileKey(path, bytes);
}

} // namespace

QString sharedKeyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QLatin1String("/" VELMORA_SETTINGS_ORGANIZATION "/") + QLatin1String(kKeyFileName);
}

SharedKey sharedKey()
{
    const QString path = sharedKeyPath();
    // Not blocking: a named pipe in the file's place would hold the program up until
    // someone wrote to it (the device before it publishes, the client's recording start).
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        // Only a file that is not there at all leaves the built-in key.
        if (errno == ELOOP)
            return refused(path, QStringLiteral("%1 is a link").arg(path));
        // A file that exists but cannot be opened, for want of permission say, must not pass for
        // an absent one.
        if (errno != ENOENT)
            return refused(path, QStringLiteral("%1: %2").arg(path, systemError()));
        return {QByteArrayLiteral("Hv7Qe2Lp9Xs4Kd\r\n"), QStringLiteral("the built-in key (there is no %1)").arg(path),
                QString()};
    }
    const SharedKey key = readKey(file, path);
    ::close(file);
    return key;
}

QByteArray makeRecord(const QByteArray &pcm)
{
    QByteArray record(kRecordSize, '\0');
    // Longer input is cut at 512 bytes. With 100 bytes the length field says 100, the audio fills
    // bytes 12 to 111, and 112 to 523 stay zero.
    const int length = qMin(pcm.size(), kAudioAreaSize);
    qToLittleEndian<quint32>(kSampleRate, record.data());
    qToLittleEndian<quint32>(kChannels, record.data() + 4);
    qToLittleEndian<quint32>(quint32(length), record.data() + 8);
    std::memcpy(record.data() + kHeaderSize, pcm.constData(), size_t(length));
    return record;
}

bool readRecord(const QByteArray &plaintext, DriverAudioData &data)
{
    if (plaintext.size() < kHeaderSize)
        return false;
    data.sampleRate = qFromLittleEndian<quint32>(plaintext.constData());
    data.channels = qFromLittleEndian<quint32>(plaintext.constData() + 4);
    data.length = qFromLittleEndian<quint32>(plaintext.constData() + 8);
    // Points into plaintext without copying, so it is usable only while that array lives
    // unchanged.
    data.payload = plaintext.constData() + kHeaderSize;
    // The fields are filled in even when this is false, so callers must go by the result. A
    // 524-byte record allows a length up to 512; 513 is refused and 0 passes.
    return (data.channels == 1 || data.channels == 2) && data.sampleRate >= 1 && data.sampleRate <= kSampleRate
           && data.length <= uint32_t(plaintext.size() - kHeaderSize);
}

struct ChainedCipher::Private
{
    Direction direction;
    QByteArray key;
    QByteArray chain = QByteArray(kBlockSize, '\0');
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
};

ChainedCipher::ChainedCipher(Direction direction, const QByteArray &key)
    : d(std::make_unique<Private>())
{
    d->direction = direction;
    d->key = key;
}

ChainedCipher::~ChainedCipher()
{
    EVP_CIPHER_CTX_free(d->context);
}

bool ChainedCipher::isValid() const
{
    return d->context && d->key.size() == 16;
}

QByteArray ChainedCipher::process(const QByteArray &input)
{
    if (!isValid() || input.isEmpty())
        return QByteArray();
    const bool encrypt = d->direction == Direction::Encrypt;
    const auto *key = reinterpret_cast<const unsigned char *>(d->key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(d->chain.constData());
    // Padding adds up to one block: of 524 bytes the update encrypts 512, and the final call turns
    // the last 12 and 4 of padding into 16 more, 528 in all.
    QByteArray output(input.size() + kBlockSize, '\0');
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    const auto *in = reinterpret_cast<const unsigned char *>(input.constData());
    int updated = 0;
    int finished = 0;
    bool ok = EVP_CipherInit_ex(d->context, EVP_aes_128_cbc(), nullptr, key, iv, encrypt ? 1 : 0) == 1
              && EVP_CipherUpdate(d->context, out, &updated, in, input.size()) == 1
              && EVP_CipherFinal_ex(d->context, out + updated, &finished) == 1;
    output.resize(ok ? updated + finished : 0);
    // The next record chains on the last ciphertext block, whatever became of this one.
    const QByteArray &ciphertext = encrypt ? output : input;
    // A failed encryption has no output, so the chain then stays at the block it had.
    if (ciphertext.size() >= kBlockSize)
        d->chain = ciphertext.right(kBlockSize);
    return output;
}

} // namespace sonabridge::protocol
