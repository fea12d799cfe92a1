// The loopback key both programs of a user share: the user's key file beside the client's
// own settings, else the built-in key. A file others could read or have put there is
// refused, never used, replaced or answered with the built-in key; nothing is written.

#include "sonabridge/protocol/LoopbackRecord.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

using sonabridge::protocol::SharedKey;
using sonabridge::protocol::sharedKey;
using sonabridge::protocol::sharedKeyPath;

namespace {

const QByteArray kBuiltInKey = QByteArrayLiteral("Hv7Qe2Lp9Xs4Kd\r\n");
const QByteArray kKeyText = QByteArrayLiteral("00112233445566778899aabbccddeeff\n");

QString organisation()
{
    return QJsonDocument::fromJson(testsupport::readFile(testsupport::sourceFile("assets/config.json")))
        .object()
        .value(QStringLiteral("app"))
        .toObject()
        .value(QStringLiteral("organization"))
        .toString();
}

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

} // namespace

class TestLoopbackKey : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_config;

    QString folder() const { return m_config->filePath(organisation()); }
    QString keyPath() const { return folder() + QStringLiteral("/velmora-loopback-audio.key"); }
    // Everything under the configuration folder, to show that nothing was written.
    QStringList contents() const
    {
        QStringList all;
        QDirIterator it(m_config->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all.append(it.next());
        all.sort();
        return all;
    }
    bool writeKey(const QByteArray &text, mode_t mode)
    {
        return QDir().mkpath(folder()) && testsupport::writeFile(keyPath(), text)
               && ::chmod(QFile::encodeName(keyPath()).constData(), mode) == 0;
    }

private Q_SLOTS:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    }

    // In the folder of the client's own native settings, named as the client names it.
    // First: the settings store keeps the configuration folder it found first.
    void besideClientSettings()
    {
        QCOMPARE(sharedKeyPath(), keyPath());
        QCoreApplication::setOrganizationName(organisation());
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        QCOMPARE(QFileInfo(QSettings().fileName()).path(), QFileInfo(sharedKeyPath()).path());
    }

    // Without a key file: the built-in key, and nothing is made in its place.
    void builtInWithoutFile_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("no organisation folder") << false;
        QTest::newRow("the folder without a key file") << true;
    }

    void builtInWithoutFile()
    {
        QFETCH(bool, folder);
        if (folder)
            QVERIFY(QDir().mkpath(this->folder()));
        const QStringList before = contents();
        const SharedKey key = sharedKey();
        QCOMPARE(key.bytes, kBuiltInKey);
        QCOMPARE(key.name, QStringLiteral("the built-in key (there is no %1)").arg(keyPath()));
        QVERIFY(key.error.isEmpty());
        QCOMPARE(contents(), before);
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("mode");
        QTest::newRow("as openssl rand -hex 16 writes it") << kKeyText << 0600;
        QTest::newRow("without a line end") << kKeyText.trimmed() << 0600;
        QTest::newRow("in capitals, read-only") << kKeyText.toUpper() << 0400;
    }

    void read()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, mode);
        QVERIFY(writeKey(text, mode_t(mode)));
        const SharedKey key = sharedKey();
        QCOMPARE(key.bytes.toHex(), kKeyText.trimmed());
        QCOMPARE(key.name, QStringLiteral("the key in %1").arg(keyPath()));
        QVERIFY(key.error.isEmpty());
    }

    // A key file that could be known to others, or that holds no key: no key at all.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reason");
        QTest::newRow("readable by the group") << kKeyText << 0640 << "is open to other users";
        QTest::newRow("writable by anyone") << kKeyText << 0602 << "is open to other users";
        QTest::newRow("too short") << QByteArrayLiteral("0011\n") << 0600 << "does not hold 32 hex digits";
        QTest::newRow("33 digits") << QByteArrayLiteral("00112233445566778899aabbccddeeff0\n") << 0600
                                   << "does not hold 32 hex digits";
        QTest::newRow("two keys") << kKeyText + kKeyText << 0600 << "does not hold 32 hex digits";
        QTest::newRow("a key and more after it") << kKeyText + QByteArray(100, 'x') << 0600
                                                 << "does not hold 32 hex digits";
        QTest::newRow("not hex") << QByteArrayLiteral("0011223344556677889900aabbccddxx\n") << 0600
                                 << "does not hold 32 hex digits";
        QTest::newRow("empty") << QByteArray() << 0600 << "does not hold 32 hex digits";
    }

    void refused()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, mode);
        QFETCH(QString, reason);
        QVERIFY(writeKey(text, mode_t(mode)));
        const QStringList before = contents();
        const SharedKey key = sharedKey();
        QVERIFY(key.bytes.isEmpty());
        QCOMPARE(key.error, keyPath() + QLatin1Char(' ') + reason);
        QCOMPARE(key.name, QStringLiteral("the key in %1").arg(keyPath()));
        // Left as it was, for the user to see.
        QCOMPARE(testsupport::readFile(keyPath()), text);
        QCOMPARE(modeOf(keyPath()) & 07777, mode_t(mode));
        QCOMPARE(contents(), before);
    }

    // Something else in the key file's place, even a link to a good key file, is no key;
    // only a key file that is not there at all leaves the built-in key.
    void notAFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link to a good key file") << "link" << "%1 is a link";
        QTest::newRow("a folder") << "folder" << "%1 is not a file";
        // Opening it must not wait for a writer that never comes.
        QTest::newRow("a named pipe") << "pipe" << "%1 is not a file";
        QTest::newRow("the organisation folder is a file")
            << "parent" << QStringLiteral("%1: ") + QString::fromLocal8Bit(std::strerror(ENOTDIR));
    }

    void notAFile()
    {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        QVERIFY(QDir().mkpath(folder()));
        if (what == QLatin1String("link")) {
            const QString elsewhere = m_config->filePath(QStringLiteral("elsewhere"));
            QVERIFY(testsupport::writeFile(elsewhere, kKeyText));
            QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 0600), 0);
            QVERIFY(QFile::link(elsewhere, keyPath()));
        } else if (what == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(keyPath()));
        } else if (what == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(keyPath()).constData(), 0600), 0);
        } else {
            QVERIFY(QDir(folder()).removeRecursively());
            QVERIFY(testsupport::writeFile(folder(), kKeyText));
        }
        const mode_t mode = modeOf(what == QLatin1String("parent") ? folder() : keyPath());
        const QStringList before = contents();
        const SharedKey key = sharedKey();
        QVERIFY(key.bytes.isEmpty());
        QCOMPARE(key.error, reason.arg(keyPath()));
        QCOMPARE(modeOf(what == QLatin1String("parent") ? folder() : keyPath()), mode);
        QCOMPARE(contents(), before);
    }
};

QTEST_GUILESS_MAIN(TestLoopbackKey)
#include "tst_loopbackkey.moc"
