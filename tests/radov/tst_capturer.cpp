/*
 * Pushes frames of known colour into the capture module and its neighbours and checks what a sink
 * receives: size, plane values, rotation, order and timing. A frame given to a started module is
 * queued and handed to the registered callback on the capture thread, so these tests poll the
 * sink's count with a timeout before they read its frames. A sink registered with a module is
 * declared before it and so is destroyed after it. The remaining tests need no waiting: they call
 * the objects directly and read return values, signals or the message log, where refused and
 * ignored calls show up.
 */
#include "avcore/VideoDataFrame.h"
#include "radov/src/capturer/ActiveDisplayDeviceInfo.h"
#include "radov/src/capturer/ActiveDisplayVcmCapturer.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"
#include "radov/src/capturer/CaptureUtils.h"
#include "radov/src/capturer/CapturerTrackSource.h"
#include "radov/src/capturer/VideoCapturer.h"
#include "radov/src/capturer/VideoCapturerListenerImpl.h"
#include "tests/support/MessageLog.h"
#include "tests/support/webrtc/FrameCollector.h"
#include "tests/support/webrtc/TestFrames.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <functional>

#include "api/make_ref_counted.h"
#include "api/video/i420_buffer.h"
#include "rtc_base/event.h"

using radov::ActiveDisplayVideoCaptureImpl;
using testsupport::FrameCollector;

namespace {

using Frame = std::shared_ptr<avcore::VideoDataFrame>;
using MakeFrame = std::function<Frame()>;

// One value for each plane. It stays an aggregate so that tests can write {30, 60, 90} and
// colourOf() can return its three means in the same order.
struct Colour
{
    uint8_t y, u, v;
};

Frame solid(avcore::ColorFormat format, int width, int height, Colour colour)
{
    return testsupport::solidFrame(format, width, height, colour.y, colour.u, colour.v);
}

// Planes apart from each other, rows longer than the picture.
struct PaddedPlanes
{
    // Luma rows take 80 bytes for 64 pixels and chroma rows 48 bytes for 32, so each row ends in
    // 16 bytes that are not part of the picture.
    static constexpr int width = 64, height = 32, strideY = 80, strideUV = 48;
    std::vector<uint8_t> y = std::vector<uint8_t>(strideY * height, 0);
    std::vector<uint8_t> u = std::vector<uint8_t>(strideUV * height / 2, 0);
    std::vector<uint8_t> v = std::vector<uint8_t>(strideUV * height / 2, 0);

