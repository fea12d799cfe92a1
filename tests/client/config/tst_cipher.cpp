#include "client/config/Cipher.h"
#include "tests/support/Openssl.h"

#include <QtTest>

// Enciphered values must stay readable by any AES-256-CBC implementation, so the
// openssl command line is the reference in both directions.
class TestCipher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensslInterop_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString() << QStringLiteral("key");
        QTest::newRow("one block exactly") << QStringLiteral("0123456789abcdef") << QStringLiteral("key");
        QTest::newRow("multi-block") << QStringLiteral("The quick brown fox jumps over the lazy dog, twice over.")
                                     << QStringLiteral("-----BEGIN RSA PRIVATE KEY-----\nMIIE...");
        QTest::newRow("non-ASCII") << QStringLiteral("Zoë Ångström 日本語 🎉") << QStringLiteral("serial-Ω");
    }

    void opensslInterop()
    {
        QFETCH(QString, plain);
        QFETCH(QString, key);
        Cipher cipher;

        const QString text = cipher.encryptWithKey(plain, key);
        const QStringList pieces = text.split(QLatin1Char(' '));
        QCOMPARE(pieces.size(), 2);
        QCOMPARE(pieces.at(0).size(), 24);
        const QByteArray plainUtf8 = plain.toUtf8();
        QCOMPARE(QByteArray::fromBase64(pieces.at(1).toLatin1()).size(), 16 * (plainUtf8.size() / 16 + 1));
        QCOMPARE(testsupport::opensslDecipher(text.toLatin1(), key), plainUtf8);

        // openssl enciphers under a chosen IV; Cipher reads it back.
        const QByteArray otherIv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        const QString opensslText = QString::fromLatin1(testsupport::opensslEncipher(plainUtf8, key, otherIv));
        QCOMPARE(cipher.decryptWithKey(opensslText, key), plain);
    }

    void freshIvPerValue()
    {
        Cipher cipher;
        const QString first = cipher.encryptWithKey(QStringLiteral("same text"), QStringLiteral("k"));
        const QString second = cipher.encryptWithKey(QStringLiteral("same text"), QStringLiteral("k"));
        QVERIFY(first.section(QLatin1Char(' '), 0, 0) != second.section(QLatin1Char(' '), 0, 0));
        QCOMPARE(cipher.decryptWithKey(first, QStringLiteral("k")), QStringLiteral("same text"));
        QCOMPARE(cipher.decryptWithKey(second, QStringLiteral("k")), QStringLiteral("same text"));
    }

    void readsTolerantForms_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("two blanks between") << QStringLiteral("%1  %2");
        QTest::newRow("leading and trailing blanks") << QStringLiteral(" %1 %2 ");
    }

    void readsTolerantForms()
    {
        QFETCH(QString, layout);
        Cipher cipher;
        const QStringList pieces = cipher.encryptWithKey(QStringLiteral("hello"), QStringLiteral("k")).split(QLatin1Char(' '));
        QCOMPARE(cipher.decryptWithKey(layout.arg(pieces.at(0), pieces.at(1)), QStringLiteral("k")), QStringLiteral("hello"));
    }

    void plaintextEndsAtZero()
    {
        Cipher cipher;
        const QString text = cipher.encryptWithKey(QStringLiteral("before") + QChar(0) + QStringLiteral("after"), QStringLiteral("k"));
        QCOMPARE(cipher.decryptWithKey(text, QStringLiteral("k")), QStringLiteral("before"));
    }

    void malformedGivesEmpty_data()
    {
        Cipher cipher;
        const QStringList good = cipher.encryptWithKey(QStringLiteral("secret value"), QStringLiteral("k")).split(QLatin1Char(' '));
        const QString iv = good.at(0), data = good.at(1);
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // Whether the text has the form, so that only the key decides.
        QTest::addColumn<bool>("textForm");
        QTest::newRow("empty") << QString() << QStringLiteral("k") << false;
        QTest::newRow("no blank") << iv + data << QStringLiteral("k") << false;
        QTest::newRow("three pieces") << iv + QLatin1Char(' ') + data + QStringLiteral(" AAAA") << QStringLiteral("k") << false;
        QTest::newRow("short IV") << QStringLiteral("AAECAwQFBgc= ") + data << QStringLiteral("k") << false;
        QTest::newRow("bad Base64 in IV") << QStringLiteral("!!") + iv.mid(2) + QLatin1Char(' ') + data << QStringLiteral("k") << false;
        QTest::newRow("bad Base64 in data") << iv + QStringLiteral(" $") + data.mid(1) << QStringLiteral("k") << false;
        QTest::newRow("data not whole blocks") << iv + QLatin1Char(' ') + QString::fromLatin1(QByteArray(20, 'x').toBase64()) << QStringLiteral("k") << false;
        QTest::newRow("data truncated") << iv + QLatin1Char(' ') + QString::fromLatin1(QByteArray::fromBase64(data.toLatin1()).left(15).toBase64()) << QStringLiteral("k") << false;
        // A fixed text and a wrong key that openssl confirms cannot read it.
        const QByteArray fixed = testsupport::opensslEncipher("secret value", QStringLiteral("k"),
                                                              QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100"));
        const QString wrongKey = testsupport::keyThatCannotDecipher(
            {fixed}, {QStringLiteral("another key"), QStringLiteral("key 2"), QStringLiteral("key 3")});
        QTest::newRow("wrong key") << QString::fromLatin1(fixed) << wrongKey << true;
        // Deciphers under the right key, but to bytes no UTF-8 text has.
        QTest::newRow("not UTF-8 text")
            << QString::fromLatin1(testsupport::opensslEncipher("ab\xff\xfe", QStringLiteral("k"), QByteArray(16, '\x01')))
            << QStringLiteral("k") << true;
    }

    void malformedGivesEmpty()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, textForm);
        QVERIFY(!key.isEmpty());
        Cipher cipher;
        QCOMPARE(cipher.decryptWithKey(text, key), QString());
        QCOMPARE(Cipher::hasTextForm(text), textForm);
    }

    void hmacSha1_data()
    {
        // RFC 2202 cases whose messages are text (cases 3 and 4 carry binary data).
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("macHex");
        QTest::newRow("rfc2202 1") << QString::fromLatin1(QByteArray(20, '\x0b')) << QStringLiteral("Hi There")
                                   << QByteArray("b617318655057264e28bc0b6fb378c8ef146be00");
        QTest::newRow("rfc2202 2") << QStringLiteral("Jefe") << QStringLiteral("what do ya want for nothing?")
                                   << QByteArray("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
        QTest::newRow("rfc2202 5") << QString::fromLatin1(QByteArray(20, '\x0c')) << QStringLiteral("Test With Truncation")
                                   << QByteArray("4c1a03424b55e07fe7f27be1d58bb9324a9a5a04");
        QTest::newRow("rfc2202 6 long key") << QString::fromLatin1(QByteArray(80, '\xaa'))
                                            << QStringLiteral("Test Using Larger Than Block-Size Key - Hash Key First")
                                            << QByteArray("aa4ae5e15272d00e95705637ce8a3b55ed402112");
        QTest::newRow("rfc2202 7 long key") << QString::fromLatin1(QByteArray(80, '\xaa'))
                                            << QStringLiteral("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data")
                                            << QByteArray("e8e99d0f45237d786d6bbaa7965c7808bbff1a91");
    }

    void hmacSha1()
    {
        QFETCH(QString, key);
        QFETCH(QString, data);
        QFETCH(QByteArray, macHex);
        Cipher cipher;
        const QString mac = cipher.hmacSha1WithKey(data, key);
        QCOMPARE(mac.size(), 28);
        QCOMPARE(QByteArray::fromBase64(mac.toLatin1()).toHex(), macHex);
    }

    void hmacKeyAtBlockSize_data()
    {
        QTest::addColumn<int>("keyLength");
        QTest::newRow("64: key used as is") << 64;
        QTest::newRow("65: key hashed first") << 65;
        QTest::newRow("non-Latin-1 key") << -1;
    }

    void hmacKeyAtBlockSize()
    {
        QFETCH(int, keyLength);
        const QString key = keyLength < 0 ? QStringLiteral("ключ-🔑") : QString(keyLength, QLatin1Char('k'));
        const QByteArray keyBytes = key.toUtf8();
        const QByteArray expected = QMessageAuthenticationCode::hash("payload", keyBytes, QCryptographicHash::Sha1);
        Cipher cipher;
        QCOMPARE(QByteArray::fromBase64(cipher.hmacSha1WithKey(QStringLiteral("payload"), key).toLatin1()), expected);
    }
};

QTEST_GUILESS_MAIN(TestCipher)
#include "tst_cipher.moc"
