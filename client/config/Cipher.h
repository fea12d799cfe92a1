#pragma once

#include <QObject>
#include <QString>

// AES-256-CBC in the text form "<Base64 IV> <Base64 data>", the key being the SHA-256
// digest of a key string; and HMAC-SHA1 request signatures.
class Cipher : public QObject
{
    Q_OBJECT

public:
    Cipher();

    // useStdString is kept for callers' sake; the whole UTF-8 text is enciphered either way.
    Q_INVOKABLE QString encryptWithKey(QString data, QString key, bool useStdString = false);
    // Empty on any failure (malformed text, wrong key, damaged data).
    Q_INVOKABLE QString decryptWithKey(QString data, QString key);
    Q_INVOKABLE QString hmacSha1WithKey(const QString &data, const QString &key);

    // Whether data has the text form (a full IV, one blank, whole blocks of data), so
    // that only the key decides whether it deciphers.
    static bool hasTextForm(const QString &data);

    void handleErrors();

private:
    int _encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv, QByteArray *out);
    int _decrypt(const QByteArray &cipherText, const QByteArray &key, const QByteArray &iv, QByteArray *out);
    int _run(const QByteArray &in, const QByteArray &key, const QByteArray &iv, bool encrypt, QByteArray *out);
};
