// The shared items as the panel sees them: roles per item class, rows kept current as
// items change, and the filter by type and status over the list. Both models run under
// QAbstractItemModelTester throughout.

#include "client/media/FileMedia.h"
#include "client/media/FilterProxyModel.h"
#include "client/media/MediaListModel.h"
#include "client/media/VideoFile.h"
#include "client/media/WebMedia.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace corvane::media;

// Lets a QVariant hold the role list of dataChanged, so it can be read back from a QSignalSpy with
// value<QVector<int>>().
Q_DECLARE_METATYPE(QVector<int>)

namespace {

constexpr int kLocalUrlRole = MediaListModel::LocalUrlRole;

// Builds a VideoFile for the video type and a FileMedia for the others; the name ends in ".pdf"
// for any of these. Both branches fit one FileMedia pointer, so the setters below serve either.
// The caller owns the item until a model takes it.
MediaPtr makeFile(const QString &id, Media::MediaType type = Media::TypePDF,
                  Media::MediaStatus status = Media::StatusReady)
{
    auto *item = type == Media::TypeVideo
                     ? new VideoFile(id + QStringLiteral(".mp4"), 42, QStringLiteral("Alice"), QStringLiteral("u-a"),
                                     false, status)
                     : new FileMedia(id + QStringLiteral(".pdf"), 42, QStringLiteral("Alice"), QStringLiteral("u-a"),
                                     type, status);
    item->setId(id);
    item->setLocalUrl(QStringLiteral("file:///tmp/") + id);
    // Different from the size 42, so mixing up the two size roles would show.
    item->setUploadingSize(7);
    return item;
}

MediaPtr makeLink(const QString &id, Media::MediaType type = Media::TypeWeb,
                  Media::MediaStatus status = Media::StatusReady)
{
    auto *item = new WebMedia(QStringLiteral("Site"), QStringLiteral("https://example.org/") + id,
                              QStringLiteral("Bob"), QStringLiteral("u-b"), status);
    // The constructor takes no type, so a web video is made by changing it afterwards.
    item->setType(type);
    item->setId(id);
    return item;
}

// Takes the type as an int so that a test can pass a number outside the enum, such as 12.
MediaPtr makePlain(const QString &id, int type)
{
    auto *item = new Media(QStringLiteral("odd"), Media::MediaType(type), Media::StatusReady, QStringLiteral("Eve"),
                           QStringLiteral("u-e"));
    item->setId(id);
    return item;
}

// The members' order matters: they are destroyed in reverse, so the proxy's tester goes before the
// proxy, and the proxy before the model it reads from.
struct Fixture
{
    MediaListModel model;
    QAbstractItemModelTester modelTester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    FilterProxyModel proxy;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;

    Fixture()
    {
        proxy.setSourceModel(&model);
        proxy.setFilterRole(MediaListModel::TypeRole);
        // Created only now so that it starts on a proxy that already has its source.
        proxyTester = std::make_unique<QAbstractItemModelTester>(&proxy,
                                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Asks the model directly, past the proxy. A row out of range gives an invalid index, which
    // must answer with an invalid QVariant.
    QVariant at(int row, int role) const { return model.data(model.index(row), role); }
};

} // namespace

class TestMediaListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Registers the type at run time too, before the first spy is set on dataChanged.
    void initTestCase() { qRegisterMetaType<QVector<int>>(); }

    // Which roles answer for which class of item; web videos keep their url.
    void roles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("expected");
        // Roles left out of a row answer nothing.
        const QVariantMap shared{{"257", "i1"}, {"259", 0}, {"260", 3}, {"261", 9}, {"264", false}, {"265", false},
                                 {"266", ""}};
        // Keys are role numbers written as text, running from 257 (id) to 270 (uploading size).
        // Inserting a map replaces values under existing keys, so 259, the type, changes from 0 to
        // 6.
        QVariantMap file = shared;
        file.insert({{"259", 6}, {"258", "i1.pdf"}, {"262", "Alice"}, {"263", "u-a"}, {"267", "file:///tmp/i1"},
                     {"268", 42u}, {"270", 7u}});
        QTest::newRow("document") << "file" << file;
        QVariantMap video = file;
        video.insert({{"259", 1}, {"258", "i1.mp4"}});
        QTest::newRow("video file") << "video" << video;
        // Starts again from the shared roles and not from the file's, so local url, file size and
        // uploading size are missing here and must answer nothing.
        QVariantMap web = shared;
        web.insert({{"259", 3}, {"258", "Site"}, {"262", "Bob"}, {"263", "u-b"}, {"269", "https://example.org/i1"}});
        QTest::newRow("web link") << "web" << web;
        // Only the type changes, which keeps the url among the expected roles.
        web.insert("259", 8);
        QTest::newRow("web video") << "webvideo" << web;
        QVariantMap plain = shared;
        plain.insert({{"259", 12}, {"258", "odd"}, {"262", "Eve"}, {"263", "u-e"}});
        QTest::newRow("plain item of an unknown type") << "plain" << plain;
    }

