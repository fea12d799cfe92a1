/*
 * Checks desktop capture at two levels. Scaled sizes, frame intervals and device lists are tested
 * by direct calls, and a prepared frame is pushed by hand through scaling and delivery. The other
 * tests capture a real X screen: a track source hands its frames to a LatestFrame sink, which the
 * test polls under a lock, while a Listener counts capture errors. Sinks and listeners are passed
 * as plain pointers, so a test detaches them before its locals go away.
 */
#include "radov/src/Capability.h"
#include "radov/src/CapturerManager.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/capturer/CapturerTrackSource.h"
#include "radov/src/capturer/DesktopCaptureBase.h"
#include "radov/src/capturer/DesktopCapturerTrackSource.h"
#include "radov/src/capturer/FixedDeviceInfo.h"
#include "radov/src/capturer/VcmCapturer.h"
#include "radov/src/capturer/VideoCapturerListener.h"
#include "tests/support/x11/TestDisplay.h"
#include "tests/support/Waits.h"

#include <QtTest>

#include <atomic>
#include <mutex>

#include "api/make_ref_counted.h"
#include "api/video/i420_buffer.h"
#include "modules/desktop_capture/cropped_desktop_frame.h"
#include "modules/desktop_capture/desktop_frame.h"
#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"

using radov::DesktopCaptureBase;

namespace {

// Counts frames and keeps the latest one (a 3840x2160 capture at 15 frames a second is
// too much to keep whole).
class LatestFrame : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    void OnFrame(const webrtc::VideoFrame &frame) override
    {
        // Frames may arrive while the test thread reads, so the buffer and its count change
        // together under the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_latest = frame.video_frame_buffer()->ToI420();
        ++m_count;
    }
    int count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }
    QSize size() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Before the first frame there is no buffer and the result is an invalid QSize (-1 x -1),
        // which matches no expected size.
        return m_latest ? QSize(m_latest->width(), m_latest->height()) : QSize();
    }
    // The caller shares ownership of the buffer, so the picture it examines stays alive when a
    // newer frame replaces m_latest.
    rtc::scoped_refptr<webrtc::I420BufferInterface> latest() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_latest;
    }

private:
    mutable std::mutex m_mutex;
    rtc::scoped_refptr<webrtc::I420BufferInterface> m_latest;
    int m_count = 0;
};

class Listener : public radov::VideoCapturerListener
{
public:
    void onCaptureFailed(const int &id) override
    {
        failures.fetch_add(1);
        failedId = id;
    }
    void onResolutionChanged(const int &, const int &) override {}

    // Atomic, so the test can poll them while a callback is writing.
    std::atomic<int> failures{0};
    std::atomic<int> failedId{0};
};

// Builds the description that Create() takes. A screenId of -1 is used below for the whole screen;
// other ids come from addMonitor().
radov::VideoDevice screenDevice(int screenId, int fps, int width, int height)
{
    radov::VideoDevice device;
    device.setId(QStringLiteral("DesktopId"));
    device.setName(QStringLiteral("Desktop"));
    device.setScreenId(screenId);
    radov::Capability capability;
    capability.setFps(fps);
    capability.setWidth(width);
    capability.setHeight(height);
    device.setCurrentCapability(capability);
    return device;
}

// Brightness of one pixel. Rows are StrideY() bytes apart, which may exceed the width, and x and y
// must lie inside the picture because nothing checks them.
int lumaAt(const rtc::scoped_refptr<webrtc::I420BufferInterface> &buffer, int x, int y)
{
    return buffer->DataY()[y * buffer->StrideY() + x];
}

// A capture module fed by hand, for frames the X server does not make on demand.
class HandFedModule : public DesktopCaptureBase
{
public:
    HandFedModule()
        : DesktopCaptureBase(0, "HandFed", webrtc::VideoType::kI420)
    {
    }
    // Ends the thread while this class is still whole: once the base destructor runs, virtual
    // calls no longer reach the overrides here.
    ~HandFedModule() override { stopCaptureThread(); }

