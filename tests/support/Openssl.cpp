/*
 * Builds openssl command lines, feeds them through standard input and converts between their raw
 * bytes and the Base64 text form. Failures come back as texts beginning with '<', which
 * keyThatCannotDecipher() relies on.
 */
#include "tests/support/Openssl.h"

#include <QCryptographicHash>
#include <QProcess>

#include <algorithm>

namespace testsupport {

namespace {

// The digest turns a key text of any length into the 32 bytes AES-256 needs, passed as 64 hex
// digits. With -K openssl uses them directly and derives nothing from a password.
QStringList cipherArguments(const QString &key, const QByteArray &iv)
{
    return {QStringLiteral("enc"),
            QStringLiteral("-aes-256-cbc"),
            QStringLiteral("-K"),
            QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex()),
            QStringLiteral("-iv"),
            QString::fromLatin1(iv.toHex())};
}

} // namespace

QByteArray runOpenssl(const QStringList &arguments, const QByteArray &input)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForStarted())
        return "<no openssl>";
    openssl.write(input);
    // Signals the end of the input, without which openssl would go on waiting for more.
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return openssl.exitCode() == 0 ? openssl.readAllStandardOutput() : QByteArray("<openssl failed>");
}

QByteArray opensslDecipher(const QByteArray &text, const QString &key)
{
    // Base64 contains no spaces, so a well-formed text splits into exactly two pieces, IV and
    // data.
    const QList<QByteArray> pieces = text.split(' ');
    if (pieces.size() != 2)
        return "<not the enciphered form>";
    return runOpenssl(cipherArguments(key, QByteArray::fromBase64(pieces.at(0))) + QStringList{QStringLiteral("-d")},
                      QByteArray::fromBase64(pieces.at(1)));
}

QByteArray opensslEncipher(const QByteArray &plain, const QString &key, const QByteArray &iv)
{
    return iv.toBase64() + ' ' + runOpenssl(cipherArguments(key, iv), plain).toBase64();
}

QString keyThatCannotDecipher(const QList<QByteArray> &texts, const QStringList &candidates)
{
    // A candidate is dropped at the first text it can read. With no texts, the first candidate is
    // returned.
    for (const QString &candidate : candidates) {
        const bool readsNone = std::none_of(texts.cbegin(), texts.cend(), [&](const QByteArray &text) {
            return !opensslDecipher(text, candidate).startsWith('<');
        });
        if (readsNone)
            return candidate;
    }
    return QString();
}

} // namespace testsupport
