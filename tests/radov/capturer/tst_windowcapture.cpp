/*
 * Checks X11 window capture from end to end: a real window is created on a test display, captured
 * by a track source, then resized, unmapped or destroyed while the test watches what comes out.
 * Frames go to a sink and size or failure reports to a listener, both of which lock their records
 * because the test thread polls them while capture adds to them. The second test instead holds a
 * report inside its listener and deletes that listener from another thread. The window must be
 * managed before its capture starts.
 */
#include "radov/src/Capability.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/CapturerTrackSource.h"
#include "radov/src/capturer/DesktopCapturerTrackSource.h"
#include "radov/src/capturer/VideoCapturerListener.h"
#include "tests/support/x11/TestDisplay.h"
#include "tests/support/Waits.h"

#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "api/video/i420_buffer.h"
#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"

namespace {

struct Picture
{
    QSize size;
    // Stays -1 until a frame is recorded, which passes a "dark" check (below 40) but not a
    // "bright" one, so darkness means something only once frames have come.
    int centreLuma = -1;
};

// Keeps the size and the centre's brightness of each frame.
class Frames : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    void OnFrame(const webrtc::VideoFrame &frame) override
    {
        const auto buffer = frame.video_frame_buffer()->ToI420();
        // Rows are StrideY() bytes apart, which may be more than the width: for 800x600 this reads
        // row 300, column 400.
        const int centre = buffer->DataY()[(buffer->height() / 2) * buffer->StrideY() + buffer->width() / 2];
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pictures.append({QSize(buffer->width(), buffer->height()), centre});
    }
    Picture last() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Before the first frame this gives an invalid QSize, equal to no expected size, so
        // polling simply goes on.
        return m_pictures.isEmpty() ? Picture() : m_pictures.last();
    }
    int count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pictures.size();
    }

private:
    mutable std::mutex m_mutex;
    QList<Picture> m_pictures;
};

class WindowListener : public radov::VideoCapturerListener
{
public:
    void onCaptureFailed(const int &id) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Repeats are kept, so that the test can tell one report from several.
        m_failures.append(id);
    }
    void onResolutionChanged(const int &width, const int &height) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sizes.append(QSize(width, height));
    }
    QList<int> failures() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_failures;
    }
    QList<QSize> sizes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sizes;
    }

private:
    mutable std::mutex m_mutex;
    QList<int> m_failures;
    QList<QSize> m_sizes;
};

// Lets a report wait inside the listener until opened (or for at most a few seconds).
struct Gate
{
    void open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        opened = true;
        changed.notify_all();
    }
    void pass()
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate lets a call made after open() return at once. The time limit matters too:
        // the test joins its deleting thread before opening the gate, so a forget that waits for
        // the held report can return only when this wait runs out.
        changed.wait_for(lock, std::chrono::seconds(5), [this] { return opened; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool opened = false;
};

// Holds the first size report at the gate, then writes to itself.
class HeldListener : public radov::VideoCapturerListener
{
public:
    // Gate and counter are shared with the test, which still uses both after the listener is
    // deleted.
    explicit HeldListener(std::shared_ptr<Gate> gate, std::shared_ptr<std::atomic<int>> entered)
        : m_gate(std::move(gate))
        , m_entered(std::move(entered))
    {
    }
    void onResolutionChanged(const int &width, const int &height) override
    {
        // Counted before waiting, so the test sees 1 while the first report is still held; later
        // reports find a non-zero count and pass straight through.
        if ((*m_entered)++ == 0)
            m_gate->pass();
        // Touches the listener's own memory after the wait, so deleting it during a held report
        // would make this a use after free.
        m_sizes.append(QSize(width, height));
    }

private:
    std::shared_ptr<Gate> m_gate;
    std::shared_ptr<std::atomic<int>> m_entered;
    QList<QSize> m_sizes;
};

radov::VideoDevice windowDevice(int windowId)
{
    radov::VideoDevice device;
    device.setId(QStringLiteral("WindowId"));
    device.setName(QStringLiteral("Window"));
    device.setWindowId(windowId);
    radov::Capability capability;
    capability.setFps(15);
    // Width and height bound the picture: a larger window is scaled down to fit with its
    // proportions kept, a smaller one keeps its size.
    capability.setWidth(1920);
    capability.setHeight(1080);
    device.setCurrentCapability(capability);
    return device;
}

} // namespace

// Window capture over the X11 window capturer, with a window manager on the display.
class TestWindowCapture : public QObject
{
    Q_OBJECT