    // Scales and delivers within the call, so the sink has the frame when feed() returns. A frame
    // that scaleFrame() refuses is not delivered.
    void feed(const webrtc::DesktopFrame &frame)
    {
        if (scaleFrame(frame))
            deliverFrame();
    }
    // Does nothing, which leaves feed() as the only source of frames and lets a test expect an
    // exact count.
    void OnCaptureResult(webrtc::DesktopCapturer::Result, std::unique_ptr<webrtc::DesktopFrame>) override {}
};

// Paints a rectangle in frame coordinates, which must lie inside the frame. QRect's right() and
// bottom() are the last pixel within, hence the "<=": a rectangle at x 200 of width 20 ends at
// 219.
void fill(webrtc::DesktopFrame &frame, const QRect &rect, uint32_t argb)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        // Asks the frame for each row's address, so its stride is respected; the pointer is to
        // column 0 and x counts from there.
        auto *row = reinterpret_cast<uint32_t *>(frame.GetFrameDataAtPos(webrtc::DesktopVector(0, y)));
        for (int x = rect.left(); x <= rect.right(); ++x)
            row[x] = argb;
    }
}

} // namespace

// Screen capture over the X11 screen capturer, on a 3840x2160 Xvfb screen.
class TestDesktopCapture : public QObject
{
    Q_OBJECT

    testsupport::TestDisplay display;

private Q_SLOTS:
    // When this fails, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(display.isOpen()); }