    // Only the visible part of each row gets the colour; the padding keeps its 0, so a reader that
    // ignores the strides gets a wrong mean.
    Frame frame(Colour colour)
    {
        for (int row = 0; row < height; ++row)
            std::memset(y.data() + row * strideY, colour.y, width);
        for (int row = 0; row < height / 2; ++row) {
            std::memset(u.data() + row * strideUV, colour.u, width / 2);
            std::memset(v.data() + row * strideUV, colour.v, width / 2);
        }
        // The last argument is false, so the frame borrows these vectors instead of copying them.
        // The object must outlive whatever still holds the frame.
        return std::make_shared<avcore::VideoDataFrame>(y.data(), u.data(), v.data(), strideY, strideUV, strideUV,
                                                        width, height, avcore::I420, 0, false);
    }
};

// Tests that check delivery pass 0 x 0 here and still get pictures in the size of the frame they
// pushed.
webrtc::VideoCaptureCapability capability(int width, int height)
{
    webrtc::VideoCaptureCapability result;
    result.width = width;
    result.height = height;
    result.maxFPS = 30;
    result.videoType = webrtc::VideoType::kI420;
    return result;
}

webrtc::VideoFrame webrtcFrame(int width, int height, Colour colour, webrtc::VideoRotation rotation)
{
    auto buffer = webrtc::I420Buffer::Create(width, height);
    webrtc::I420Buffer::SetBlack(buffer.get());
    // Whole strides are filled, padding included. The cast comes before the multiplication so that
    // the product is computed as size_t. The chroma planes have their own row count,
    // ChromaHeight().
    std::memset(buffer->MutableDataY(), colour.y, size_t(buffer->StrideY()) * height);
    std::memset(buffer->MutableDataU(), colour.u, size_t(buffer->StrideU()) * buffer->ChromaHeight());
    std::memset(buffer->MutableDataV(), colour.v, size_t(buffer->StrideV()) * buffer->ChromaHeight());
    return webrtc::VideoFrame::Builder().set_video_frame_buffer(buffer).set_rotation(rotation).build();
}

// The colour of a delivered frame, rounded.
Colour colourOf(const FrameCollector::Frame &frame)
{
    const auto &b = frame.buffer;
    // Adding 0.5 before the cast cuts off the fraction rounds to nearest: a mean of 99.6 gives
    // 100, not 99. Means of bytes lie within 0 to 255, so the result fits.
    auto round = [](double mean) { return uint8_t(mean + 0.5); };
    return {round(FrameCollector::mean(b->DataY(), b->StrideY(), b->width(), b->height())),
            round(FrameCollector::mean(b->DataU(), b->StrideU(), b->ChromaWidth(), b->ChromaHeight())),
            round(FrameCollector::mean(b->DataV(), b->StrideV(), b->ChromaWidth(), b->ChromaHeight()))};
}

// A sink that holds the capture thread in its first frame until released.
class BlockingSink : public FrameCollector
{
public:
    void OnFrame(const webrtc::VideoFrame &frame) override
    {
        // The frame is recorded before the thread is held, so it is already counted when
        // waitEntered() returns.
        FrameCollector::OnFrame(frame);
        // exchange() returns the old value, so just the first call sees false and blocks; later
        // frames pass straight through.
        if (!m_blocked.exchange(true)) {
            m_entered.Set();
            // There is no timeout here, so a test that has let a frame in must call release()
            // before the capture thread can go on.
            m_release.Wait(rtc::Event::kForever);
        }
    }
    // Returns false after ten seconds, so a frame that never arrives fails the test instead of
    // hanging it.
    bool waitEntered() { return m_entered.Wait(webrtc::TimeDelta::Seconds(10)); }
    void release() { m_release.Set(); }

private:
    std::atomic<bool> m_blocked{false};
    // An event that is set before anyone waits stays set until the next wait, so neither signal is
    // lost if one thread is ahead of the other.
    rtc::Event m_entered;
    rtc::Event m_release;
};

rtc::scoped_refptr<ActiveDisplayVideoCaptureImpl> makeModule()
{
    return rtc::make_ref_counted<ActiveDisplayVideoCaptureImpl>("ADScreenId", nullptr);
}

} // namespace

// addColumn() and QFETCH look up a column's type as a metatype, so the declaration has to stand at
// global scope, ahead of the class that uses it.
Q_DECLARE_METATYPE(MakeFrame)
Q_DECLARE_METATYPE(Colour)