    testsupport::TestDisplay display;
    testsupport::WindowManager windowManager;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(display.isOpen());
        QVERIFY(windowManager.start());
    }

    // An 800x600 window at its size; resized; unmapped (black frames of the last size);
    // destroyed (one capture error).
    void windowLifetime()
    {
        const unsigned long window = display.createWindow(QRect(100, 100, 800, 600), 0xffffff, QStringLiteral("White"));
        QTRY_VERIFY_WITH_TIMEOUT(display.isManaged(window), testsupport::kEventTimeoutMs);

        auto source = radov::WindowCapturerTrackSource::Create(windowDevice(int(window)));
        QVERIFY(source);
        WindowListener listener;
        source->RegisterCapturerListener(&listener);
        Frames frames;
        source->AddOrUpdateSink(&frames, rtc::VideoSinkWants());

        QTRY_COMPARE_WITH_TIMEOUT(frames.last().size, QSize(800, 600), testsupport::kEventTimeoutMs);
        QVERIFY(frames.last().centreLuma > 200);
        // Checked without waiting, so the size report must come no later than the first frame;
        // value(0) gives an invalid size if there is none.
        QCOMPARE(listener.sizes().value(0), QSize(800, 600));

        display.resize(window, 1600, 1200);
        // 1600x1200 is too tall for 1080 lines, so both sides shrink by 1080/1200 = 0.9, giving
        // 1440x1080.
        QTRY_COMPARE_WITH_TIMEOUT(frames.last().size, QSize(1440, 1080), testsupport::kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(listener.sizes().last(), QSize(1440, 1080), testsupport::kEventTimeoutMs);

        display.unmap(window);
        QTRY_VERIFY_WITH_TIMEOUT(frames.last().centreLuma < 40, testsupport::kEventTimeoutMs);
        QCOMPARE(frames.last().size, QSize(1440, 1080));
        const int sizeReports = listener.sizes().size();

        display.destroy(window);
        QTRY_COMPARE_WITH_TIMEOUT(listener.failures(), QList<int>({int(window)}), testsupport::kEventTimeoutMs);
        // Later ticks report nothing more.
        QTest::qWait(1000);
        QCOMPARE(listener.failures().size(), 1);
        QCOMPARE(listener.sizes().size(), sizeReports);

        // The source was declared first and so outlives the listener and the sink, which must both
        // be detached before they go out of scope.
        source->RegisterCapturerListener(nullptr);
        source->RemoveSink(&frames);
    }

    // A peer going forgets its listener and deletes it while a capture thread may be
    // reporting to it: the report in progress ends first, and none follows.
    void listenerForgottenDuringReport()
    {
        const unsigned long window = display.createWindow(QRect(100, 100, 640, 480), 0xffffff, QStringLiteral("Held"));
        QTRY_VERIFY_WITH_TIMEOUT(display.isManaged(window), testsupport::kEventTimeoutMs);
        auto source = radov::WindowCapturerTrackSource::Create(windowDevice(int(window)));
        QVERIFY(source);
        const auto gate = std::make_shared<Gate>();
        const auto entered = std::make_shared<std::atomic<int>>(0);
        auto *listener = new HeldListener(gate, entered);
        source->RegisterCapturerListener(listener);
        Frames frames;
        source->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
        QTRY_COMPARE_WITH_TIMEOUT(entered->load(), 1, testsupport::kEventTimeoutMs);

        // The peer's end, on its own thread, while the capture thread waits inside.
        std::thread owner([listener] {
            // Forgetting comes before deleting, and must not return while a report is still inside
            // the listener.
            radov::WebRTCCore::instance()->forgetCapturerListener(listener);
            delete listener;
        });
        // Joining before opening the gate keeps the report held throughout the forgetting; opening
        // first could let it finish early and prove nothing.
        owner.join();
        gate->open();
        // Resized now: no report reaches the deleted listener.
        display.resize(window, 320, 240);
        QTRY_COMPARE_WITH_TIMEOUT(frames.last().size, QSize(320, 240), testsupport::kEventTimeoutMs);
        // A frame of the new size shows that capture went on after the resize, so an unchanged
        // count means the forgotten listener was left out.
        QCOMPARE(entered->load(), 1);
        source->RemoveSink(&frames);
        display.destroy(window);
    }
};

QTEST_GUILESS_MAIN(TestWindowCapture)
#include "tst_windowcapture.moc"
