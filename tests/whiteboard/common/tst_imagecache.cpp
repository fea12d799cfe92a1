/*
 * Exercises the image cache against real files and judges it by which of them still exist
 * afterwards and by what its lookups answer. Qt Test runs initTestCase first, which moves the
 * temporary folder into a private root, so each test can place files on either side of that
 * boundary with makeFile. The tests share one state, the cache behind ImageCache::instance(), and
 * entries may outlive the test that added them, which is why each case uses a URL of its own.
 */
#include "tests/support/MessageLog.h"
#include "whiteboard/common/ImageCache.h"

#include <QtTest>

// The cache deletes the copy an entry pointed at when the entry is replaced: only its
// own copies in the temporary folder may ever go.
class TestImageCache : public QObject
{
    Q_OBJECT

    static QString makeFile(const QString &path)
    {
        QFile file(path);
        // An empty path tells the caller that creation failed, so a later "file is gone" check
        // can't pass merely because the file was never there.
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("picture");
        return path;
    }

    QTemporaryDir m_root;
    QString m_outside;

private Q_SLOTS:
    void initTestCase()
    {
        // A temporary folder of the test's own, with a sibling folder outside it.
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("tmp")));
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("outside")));
        // Must happen before a test creates its default QTemporaryDir, since that lands in
        // QDir::tempPath(). The root itself was made earlier, when the test object was
        // constructed, so "outside" is a sibling of the new temporary folder and not below it. The
        // comparison that follows stops the run if the platform ignores the variable.
        qputenv("TMPDIR", QFile::encodeName(m_root.path() + QStringLiteral("/tmp")));
        QCOMPARE(QDir::tempPath(), m_root.path() + QStringLiteral("/tmp"));
        m_outside = m_root.path() + QStringLiteral("/outside");
    }

    void replacing_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("inTempFolder");
        QTest::addColumn<bool>("samePath");
        QTest::addColumn<bool>("oldCopyDeleted");
        QTest::newRow("other path in the temporary folder") << "https://example.org/a.png" << true << false << true;
        QTest::newRow("same path again") << "https://example.org/b.png" << true << true << false;
        QTest::newRow("other path outside the temporary folder") << "https://example.org/c.png" << false << false << false;
        QTest::newRow("local file url is not cached") << "file:///tmp/d.png" << true << false << false;
    }

    void replacing()
    {
        QFETCH(QString, url);
        QFETCH(bool, inTempFolder);
        QFETCH(bool, samePath);
        QFETCH(bool, oldCopyDeleted);
        QTemporaryDir outside(m_outside + QStringLiteral("/cache-XXXXXX"));
        // Without a template the directory is made in the redirected temporary folder. The check
        // below compares with a trailing slash, so a sibling whose name merely begins with "tmp"
        // would not count as inside.
        QTemporaryDir inside;
        QVERIFY(outside.isValid() && inside.isValid());
        QVERIFY(inside.path().startsWith(QDir::tempPath() + QLatin1Char('/')));
        const QString first = makeFile((inTempFolder ? inside.path() : outside.path()) + QStringLiteral("/first.png"));
        const QString second = makeFile(inside.path() + QStringLiteral("/second.png"));
        QVERIFY(!first.isEmpty() && !second.isEmpty());

        ImageCache::instance()->add(QUrl(url), first);
        // The second add triggers the replacement. In the first row first.png lies inside and
        // gives way to second.png, so it is deleted. With the same path again, deleting the old
        // copy would destroy the very file the new entry names.
        ImageCache::instance()->add(QUrl(url), samePath ? first : second);
        QCOMPARE(QFile::exists(first), !oldCopyDeleted);
        QVERIFY(QFile::exists(second));
    }

    void pathLeavingTheTemporaryFolderIsKept()
    {
        const QString victim = makeFile(m_outside + QStringLiteral("/own.png"));
        // Reaches the file outside by way of the temporary folder.
        const QString sneaky = QDir::tempPath() + QStringLiteral("/../outside/own.png");
        // The path begins with the temporary folder's text but resolves to own.png in the sibling
        // folder, so comparing prefixes alone would take it for one of the cache's copies. Its
        // existence is checked first because the final check means nothing if the two paths don't
        // meet.
        QVERIFY(QFileInfo::exists(sneaky));
        const QUrl url(QStringLiteral("https://example.org/sneaky.png"));
        ImageCache::instance()->add(url, sneaky);
        // This add only serves to replace the entry, so its target doesn't have to exist.
        ImageCache::instance()->add(url, QStringLiteral("/nonexistent"));
        QVERIFY(QFile::exists(victim));
    }

    // Lookups: an entry is valid while its file exists; one whose file has gone is logged
    // once, when it is next looked up, and dropped.
    void lookups()
    {
        QTemporaryDir inside;
        QVERIFY(inside.isValid());
        const QString path = makeFile(inside.path() + QStringLiteral("/copy.png"));
        const QUrl url(QStringLiteral("https://example.org/lookup.png"));
        QVERIFY(!ImageCache::instance()->contains(url));
        QCOMPARE(ImageCache::instance()->getLocalPath(url), QString());

        ImageCache::instance()->add(url, path);
        QVERIFY(ImageCache::instance()->contains(url));
        QCOMPARE(ImageCache::instance()->getLocalPath(url), path);

        // The file disappears without the cache being told, so only a lookup can notice.
        QVERIFY(QFile::remove(path));
        testsupport::MessageLog log;
        log.start();
        QVERIFY(!ImageCache::instance()->contains(url));
        QVERIFY(!ImageCache::instance()->contains(url));
        QCOMPARE(ImageCache::instance()->getLocalPath(url), QString());
        const QStringList lines = log.texts(QtInfoMsg);
        // Three lookups were made after the removal but one line is expected: the first drops the
        // entry, and the other two find nothing left to report.
        QCOMPARE(lines.size(), 1);
        const QString line = lines.first();
        QVERIFY2(line.contains(QStringLiteral("INFO")) && line.contains(QStringLiteral("bool ImageCache::_checkCacheEntry(QUrl)"))
                     && line.contains(QStringLiteral("Image cached at ")) && line.contains(path)
                     && line.endsWith(QStringLiteral(" has been removed")),
                 qPrintable(line));
    }

    // Clearing deletes only the cache's own copies in the temporary folder and forgets
    // every entry.
    void clearing()
    {
        QTemporaryDir inside;
        QTemporaryDir outside(m_outside + QStringLiteral("/clear-XXXXXX"));
        QVERIFY(inside.isValid() && outside.isValid());
        const QString own = makeFile(inside.path() + QStringLiteral("/own.png"));
        const QString users = makeFile(outside.path() + QStringLiteral("/users.png"));
        const QUrl first(QStringLiteral("https://example.org/1.png"));
        const QUrl second(QStringLiteral("https://example.org/2.png"));
        ImageCache::instance()->add(first, own);
        ImageCache::instance()->add(second, users);
        ImageCache::instance()->clear();
        QVERIFY(!QFile::exists(own));
        QVERIFY(QFile::exists(users));
        // users.png still exists, so this lookup can fail only because the entry was forgotten,
        // not because its file has gone.
        QVERIFY(!ImageCache::instance()->contains(second));
    }
};

QTEST_GUILESS_MAIN(TestImageCache)
#include "tst_imagecache.moc"
