/*
 * Enciphers strings into a two-part Base64 text and back with OpenSSL, and signs strings with
 * HMAC-SHA1. Both directions hash the key string to an AES key and meet in _run, which does the
 * cipher work and returns the output length or -1. Reading first passes through parseTextForm, so
 * malformed text is turned away before any key is tried. No state is kept between calls; failures
 * reach callers of decryptWithKey as an empty string plus, for non-empty input, a warning in the
 * log.
 */
#include "client/config/Cipher.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QRegularExpression>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kKeyLength = 32;
constexpr int kIvLength = 16;
constexpr int kHmacBlock = 64;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

QByteArray deriveKey(const QString &key)
{
    // SHA-256 yields 32 bytes for a key string of whatever length, exactly what AES-256 takes.
    return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray upToFirstZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    // indexOf gives -1 when there is no zero byte, and the bytes then come back whole; a zero at
    // index 0 gives an empty array.
    return zero < 0 ? bytes : bytes.left(zero);
}

// The two parts of the text form: a 16-byte IV (or longer; its start is used) and whole
// blocks of data. Empty when data has that form, else why it has not.
QString parseTextForm(const QString &data, QByteArray *iv, QByteArray *cipherText)
{
    static const QRegularExpression blanks(QStringLiteral("[ ]"));
    // Skipping empty parts lets leading, trailing or doubled spaces pass; "a  b" still gives two
    // pieces.
    const QStringList pieces = data.split(blanks, Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return QStringLiteral("%1 pieces").arg(pieces.size());
    // Without the abort option Qt skips invalid characters and decodes the rest. Characters
    // outside Latin-1 turn into a substitute that is not Base64, so they are refused too.
    const auto ivDecoding = QByteArray::fromBase64Encoding(pieces.at(0).toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
    const auto dataDecoding = QByteArray::fromBase64Encoding(pieces.at(1).toLatin1(),
                                                             QByteArray::AbortOnBase64DecodingErrors);
    if (!ivDecoding || !dataDecoding)
        return QStringLiteral("bad Base64");
    if (ivDecoding.decoded.size() < kIvLength)
        return QStringLiteral("IV of %1 bytes").arg(ivDecoding.decoded.size());
    // The IV length equals the AES block size, 16, so it serves as the divisor here. Padded CBC
    // output has at least one block, hence empty data is refused: 32 bytes pass, 20 do not.
    if (dataDecoding.decoded.isEmpty() || dataDecoding.decoded.size() % kIvLength != 0)
        return QStringLiteral("data of %1 bytes").arg(dataDecoding.decoded.size());
    *iv = ivDecoding.decoded.left(kIvLength);
    *cipherText = dataDecoding.decoded;
    return QString();
}

} // namespace

Cipher::Cipher()
{
    // OpenSSL 3 loads its error strings on demand; nothing to initialise here.
}

void Cipher::handleErrors()
{
    ERR_print_errors_fp(stderr);
}

int Cipher::_encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv, QByteArray *out)
{
    return _run(plain, key, iv, true, out);
}

int Cipher::_decrypt(const QByteArray &cipherText, const QByteArray &key, const QByteArray &iv, QByteArray *out)
{
    return _run(cipherText, key, iv, false, out);
}

int Cipher::_run(const QByteArray &in, const QByteArray &key, const QByteArray &iv, bool encrypt, QByteArray *out)
{
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) {
        handleErrors();
        return -1;
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes in need 32 of the 36
    // reserved, and 16 in need all 32.
    out->resize(in.size() + kIvLength);
    auto *outBytes = reinterpret_cast<unsigned char *>(out->data());
    int length = 0;
    // OpenSSL reads 32 key bytes and 16 IV bytes from these bare pointers without knowing the
    // array sizes, so callers must pass arrays at least that long.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                          reinterpret_cast<const unsigned char *>(key.constData()),
                          reinterpret_cast<const unsigned char *>(iv.constData()), encrypt ? 1 : 0) != 1
        || EVP_CipherUpdate(ctx.get(), outBytes, &length, reinterpret_cast<const unsigned char *>(in.constData()),
                            in.size()) != 1) {
        handleErrors();
        return -1;
    }
    int total = length;
    // Enciphering writes the padded last block here; deciphering checks the padding and strips it,
    // so only now is the true length known. The write must start after the bytes already produced.
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + total, &length) != 1) {
        if (encrypt)
            handleErrors();
        else
            ERR_clear_error(); // a wrong key or damaged data fails the padding check; expected
        return -1;
    }
    total += length;
    out->resize(total);
    return total;
}

