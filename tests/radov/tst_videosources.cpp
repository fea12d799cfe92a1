#include "radov/src/TrackConfig.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"
#include "tests/support/MessageLog.h"
#include "tests/support/ThreadNames.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QtTest>

#include "api/media_stream_interface.h"

using radov::TrackConfig;
using radov::WebRTCCore;


namespace {

// Each running active-display capture module has one thread of this name (which it
// takes a moment after it starts).
int captureThreads()
{
    return testsupport::threadNames().count(QStringLiteral("CaptureThread"));
}

TrackConfig track(TrackConfig::TrackType type, const QString &uuid = QStringLiteral("{track}"))
{
    TrackConfig config(type, TrackConfig::toString(type));
    config.setUuid(uuid);
    config.setMediaStreamId(QStringLiteral("{stream}"));
    return config;
}

TrackConfig forwarded(const QString &uuid)
{
    TrackConfig config = track(TrackConfig::screen, uuid);
    config.setForwardedCall(QUuid::createUuid());
    config.setForwardedTrack(QStringLiteral("screen"));
    return config;
}

radov::VideoDevice device(const QString &id, const QString &name)
{
    radov::VideoDevice device;
    device.setId(id);
    device.setName(name);
    return device;
}

} // namespace

class TestVideoSources : public QObject
{
    Q_OBJECT

    WebRTCCore *core = WebRTCCore::instance();

private Q_SLOTS:
    void initTestCase()
    {
        qunsetenv("DISPLAY");
        testsupport::useTestBackends();
        testsupport::MessageLog log;
        log.start();
        QVERIFY(!core->createTrack(track(TrackConfig::screenAD), nullptr));
        QCOMPARE(log.warnings(),
                 QStringList({"Impossible to create the track. WebRTCCore is not initialized. Current status 0"}));
        QVERIFY(core->init());
    }

    void cleanupTestCase()
    {
        core->deinit();
        testsupport::restoreDefaultBackends();
    }