    void scaledSize_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("4k to full HD") << QSize(3840, 2160) << QSize(1920, 1080) << QSize(1920, 1080);
        // The tighter side decides: 1080/1800 is 0.6 and 1920/2880 is 0.67, so 0.6 applies and the
        // width becomes 2880 * 0.6 = 1728.
        QTest::newRow("16:10 fits the height") << QSize(2880, 1800) << QSize(1920, 1080) << QSize(1728, 1080);
        // The request is an upper limit; a frame that already fits is not enlarged.
        QTest::newRow("smaller keeps its size") << QSize(1280, 720) << QSize(1920, 1080) << QSize(1280, 720);
        // Here the width is the tighter side: 128/1920 is 1/15, and 1080/15 gives 72 rows, not the
        // 96 allowed.
        QTest::newRow("preview") << QSize(1920, 1080) << QSize(128, 96) << QSize(128, 72);
        QTest::newRow("tall monitor") << QSize(1920, 2160) << QSize(1920, 1080) << QSize(960, 1080);
        // An empty frame or an empty request must give an empty size, with no division by zero on
        // the way.
        QTest::newRow("empty frame") << QSize(0, 0) << QSize(1920, 1080) << QSize(0, 0);
        QTest::newRow("nothing requested") << QSize(1920, 1080) << QSize(0, 0) << QSize(0, 0);
    }

    void scaledSize()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        const webrtc::DesktopSize size = DesktopCaptureBase::scaledSize(
            webrtc::DesktopSize(frame.width(), frame.height()), requested.width(), requested.height());
        QCOMPARE(QSize(size.width(), size.height()), expected);
    }

    void frameInterval()
    {
        // Milliseconds between frames, rounded down: 1000/15 is 66.7 and becomes 66. A rate of 0
        // gives 0 instead of dividing by it.
        QCOMPARE(DesktopCaptureBase::frameIntervalFor(15), 66);
        QCOMPARE(DesktopCaptureBase::frameIntervalFor(30), 33);
        QCOMPARE(DesktopCaptureBase::frameIntervalFor(0), 0);
    }

    void deviceInfos()
    {
        std::unique_ptr<radov::DesktopDeviceInfo> desktop(radov::DesktopVideoCaptureFactory::CreateDeviceInfo());
        std::unique_ptr<radov::WindowDeviceInfo> window(radov::WindowVideoCaptureFactory::CreateDeviceInfo());
        // Just large enough for "Desktop": seven characters and the terminating zero.
        char name[8];
        char id[256];
        QCOMPARE(desktop->NumberOfDevices(), 1u);
        // The index is 3 although one device is listed: the call must still succeed and give the
        // same entry.
        QCOMPARE(desktop->GetDeviceName(3, name, sizeof name, id, sizeof id), 0);
        // Cut to leave the buffer terminated.
        QCOMPARE(QByteArray(name), QByteArray("Desktop"));
        QCOMPARE(QByteArray(id), QByteArray("DesktopId"));
        QCOMPARE(window->GetDeviceName(0, name, sizeof name, id, sizeof id), 0);
        QCOMPARE(QByteArray(name), QByteArray("Window"));
        QCOMPARE(QByteArray(id), QByteArray("WindowId"));
        QCOMPARE(desktop->NumberOfCapabilities("DesktopId"), 2);
        // Asked a second time because a repeated query must not make the list grow.
        QCOMPARE(desktop->NumberOfCapabilities("DesktopId"), 2);
        webrtc::VideoCaptureCapability capability;
        QCOMPARE(desktop->GetCapability("DesktopId", 1, capability), 0);
        QCOMPARE(capability.width, 0);
        QCOMPARE(capability.maxFPS, 0);
        QCOMPARE(int(capability.videoType), int(webrtc::VideoType::kARGB));
        QCOMPARE(desktop->DisplayCaptureSettingsDialogBox("DesktopId", "", nullptr, 0, 0), -1);
    }

    // A frame cropped out of a wider one keeps the wider rows: each output row must come
    // from its own source row.
    void croppedFrameWithoutShear()
    {
        auto module = rtc::make_ref_counted<HandFedModule>();
        LatestFrame frames;
        module->RegisterCaptureDataCallback(&frames);
        webrtc::VideoCaptureCapability capability;
        // The same size as the cropped frame, so nothing is scaled and a column of the picture is
        // the same column of the crop.
        capability.width = 200;
        capability.height = 100;
        capability.maxFPS = 1;
        QCOMPARE(module->StartCapture(capability), 0);
        auto whole = std::make_unique<webrtc::BasicDesktopFrame>(webrtc::DesktopSize(400, 100));
        // Grey up to column 199, white from 200 to 219, black from 220 on. The crop starts at 200,
        // so each of its rows begins white and ends black, with grey only outside it.
        fill(*whole, QRect(0, 0, 200, 100), 0xff808080);
        fill(*whole, QRect(200, 0, 20, 100), 0xffffffff);
        fill(*whole, QRect(220, 0, 180, 100), 0xff000000);
        const auto right = webrtc::CreateCroppedDesktopFrame(std::move(whole), webrtc::DesktopRect::MakeXYWH(200, 0, 200, 100));
        // The test depends on this: rows lie 400 * 4 = 1600 bytes apart but show only 800. Code
        // that took them as packed would start output row 1 at the grey left part of the source.
        QVERIFY(right->stride() > right->size().width() * 4);
        module->feed(*right);
        QCOMPARE(frames.count(), 1);
        const auto frame = frames.latest();
        QCOMPARE(QSize(frame->width(), frame->height()), QSize(200, 100));
        for (int y = 0; y < frame->height(); ++y) {
            // In video range white is about 235, black 16 and this grey 126, so grey fails both
            // limits.
            QVERIFY2(lumaAt(frame, 2, y) > 200, qPrintable(QStringLiteral("row %1 starts dark").arg(y)));
            QVERIFY2(lumaAt(frame, 190, y) < 40, qPrintable(QStringLiteral("row %1 ends light").arg(y)));
        }
        module->StopCapture();
        module->DeRegisterCaptureDataCallback();
    }

    void noCapturerForIdMinusOne_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("screen") << int(radov::CapturerTrackSource::DESKTOP);
        QTest::newRow("window") << int(radov::CapturerTrackSource::WINDOW);
    }

    // For a single capturer -1 is no valid id and the result must be null, whereas the track
    // source in the next test takes -1 as the whole screen.
    void noCapturerForIdMinusOne()
    {
        QFETCH(int, type);
        QVERIFY(!radov::CapturerManager::createCapturer(-1, type));
    }

    // The whole 3840x2160 screen at 15 frames a second, shrunk to 1920x1080.
    void wholeScreenAtScaledSizeAndRate()
    {
        auto source = radov::DesktopCapturerTrackSource::Create(screenDevice(-1, 15, 1920, 1080));
        QVERIFY(source);
        QVERIFY(source->IsStarted());
        LatestFrame frames;
        source->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, testsupport::kEventTimeoutMs);
        QCOMPARE(frames.size(), QSize(1920, 1080));
        const int first = frames.count();
        QElapsedTimer timer;
        timer.start();
        QTest::qWait(3000);
        // A slow machine may not have grabbed two yet: await them rather than fail.
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() - first >= 2, testsupport::kEventTimeoutMs);
        // The count is read before the clock, so the measured time covers the counted frames. Over
        // 3.0 seconds the limit is 45 + 2 = 47.
        const int counted = frames.count() - first;
        const double seconds = double(timer.elapsed()) / 1000.0;
        // The sink is declared after the source and is destroyed first, so it has to be detached
        // here.
        source->RemoveSink(&frames);
        // Never above the requested rate (one tick of slack), and frames keep coming. How
        // many come is the machine's speed (a loaded two-core machine under the sanitizers
        // may grab a 4K screen only a few times a second), so only a floor of two is held.
        QVERIFY2(counted <= int(seconds * 15) + 2, qPrintable(QString::number(counted)));
        QVERIFY2(counted >= 2, qPrintable(QString::number(counted)));
    }

    // One monitor of a two-monitor X screen is a frame cropped out of the screen's rows:
    // each row of the picture must come from its own screen row.
    void secondMonitorWithoutShear()
    {
        testsupport::TestDisplay pictures;
        // Left monitor grey; the right one white for its first 200 columns, black after.
        const unsigned long left = pictures.createWindow(QRect(0, 0, 1920, 2160), 0x808080, {}, true);
        // The three windows cover the screen's full width: 1920 + 200 + 1720 = 3840.
        const unsigned long stripe = pictures.createWindow(QRect(1920, 0, 200, 2160), 0xffffff, {}, true);
        const unsigned long rest = pictures.createWindow(QRect(2120, 0, 1720, 2160), 0x000000, {}, true);
        pictures.addMonitor(QStringLiteral("LEFT"), QRect(0, 0, 1920, 2160));
        // The returned id selects the monitor to capture and is the one the capture error must
        // carry later.
        const int right = pictures.addMonitor(QStringLiteral("RIGHT"), QRect(1920, 0, 1920, 2160));

        auto source = radov::DesktopCapturerTrackSource::Create(screenDevice(right, 15, 1920, 1080));
        QVERIFY(source);
        Listener listener;
        source->RegisterCapturerListener(&listener);
        LatestFrame frames;
        source->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 1, testsupport::kEventTimeoutMs);
        // The 1920x2160 monitor is halved to fit 1080 rows. The white stripe shrinks from 200
        // columns to 100, so column 4 is white and column 956 black.
        QCOMPARE(frames.size(), QSize(960, 1080));
        const auto frame = frames.latest();
        for (int y = 0; y < frame->height(); y += 7) {
            QVERIFY2(lumaAt(frame, 4, y) > 200, qPrintable(QStringLiteral("row %1 starts dark").arg(y)));
            QVERIFY2(lumaAt(frame, frame->width() - 4, y) < 40,
                     qPrintable(QStringLiteral("row %1 ends light").arg(y)));
        }

        // Taking the monitor away is one capture error, with its id.
        pictures.deleteMonitor(QStringLiteral("RIGHT"));
        QTRY_COMPARE_WITH_TIMEOUT(listener.failures.load(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(listener.failedId.load(), right);
        // Still one a few checks later.
        QTest::qWait(2500);
        // A capturer that reported the missing monitor at every check would have raised the count
        // during the wait.
        QCOMPARE(listener.failures.load(), 1);

        // The order matters: listener and sink are detached first, then the test gives up its
        // source, and only after that do the other monitor and the windows go, so their removal is
        // not captured.
        source->RegisterCapturerListener(nullptr);
        source->RemoveSink(&frames);
        source = nullptr;
        pictures.deleteMonitor(QStringLiteral("LEFT"));
        for (unsigned long window : {left, stripe, rest})
            pictures.destroy(window);
    }
};

// Creates a QCoreApplication, enough for the event processing in the waits; the windows come from
// TestDisplay, not from Qt's GUI.
QTEST_GUILESS_MAIN(TestDesktopCapture)
#include "tst_desktopcapture.moc"
