/*
 * Checks the capture source list model through its public calls, and single sources through their
 * change signals. One model and two sources, id 7 in row 0 and id 42 in row 1, live as long as the
 * test object, so init() fills the model before a test function or data row runs and cleanup()
 * empties it afterwards. The source objects carry their state from one test to the next, which is
 * why tests that retitle the window put "Editor" back at their end.
 */
#include "radov/src/CaptureSource.h"
#include "radov/src/VideoSource.h"

#include <QtTest>

using radov::CaptureSource;
using radov::CaptureSourcesModel;

namespace {

// Each call makes a separate object, so two sources with equal id, title and type still differ by
// address. updateTitle() and removeBySameObjectOnly() depend on that.
QSharedPointer<CaptureSource> source(int id, const QString &title, CaptureSource::SourceType type)
{
    QSharedPointer<CaptureSource> made(new CaptureSource());
    made->setId(id);
    made->setTitle(title);
    made->setSourceType(type);
    return made;
}

} // namespace

class TestCaptureSourcesModel : public QObject
{
    Q_OBJECT

    CaptureSourcesModel model;
    QSharedPointer<CaptureSource> screen = source(7, QStringLiteral("Screen 1"), CaptureSource::SCREEN);
    QSharedPointer<CaptureSource> window = source(42, QStringLiteral("Editor"), CaptureSource::WINDOW);

private Q_SLOTS:
    void init()
    {
        model.addCaptureSource(screen);
        model.addCaptureSource(window);
    }

    void cleanup()
    {
        // Works for whatever number of rows a test leaves behind, three included, even when a
        // failed check ended it early. The loop ends only because removing row 0 lowers the count.
        while (model.count() > 0)
            model.removeCaptureSource(0);
    }

