/*
 * Asks the WebRTCCore singleton for tracks of different kinds and checks which sources come into
 * being, what keeps them alive and when they end. The tests build a TrackConfig or a device with
 * small helpers, hand it to the core, and judge the outcome by the returned track, the number of
 * capture threads and the logged lines. The core is initialised once for the whole class, so what
 * one test leaves in it would reach the next; the cleanup after each test therefore drops the
 * local sources and waits until no capture thread is left. For cameras, capture modules fed by the
 * test take the place of the platform's.
 */
#include "radov/src/CameraManager.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"
#include "radov/src/capturer/CameraCapturerTrackSource.h"
#include "tests/support/MessageLog.h"
#include "tests/support/ThreadNames.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/FrameCollector.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QtTest>

#include "api/make_ref_counted.h"
#include "api/media_stream_interface.h"
#include "modules/video_capture/video_capture_impl.h"

#include <mutex>

using radov::TrackConfig;
using radov::WebRTCCore;


namespace {

// Each running active-display capture module has one thread of this name (which it
// takes a moment after it starts).
int captureThreads()
{
    // A thread appears and ends a little after the call that causes it, so tests expecting a
    // change poll this count. The name has 13 characters and fits within the 15 that Linux keeps
    // of a thread name, so it can be compared whole.
    return testsupport::threadNames().count(QStringLiteral("CaptureThread"));
}

// The uuid becomes the id of the created track, so tests that look at ids pass their own; the
// default may repeat, as in activeDisplayTracks(), where two live tracks have it.
TrackConfig track(TrackConfig::TrackType type, const QString &uuid = QStringLiteral("{track}"))
{
    TrackConfig config(type, TrackConfig::toString(type));
    config.setUuid(uuid);
    config.setMediaStreamId(QStringLiteral("{stream}"));
    return config;
}

// Each config gets a fresh call id, so two of them stand for two different calls. That they still
// end up on one source shows that neither the call nor the uuid tells sources apart.
TrackConfig forwarded(const QString &uuid)
{
    TrackConfig config = track(TrackConfig::screen, uuid);
    config.setForwardedCall(QUuid::createUuid());
    config.setForwardedTrack(QStringLiteral("screen"));
    return config;
}

// A platform camera below the camera chain: the library's capture module with its frame
// ingest, fed by the test instead of a device. Some never start.
class StandInCamera : public webrtc::videocapturemodule::VideoCaptureImpl
{
public:
    // The base class frees _deviceUniqueId with delete[], so it must come from new char[]. The
    // extra byte is the terminating zero that QByteArray keeps behind its data: "back-camera" has
    // 11 characters and takes 12 bytes.
    StandInCamera(const QByteArray &uniqueId, bool starts)
        : m_starts(starts)
    {
        _deviceUniqueId = new char[size_t(uniqueId.size()) + 1];
        std::memcpy(_deviceUniqueId, uniqueId.constData(), size_t(uniqueId.size()) + 1);
    }

    // Notes the request before answering, also when the camera refuses. The -1 of a refusing
    // camera is what sends the chain on to the next one. The lock lets the test read the notes
    // while the chain calls from a thread of its own.
    int32_t StartCapture(const webrtc::VideoCaptureCapability &capability) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requested.append(capability);
        m_started = m_starts;
        return m_starts ? 0 : -1;
    }
    int32_t StopCapture() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_started = false;
        return 0;
    }
    bool CaptureStarted() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }
    // Answers with the latest request. Before the first one it leaves settings as the caller
    // filled it and still reports success.
    int32_t CaptureSettings(webrtc::VideoCaptureCapability &settings) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_requested.isEmpty())
            settings = m_requested.last();
        return 0;
    }
    QList<webrtc::VideoCaptureCapability> requested() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requested;
    }
    // One I420 picture of one brightness, as a camera driver hands it in.
    void push(int width, int height, uint8_t luma)
    {
        // I420 takes one byte a pixel for brightness and half as much again for the two colour
        // planes: 640x480 gives 307200 + 153600 = 460800 bytes. Colour at 128 is neutral, so the
        // picture is plain grey; the next line fills in just the brightness part.
        QByteArray picture(width * height * 3 / 2, char(128));
        std::memset(picture.data(), luma, size_t(width * height));
        webrtc::VideoCaptureCapability format;
        format.width = width;
        format.height = height;
        format.videoType = webrtc::VideoType::kI420;
        // The size and the format must agree, or the ingest turns the picture down. The local
        // buffer may go after this call, as the ingest converts into a buffer of its own.
        IncomingFrame(reinterpret_cast<uint8_t *>(picture.data()), size_t(picture.size()), format);
    }