QString Cipher::encryptWithKey(QString data, QString key, bool useStdString)
{
    Q_UNUSED(useStdString)
    // A fresh IV for every value: the text form carries it, so readers need nothing else.
    QByteArray iv(kIvLength, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(iv.data()), kIvLength) != 1) {
        handleErrors();
        qWarning() << Q_FUNC_INFO << "no random bytes for the IV";
        return QString();
    }
    QByteArray cipherText;
    // A failure leaves just the IV and a blank, which parseTextForm counts as one piece and
    // refuses.
    if (_encrypt(data.toUtf8(), deriveKey(key), iv, &cipherText) < 0)
        cipherText.clear();
    return QString::fromLatin1(iv.toBase64()) + QLatin1Char(' ') + QString::fromLatin1(cipherText.toBase64());
}

bool Cipher::hasTextForm(const QString &data)
{
    QByteArray iv;
    QByteArray cipherText;
    return parseTextForm(data, &iv, &cipherText).isEmpty();
}

QString Cipher::decryptWithKey(QString data, QString key)
{
    QByteArray iv;
    QByteArray cipherText;
    const QString problem = parseTextForm(data, &iv, &cipherText);
    if (!problem.isEmpty()) {
        // Empty input is answered with an empty string and no warning, unlike other malformed
        // text.
        if (!data.isEmpty())
            qWarning() << Q_FUNC_INFO << "malformed enciphered text:" << qPrintable(problem);
        return QString();
    }
    QByteArray plain;
    if (_decrypt(cipherText, deriveKey(key), iv, &plain) < 0) {
        qWarning() << Q_FUNC_INFO << "the text does not decipher under this key";
        return QString();
    }
    // Every value is enciphered from UTF-8 text: anything else came from a wrong key
    // whose output happened to pass the padding check, and is no value of ours.
    const QByteArray text = upToFirstZero(plain);
    const QString decoded = QString::fromUtf8(text);
    // fromUtf8 puts U+FFFD in place of invalid bytes, and that encodes back to different bytes, so
    // the comparison exposes them.
    if (decoded.toUtf8() != text) {
        qWarning() << Q_FUNC_INFO << "the text does not decipher under this key";
        return QString();
    }
    return decoded;
}

QString Cipher::hmacSha1WithKey(const QString &data, const QString &key)
{
    // Latin-1 keys are taken byte for byte; anything wider as UTF-8, never cut down to '?'.
    const bool latin1 = std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    QByteArray keyBytes = latin1 ? key.toLatin1() : key.toUtf8();
    // HMAC needs a key of exactly one 64-byte block: a 70-byte key becomes its 20-byte digest plus
    // 44 zeros, while a 64-byte key stays as it is.
    if (keyBytes.size() > kHmacBlock)
        keyBytes = QCryptographicHash::hash(keyBytes, QCryptographicHash::Sha1);
    keyBytes.append(QByteArray(kHmacBlock - keyBytes.size(), '\0'));
    QByteArray innerPad(kHmacBlock, '\0');
    QByteArray outerPad(kHmacBlock, '\0');
    for (int i = 0; i < kHmacBlock; ++i) {
        innerPad[i] = char(keyBytes.at(i) ^ 0x36);
        outerPad[i] = char(keyBytes.at(i) ^ 0x5C);
    }
    const QByteArray inner = QCryptographicHash::hash(innerPad + upToFirstZero(data.toUtf8()),
                                                      QCryptographicHash::Sha1);
    // The 20-byte digest becomes 28 Base64 characters.
    const QByteArray mac = QCryptographicHash::hash(outerPad + inner, QCryptographicHash::Sha1);
    return QString::fromLatin1(mac.toBase64());
}
