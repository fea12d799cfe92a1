#include "sonabridge/protocol/LoopbackRecord.h"

#include <QtEndian>

#include <openssl/evp.h>

#include <cstdlib>
#include <cstring>

namespace sonabridge::protocol {

QByteArray sharedKey()
{
    const QByteArray setting = QByteArray::fromHex(qgetenv("VELMORA_LOOPBACK_AUDIO_KEY"));
    if (setting.size() == 16)
        return setting;
    return QByteArrayLiteral("Hv7Qe2Lp9Xs4Kd\r\n");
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