private:
    const bool m_starts;
    mutable std::mutex m_mutex;
    bool m_started = false;
    // Requests in the order they came, refused ones included. An empty list means that the chain
    // never tried to start this camera. Guarded by m_mutex.
    QList<webrtc::VideoCaptureCapability> m_requested;
};

// The platform's camera list: unique ids, each with a 640x480 first format.
class StandInCameraInfo : public webrtc::VideoCaptureModule::DeviceInfo
{
public:
    explicit StandInCameraInfo(QList<QByteArray> ids)
        : m_ids(std::move(ids))
    {
    }
    uint32_t NumberOfDevices() override { return uint32_t(m_ids.size()); }
    // The id serves as the name too. qstrncpy cuts at the given length and still ends the text
    // with a zero. A number past the end gives -1 and leaves both buffers alone.
    int32_t GetDeviceName(uint32_t number, char *name, uint32_t nameLength, char *uniqueId, uint32_t uniqueIdLength,
                          char *, uint32_t) override
    {
        if (number >= uint32_t(m_ids.size()))
            return -1;
        qstrncpy(name, m_ids.at(int(number)).constData(), nameLength);
        qstrncpy(uniqueId, m_ids.at(int(number)).constData(), uniqueIdLength);
        return 0;
    }
    // The second format is there to make a choice possible: if the chain took the larger or the
    // last one, cameraChain() would see 1280x720 instead of 640x480.
    int32_t NumberOfCapabilities(const char *) override { return 2; }
    int32_t GetCapability(const char *, uint32_t number, webrtc::VideoCaptureCapability &capability) override
    {
        capability.width = number == 0 ? 640 : 1280;
        capability.height = number == 0 ? 480 : 720;
        // Lower than the 30 frames a second that cameraChain() expects in the request, so the test
        // can tell that the rate is not copied from the format.
        capability.maxFPS = 15;
        capability.videoType = webrtc::VideoType::kYUY2;
        return 0;
    }
    int32_t GetOrientation(const char *, webrtc::VideoRotation &orientation) override
    {
        orientation = webrtc::kVideoRotation_0;
        return 0;
    }
    // Reports failure and fills in nothing, so this list offers its formats through
    // GetCapability() alone.
    int32_t GetBestMatchedCapability(const char *, const webrtc::VideoCaptureCapability &,
                                     webrtc::VideoCaptureCapability &) override
    {
        return -1;
    }
    int32_t DisplayCaptureSettingsDialogBox(const char *, const char *, void *, uint32_t, uint32_t) override
    {
        return -1;
    }

private:
    QList<QByteArray> m_ids;
};

// The id is the key for the core's entries: a device built here with the same id finds the source
// again, as when a test removes what createTrack() stored.
radov::VideoDevice device(const QString &id, const QString &name)
{
    radov::VideoDevice device;
    device.setId(id);
    device.setName(name);
    return device;
}

} // namespace

// QtTest runs the slots in the order they are declared, with cleanup() after each test. Tests
// expect a running core on entry, which is why the one that deinitialises it starts it again
// before it ends.
class TestVideoSources : public QObject
{
    Q_OBJECT

    WebRTCCore *core = WebRTCCore::instance();

private Q_SLOTS:
    void initTestCase()
    {
        // With no X display named, screen and window capture fail on a developer's desktop just as
        // on a build machine; the "screen" and "window" rows of refusedTracks_data() depend on it.
        qunsetenv("DISPLAY");
        testsupport::useTestBackends();
        testsupport::MessageLog log;
        log.start();
        // The refusal can be checked only here, since the core runs from the init() below until
        // cleanupTestCase().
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
        // Also runs after a test that broke off at a failed check, so its sources do not spoil the
        // thread counts of the next. Tracks held in a test's local variables are gone by now,
        // which leaves the core's entries as the last holders.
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
        // Two tracks but one thread: the second request found the source of the first.
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 1, testsupport::kEventTimeoutMs);
        QVERIFY(log.contains(QStringLiteral("No need to create Video Source with id: \"DesktopId\" as it already exists.")));
        QVERIFY(dynamic_cast<radov::ActiveDisplayVideoCaptureImpl *>(core->getForwardingCapturer(QStringLiteral("DesktopId"))));

