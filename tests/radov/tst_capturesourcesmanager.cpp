#include "radov/src/CaptureSourcesManager.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/MessageLog.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/support/x11/TestDisplay.h"
#include "tests/support/Waits.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QSet>
#include <QtTest>

using radov::CaptureSource;
using radov::CaptureSourcesManager;

namespace {

struct Announcement
{
    QSharedPointer<CaptureSource> source;
    bool added = false;
    // Whether the preview was there when the source was announced.
    bool hadPreview = false;
    QString title;
};

} // namespace

// Screens and windows of an Xvfb display with a window manager, as the picker sees them.
class TestCaptureSourcesManager : public QObject
{
    Q_OBJECT

    testsupport::TestDisplay display;
    testsupport::WindowManager windowManager;
    radov::WebRTCCore *core = radov::WebRTCCore::instance();
    CaptureSourcesManager *manager = nullptr;
    QList<Announcement> changes;
    QList<Announcement> titles;
    // Every preview sink's birth and death: each logs its address when made and when
    // destroyed.
    testsupport::MessageLog log;

    // The preview sinks made from the log's message first on.
    int sinksMade(int first) const
    {
        static const QRegularExpression sink(QStringLiteral("^radov::VideoSource\\((0x[0-9a-f]+)"));
        QSet<QString> alive;
        int made = 0;
        const QStringList texts = log.texts();
        for (int i = 0; i < texts.size(); ++i) {
            const QString address = sink.match(texts.at(i)).captured(1);
            if (address.isEmpty())
                continue;
            if (alive.remove(address))
                continue;
            alive.insert(address);
            made += i >= first;
        }
        return made;
    }

    QList<Announcement> changesFor(int id) const
    {
        QList<Announcement> found;
        for (const Announcement &change : changes) {
            if (change.source->id() == id)
                found.append(change);
        }
        return found;
    }

    int screensAdded() const
    {
        int count = 0;
        for (const Announcement &change : changes)
            count += change.added && change.source->sourceType() == CaptureSource::SCREEN;
        return count;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(display.isOpen());
        QVERIFY(windowManager.start());
        testsupport::useTestBackends();
        QVERIFY(core->init());
        log.start(true);
        manager = new CaptureSourcesManager();
        // Queued into this thread, as to the session layer.
        connect(manager, &CaptureSourcesManager::sourceChanged, this,
                [this](QSharedPointer<CaptureSource> source, bool added) {
                    changes.append({source, added, source->snapshot() != nullptr, source->title()});
                });
        connect(manager, &CaptureSourcesManager::updateTitle, this, [this](QSharedPointer<CaptureSource> source) {
            titles.append({source, false, source->snapshot() != nullptr, source->title()});
        });
    }

    void cleanupTestCase()
    {
        delete manager;
        changes.clear();
        titles.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        log.stop();
        core->deinit();
        testsupport::restoreDefaultBackends();
    }

    void monitorsInListOrder()
    {
        const auto screens = CaptureSourcesManager::monitors();
        QVERIFY(!screens.isEmpty());
        QStringList names;
        for (const auto &screen : screens) {
            QCOMPARE(screen->sourceType(), CaptureSource::SCREEN);
            names.append(screen->title());
        }
        names.sort();
        QCOMPARE(names.first(), QStringLiteral("Screen 1"));
        QCOMPARE(names.last(), QStringLiteral("Screen %1").arg(screens.size()));
    }

    // A window is announced with its preview, retitled once, and removed when closed.
    void windowLifetime()
    {
        manager->init();
        QTRY_VERIFY_WITH_TIMEOUT(screensAdded() > 0, testsupport::kEventTimeoutMs);
        QVERIFY(changes.first().hadPreview);

        const unsigned long window = display.createWindow(QRect(50, 50, 400, 300), 0x3060c0, QStringLiteral("Notes"));
        const int id = int(window);
        QTRY_COMPARE_WITH_TIMEOUT(changesFor(id).size(), 1, testsupport::kEventTimeoutMs);
        const Announcement added = changesFor(id).first();
        QVERIFY(added.added);
        QVERIFY(added.hadPreview);
        QCOMPARE(added.title, QStringLiteral("Notes"));
        QCOMPARE(added.source->sourceType(), CaptureSource::WINDOW);
        QVERIFY(CaptureSourcesManager::windows().contains(id));

        display.setTitle(window, QStringLiteral("Notes (edited)"));
        QTRY_COMPARE_WITH_TIMEOUT(titles.size(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(titles.first().source, added.source);
        QCOMPARE(titles.first().title, QStringLiteral("Notes (edited)"));
        // Later passes see no change: still one, and no new source.
        QTest::qWait(2200);
        QCOMPARE(titles.size(), 1);
        QCOMPARE(changesFor(id).size(), 1);

        display.destroy(window);
        QTRY_COMPARE_WITH_TIMEOUT(changesFor(id).size(), 2, testsupport::kEventTimeoutMs);
        QCOMPARE(changesFor(id).last().source, added.source);
        QVERIFY(!changesFor(id).last().added);
    }

    // Closing and at once reopening the picker lists every screen again.
    void quickReopening()
    {
        const int screens = screensAdded();
        QVERIFY(screens > 0);
        manager->release();
        manager->init();
        QTRY_VERIFY_WITH_TIMEOUT(screensAdded() == 2 * screens, testsupport::kEventTimeoutMs);
        manager->release();
        QTRY_VERIFY_WITH_TIMEOUT(manager->isFinished(), testsupport::kEventTimeoutMs);
        // Every source with a preview was announced as removed.
        QTRY_COMPARE_WITH_TIMEOUT(
            std::count_if(changes.cbegin(), changes.cend(), [](const Announcement &a) { return a.added; }),
            std::count_if(changes.cbegin(), changes.cend(), [](const Announcement &a) { return !a.added; }),
            testsupport::kEventTimeoutMs);
    }

    // The loop asks this thread for a preview sink and ends before the request is
    // handled (the picker closed at once): no sink is made, since no loop would take it.
    void sinkAskedForAfterTheLoopEnded()
    {
        QSemaphore asked;
        const QMetaObject::Connection counting = connect(
            manager, &CaptureSourcesManager::createVideoSink, this, [&asked] { asked.release(); }, Qt::DirectConnection);
        manager->init();
        // This thread handles no event until the loop has ended.
        QVERIFY(asked.tryAcquire(1, testsupport::kEventTimeoutMs));
        manager->release();
        QVERIFY(manager->wait(testsupport::kEventTimeoutMs));
        disconnect(counting);
        const int ended = log.texts().size();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(sinksMade(ended), 0);
    }
};

QTEST_GUILESS_MAIN(TestCaptureSourcesManager)
#include "tst_capturesourcesmanager.moc"
