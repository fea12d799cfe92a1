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
        QTemporaryDir inside;
        QVERIFY(outside.isValid() && inside.isValid());
        QVERIFY(inside.path().startsWith(QDir::tempPath() + QLatin1Char('/')));
        const QString first = makeFile((inTempFolder ? inside.path() : outside.path()) + QStringLiteral("/first.png"));
        const QString second = makeFile(inside.path() + QStringLiteral("/second.png"));
        QVERIFY(!first.isEmpty() && !second.isEmpty());

        ImageCache::instance()->add(QUrl(url), first);
        ImageCache::instance()->add(QUrl(url), samePath ? first : second);
        QCOMPARE(QFile::exists(first), !oldCopyDeleted);
        QVERIFY(QFile::exists(second));
    }

    void pathLeavingTheTemporaryFolderIsKept()
    {
        const QString victim = makeFile(m_outside + QStringLiteral("/own.png"));
        // Reaches the file outside by way of the temporary folder.
        const QString sneaky = QDir::tempPath() + QStringLiteral("/../outside/own.png");
        QVERIFY(QFileInfo::exists(sneaky));
        const QUrl url(QStringLiteral("https://example.org/sneaky.png"));
        ImageCache::instance()->add(url, sneaky);
        ImageCache::instance()->add(url, QStringLiteral("/nonexistent"));
        QVERIFY(QFile::exists(victim));
    }
};

QTEST_GUILESS_MAIN(TestImageCache)
#include "tst_imagecache.moc"
