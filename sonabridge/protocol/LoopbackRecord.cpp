#include "sonabridge/protocol/LoopbackRecord.h"

#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

#include <openssl/evp.h>
#include <openssl/rand.h>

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

QByteArray refused(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return QByteArray();
}

QString systemError(int number = errno)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// The key in an open key file, which must be this user's alone.
QByteArray readKey(int file, const QString &path, QString *error)
{
    struct stat info = {};
    if (::fstat(file, &info) != 0)
        return refused(error, QStringLiteral("%1: %2").arg(path, systemError()));
    if (!S_ISREG(info.st_mode))
        return refused(error, QStringLiteral("%1 is not a file").arg(path));
    if (info.st_uid != ::geteuid())
        return refused(error, QStringLiteral("%1 belongs to another user").arg(path));
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return refused(error, QStringLiteral("%1 is open to other users").arg(path));
    char text[2 * kKeySize + 2] = {};
    const ssize_t length = ::read(file, text, sizeof(text));
    const QByteArray hex = QByteArray(text, int(qMax<ssize_t>(length, 0))).trimmed();
    const QByteArray key = QByteArray::fromHex(hex);
    if (hex.size() != 2 * kKeySize || key.size() != kKeySize || key.toHex() != hex.toLower())
        return refused(error, QStringLiteral("%1 does not hold 32 hex digits").arg(path));
    return key;
}

} // namespace

QString sharedKeyPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kKeyFileName);
}

QByteArray sharedKey(QString *error)
{
    const QString path = sharedKeyPath();
    if (path.isEmpty())
        return refused(error, QStringLiteral("there is no runtime folder (XDG_RUNTIME_DIR)"));
    const QByteArray name = QFile::encodeName(path);
    // Both programs may start at once. A new key is written whole under a name of its
    // own and then linked under the key's name, which fails when the other program has
    // made one meanwhile; that one is read instead. Nobody reads half a key.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int file = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (file >= 0) {
            const QByteArray key = readKey(file, path, error);
            ::close(file);
            return key;
        }
        if (errno != ENOENT)
            return refused(error, QStringLiteral("%1: %2").arg(path, systemError()));
        unsigned char random[kKeySize];
        if (RAND_bytes(random, kKeySize) != 1)
            return refused(error, QStringLiteral("no random bytes for a new key"));
        const QByteArray key(reinterpret_cast<const char *>(random), kKeySize);
        const QByteArray text = key.toHex() + '\n';
        QByteArray draft = name + ".XXXXXX";
        const int out = ::mkostemp(draft.data(), O_CLOEXEC); // owner-only
        if (out < 0)
            return refused(error, QStringLiteral("%1: %2").arg(path, systemError()));
        const ssize_t wrote = ::write(out, text.constData(), size_t(text.size()));
        int failure = wrote == text.size() ? 0 : (wrote < 0 ? errno : EIO);
        ::close(out);
        if (failure == 0 && ::link(draft.constData(), name.constData()) != 0)
            failure = errno;
        ::unlink(draft.constData());
        if (failure == 0)
            return key;
        if (failure != EEXIST)
            return refused(error, QStringLiteral("%1: %2").arg(path, systemError(failure)));
    }
    return refused(error, QStringLiteral("%1 comes and goes").arg(path));
}

QByteArray makeRecord(const QByteArray &pcm)
{
    QByteArray record(kRecordSize, '\0');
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
    data.payload = plaintext.constData() + kHeaderSize;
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
    if (ciphertext.size() >= kBlockSize)
        d->chain = ciphertext.right(kBlockSize);
    return output;
}

} // namespace sonabridge::protocol
