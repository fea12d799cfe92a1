// The loopback key both programs of a user share: made once, owner-only, by whichever
// program comes first, also when several come at once; a file others could read or
// have put there is refused, never used or replaced.

#include "sonabridge/protocol/LoopbackRecord.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>
#include <thread>
#include <vector>

using sonabridge::protocol::sharedKey;
using sonabridge::protocol::sharedKeyPath;

class TestLoopbackKey : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_runtime;

    QString keyPath() const { return m_runtime->filePath(QStringLiteral("velmora-loopback-audio.key")); }

private Q_SLOTS:
    void init()
    {
        m_runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(m_runtime->isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    }

    void madeOnce()
    {
        QCOMPARE(sharedKeyPath(), keyPath());
        QString error;
        const QByteArray key = sharedKey(&error);
        QCOMPARE(key.size(), 16);
        QVERIFY(error.isEmpty());
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(keyPath()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        QCOMPARE(testsupport::readFile(keyPath()), key.toHex() + '\n');
        QCOMPARE(sharedKey(), key);
        // Written elsewhere first: nothing is left beside it.
        QCOMPARE(QDir(m_runtime->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(keyPath()).fileName()});
    }

    // Programs that start together all end up with the one key that was made.
    void madeOnceByMany()
    {
        constexpr int kPrograms = 8;
        std::vector<QByteArray> keys(kPrograms);
        std::vector<std::thread> programs;
        for (int i = 0; i < kPrograms; ++i)
            programs.emplace_back([&keys, i] { keys[size_t(i)] = sharedKey(); });
        for (std::thread &program : programs)
            program.join();
        const QByteArray made = QByteArray::fromHex(testsupport::readFile(keyPath()).trimmed());
        QCOMPARE(made.size(), 16);
        for (const QByteArray &key : keys)
            QCOMPARE(key.toHex(), made.toHex());
        QCOMPARE(QDir(m_runtime->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reason");
        const QByteArray good = QByteArrayLiteral("00112233445566778899aabbccddeeff\n");
        QTest::newRow("readable by the group") << good << 0640 << "is open to other users";
        QTest::newRow("writable by anyone") << good << 0602 << "is open to other users";
        QTest::newRow("too short") << QByteArrayLiteral("0011\n") << 0600 << "does not hold 32 hex digits";
        QTest::newRow("not hex") << QByteArrayLiteral("0011223344556677889900aabbccddxx\n") << 0600
                                 << "does not hold 32 hex digits";
        QTest::newRow("empty") << QByteArray() << 0600 << "does not hold 32 hex digits";
    }

    void refused()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, mode);
        QFETCH(QString, reason);
        QVERIFY(testsupport::writeFile(keyPath(), contents));
        QCOMPARE(::chmod(QFile::encodeName(keyPath()).constData(), mode_t(mode)), 0);
        QString error;
        QVERIFY(sharedKey(&error).isEmpty());
        QVERIFY2(error == keyPath() + QLatin1Char(' ') + reason, qPrintable(error));
        // Left as it was, for the user to see.
        QCOMPARE(testsupport::readFile(keyPath()), contents);
    }

    // A link in the key's place, even to a good key, and a folder are not the key.
    void notAFile()
    {
        const QString elsewhere = m_runtime->filePath(QStringLiteral("elsewhere"));
        QVERIFY(testsupport::writeFile(elsewhere, QByteArrayLiteral("00112233445566778899aabbccddeeff\n")));
        QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 0600), 0);
        QVERIFY(QFile::link(elsewhere, keyPath()));
        QString error;
        QVERIFY(sharedKey(&error).isEmpty());
        QVERIFY2(error.startsWith(keyPath() + QLatin1String(": ")), qPrintable(error));
        QVERIFY(QFile::remove(keyPath()));

        QVERIFY(QDir().mkdir(keyPath()));
        QVERIFY(sharedKey(&error).isEmpty());
        QCOMPARE(error, keyPath() + QLatin1String(" is not a file"));
    }
};

QTEST_GUILESS_MAIN(TestLoopbackKey)
#include "tst_loopbackkey.moc"
