/*
 * Holds two separate ciphers that share the key layout and the 32-cycle count but not the mixing
 * formula. The buffer route runs encryptBlock and decryptBlock through cipherBlocks, in place,
 * with the data length in a trailing block. The text route runs TEA::encrypt(QString) through
 * pack, brew and unpack to hexadecimal digits. TEA::decrypt does not undo brew, so the output of
 * one route cannot be fed to the other.
 */
#include "client/config/TEA.h"

#include <QByteArray>
#include <QVector>

#include <cstring>

namespace {

constexpr quint32 kDelta = 0x9E3779B9u;
constexpr quint32 kDecryptSum = 0xC6EF3720u; // 32 * delta, modulo 2^32

// Source text of the built-in token key.
const char kTokenKeyText[] = "Velmora/update-token#1";

} // namespace

// Uses the first 16 UTF-8 bytes of the text and fills a shorter one with zero bytes. The words are
// put together lowest byte first on any machine: "abcd" gives 0x64636261.
TEA::TEA(const QString &keyText)
{
    QByteArray bytes = keyText.toUtf8().left(16);
    bytes.append(QByteArray(16 - bytes.size(), '\0'));
    for (int i = 0; i < 4; ++i) {
        const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData()) + 4 * i;
        m_key[i] = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
    }
}

QString TEA::defaultKeyText()
{
    return QString::fromLatin1(kTokenKeyText);
}

QString TEA::encrypt(QString data)
{
    // The leading :: is needed, since a plain encrypt would find only the class's own overloads.
    return ::encrypt(data, m_key);
}

void TEA::encrypt(unsigned int *block, unsigned int *key)
{
    quint32 y = block[0], z = block[1], sum = 0;
    for (int cycle = 0; cycle < 32; ++cycle) {
        sum += kDelta;
        y += ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        z += ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
    }
    block[0] = y;
    block[1] = z;
}

void TEA::decrypt(unsigned int *block, unsigned int *key)
{
    // Runs encrypt backwards: sum starts at its final value, and z is restored before y because it
    // was changed last, using the finished y.
    quint32 y = block[0], z = block[1], sum = kDecryptSum;
    for (int cycle = 0; cycle < 32; ++cycle) {
        z -= ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
        y -= ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        sum -= kDelta;
    }
    block[0] = y;
    block[1] = z;
}

static void cipherBlocks(unsigned char *buffer, unsigned int blocks, unsigned int *key, bool forward)
{
    for (unsigned int i = 0; i < blocks; ++i) {
        unsigned int words[2];
        // Copying avoids any alignment demand on buffer. The words take the machine's byte order,
        // unlike those of pack.
        std::memcpy(words, buffer + 8 * i, sizeof words);
        if (forward)
            TEA::encrypt(words, key);
        else
            TEA::decrypt(words, key);
        std::memcpy(buffer + 8 * i, words, sizeof words);
    }
}

// Works in place, so buffer needs room for the length rounded up to a multiple of 8, plus 8 more.
// For 5 bytes, blocks is 1, the length goes to offset 12 and *length becomes 16.
void TEA::encryptBlock(unsigned char *buffer, unsigned int *length, unsigned int *key)
{
    const unsigned int dataLength = *length;
    const unsigned int blocks = (dataLength + 7) / 8;
    std::memcpy(buffer + 8 * blocks + 4, &dataLength, sizeof dataLength);
    *length = 8 * blocks + 8;
    cipherBlocks(buffer, blocks + 1, key, true);
}

// Gives back the data length, or 0 when the buffer is not acceptable. For 16 bytes the length is
// read at offset 12 and may be at most 8.
void TEA::decryptBlock(unsigned char *buffer, unsigned int *length, unsigned int *key)
{
    const unsigned int bufferLength = *length;
    const unsigned int blocks = bufferLength / 8;
    *length = 0;
    if (blocks == 0)
        return; // no trailing block to carry the data length
    cipherBlocks(buffer, blocks, key, false);
    // Damaged or foreign ciphertext holds any number there, and a caller reads that
    // many bytes: only a length that the data blocks of a whole buffer can hold counts.
    unsigned int stored = 0;
    std::memcpy(&stored, buffer + 8 * (blocks - 1) + 4, sizeof stored);
    if (bufferLength % 8 == 0 && stored <= 8 * (blocks - 1))
        *length = stored;
}

// Packs highest byte first and stops at the zero byte, so bytes must be zero-terminated. It ORs
// into words, which must therefore start as zeros.
int pack(unsigned char *bytes, int *words, int wordCount, int index)
{
    int packed = 0;
    for (; bytes[packed] != 0; ++packed) {
        const int word = index + packed / 4;
        if (word >= wordCount)
            break; // bytes beyond the array are dropped, never written past it
        const int shift = 24 - 8 * (packed % 4);
        words[word] = int(quint32(words[word]) | quint32(bytes[packed]) << shift);
    }
    return packed;
}

void brew(int *words, int wordCount, unsigned int *key)
{
    // Starts at 1 to leave the length in words[0] as it is; the pairs after it are enciphered.
    for (int i = 1; i + 1 < wordCount; i += 2) {
        quint32 y = quint32(words[i]);
        quint32 z = quint32(words[i + 1]);
        quint32 sum = kDelta;
        for (int cycle = 0; cycle < 32; ++cycle) {
            y += (((z << 4) + key[0]) ^ z) + ((z >> 5) ^ sum) + key[1];
            z += (((y << 4) + key[2]) ^ y) + ((y >> 5) ^ sum) + key[3];
            sum += kDelta;
        }
        words[i] = int(y);
        words[i + 1] = int(z);
    }
}

void unpack(int *words, int index, int length, unsigned char *out)
{
    for (int j = 0; j < length; ++j)
        out[j] = static_cast<unsigned char>(quint32(words[index + j / 4]) >> (24 - 8 * (j % 4)));
    // The closing zero means out needs length + 1 bytes.
    out[length] = 0;
}

QString encrypt(QString text, unsigned int *key)
{
    const int n = text.size();
    const int pairs = (n + 7) / 8;
    // One word for the length and two for each started group of eight. "abcde" gives 3 words,
    // 00000005 61626364 65000000 before brew, and 24 hexadecimal digits in the end; empty text
    // gives just "00000000".
    const int count = 2 * pairs + 1;
    QVector<int> words(count, 0);
    words[0] = n;
    QByteArray utf8 = text.toUtf8();
    pack(reinterpret_cast<unsigned char *>(utf8.data()), words.data(), count, 1);
    brew(words.data(), count, key);
    QByteArray bytes(4 * count + 1, '\0');
    unpack(words.data(), 0, 4 * count, reinterpret_cast<unsigned char *>(bytes.data()));
    // Drops the closing zero of unpack, which would otherwise add two digits.
    bytes.chop(1);
    return QString::fromLatin1(bytes.toHex());
}