    void roles()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, expected);
        Fixture f;
        MediaPtr item;
        if (kind == QLatin1String("file"))
            item = makeFile(QStringLiteral("i1"));
        else if (kind == QLatin1String("video"))
            item = makeFile(QStringLiteral("i1"), Media::TypeVideo);
        else if (kind == QLatin1String("web"))
            item = makeLink(QStringLiteral("i1"));
        else if (kind == QLatin1String("webvideo"))
            item = makeLink(QStringLiteral("i1"), Media::TypeWebVideo);
        else
            item = makePlain(QStringLiteral("i1"), 12);
        f.model.addMedia(item);
        // Adding hands ownership to the model, which is why the tests do not delete listed items
        // themselves.
        QCOMPARE(item->parent(), &f.model);

        // Walks the whole role range, so a role that answers for the wrong class fails as surely
        // as one that stays silent.
        for (int role = MediaListModel::IdRole; role <= MediaListModel::UploadingSizeRole; ++role) {
            const QString key = QString::number(role);
            const QVariant value = f.at(0, role);
            if (!expected.contains(key)) {
                QVERIFY2(!value.isValid(), qPrintable(key));
                continue;
            }
            QVERIFY2(value.isValid(), qPrintable(key));
            // Compared as text, since the values come as enums, numbers, flags and strings: 42u
            // and 42 both read "42".
            QCOMPARE(value.toString(), expected.value(key).toString());
        }
        QVERIFY(!f.at(0, Qt::DisplayRole).isValid());
        QVERIFY(!f.at(1, MediaListModel::IdRole).isValid());
        QCOMPARE(f.model.roleNames().value(MediaListModel::UploadingSizeRole), QByteArray("uploadingSize"));
        // One name for each role from 257 to 270.
        QCOMPARE(f.model.roleNames().size(), 14);

        // A row whose item is gone answers nothing.
        delete item.data();
        QVERIFY(!f.at(0, MediaListModel::IdRole).isValid());
    }

    // setData: the shared fields through the setters; other roles change nothing but
    // still answer true with their dataChanged.
    void setData_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        // What the role reads afterwards: equal to value for roles that can be set, the value from
        // makeFile() for the others.
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("status") << int(MediaListModel::StatusRole) << QVariant(5) << QVariant(5);
        QTest::newRow("name") << int(MediaListModel::NameRole) << QVariant("b.pdf") << QVariant("b.pdf");
        QTest::newRow("downloading") << int(MediaListModel::IsDownloadingRole) << QVariant(true) << QVariant(true);
        QTest::newRow("localUrl is not set") << kLocalUrlRole << QVariant("file:///etc/passwd")
                                             << QVariant("file:///tmp/i1");
        QTest::newRow("uploadingSize is not set")
            << int(MediaListModel::UploadingSizeRole) << QVariant(99u) << QVariant(7u);
    }

    void setData()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        Fixture f;
        f.model.addMedia(makeFile(QStringLiteral("i1")));
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        QVERIFY(f.model.setData(f.model.index(0), value, role));
        QCOMPARE(f.at(0, role).toString(), stored.toString());
        // The item's own change signal may have come first; setData's comes last.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 0);
        // The last signal names just the role that was passed in.
        QCOMPARE(changed.last().at(2).value<QVector<int>>(), QVector<int>{role});
        // The item did not change, so the only signal is the one setData() sends itself.
        if (stored != value)
            QCOMPARE(changed.count(), 1);
        // The model has one row, so the sibling in row 1 is an invalid index and is refused.
        QVERIFY(!f.model.setData(f.model.index(0).sibling(1, 0), value, role));
    }

    // Changes of a listed item reach its row with their role; a removed item's do not.
    void rowsFollowItems()
    {
        Fixture f;
        const MediaPtr first = makeFile(QStringLiteral("a"));
        const MediaPtr second = makeLink(QStringLiteral("b"));
        const MediaPtr third = makeFile(QStringLiteral("c"));
        QSignalSpy count(&f.model, &MediaListModel::countChanged);
        for (const MediaPtr &item : {first, second, third})
            f.model.addMedia(item);
        QCOMPARE(count.count(), 3);
        QCOMPARE(f.model.property("count").toInt(), 3);

        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        // Each of these five changes gives the item a new value, since equal ones might not
        // signal; the status, for instance, was StatusReady.
        third->setStatus(Media::StatusPlaying);
        third->setError(Media::UploadFailed);
        third->setDownloading(true);
        third->setCanceling(true);
        qobject_cast<FileMedia *>(third.data())->setUploadingSize(9);
        QCOMPARE(changed.count(), 5);
        const QVector<int> roles{MediaListModel::StatusRole, MediaListModel::ErrorRole,
                                 MediaListModel::IsDownloadingRole, MediaListModel::IsCancelingRole,
                                 MediaListModel::UploadingSizeRole};
        // The signals must come in the order of the changes, each for row 2 and with one role.
        for (int i = 0; i < changed.count(); ++i) {
            QCOMPARE(changed.at(i).at(0).toModelIndex().row(), 2);
            QCOMPARE(changed.at(i).at(2).value<QVector<int>>(), QVector<int>{roles.at(i)});
        }

        changed.clear();
        f.model.remove(MediaPtr(first));
        QCOMPARE(f.model.rowCount(), 2);
        // A removed item stays a child of the model. It is not deleted, so the test can go on
        // using it and add it again.
        QCOMPARE(first->parent(), &f.model);
        first->setStatus(Media::StatusPaused);
        QCOMPARE(changed.count(), 0);
        // A second add of the same item does not double its signals.
        f.model.addMedia(first);
        first->setStatus(Media::StatusReady);
        QCOMPARE(changed.count(), 1);
        // Added again, it goes to the end: rows 0 and 1 are the link and the third item.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
    }

    // updateMedia takes the news into the listed item of the same id and signals that
    // row only; an id not listed changes nothing.
    void updateMedia()
    {
        Fixture f;
        for (const QString &id : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            f.model.addMedia(makeFile(id));
        // Held by the test and not by the model, because updateMedia() copies from it without
        // listing it.
        auto news = std::unique_ptr<Media>(makeFile(QStringLiteral("c"), Media::TypePDF, Media::StatusPlaying).data());
        news->setName(QStringLiteral("renamed.pdf"));

        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        f.model.updateMedia(news.get());
        // The item's own setters may signal before the closing row signal, so only a lower bound
        // holds.
        QVERIFY(changed.count() >= 1);
        for (const QList<QVariant> &signal : qAsConst(changed)) {
            QCOMPARE(signal.at(0).toModelIndex().row(), 2);
            QCOMPARE(signal.at(1).toModelIndex().row(), 2);
        }
        // An empty role list is Qt's way of saying that any role may have changed.
        QCOMPARE(changed.last().at(2).value<QVector<int>>(), QVector<int>());
        QCOMPARE(f.at(2, MediaListModel::NameRole).toString(), QStringLiteral("renamed.pdf"));
        QCOMPARE(f.at(2, MediaListModel::StatusRole).toInt(), int(Media::StatusPlaying));
        // The model has not become the owner, so the unique_ptr is still right to delete it.
        QVERIFY(news->parent() == nullptr);

        changed.clear();
        news->setId(QStringLiteral("z"));
        f.model.updateMedia(news.get());
        // A null item is accepted and changes nothing.
        f.model.updateMedia(MediaPtr());
        QCOMPARE(changed.count(), 0);
    }

    // Lookups by id skip gone items; two items of one id are two rows, both removed by id.
    void lookups()
    {
        Fixture f;
        const MediaPtr first = makeFile(QStringLiteral("same"));
        const MediaPtr second = makeLink(QStringLiteral("same"));
        const MediaPtr gone = makeFile(QStringLiteral("gone"));
        f.model.addMedia(first);
        f.model.addMedia(gone);
        f.model.addMedia(second);
        delete gone.data();
        // With two items of one id, the earlier row wins.
        QCOMPARE(f.model.media(QStringLiteral("same")), first);
        QVERIFY(!f.model.exists(QStringLiteral("gone")));
        QVERIFY(f.model.media(-1).isNull());
        // Rows run from 0 to 2, so 3 is the first one past the end.
        QVERIFY(f.model.media(3).isNull());
        QCOMPARE(f.model.media(2), second);
        // The deleted item still takes up its row; only the lookups pass over it.
        QCOMPARE(f.model.getMediaList().size(), 3);

        f.model.remove(QStringLiteral("same"));
        // What remains is the row of the deleted item, whose id can no longer match.
        QCOMPARE(f.model.rowCount(), 1);
        // A row out of range is ignored.
        f.model.remove(5);
        QCOMPARE(f.model.rowCount(), 1);
        f.model.clear();
        QCOMPARE(f.model.rowCount(), 0);
        // Removal by id took the item off the list without deleting it.
        QVERIFY(first);
    }

    // The filter: nothing passes before both lists are set; then type and status decide.
    void filter_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QStringList>("shown");
        const QList<int> allStatuses{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("no lists") << QList<int>() << QList<int>() << QStringList();
        // One list is not enough: an empty status list lets nothing through.
        QTest::newRow("types only") << QList<int>{1, 3, 6} << QList<int>() << QStringList();
        QTest::newRow("video files") << QList<int>{1} << allStatuses << QStringList{"video"};
        QTest::newRow("web links: a web video is not one") << QList<int>{3} << allStatuses << QStringList{"web"};
        // All nine types are let in, so the status alone decides; 4 is StatusPlaying, which only
        // the web video has.
        QTest::newRow("playing only") << QList<int>{4, 1, 5, 6, 7, 2, 3, 8, 0} << QList<int>{4}
                                      << QStringList{"webvideo"};
        QTest::newRow("everything") << QList<int>{4, 1, 5, 6, 7, 2, 3, 8, 0} << allStatuses
                                    << QStringList{"video", "pdf", "web", "webvideo"};
    }

    void filter()
    {
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, statuses);
        QFETCH(QStringList, shown);
        Fixture f;
        // The filter keeps the order of the source, so the expected ids follow the order of these
        // four calls.
        f.model.addMedia(makeFile(QStringLiteral("video"), Media::TypeVideo));
        f.model.addMedia(makeFile(QStringLiteral("pdf"), Media::TypePDF, Media::StatusUploading));
        f.model.addMedia(makeLink(QStringLiteral("web")));
        f.model.addMedia(makeLink(QStringLiteral("webvideo"), Media::TypeWebVideo, Media::StatusPlaying));
        f.proxy.setFilterMediaType(types);
        f.proxy.setFilterMediaStatus(statuses);
        QStringList ids;
        for (int row = 0; row < f.proxy.rowCount(); ++row)
            ids << f.proxy.index(row, 0).data(MediaListModel::IdRole).toString();
        QCOMPARE(ids, shown);
        QCOMPARE(f.proxy.property("numItems").toInt(), shown.size());
    }

    // numItems follows the source: inserts, removals and data changes each signal it; a
    // list set again unchanged signals nothing.
    void numItems()
    {
        Fixture f;
        QSignalSpy numItems(&f.proxy, &FilterProxyModel::numItemsChanged);
        f.proxy.setFilterMediaType({1, 6});
        // The same list again; the count below stays at 1.
        f.proxy.setFilterMediaType({1, 6});
        QCOMPARE(numItems.count(), 1);
        f.proxy.setFilterMediaStatus({3});
        f.proxy.setFilterMediaStatus({3});
        QCOMPARE(numItems.count(), 2);
        // The same types in another order count as a changed list, as the comparison is not by
        // content alone.
        f.proxy.setFilterMediaType({6, 1});
        QCOMPARE(numItems.count(), 3);

        numItems.clear();
        const MediaPtr pdf = makeFile(QStringLiteral("p"));
        f.model.addMedia(pdf);
        QCOMPARE(numItems.count(), 1);
        QCOMPARE(f.proxy.numItems(), 1);
        pdf->setStatus(Media::StatusPlaying);
        QCOMPARE(numItems.count(), 2);
        // The item left the filter by its status, 4 instead of 3, while its row is still in the
        // source.
        QCOMPARE(f.proxy.numItems(), 0);
        f.model.remove(0);
        // The removed row was already filtered out and the count was 0 before, so the signal
        // follows the source's removal and not a change of the number.
        QCOMPARE(numItems.count(), 3);
    }
};

QTEST_GUILESS_MAIN(TestMediaListModel)
#include "tst_medialistmodel.moc"
