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

// The first of candidates under which openssl deciphers none of texts. A wrong key
// passes the padding check now and then (about one text in 256); tests that need
// a key which cannot read a text pick it with this, so they do not depend on luck.
// Empty when every candidate reads one of the texts.
QString keyThatCannotDecipher(const QList<QByteArray> &texts, const QStringList &candidates);

} // namespace testsupport
