/*
 * Drives the shared camera manager through its public calls and checks its device list, its sink
 * list and its started and stopped signals. The slots all work on that one manager, so the device
 * list is filled before the first test, sinks are taken off after each test, and the test that
 * selects another device puts the listed one back. Signal counts start from zero per test because
 * each spy is created inside the slot that reads it.
 */
#include "radov/src/CameraManager.h"
#include "radov/src/Sink.h"
#include "radov/src/capturer/FixedDeviceInfo.h"
#include "tests/support/MessageLog.h"

#include <QtTest>

using radov::CameraManager;
using radov::VideoDevice;

// The camera manager with the logical camera and a core that is not initialised (no
// worker thread, no camera source): the lists and the signals still follow the calls.
class TestCameraManager : public QObject
{
    Q_OBJECT

    CameraManager *manager = CameraManager::instance();
    // Members rather than locals: cleanup() runs after a test slot has returned and still hands
    // these addresses to the manager.
    radov::Sink first;
    radov::Sink second;

private Q_SLOTS:
    void initTestCase() { manager->refresh(); }

    // Also runs after a failed test, whose QCOMPARE has returned early; a sink left registered
    // would change the lists and stop counts that the next test expects.
    void cleanup()
    {
        for (radov::Sink *sink : manager->sinks())
            manager->removeSource(sink);
    }

    void logicalCameraDeviceInfo()
    {
        std::unique_ptr<radov::CameraDeviceInfo> info(radov::CameraVideoCaptureFactory::CreateDeviceInfo());
        char name[256];
        char id[256];
        QCOMPARE(info->NumberOfDevices(), 1u);
        // Index 7 is far past the single device, yet the call succeeds and gives the camera's name
        // and id. The capability count below ignores the id in the same way.
        QCOMPARE(info->GetDeviceName(7, name, sizeof name, id, sizeof id), 0);
        QCOMPARE(QByteArray(name), QByteArray("Camera"));
        QCOMPARE(QByteArray(id), QByteArray("CameraId"));
        QCOMPARE(info->NumberOfCapabilities("CameraId"), 2);
        QCOMPARE(info->NumberOfCapabilities("Other"), 2);
        webrtc::VideoCaptureCapability capability;
        QCOMPARE(info->GetCapability("CameraId", 1, capability), 0);
        QCOMPARE(capability.width, 0);
        QCOMPARE(capability.maxFPS, 0);
        QCOMPARE(capability.videoType, webrtc::VideoType::kARGB);
    }

    void listsTheLogicalCamera()
    {
        testsupport::MessageLog log;
        log.start();
        // The list was already filled in initTestCase(), so a size of 1 also shows that refreshing
        // does not append a duplicate.
        manager->refresh();
        QCOMPARE(manager->devices().size(), 1);
        const VideoDevice camera = manager->devices().first();
        QCOMPARE(camera.name(), QStringLiteral("Camera"));
        QCOMPARE(camera.id(), QStringLiteral("CameraId"));
        // Its two formats have rate 0, outside 15 to 30.
        QVERIFY(camera.capabilities().isEmpty());
        QCOMPARE(manager->currentDevice().name(), QStringLiteral("Camera"));
    }

    void sinksStartAndStopTheCamera()
    {
        QSignalSpy started(manager, &CameraManager::started);
        QSignalSpy stopped(manager, &CameraManager::stopped);
        // A null sink must neither start nor stop anything; the sum of both counts is 0 only if
        // each of them is.
        manager->addSource(nullptr);
        manager->removeSource(nullptr);
        QCOMPARE(started.count() + stopped.count(), 0);

        manager->addSource(&first);
        QCOMPARE(started.count(), 1);
        // No camera source without a core, so each add starts again.
        manager->addSource(&first);
        manager->addSource(&second);
        // Three adds leave two entries: a sink added again is not listed twice, and the order of
        // the first adds is kept.
        QCOMPARE(manager->sinks(), QList<radov::Sink *>({&first, &second}));
        // Stopping depends on the list running empty: with the second sink still there nothing
        // stops, and removing that one does it.
        manager->removeSource(&first);
        QCOMPARE(stopped.count(), 0);
        manager->removeSource(&second);
        QCOMPARE(stopped.count(), 1);
        // An unregistered sink off an empty list stops once more.
        manager->removeSource(&first);
        QCOMPARE(stopped.count(), 2);
        QVERIFY(manager->sinks().isEmpty());
    }

    void selectingADevice()
    {
        QSignalSpy started(manager, &CameraManager::started);
        QSignalSpy stopped(manager, &CameraManager::stopped);
        testsupport::MessageLog log;
        log.start();
        VideoDevice unknown(QStringLiteral("USB camera"), QStringLiteral("usb-1"), {});
        manager->setCurrentDevice(unknown);
        QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Couldn't set device because it's not in the list.")));
        QCOMPARE(manager->currentDevice().name(), QStringLiteral("Camera"));
        QCOMPARE(started.count() + stopped.count(), 0);

        // The same name with another id is accepted, with the given id.
        VideoDevice renamed(QStringLiteral("Camera"), QStringLiteral("OtherId"), {});
        // No sink is registered at this point, yet a change of device still gives one stop and one
        // start.
        manager->setCurrentDevice(renamed);
        QCOMPARE(manager->currentDevice().id(), QStringLiteral("OtherId"));
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(started.count(), 1);
        // Later users of the shared manager expect the listed device; this comes after the counts
        // have been read.
        manager->setCurrentDevice(manager->devices().first());
    }
};

QTEST_GUILESS_MAIN(TestCameraManager)
#include "tst_cameramanager.moc"
