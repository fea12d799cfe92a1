#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// The openssl command line as the reference for the client's enciphered texts
// "<Base64 IV> <Base64 data>": AES-256-CBC under the SHA-256 digest of a key text.

// Runs openssl with input on its standard input: its standard output, or "<no openssl>"
// or "<openssl failed>".
QByteArray runOpenssl(const QStringList &arguments, const QByteArray &input);

// The plain bytes of an enciphered text, or "<not the enciphered form>" (or one of
// runOpenssl's failure texts).
QByteArray opensslDecipher(const QByteArray &text, const QString &key);

// plain enciphered under key and iv, as an enciphered text.
QByteArray opensslEncipher(const QByteArray &plain, const QString &key, const QByteArray &iv);

} // namespace testsupport