        // This drops the core's entry, so the lookup fails at once, while the two tracks still
        // hold the source and its thread goes on.
        core->removeDesktopVideoSource();
        QVERIFY(!core->getForwardingCapturer(QStringLiteral("DesktopId")));
        first = nullptr;
        // Read without polling, since the number must not have changed: the second track is still
        // a holder.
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
        // One thread for each source: the screen and the camera have separate entries, ADScreenId
        // and ADCameraId.
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 2, testsupport::kEventTimeoutMs);
        // A plain pointer into the source, good only while the entry or the track holds it; it is
        // not used after the release below.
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
        // Status 3 is the initialised state, in which this call warns and changes nothing. The
        // lookup of ADCameraId that follows proves the entry is still there.
        core->removeADVideoSources();
        QCOMPARE(log.warnings(), QStringList({"Impossible to clean active display video sources. WebRTCCore is not being "
                                              "deinitialized. Current status 3"}));
        QVERIFY(core->getADCapturer(QStringLiteral("ADCameraId")));
        // A source ends when its last holder lets go, so both the tracks and the core's entries
        // are released before the wait for zero threads.
        screen = nullptr;
        camera = nullptr;
        core->removeVideoSource(device(QStringLiteral("ADScreenId"), QStringLiteral("ADScreen")));
        core->removeVideoSource(device(QStringLiteral("ADCameraId"), QStringLiteral("ADCamera")));
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 0, testsupport::kEventTimeoutMs);
    }

    // Kinds that give no track: with the reason logged.
    // The camera chain over stand-in platform cameras (this machine has none): the first
    // camera that starts, at 30 frames a second in its first format, and its frames on
    // the track.
    void cameraChain()
    {
        // The order is what the test is about: the first camera refuses to start, the second
        // starts, and the third must never be tried.
        const QList<QByteArray> ids{"broken-camera", "front-camera", "back-camera"};
        QMap<QByteArray, rtc::scoped_refptr<StandInCamera>> cameras;
        for (const QByteArray &id : ids)
            cameras.insert(id, rtc::make_ref_counted<StandInCamera>(id, id != "broken-camera"));
        std::mutex openedLock;
        QList<QByteArray> opened;
        // The first function makes the camera list, the second opens a camera by its id and notes
        // the order of opening. The second captures local variables by reference, so it must not
        // stay installed once this test returns.
        radov::setPlatformCameras(
            {[ids] { return new StandInCameraInfo(ids); },
             [&](const char *uniqueId) -> rtc::scoped_refptr<webrtc::VideoCaptureModule> {
                 std::lock_guard<std::mutex> lock(openedLock);
                 opened.append(uniqueId);
                 return cameras.value(uniqueId);
             }});
        // Declared after the variables the functions refer to, so it runs before they are
        // destroyed, also when a check fails and the test returns early.
        const auto restore = qScopeGuard([] { radov::setPlatformCameras({}); });

        // Whatever camera is selected (none here), the chain opens the platform's.
        auto cameraTrack = core->createTrack(track(TrackConfig::camera), nullptr);
        QVERIFY(cameraTrack);
        {
            std::lock_guard<std::mutex> lock(openedLock);
            // An exact match: the chain stops at the first camera that starts, so "back-camera" is
            // not even opened.
            QCOMPARE(opened, (QList<QByteArray>{"broken-camera", "front-camera"}));
        }
        QVERIFY(!cameras.value("front-camera")->requested().isEmpty());
        const webrtc::VideoCaptureCapability started = cameras.value("front-camera")->requested().first();
        QCOMPARE(started.width, 640);
        QCOMPARE(started.height, 480);
        QCOMPARE(started.maxFPS, 30);
        QVERIFY(cameras.value("back-camera")->requested().isEmpty());

        auto *video = static_cast<webrtc::VideoTrackInterface *>(cameraTrack.get());
        testsupport::FrameCollector frames;
        // The track keeps just the address of the collector, hence the RemoveSink() below before
        // the collector goes out of scope.
        video->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
        // Pictures handed in until three have come through (a rate limit may drop some).
        QTRY_VERIFY_WITH_TIMEOUT((cameras.value("front-camera")->push(640, 480, 140), frames.count() >= 3),
                                 testsupport::kEventTimeoutMs);
        const auto last = frames.last().buffer;
        QCOMPARE(QSize(last->width(), last->height()), QSize(640, 480));
        // The rows of the plane may be longer than the picture, so the mean takes the stride along
        // with the width. The brightness pushed in, 140, has to arrive unchanged.
        QCOMPARE(qRound(testsupport::FrameCollector::mean(last->DataY(), last->StrideY(), 640, 480)), 140);
        video->RemoveSink(&frames);
        cameraTrack = nullptr;
        // The track was made for the device that the camera manager has as current, so the entry
        // is removed under that same device.
        core->removeVideoSource(radov::CameraManager::instance()->currentDevice());
        QTRY_VERIFY_WITH_TIMEOUT(!cameras.value("front-camera")->CaptureStarted(), testsupport::kEventTimeoutMs);
    }

    // Each row holds a request, the forwarding setting to make it under, and a line the log must
    // contain.
    void refusedTracks_data()
    {
        QTest::addColumn<TrackConfig>("config");
        QTest::addColumn<bool>("adForward");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << track(TrackConfig::none) << true << "VideoTrackSourceInterface is NULL";
        // A value cast into the enum from outside its kinds must end like "none", with no source,
        // rather than be taken for a real kind.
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
        // Just the two active display rows switch this off. The others leave it on, so their
        // refusal comes from the kind itself or from a source that could not be made.
        core->setAdForward(adForward);
        QVERIFY(!core->createTrack(config, nullptr));
        core->setAdForward(true);
        QVERIFY2(log.contains(line), qPrintable(log.texts().join(QLatin1Char('\n'))));
        // A refused request must not leave a running capture behind.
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
        // The options are optional values, so this checks that no choice was made, not that the
        // choice was false. Only echo cancellation is switched off for the microphone; the other
        // two stay unset.
        QVERIFY(!user.auto_gain_control);
        QVERIFY(!user.noise_suppression);
        QVERIFY(log.warnings().isEmpty());

        auto loopback = core->createTrack(track(TrackConfig::audioloopback, QStringLiteral("{sound}")), nullptr);
        QVERIFY(loopback);
        const cricket::AudioOptions sound =
            static_cast<webrtc::AudioTrackInterface *>(loopback.get())->GetSource()->options();
        // For loopback sound the three are set to false outright, unlike the microphone track,
        // where two are left open.
        QCOMPARE(sound.echo_cancellation, absl::optional<bool>(false));
        QCOMPARE(sound.auto_gain_control, absl::optional<bool>(false));
        QCOMPARE(sound.noise_suppression, absl::optional<bool>(false));
        // The test module has no loopback recording device; the track is made all the same.
        QCOMPARE(log.warnings(), QStringList({"Cannot set audio loopback interface"}));
    }

    // Calls with nothing to act on warn and return, and the four warnings come in the order of the
    // calls. The lookup at the end stands after the comparison, so whatever it logs cannot disturb
    // the list.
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
        // Made without tracks, so the core's entries are the only holders and dropping an entry
        // ends its thread.
        core->createActiveDisplayVideoSource(device(QStringLiteral("ADScreenId"), QStringLiteral("ADScreen")));
        core->createForwardingVideoSource(device(QStringLiteral("DesktopId"), QStringLiteral("Desktop")));
        core->createActiveDisplayVideoSource(device(QStringLiteral("Other"), QStringLiteral("Other")));
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 3, testsupport::kEventTimeoutMs);
        core->deinit();
        // Two of the three are gone, and no polling is needed: their threads have ended by the
        // time deinit() returns.
        QCOMPARE(captureThreads(), 1);
        QVERIFY(core->init());
        // The entry outlived both deinit() and the new init(), so it has to be removed by its id
        // here.
        QVERIFY(core->getADCapturer(QStringLiteral("Other")));
        core->removeVideoSource(device(QStringLiteral("Other"), QStringLiteral("Other")));
        QTRY_COMPARE_WITH_TIMEOUT(captureThreads(), 0, testsupport::kEventTimeoutMs);
    }
};

// No test here opens a window, so a core application without a GUI platform is enough.
QTEST_GUILESS_MAIN(TestVideoSources)
#include "tst_videosources.moc"