    void cleanup()
    {
        core->removeLocalVideoSources();
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 0, testsupport::kEventTimeoutMs);
    }

    // Two screen tracks that forward a received track share one source under
    // "DesktopId"; it goes only when the core's entry and both tracks have let go.
    void screenTracksShareOneSource()
    {
        testsupport::MessageLog log;
        log.start();
        auto first = core->createTrack(forwarded(QStringLiteral("{first}")), nullptr);
        auto second = core->createTrack(forwarded(QStringLiteral("{second}")), nullptr);
        QVERIFY(first && second);
        QCOMPARE(first->kind(), std::string(webrtc::MediaStreamTrackInterface::kVideoKind));
        QCOMPARE(second->id(), std::string("{second}"));
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 1, testsupport::kEventTimeoutMs);
        QVERIFY(log.contains(QStringLiteral("No need to create Video Source with id: \"DesktopId\" as it already exists.")));
        QVERIFY(dynamic_cast<radov::ActiveDisplayVideoCaptureImpl *>(core->getForwardingCapturer(QStringLiteral("DesktopId"))));

        core->removeDesktopVideoSource();
        QVERIFY(!core->getForwardingCapturer(QStringLiteral("DesktopId")));
        first = nullptr;
        QCOMPARE(captureThreads(), 1);
        second = nullptr;
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 0, testsupport::kEventTimeoutMs);

        // The next request builds a new one.
        auto third = core->createTrack(forwarded(QStringLiteral("{third}")), nullptr);
        QVERIFY(third);
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 1, testsupport::kEventTimeoutMs);
    }

    void activeDisplayTracks()
    {
        testsupport::MessageLog log;
        log.start();
        QVERIFY(!core->getADCapturer(QStringLiteral("ADScreenId")));
        QVERIFY(log.warnings().contains(QStringLiteral("The Active Display Source for  \"ADScreenId\" is NULL")));
        auto screen = core->createTrack(track(TrackConfig::screenAD), nullptr);
        auto camera = core->createTrack(track(TrackConfig::cameraAD), nullptr);
        QVERIFY(screen && camera);
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 2, testsupport::kEventTimeoutMs);
        auto *module = dynamic_cast<radov::ActiveDisplayVideoCaptureImpl *>(core->getADCapturer(QStringLiteral("ADScreenId")));
        QVERIFY(module);
        QVERIFY(module->CaptureStarted());

        // Another size restarts the module's capture.
        log.clear();
        webrtc::VideoCaptureCapability capability;
        capability.width = 640;
        capability.height = 480;
        capability.maxFPS = 30;
        core->setCapability(QStringLiteral("ADScreenId"), capability);
        QVERIFY(log.texts().contains(QStringLiteral("640  x  480")));
        QVERIFY(module->CaptureStarted());

        // Removing them is for deinitialisation only.
        log.clear();
        core->removeADVideoSources();
        QCOMPARE(log.warnings(), QStringList({"Impossible to clean active display video sources. WebRTCCore is not being "
                                              "deinitialized. Current status 3"}));
        QVERIFY(core->getADCapturer(QStringLiteral("ADCameraId")));
        screen = nullptr;
        camera = nullptr;
        core->removeVideoSource(device(QStringLiteral("ADScreenId"), QStringLiteral("ADScreen")));
        core->removeVideoSource(device(QStringLiteral("ADCameraId"), QStringLiteral("ADCamera")));
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 0, testsupport::kEventTimeoutMs);
    }

    // Kinds that give no track: with the reason logged.
    void refusedTracks_data()
    {
        QTest::addColumn<TrackConfig>("config");
        QTest::addColumn<bool>("adForward");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << track(TrackConfig::none) << true << "VideoTrackSourceInterface is NULL";
        QTest::newRow("beyond the kinds") << track(TrackConfig::TrackType(8)) << true << "VideoTrackSourceInterface is NULL";
        QTest::newRow("screenAD, forwarding off")
            << track(TrackConfig::screenAD) << false
            << "Receiving a request for screenAD track, but Active Display forward is disabled";
        QTest::newRow("cameraAD, forwarding off")
            << track(TrackConfig::cameraAD) << false
            << "Receiving a request for cameraAD track, but Active Display forward is disabled";
        // Without an X display screens and windows cannot be captured; there is no
        // camera.
        QTest::newRow("screen") << track(TrackConfig::screen) << true << "The Video Source for  \"Desktop\" is NULL";
        QTest::newRow("window") << track(TrackConfig::window) << true << "The Video Source for  \"Window\" is NULL";
        QTest::newRow("camera, none selected") << track(TrackConfig::camera) << true << "The Video Source for  \"\" is NULL";
    }

    void refusedTracks()
    {
        QFETCH(TrackConfig, config);
        QFETCH(bool, adForward);
        QFETCH(QString, line);
        testsupport::MessageLog log;
        log.start();
        core->setAdForward(adForward);
        QVERIFY(!core->createTrack(config, nullptr));
        core->setAdForward(true);
        QVERIFY2(log.contains(line), qPrintable(log.texts().join(QLatin1Char('\n'))));
        QCOMPARE(captureThreads(), 0);
    }

    void audioTracks()
    {
        testsupport::MessageLog log;
        log.start();
        auto audio = core->createTrack(track(TrackConfig::audio, QStringLiteral("{mic}")), nullptr);
        QVERIFY(audio);
        QCOMPARE(audio->kind(), std::string(webrtc::MediaStreamTrackInterface::kAudioKind));
        QCOMPARE(audio->id(), std::string("{mic}"));
        const cricket::AudioOptions user = static_cast<webrtc::AudioTrackInterface *>(audio.get())->GetSource()->options();
        QCOMPARE(user.echo_cancellation, absl::optional<bool>(false));
        QVERIFY(!user.auto_gain_control);
        QVERIFY(!user.noise_suppression);
        QVERIFY(log.warnings().isEmpty());

        auto loopback = core->createTrack(track(TrackConfig::audioloopback, QStringLiteral("{sound}")), nullptr);
        QVERIFY(loopback);
        const cricket::AudioOptions sound =
            static_cast<webrtc::AudioTrackInterface *>(loopback.get())->GetSource()->options();
        QCOMPARE(sound.echo_cancellation, absl::optional<bool>(false));
        QCOMPARE(sound.auto_gain_control, absl::optional<bool>(false));
        QCOMPARE(sound.noise_suppression, absl::optional<bool>(false));
        // The test module has no loopback recording device; the track is made all the same.
        QCOMPARE(log.warnings(), QStringList({"Cannot set audio loopback interface"}));
    }

    void missingEntries()
    {
        testsupport::MessageLog log;
        log.start();
        core->removeVideoSource(device(QStringLiteral("Nothing"), QStringLiteral("Nothing")));
        core->setCapability(QStringLiteral("Nothing"), webrtc::VideoCaptureCapability());
        core->pauseCamera();
        core->resumeCamera();
        QCOMPARE(log.warnings(), QStringList({"No exist a VideoTrackSourceInterface for the id \"Nothing\"",
                                              "Device \"Nothing\" not found",
                                              "Impossible to pause device. There is no current device",
                                              "Impossible to resume device. There is no current device"}));
        QVERIFY(!core->getForwardingCapturer(QStringLiteral("Nothing")));
    }

    // Deinitialising drops the sources under the fixed keys; others stay.
    void deinitDropsTheSources()
    {
        core->createActiveDisplayVideoSource(device(QStringLiteral("ADScreenId"), QStringLiteral("ADScreen")));
        core->createForwardingVideoSource(device(QStringLiteral("DesktopId"), QStringLiteral("Desktop")));
        core->createActiveDisplayVideoSource(device(QStringLiteral("Other"), QStringLiteral("Other")));
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 3, testsupport::kEventTimeoutMs);
        core->deinit();
        QCOMPARE(captureThreads(), 1);
        QVERIFY(core->init());
        QVERIFY(core->getADCapturer(QStringLiteral("Other")));
        core->removeVideoSource(device(QStringLiteral("Other"), QStringLiteral("Other")));
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 0, testsupport::kEventTimeoutMs);
    }
};

QTEST_GUILESS_MAIN(TestVideoSources)
#include "tst_videosources.moc"
