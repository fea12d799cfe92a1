// The local camera over the wrapper's camera manager (the logical camera and one more
// listed by the test; the core is not started, so no frames flow): the choice by name
// and the preview sink it attaches and detaches.

#include "avcore/QTVideoSource.h"
#include "client/sessions/LocalCamera.h"
#include "radov/src/CameraManager.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/VideoSinks.h"
#include "tests/support/MessageLog.h"

#include <QtTest>

using corvane::LocalCamera;
using radov::CameraManager;

class TestLocalCamera : public QObject
{
    Q_OBJECT

    CameraManager *manager = CameraManager::instance();

    bool previewAttached(LocalCamera &camera) const
    {
        return manager->sinks().contains(radov::videoSink(camera.source()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        manager->refresh();
        manager->addDevice(radov::VideoDevice(QStringLiteral("Second camera"), QStringLiteral("second"), {}));
    }

    void choiceByName()
    {
        LocalCamera camera;
        QCOMPARE(camera.cameraDevices(), QStringList({"Camera", "Second camera"}));
        QCOMPARE(camera.cameraDevice(), QStringLiteral("Camera"));
        QSignalSpy changed(&camera, &LocalCamera::cameraDeviceChanged);
        testsupport::MessageLog log;
        log.start();

        // The current camera: a warning, no change.
        camera.setCameraDevice(QStringLiteral("Camera"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(log.warnings().size(), 1);
        QVERIFY2(log.warnings().first().contains("corvane::LocalCamera::setCameraDevice"),
                 qPrintable(log.warnings().first()));
        QVERIFY(log.warnings().first().endsWith("Change to the same camera Device. Do nothing"));

        // Names compare exactly; an unknown one changes nothing, silently.
        log.clear();
        camera.setCameraDevice(QStringLiteral("second camera"));
        camera.setCameraDevice(QString());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(log.warnings(), QStringList());
        QCOMPARE(camera.cameraDevice(), QStringLiteral("Camera"));

        camera.setCameraDevice(QStringLiteral("Second camera"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(camera.cameraDevice(), QStringLiteral("Second camera"));
        QCOMPARE(manager->currentDevice().name(), QStringLiteral("Second camera"));

        camera.setCameraDevice(QStringLiteral("Camera"));
        QCOMPARE(changed.count(), 2);
        log.stop();
    }

    void previewSink()
    {
        LocalCamera camera;
        QVERIFY(camera.source());
        QVERIFY(radov::videoSink(camera.source()));
        QSignalSpy started(manager, &CameraManager::started);
        QSignalSpy stopped(manager, &CameraManager::stopped);
        QSignalSpy changed(&camera, &LocalCamera::cameraDeviceChanged);

        // Another camera, then the preview.
        camera.start(QStringLiteral("Second camera"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(previewAttached(camera));

        camera.stop();
        QVERIFY(!previewAttached(camera));
        QVERIFY(stopped.count() > 0);

        // Off, then the sink alone put back: attached to the camera manager again.
        camera.enableCamera(true);
        QVERIFY(previewAttached(camera));
        camera.enableCamera(false);
        QVERIFY(!previewAttached(camera));
        camera.restoreSink();
        QVERIFY(previewAttached(camera));
        camera.removeSink();
        QVERIFY(!previewAttached(camera));
        QVERIFY(started.count() > 0);

        camera.setCameraDevice(QStringLiteral("Camera"));
    }

    // A camera object that goes detaches its preview.
    void destruction()
    {
        radov::Sink *sink = nullptr;
        {
            LocalCamera camera;
            camera.restoreSink();
            sink = radov::videoSink(camera.source());
            QVERIFY(manager->sinks().contains(sink));
        }
        QVERIFY(!manager->sinks().contains(sink));
    }

    void onlyWrapperSourcesAreSinks()
    {
        avcore::QTVideoSource plain;
        QCOMPARE(radov::videoSink(&plain), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestLocalCamera)
#include "tst_localcamera.moc"
