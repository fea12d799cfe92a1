#pragma once

#include <QObject>
#include <QString>

// Tiny Encryption Algorithm block routines, and the string encoder that makes the
// update service's client token.
class TEA : public QObject
{
    Q_OBJECT

public:
    // keyText: the token key shared with the update service (first 16 UTF-8 bytes,
    // four little-endian words). The default is the built-in one.
    explicit TEA(const QString &keyText = defaultKeyText());

    static QString defaultKeyText();

    // The string encoder under this object's key.
    Q_INVOKABLE QString encrypt(QString data);

    static void encrypt(unsigned int *block, unsigned int *key);
    static void decrypt(unsigned int *block, unsigned int *key);
    static void encryptBlock(unsigned char *buffer, unsigned int *length, unsigned int *key);
    static void decryptBlock(unsigned char *buffer, unsigned int *length, unsigned int *key);

private:
    unsigned int m_key[4];
};

// Free routines of the string encoder.
QString encrypt(QString text, unsigned int *key);
int pack(unsigned char *bytes, int *words, int wordCount, int index);
void brew(int *words, int wordCount, unsigned int *key);
void unpack(int *words, int index, int length, unsigned char *out);