    void roles()
    {
        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.size(), 4);
        // The role numbers are literal, so a shifted role enumeration fails here: Qt::UserRole is
        // 256 and the first role is one above it.
        QCOMPARE(names.value(257), QByteArray("id"));
        QCOMPARE(names.value(258), QByteArray("title"));
        QCOMPARE(names.value(259), QByteArray("snapshot"));
        QCOMPARE(names.value(260), QByteArray("sourcetype"));
        QCOMPARE(model.data(model.index(1), 257).toInt(), 42);
        QCOMPARE(model.data(model.index(1), 258).toString(), QStringLiteral("Editor"));
        QCOMPARE(model.data(model.index(1), 260).value<CaptureSource::SourceType>(), CaptureSource::WINDOW);
        // 261 is one past the last role and row 2 one past the last row; both must give an invalid
        // QVariant.
        QVERIFY(!model.data(model.index(0), 261).isValid());
        QVERIFY(!model.data(model.index(2), 257).isValid());
    }

    void outsideTheRows_data()
    {
        QTest::addColumn<int>("row");
        // Rows 0 and 1 exist, so -1 and 2 are the nearest misses on either side.
        QTest::newRow("-1") << -1;
        QTest::newRow("count") << 2;
    }

    void outsideTheRows()
    {
        QFETCH(int, row);
        QVERIFY(!model.captureSource(row));
        QCOMPARE(model.id(row), -1);
        QCOMPARE(model.title(row), QString());
        QVERIFY(!model.snapshot(row));
        QCOMPARE(model.sourcetype(row), CaptureSource::UNKNOWN);
        QVERIFY(!model.setData(model.index(row), QStringLiteral("x"), 258));
        // The spy starts after init() has added its rows, so it would count only a signal from the
        // removal below.
        QSignalSpy count(&model, &CaptureSourcesModel::countChanged);
        model.removeCaptureSource(row);
        QCOMPARE(model.count(), 2);
        QCOMPARE(count.count(), 0);
    }

    void setDataWritesOnlyTheTitle_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("title");
        QTest::newRow("id") << 257 << QStringLiteral("Editor");
        QTest::newRow("title") << 258 << QStringLiteral("99");
        QTest::newRow("sourcetype") << 260 << QStringLiteral("Editor");
    }

    void setDataWritesOnlyTheTitle()
    {
        QFETCH(int, role);
        QFETCH(QString, title);
        QSignalSpy changed(&model, &CaptureSourcesModel::dataChanged);
        // setData() accepts all three roles and announces each, yet only 258 stores anything: the
        // int 99 becomes the title "99", while 257 leaves the id at 42.
        QVERIFY(model.setData(model.index(1), 99, role));
        QCOMPARE(window->id(), 42);
        QCOMPARE(window->title(), title);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>({role}));
        window->setTitle(QStringLiteral("Editor"));
    }

    void updateTitle()
    {
        QSignalSpy changed(&model, &CaptureSourcesModel::dataChanged);
        // Also without a change the row is re-read.
        model.updateTitle(window);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>({258}));
        // An equal source that was never added matches no row, so the signal count stays at 1: the
        // row is found by object, not by id 42.
        model.updateTitle(source(42, QStringLiteral("Editor"), CaptureSource::WINDOW));
        QCOMPARE(changed.count(), 1);
    }

    // The capture sources thread retitles while the view's thread reads: every read
    // gives one whole title that was set.
    void retitleWhileRead()
    {
        const QStringList titles{QStringLiteral("Editor - draft one of the long document"),
                                 QStringLiteral("Editor - a second, even longer title of the same window"),
                                 QStringLiteral("E")};
        std::atomic<bool> done{false};
        std::unique_ptr<QThread> retitler(QThread::create([&] {
            for (int i = 0; i < 20000; ++i)
                window->setTitle(titles.at(i % titles.size()));
            done = true;
        }));
        retitler->start();
        int reads = 0;
        // Wrong titles are gathered, not compared inside the loop: a failing QCOMPARE returns at
        // once, while the thread still uses titles and done by reference. It has to be joined
        // first.
        QStringList strange;
        // Reads go on as long as the writer runs, and reach 1000 even if it finishes first.
        while (!done || reads < 1000) {
            const QString title = model.data(model.index(1), CaptureSourcesModel::TitleRole).toString();
            if (!titles.contains(title) && title != QLatin1String("Editor"))
                strange.append(title);
            ++reads;
        }
        QVERIFY(retitler->wait());
        QCOMPARE(strange, QStringList());
        window->setTitle(QStringLiteral("Editor"));
    }

    void removeBySameObjectOnly()
    {
        QSignalSpy count(&model, &CaptureSourcesModel::countChanged);
        model.removeCaptureSource(source(42, QStringLiteral("Editor"), CaptureSource::WINDOW));
        QCOMPARE(model.count(), 2);
        // The same object may be listed twice: the rows are now screen, window, window, and the
        // removal below takes out one window entry, not both.
        model.addCaptureSource(window);
        QCOMPARE(model.count(), 3);
        model.removeCaptureSource(window);
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.captureSource(0), screen.data());
        QCOMPARE(model.captureSource(1), window.data());
        QCOMPARE(count.count(), 2);
    }

    void sourceSignalsOnlyChanges()
    {
        CaptureSource item;
        QCOMPARE(item.id(), -1);
        QCOMPARE(item.sourceType(), CaptureSource::UNKNOWN);
        QSignalSpy id(&item, &CaptureSource::idChanged);
        QSignalSpy title(&item, &CaptureSource::titleChanged);
        // -1 is already the id and an empty title already the title, so neither call signals; nor
        // does the second "a".
        item.setId(-1);
        item.setId(3);
        item.setTitle(QString());
        item.setTitle(QStringLiteral("a"));
        item.setTitle(QStringLiteral("a"));
        QCOMPARE(id.count(), 1);
        QCOMPARE(title.count(), 1);
    }

    // A second snapshot releases the first; both are announced.
    void snapshotReplaced()
    {
        CaptureSource item;
        QSignalSpy changed(&item, &CaptureSource::snapshotChanged);
        auto *first = new radov::VideoSource();
        // A QPointer turns null when its object is destroyed. No event loop runs before the check,
        // so the replaced snapshot has to be deleted inside setSnapshot() itself, not later.
        QPointer<QObject> firstAlive(first);
        item.setSnapshot(first);
        QCOMPARE(item.snapshot(), first);
        item.setSnapshot(new radov::VideoSource());
        QVERIFY(!firstAlive);
        QCOMPARE(changed.count(), 2);
        QVERIFY(item.snapshotObject());
    }
};

QTEST_GUILESS_MAIN(TestCaptureSourcesModel)
#include "tst_capturesourcesmodel.moc"
