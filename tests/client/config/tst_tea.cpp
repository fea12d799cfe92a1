/*
 * Tests a block cipher from the bottom up: first single 8-byte blocks, then whole buffers whose
 * last block carries the data length, then text turned into hexadecimal tokens. The length tests
 * build their ciphertext from single blocks, so they rely on the block cipher being right. Tokens
 * come from a different cycle and are checked for form, repeatability and dependence on the key,
 * not decrypted.
 */
#include "client/config/TEA.h"

#include <QtTest>

#include <cstring>
#include <vector>

class TestTea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void publishedBlockVector()
    {
        unsigned int key[4] = {0, 0, 0, 0};
        unsigned int block[2] = {0, 0};
        TEA::encrypt(block, key);
        // Fixed words pin the algorithm itself; a round trip would also pass with a wrong constant
        // used in both directions.
        QCOMPARE(block[0], 0x41ea3a0au);
        QCOMPARE(block[1], 0x94baa940u);
        TEA::decrypt(block, key);
        QCOMPARE(block[0], 0u);
        QCOMPARE(block[1], 0u);
    }

    void blockRoundTrip()
    {
        unsigned int key[4] = {0x01234567, 0x89abcdef, 0xfedcba98, 0x76543210};
        unsigned int block[2] = {0xdeadbeef, 0x0badf00d};
        TEA::encrypt(block, key);
        QVERIFY(block[0] != 0xdeadbeef || block[1] != 0x0badf00d);
        TEA::decrypt(block, key);
        QCOMPARE(block[0], 0xdeadbeefu);
        QCOMPARE(block[1], 0x0badf00du);
    }

    void bufferLengths_data()
    {
        QTest::addColumn<unsigned int>("dataLength");
        QTest::addColumn<unsigned int>("cipherLength");
        // Data is padded to whole 8-byte blocks and one more block holds the length: 9 bytes take
        // 16 plus 8, giving 24.
        QTest::newRow("0") << 0u << 8u;
        QTest::newRow("1") << 1u << 16u;
        QTest::newRow("8") << 8u << 16u;
        QTest::newRow("9") << 9u << 24u;
    }

    void bufferLengths()
    {
        QFETCH(unsigned int, dataLength);
        QFETCH(unsigned int, cipherLength);
        unsigned int key[4] = {1, 2, 3, 4};
        // The cipher grows in place, so the buffer needs room for padding and the length block;
        // the longest row reaches 24 bytes.
        unsigned char buffer[32] = {};
        for (unsigned int i = 0; i < dataLength; ++i)
            buffer[i] = static_cast<unsigned char>('a' + i);
        unsigned char original[32];
        std::memcpy(original, buffer, sizeof buffer);

        unsigned int length = dataLength;
        TEA::encryptBlock(buffer, &length, key);
        QCOMPARE(length, cipherLength);
        TEA::decryptBlock(buffer, &length, key);
        QCOMPARE(length, dataLength);
        QCOMPARE(std::memcmp(buffer, original, dataLength), 0);
    }

    // The stored length counts only when the data blocks before the length block can
    // hold it and the buffer is whole blocks; else the length is 0.
    void decryptedLength_data()
    {
        QTest::addColumn<unsigned int>("blocks");
        QTest::addColumn<unsigned int>("stored");
        QTest::addColumn<unsigned int>("bufferLength");
        QTest::addColumn<unsigned int>("expected");
        QTest::newRow("exactly the data blocks") << 3u << 16u << 24u << 16u;
        QTest::newRow("within the last data block") << 3u << 9u << 24u << 9u;
        QTest::newRow("nothing but the length block") << 1u << 0u << 8u << 0u;
        QTest::newRow("one past the data blocks") << 3u << 17u << 24u << 0u;
        QTest::newRow("length block only, length 1") << 1u << 1u << 8u << 0u;
        // Adding 7 to round this length up to whole blocks would wrap to 6, so a check that rounds
        // first would let it through.
        QTest::newRow("huge") << 3u << 0xFFFFFFFFu << 24u << 0u;
        QTest::newRow("partial block after the length block") << 3u << 16u << 28u << 0u;
        QTest::newRow("shorter than a block") << 1u << 0u << 7u << 0u;
    }

    void decryptedLength()
    {
        QFETCH(unsigned int, blocks);
        QFETCH(unsigned int, stored);
        QFETCH(unsigned int, bufferLength);
        QFETCH(unsigned int, expected);
        unsigned int key[4] = {1, 2, 3, 4};
        // Exactly the buffer's bytes, so that the sanitizer sees any read past it.
        std::vector<unsigned char> buffer(bufferLength, 'd');
        // The 7-byte row cannot hold its one block, so it stays plain filler and nothing is
        // written past the vector.
        if (bufferLength >= 8 * blocks) {
            // The length is the second word of the last block: with 3 blocks it starts at byte 8 *
            // 2 + 4 = 20.
            std::memcpy(buffer.data() + 8 * (blocks - 1) + 4, &stored, sizeof stored);
            for (unsigned int i = 0; i < blocks; ++i) {
                unsigned int words[2];
                std::memcpy(words, buffer.data() + 8 * i, sizeof words);
                TEA::encrypt(words, key);
                std::memcpy(buffer.data() + 8 * i, words, sizeof words);
            }
        }
        unsigned int length = bufferLength;
        TEA::decryptBlock(buffer.data(), &length, key);
        QCOMPARE(length, expected);
    }

    void tokenForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tokenLength");
        QTest::newRow("empty") << QString() << 8;
        QTest::newRow("1 char") << QStringLiteral("a") << 24;
        // A token has 8 digits of length and 16 for each block of 8 characters, so 9 characters
        // give 8 + 2 * 16 = 40.
        QTest::newRow("8 chars") << QStringLiteral("abcdefgh") << 24;
        QTest::newRow("9 chars") << QStringLiteral("abcdefghi") << 40;
        QTest::newRow("17 chars") << QStringLiteral("abcdefghijklmnopq") << 56;
        // Five characters get one 8-byte block although they take 10 bytes in UTF-8: the token's
        // size follows the character count.
        QTest::newRow("non-ASCII, more bytes than room") << QStringLiteral("ééééé") << 24;
    }

    void tokenForm()
    {
        QFETCH(QString, text);
        QFETCH(int, tokenLength);
        TEA tea;
        const QString token = tea.encrypt(text);
        QCOMPARE(token.size(), tokenLength);
        // The prefix is the character count in hexadecimal, padded to 8 digits: 17 characters give
        // 00000011.
        QCOMPARE(token.left(8), QStringLiteral("%1").arg(text.size(), 8, 16, QLatin1Char('0')));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]*$")).match(token).hasMatch());
        QCOMPARE(tea.encrypt(text), token);
    }

    void tokenIsDeterministicPerPair()
    {
        TEA tea;
        const QString a = tea.encrypt(QStringLiteral("abcdefgh-first"));
        const QString b = tea.encrypt(QStringLiteral("abcdefgh-other"));
        // Both texts have 14 characters and the same first 8, so the length digits and the first
        // block's 16 digits agree; a later block must not change an earlier one.
        QCOMPARE(a.left(24), b.left(24));
        QVERIFY(a != b);
        QVERIFY(TEA(QStringLiteral("another key")).encrypt(QStringLiteral("abcdefgh")) != tea.encrypt(QStringLiteral("abcdefgh")));
    }

    void brewDiffersFromBlockCycle()
    {
        // The encoder's cycle is its own; a token made with the block cycle would differ.
        unsigned int key[4] = {0, 0, 0, 0};
        // brew is given all three words but must leave the first at its value; the two after it
        // are what compares with a block.
        int words[3] = {0, 0, 0};
        brew(words, 3, key);
        unsigned int block[2] = {0, 0};
        TEA::encrypt(block, key);
        QVERIFY(unsigned(words[1]) != block[0] || unsigned(words[2]) != block[1]);
        QCOMPARE(words[0], 0);
    }
};

QTEST_GUILESS_MAIN(TestTea)
#include "tst_tea.moc"