class TestCapturer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each accepted format reaches the sink as I420 with its colours in place.
    void formats_data()
    {
        // The column holds a function, not a frame, so each frame is built only when its row runs.
        QTest::addColumn<MakeFrame>("make");
        QTest::addColumn<QSize>("size");
        // Three different values make swapped planes visible: YV12 data read in I420 order would
        // give 200 for U and 50 for V.
        const Colour c{100, 50, 200};
        QTest::newRow("I420") << MakeFrame([c] { return solid(avcore::I420, 64, 32, c); }) << QSize(64, 32);
        QTest::newRow("YUV420P") << MakeFrame([c] { return solid(avcore::YUV420P, 64, 32, c); }) << QSize(64, 32);
        QTest::newRow("YV12: V plane first") << MakeFrame([c] { return solid(avcore::YV12, 64, 32, c); })
                                             << QSize(64, 32);
        QTest::newRow("NV12 640x480") << MakeFrame([c] { return solid(avcore::NV12, 640, 480, c); })
                                      << QSize(640, 480);
        // Each side drops to the even number below it: 7 becomes 6 and 5 becomes 4.
        QTest::newRow("odd size cut to even") << MakeFrame([c] { return solid(avcore::I420, 7, 5, c); })
                                              << QSize(6, 4);
        QTest::newRow("planes copied with their strides keep them")
            << MakeFrame([c] {
                   // Static, so the vectors outlive the call. The sizes are stride times rows: 80
                   // x 32 for luma and 48 x 16 for chroma. The closing true asks for a copy, where
                   // PaddedPlanes passes false.
                   static std::vector<uint8_t> y(80 * 32, c.y), u(48 * 16, c.u), v(48 * 16, c.v);
                   return std::make_shared<avcore::VideoDataFrame>(y.data(), u.data(), v.data(), 80, 48, 48, 64,
                                                                   32, avcore::I420, 0, true);
               })
            << QSize(64, 32);
    }

    void formats()
    {
        QFETCH(MakeFrame, make);
        QFETCH(QSize, size);
        FrameCollector sink;
        auto module = makeModule();
        module->RegisterCaptureDataCallback(&sink);
        // Starting comes first, because a module that is not started drops the frame.
        QCOMPARE(module->StartCapture(capability(0, 0)), 0);
        module->setFrame(make(), 0);
        // At least one, not exactly one: the module repeats its last frame, so the count may
        // already be higher when it is polled.
        QTRY_VERIFY_WITH_TIMEOUT(sink.count() >= 1, 10000);
        const FrameCollector::Frame frame = sink.frames().first();
        QCOMPARE(QSize(frame.buffer->width(), frame.buffer->height()), size);
        const Colour colour = colourOf(frame);
        QCOMPARE(int(colour.y), 100);
        QCOMPARE(int(colour.u), 50);
        QCOMPARE(int(colour.v), 200);
        module->StopCapture();
    }

    void paddedBorrowedPlanes()
    {
        PaddedPlanes planes;
        FrameCollector sink;
        auto module = makeModule();
        module->RegisterCaptureDataCallback(&sink);
        module->StartCapture(capability(0, 0));
        module->setFrame(planes.frame({30, 60, 90}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(sink.count() >= 1, 10000);
        // Taking the padding for picture would show here: a mean over full 80-byte rows would be
        // 64 * 30 / 80 = 24 instead of 30.
        const Colour colour = colourOf(sink.frames().first());
        QCOMPARE(int(colour.y), 30);
        QCOMPARE(int(colour.u), 60);
        QCOMPARE(int(colour.v), 90);
        module = nullptr; // before the planes go
    }

    void rejectedFrames()
    {
        testsupport::MessageLog log;
        log.start();
        auto module = makeModule();
        module->setFrame(solid(avcore::I420, 16, 16, {1, 2, 3}), 0);
        QVERIFY(log.contains(QStringLiteral("Capture is not started.")));
        module->StartCapture(capability(0, 0));
        // Clearing drops the earlier message, so the list compared below holds only what the next
        // frame causes.
        log.clear();
        module->setFrame(std::make_shared<avcore::VideoDataFrame>(nullptr, 16, 16, 16, avcore::RGB24, 0, false), 0);
        QCOMPARE(log.warnings(), QStringList({"Warning: Incorrect format: 10"}));
        // A null frame is ignored without a warning of its own: the count stays at the one from
        // the format.
        module->setFrame(nullptr, 0);
        QCOMPARE(log.warnings().size(), 1);
    }

    void lastFrameRepeats()
    {
        FrameCollector sink;
        auto module = makeModule();
        module->RegisterCaptureDataCallback(&sink);
        module->StartCapture(capability(0, 0));
        // One frame is pushed, so the second and third arrivals are repeats, which must keep the
        // colour and the rotation of 90 degrees.
        module->setFrame(solid(avcore::NV12, 32, 32, {10, 20, 30}), 90);
        QTRY_VERIFY_WITH_TIMEOUT(sink.count() >= 3, 10000);
        const QList<FrameCollector::Frame> frames = sink.frames();
        for (const auto &frame : frames) {
            QCOMPARE(int(colourOf(frame).v), 30);
            QCOMPARE(frame.rotation, webrtc::kVideoRotation_90);
        }
        // Repeats come when the half-second wait runs out, not sooner.
        QVERIFY(frames[1].arrivedMs - frames[0].arrivedMs >= 450);
        // 450 ms leaves 50 ms of slack under the half second for timer and scheduling jitter.
        QVERIFY(frames[2].arrivedMs - frames[1].arrivedMs >= 450);
        module->StopCapture();
        // Read after the stop, so a higher count later comes from the restart.
        const int stopped = sink.count();
        module->StartCapture(capability(0, 0));
        // After a restart the kept frame goes out again without a new one.
        QTRY_VERIFY_WITH_TIMEOUT(sink.count() > stopped, 10000);
    }

    // While the capture thread is held, only the newest six of eight frames wait; they
    // go out oldest first.
    void queueKeepsTheNewestSix()
    {
        BlockingSink sink;
        auto module = makeModule();
        module->RegisterCaptureDataCallback(&sink);
        module->StartCapture(capability(0, 0));
        module->setFrame(solid(avcore::I420, 16, 16, {0, 128, 128}), 0);
        // Waiting here makes sure that the first frame has left the queue and sits in the sink;
        // otherwise it would take up one of the six places.
        QVERIFY(sink.waitEntered());
        for (int i = 1; i <= 8; ++i)
            module->setFrame(solid(avcore::I420, 16, 16, {uint8_t(10 * i), 128, 128}), 0);
        sink.release();
        // Seven is the held frame plus the six that were kept. Repeats of the last one may follow,
        // so only the first seven are compared.
        QTRY_VERIFY_WITH_TIMEOUT(sink.count() >= 7, 15000);
        QList<int> lumas;
        for (const auto &frame : sink.frames().mid(0, 7))
            lumas << colourOf(frame).y;
        // The pushed lumas are 10 to 80. The queue is full at 60, then 70 pushes out 10 and 80
        // pushes out 20, which leaves 30 to 80 behind the held 0.
        QCOMPARE(lumas, QList<int>({0, 30, 40, 50, 60, 70, 80}));
        module->StopCapture();
    }

    void startingTwice()
    {
        testsupport::MessageLog log;
        log.start();
        auto module = makeModule();
        module->StartCapture(capability(1280, 720));
        module->StartCapture(capability(1280, 720));
        QVERIFY(log.contains(QStringLiteral("Already capturing with that capability.")));
        log.clear();
        // Another size is not treated as a repeated start: the message stays away and the module
        // is still capturing.
        module->StartCapture(capability(640, 480));
        QVERIFY(!log.contains(QStringLiteral("Already capturing with that capability.")));
        QVERIFY(module->CaptureStarted());
        // The 1 x 1 values are markers. The call overwrites the rate with 15, although 30 was
        // asked for, and leaves the width at 1 instead of the 640 in use.
        webrtc::VideoCaptureCapability settings = capability(1, 1);
        module->CaptureSettings(settings);
        QCOMPARE(settings.maxFPS, 15);
        QCOMPARE(settings.width, 1);
        module->StopCapture();
        QVERIFY(!module->CaptureStarted());
    }

    void forwardedFrames()
    {
        FrameCollector sink;
        auto module = makeModule();
        module->RegisterCaptureDataCallback(&sink);
        module->StartCapture(capability(0, 0));
        // This entry takes a WebRTC frame instead of an application frame; size, colour and
        // rotation must come through unchanged.
        module->OnFrame(webrtcFrame(48, 32, {70, 80, 90}, webrtc::kVideoRotation_180));
        QTRY_VERIFY_WITH_TIMEOUT(sink.count() >= 1, 10000);
        const FrameCollector::Frame frame = sink.frames().first();
        QCOMPARE(frame.buffer->width(), 48);
        QCOMPARE(int(colourOf(frame).u), 80);
        QCOMPARE(frame.rotation, webrtc::kVideoRotation_180);
    }

    // The application's capturer feeds the module on the pushing thread; the module is
    // not started, so each frame taken shows as one "not started" line.
    void applicationSource()
    {
        testsupport::MessageLog log;
        log.start();
        auto module = makeModule();
        // A plain pointer, because the test deletes the capturer itself while the module still has
        // it as its source.
        auto *capturer = new radov::VideoCapturer;
        auto notStarted = [&log] { return log.texts().count(QStringLiteral("Capture is not started.")); };

        module->setSource(capturer);
        // Setting the same source again must not connect it twice, or the single frame below would
        // give two lines.
        module->setSource(capturer);
        QVERIFY(module->hasSource());
        QCOMPARE(module->source(), capturer);
        capturer->setFrame(solid(avcore::I420, 16, 16, {1, 2, 3}), 0);
        QCOMPARE(notStarted(), 1);

        // The capturer itself refuses an empty frame, so its own message appears and the module's
        // count does not grow.
        capturer->setFrame(std::shared_ptr<avcore::AVDataFrame>(), 0);
        QVERIFY(log.contains(QStringLiteral("The frame is not valid.")));
        QCOMPARE(notStarted(), 1);

        // Taking the source away must also cut the connection: the next frame leaves the count at
        // 1.
        module->setSource(nullptr);
        QVERIFY(!module->hasSource());
        capturer->setFrame(solid(avcore::I420, 16, 16, {1, 2, 3}), 0);
        QCOMPARE(notStarted(), 1);

        module->setSource(capturer);
        delete capturer;
        // The module notices the deletion and reports no source, so it does not hand out a
        // dangling pointer.
        QCOMPARE(module->source(), nullptr);
    }

    void deviceInfo()
    {
        radov::ActiveDisplayDeviceInfo info;
        QCOMPARE(info.NumberOfDevices(), 2u);
        char name[256];
        char id[256];
        QCOMPARE(info.GetDeviceName(1, name, sizeof name, id, sizeof id), 0);
        QCOMPARE(QByteArray(name), QByteArray("ADCamera"));
        QCOMPARE(QByteArray(id), QByteArray("ADCameraId"));
        // Filled with x to show that the terminator is written: "ADScreen" is cut to three
        // characters plus the closing zero, and reading the buffer as a string gives "ADS".
        char small[4] = {'x', 'x', 'x', 'x'};
        QCOMPARE(info.GetDeviceName(0, small, sizeof small, id, sizeof id), 0);
        QCOMPARE(QByteArray(small), QByteArray("ADS"));
        // Valid indexes are 0 and 1, so 2 is the first one refused.
        QCOMPARE(info.GetDeviceName(2, name, sizeof name, id, sizeof id), -1);
        QCOMPARE(info.NumberOfCapabilities("ADCameraId"), 2);
        // Ids are compared as a whole; a known id with one more character does not match.
        QCOMPARE(info.NumberOfCapabilities("ADCameraIdX"), -1);
        webrtc::VideoCaptureCapability first;
        QCOMPARE(info.GetCapability("ADScreenId", 0, first), 0);
        QCOMPARE(first.videoType, webrtc::VideoType::kI420);
        QCOMPARE(first.width, 0);
        // The name and the id must belong to the same device; two known strings from different
        // devices are not a match.
        QVERIFY(info.IsDeviceNameMatches("ADScreen", "ADScreenId"));
        QVERIFY(!info.IsDeviceNameMatches("ADCamera", "ADScreenId"));
    }

    void uniqueIds()
    {
        testsupport::MessageLog log;
        log.start();
        // A null id still yields an object, one without a device name, and the failure is reported
        // in the log.
        QCOMPARE(rtc::make_ref_counted<ActiveDisplayVideoCaptureImpl>(nullptr, nullptr)->CurrentDeviceName(), nullptr);
        QVERIFY(log.contains(QStringLiteral("Fatal: Invalid device unique id")));
        const QByteArray longest(1024, 'a');
        // The module is a temporary that lives until the comparison ends, so its name can still be
        // read here. 1024 characters is the longest id accepted; 1025 leaves the name null.
        QCOMPARE(QByteArray(rtc::make_ref_counted<ActiveDisplayVideoCaptureImpl>(longest.constData(), nullptr)
                                ->CurrentDeviceName()),
                 longest);
        const QByteArray tooLong(1025, 'a');
        QCOMPARE(rtc::make_ref_counted<ActiveDisplayVideoCaptureImpl>(tooLong.constData(), nullptr)->CurrentDeviceName(),
                 nullptr);
    }

    // The capturer between module and track: pause, resume and its sinks.
    void vcmCapturer()
    {
        testsupport::MessageLog log;
        log.start();
        rtc::scoped_refptr<radov::CapturerTrackSource> source = radov::ActiveDisplayCapturerTrackSource::Create();
        QVERIFY(source);
        QCOMPARE(QByteArray(source->capturer()->CurrentDeviceName()), QByteArray("ADScreenId"));
        QVERIFY(source->IsStarted());
        // The cast is unchecked and holds only while the track source wraps a VcmCapturer; the
        // test needs that type to push frames into it.
        auto *capturer = static_cast<radov::VcmCapturer *>(source->source());

        FrameCollector sink;
        FrameCollector absent;
        capturer->AddOrUpdateSink(&sink, {});
        // Adding the sink again updates its entry, so one frame is delivered once. Removing a sink
        // that was never added changes nothing.
        capturer->AddOrUpdateSink(&sink, {});
        capturer->RemoveSink(&absent);
        const webrtc::VideoFrame frame = webrtcFrame(16, 16, {1, 2, 3}, webrtc::kVideoRotation_0);
        // Called directly, the capturer delivers on this thread, so the counts can be compared
        // without waiting.
        capturer->OnFrame(frame);
        QCOMPARE(sink.count(), 1);

        log.clear();
        source->Start(capability(16, 16));
        QVERIFY(log.texts().isEmpty()); // running: the module is not asked
        source->Stop();
        source->Stop();
        QVERIFY(!source->IsStarted());
        // After a stop the capturer is paused and drops the frame, even though the sink is still
        // registered.
        capturer->OnFrame(frame);
        QCOMPARE(sink.count(), 1);

        // Setting a capability starts the module again but does not lift the pause; that takes the
        // Start() below, after which the count moves to 2.
        source->SetCapability(capability(32, 32));
        QVERIFY(source->IsStarted());
        capturer->OnFrame(frame);
        QCOMPARE(sink.count(), 1); // still paused

        source->Start(capability(32, 32));
        capturer->OnFrame(frame);
        QCOMPARE(sink.count(), 2);
        capturer->RemoveSink(&sink);
        capturer->OnFrame(frame);
        QCOMPARE(sink.count(), 2);
    }

    void listenerSignals()
    {
        testsupport::MessageLog log;
        log.start();
        radov::VideoCapturerListenerImpl listener;
        QSignalSpy errors(&listener, &radov::VideoCapturerListenerImpl::capturerError);
        QSignalSpy sizes(&listener, &radov::VideoCapturerListenerImpl::resolutionChanged);
        // The calls go through the interface, as a caller that knows only the listener type would
        // make them, and must come out as Qt signals.
        radov::VideoCapturerListener &asListener = listener;
        asListener.onCaptureFailed(7);
        asListener.onResolutionChanged(800, 600);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(sizes.size(), 1);
        // Each spy entry is the argument list of one emission: width and height arrive joined in a
        // single QSize.
        QCOMPARE(sizes.first().first().toSize(), QSize(800, 600));
        QVERIFY(log.contains(QStringLiteral("Capturer reported permanent failure")));
    }

    // Without an X display (a headless or Wayland-only session) the options come without
    // one instead of failing, and desktop effects are kept either way.
    void desktopCapturerOptionsWithoutDisplay()
    {
        // A null result means that the variable was not set, which differs from set but empty; it
        // is put back only if it existed.
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        const webrtc::DesktopCaptureOptions options = radov::CaptureUtils::DefaultDesktopCapturerOptions();
        if (!display.isNull())
            qputenv("DISPLAY", display);
        // The environment is restored before these checks, because a failing QVERIFY leaves the
        // function at once.
        QVERIFY(!options.disable_effects());
        QVERIFY(!options.x_display());
    }
};

QTEST_GUILESS_MAIN(TestCapturer)
#include "tst_capturer.moc"
