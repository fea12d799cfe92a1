#include "avcore/KUQTSurfaceItem.h"
#include "radov/src/SingletonEvent.h"
#include "radov/src/VideoSource.h"
#include "tests/support/Waits.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

#include "api/video/i420_buffer.h"
#include "api/video/i444_buffer.h"
#include "api/video/video_frame.h"
#include "rtc_base/thread.h"

using radov::SingletonEvent;
using radov::VideoSource;

namespace {

webrtc::VideoFrame frameOf(rtc::scoped_refptr<webrtc::VideoFrameBuffer> buffer,
                           webrtc::VideoRotation rotation = webrtc::kVideoRotation_0)
{
    return webrtc::VideoFrame::Builder().set_video_frame_buffer(buffer).set_rotation(rotation).build();
}

webrtc::VideoFrame i420(int width, int height, webrtc::VideoRotation rotation = webrtc::kVideoRotation_0)
{
    rtc::scoped_refptr<webrtc::I420Buffer> buffer = webrtc::I420Buffer::Create(width, height);
    webrtc::I420Buffer::SetBlack(buffer.get());
    return frameOf(buffer, rotation);
}

// Hears the event bus.
class BusListener : public SingletonEvent
{
public:
    void onEvent(EventType type, void *data) override { events.append({type, data}); }
    QList<QPair<EventType, void *>> events;
};

} // namespace

// The video source between WebRTC and a video item: frames from a WebRTC thread reach the
// item on the main thread, counted in the frame rate.
class TestVideoSource : public QObject
{
    Q_OBJECT

    std::unique_ptr<rtc::Thread> producer = rtc::Thread::Create();

    // Delivers frame to the source on the producer thread, as a decoder would.
    void produce(VideoSource &source, const webrtc::VideoFrame &frame)
    {
        producer->BlockingCall([&source, frame] { source.OnFrame(frame); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        QVERIFY(producer->Start());
    }

    void cleanupTestCase() { producer->Stop(); }

    // The frame goes to the item with its rotation, on the main thread, and the first one
    // reports a rate of one frame a second.
    void deliversToItem()
    {
        VideoSource source;
        avcore::KUQTSurfaceItem item;
        item.setSource(&source);
        QThread *statsThread = nullptr;
        QSignalSpy stats(&source, &VideoSource::frameStats);
        connect(&source, &VideoSource::frameStats, this, [&statsThread] { statsThread = QThread::currentThread(); });

        produce(source, i420(64, 48, webrtc::kVideoRotation_90));
        QTRY_COMPARE_WITH_TIMEOUT(stats.count(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(stats.first(), (QVariantList{64, 48, qint64(1), qint64(-1)}));
        QCOMPARE(statsThread, QThread::currentThread());
        QCOMPARE(item.frameRotation(), 90);
        QVERIFY(!item.frameSize().isEmpty());
    }

    // Frames without an item still count; a buffer that cannot be shown reaches nothing.
    void countsWithoutItem()
    {
        VideoSource source;
        QSignalSpy stats(&source, &VideoSource::frameStats);
        QSignalSpy received(&source, &VideoSource::frameReceived);
        produce(source, frameOf(webrtc::I444Buffer::Create(16, 16)));
        QCOMPARE(received.count(), 0);
        produce(source, i420(32, 32));
        QTRY_COMPARE_WITH_TIMEOUT(stats.count(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(stats.first().at(2).toLongLong(), qint64(1));
        QCOMPARE(received.count(), 1);
    }

    // removeRenderer with nothing named keeps the item; with any object it lets it go.
    void removeRenderer()
    {
        VideoSource source;
        avcore::KUQTSurfaceItem item;
        QObject other;
        item.setSource(&source);
        source.removeRenderer(nullptr);
        QCOMPARE(source.getRenderItem(), &item);
        QVERIFY(QMetaObject::invokeMethod(&source, "removeRenderer", Q_ARG(QObject *, &other)));
        QCOMPARE(source.getRenderItem(), nullptr);
    }

    // A new item is announced on the event bus unless rendering is in software.
    void announcesItem()
    {
        BusListener listener;
        VideoSource source;
        avcore::KUQTSurfaceItem item;
        source.setSWRendering(true);
        item.setSource(&source);
        QVERIFY(listener.events.isEmpty());
        source.setSWRendering(false);
        item.setSource(&source);
        QCOMPARE(listener.events.size(), 1);
        QCOMPARE(listener.events.first().first, SingletonEvent::RenderSurfaceAssigned);
        QCOMPARE(listener.events.first().second, item.getNativeWindow());
    }
};

QTEST_MAIN(TestVideoSource)
#include "tst_videosource.moc"
