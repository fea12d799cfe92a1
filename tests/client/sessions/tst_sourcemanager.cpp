// The screen-sharing picker's model on an Xvfb display with a window manager: the
// selection it starts and resets with, the lists it fills from the enumeration, and
// the screens' ids, which are the screen capturer's RandR monitor ids.

#include "client/screen/Utils.h"
#include "avcore/VideoDataFrame.h"
#include "client/sessions/SourceManager.h"
#include "radov/src/RADov.h"
#include "radov/src/VideoSource.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/MessageLog.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/support/x11/TestDisplay.h"

#include <QtTest>

using corvane::SourceManager;
using radov::CaptureSource;
using radov::CaptureSourcesModel;

namespace {

// The row of the model whose source has that id; -1 when none has.
int rowOf(const CaptureSourcesModel *model, int id)
{
    for (int row = 0; row < model->count(); ++row) {
        if (model->id(row) == id)
            return row;
    }
    return -1;
}

} // namespace

class TestSourceManager : public QObject
{
    Q_OBJECT

    testsupport::TestDisplay display;
    testsupport::WindowManager windowManager;
    radov::WebRTCCore *core = radov::WebRTCCore::instance();

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(display.isOpen());
        QVERIFY(windowManager.start());
        testsupport::useTestBackends();
        QVERIFY(core->init());
    }

    void cleanupTestCase()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core->deinit();
        testsupport::restoreDefaultBackends();
    }

    // Before the picker was ever opened the primary screen is the selection.
    void primaryScreenFirst()
    {
        SourceManager manager;
        QCOMPARE(manager.selectedSourceType(), CaptureSource::SCREEN);
        QCOMPARE(manager.selectedSourceId(), corvane::Utils::getPrimaryScreenId());
        QCOMPARE(manager.primaryScreenCapture(), 1);
        QVERIFY(!manager.shareAudio());
        QCOMPARE(manager.availableScreens()->count(), 0);
        QCOMPARE(manager.availableWindows()->count(), 0);
    }

    void pickerLifetime()
    {
        SourceManager manager;
        testsupport::SignalJournal journal(&manager);

        // Opening clears the selection; the sound flag was off already.
        manager.start();
        QCOMPARE(journal.names, QStringList({"selectedSourceTypeChanged", "primaryScreenCaptureChanged",
                                             "selectedSourceIdChanged", "primaryScreenCaptureChanged"}));
        QCOMPARE(manager.selectedSourceType(), CaptureSource::UNKNOWN);
        QCOMPARE(manager.selectedSourceId(), -1);
        QCOMPARE(manager.primaryScreenCapture(), 0);

        // The screens listed carry the capturer's monitor ids, the primary one among them.
        CaptureSourcesModel *screens = manager.availableScreens();
        const int primary = corvane::Utils::getPrimaryScreenId();
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(screens, primary) >= 0, testsupport::kEventTimeoutMs);
        for (int row = 0; row < screens->count(); ++row)
            QCOMPARE(screens->sourcetype(row), CaptureSource::SCREEN);

        journal.names.clear();
        QSignalSpy sizes(&manager, &SourceManager::selectedScreenSize);
        manager.selectScreen(rowOf(screens, primary));
        QCOMPARE(journal.names, QStringList({"selectedSourceTypeChanged", "primaryScreenCaptureChanged",
                                             "selectedSourceIdChanged", "primaryScreenCaptureChanged",
                                             "selectedScreenSize"}));
        QCOMPARE(sizes.first().first().toSize(), corvane::Utils::getScreenSize(primary));
        QVERIFY(!sizes.first().first().toSize().isEmpty());
        QCOMPARE(manager.primaryScreenCapture(), 1);

        // The same screen again changes nothing but still tells its size.
        journal.names.clear();
        manager.selectScreen(rowOf(screens, primary));
        QCOMPARE(journal.names, QStringList{"selectedScreenSize"});

        // Five windows, then a row beyond them.
        QList<unsigned long> windows;
        for (int i = 0; i < 5; ++i)
            windows.append(display.createWindow(QRect(40 + 30 * i, 40, 200, 150), 0x204080 + i,
                                                QStringLiteral("Window %1").arg(i)));
        CaptureSourcesModel *windowList = manager.availableWindows();
        QTRY_COMPARE_WITH_TIMEOUT(windowList->count(), 5, testsupport::kEventTimeoutMs);
        for (int row = 0; row < 5; ++row)
            QCOMPARE(windowList->sourcetype(row), CaptureSource::WINDOW);

        journal.names.clear();
        testsupport::MessageLog log;
        log.start();
        manager.selectWindow(7);
        manager.selectScreen(-1);
        log.stop();
        QCOMPARE(journal.names, QStringList());
        QCOMPARE(log.warnings().size(), 2);
        QVERIFY2(log.warnings().at(0).contains("corvane::SourceManager::selectWindow"), qPrintable(log.warnings().at(0)));
        QVERIFY2(log.warnings().at(0).endsWith("Selected window doesn't exist!!! 7"), qPrintable(log.warnings().at(0)));
        QVERIFY2(log.warnings().at(1).endsWith("Selected screen doesn't exist!!! -1"), qPrintable(log.warnings().at(1)));
        QCOMPARE(manager.selectedSourceId(), primary);

        // A window: its id is the window's, and no size is told.
        const int third = rowOf(windowList, int(windows.at(2)));
        QVERIFY(third >= 0);
        manager.selectWindow(third);
        QCOMPARE(journal.names, QStringList({"selectedSourceTypeChanged", "primaryScreenCaptureChanged",
                                             "selectedSourceIdChanged", "primaryScreenCaptureChanged"}));
        QCOMPARE(manager.selectedSourceType(), CaptureSource::WINDOW);
        QCOMPARE(manager.selectedSourceId(), int(windows.at(2)));
        QCOMPARE(manager.primaryScreenCapture(), 0);

        // Titles and removals reach the lists.
        display.setTitle(windows.at(0), QStringLiteral("Renamed"));
        QTRY_COMPARE_WITH_TIMEOUT(windowList->title(rowOf(windowList, int(windows.at(0)))), QStringLiteral("Renamed"),
                                  testsupport::kEventTimeoutMs);
        display.destroy(windows.at(4));
        QTRY_COMPARE_WITH_TIMEOUT(windowList->count(), 4, testsupport::kEventTimeoutMs);
        QCOMPARE(rowOf(windowList, int(windows.at(4))), -1);

        // Closing the picker keeps the selection for the share that follows; the sound
        // flag is the picker's to set.
        manager.setShareAudio(true);
        manager.stop();
        QCOMPARE(manager.selectedSourceId(), int(windows.at(2)));
        QVERIFY(manager.shareAudio());

        // Opening it again clears all three.
        journal.names.clear();
        manager.start();
        QCOMPARE(journal.names, QStringList({"selectedSourceTypeChanged", "primaryScreenCaptureChanged",
                                             "selectedSourceIdChanged", "primaryScreenCaptureChanged",
                                             "shareAudioChanged"}));
        manager.stop();
        for (int i = 0; i < 4; ++i)
            display.destroy(windows.at(i));
    }

    // The previews' size limit is the media engine's: what the picker sets bounds the
    // frames of the screens it lists.
    void previewSize()
    {
        SourceManager manager;
        QCOMPARE(manager.maxPreviewSize(), QSize(128, 96));
        manager.setMaxPreviewSize(QSize(64, 48));
        QCOMPARE(radov::RADov::instance()->maxPreviewSize(), QSize(64, 48));
        QCOMPARE(manager.maxPreviewSize(), QSize(64, 48));

        manager.start();
        CaptureSourcesModel *screens = manager.availableScreens();
        const int primary = corvane::Utils::getPrimaryScreenId();
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(screens, primary) >= 0 && screens->captureSource(rowOf(screens, primary))->snapshot(),
                                 testsupport::kEventTimeoutMs);
        radov::VideoSource *preview = screens->captureSource(rowOf(screens, primary))->snapshot();
        QSize frameSize;
        const QMetaObject::Connection frames = connect(preview, &radov::VideoSource::frameReceived, this,
                [&frameSize](const std::shared_ptr<avcore::VideoDataFrame> &frame, int) {
                    frameSize = QSize(frame->width, frame->height);
                });
        QTRY_VERIFY_WITH_TIMEOUT(!frameSize.isEmpty(), testsupport::kEventTimeoutMs);
        disconnect(frames);
        QVERIFY2(frameSize.width() <= 64 && frameSize.height() <= 48,
                 qPrintable(QStringLiteral("%1x%2").arg(frameSize.width()).arg(frameSize.height())));
        manager.stop();
        manager.setMaxPreviewSize(QSize(128, 96));
    }

    // Without a reachable display the picker is told so and nothing is listed.
    void screenRecordingRefused()
    {
        const QByteArray display = qgetenv("DISPLAY");
        SourceManager manager;
        QSignalSpy refused(&manager, &SourceManager::screenRecordingPermissionNotGranted);
        qputenv("DISPLAY", ":4711");
        manager.start();
        qputenv("DISPLAY", display);
        QCOMPARE(refused.count(), 1);
        // The selection is cleared all the same.
        QCOMPARE(manager.selectedSourceId(), -1);
    }
};

QTEST_GUILESS_MAIN(TestSourceManager)
#include "tst_sourcemanager.moc"
