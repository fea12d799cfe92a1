#pragma once

// For the WebRTC wrapper's own sources: a WebRTC capture module.

#include "avcore/ColorFormat.h"
#include "radov/src/capturer/BaseVideoCaptureImpl.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <deque>
#include <memory>
#include <queue>

#include "api/units/time_delta.h"
#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"
#include "rtc_base/event.h"
#include "rtc_base/platform_thread.h"
#include "rtc_base/synchronization/mutex.h"

namespace avcore {
class AVDataFrame;
class VideoDataFrame;
}

namespace radov {

class VideoCapturer;

// The capture module of frames the program makes itself: frames pushed by the
// application through a VideoCapturer (setSource), or the frames of a received track
// that is forwarded (this module is then that track's sink). Pushed frames wait in a
// short queue; the module's own thread "CaptureThread" hands them to the WebRTC capture
// ingest one per wake-up, and sends the last frame again every 500 ms when nothing new
// comes. Only ever made as rtc::RefCountedObject.
class ActiveDisplayVideoCaptureImpl : public QObject,
                                      public BaseVideoCaptureImpl,
                                      public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
    Q_OBJECT

public:
    // At most this many frames wait; a new frame first drops the oldest beyond it.
    static constexpr size_t kMaxQueuedFrames = 6;

    explicit ActiveDisplayVideoCaptureImpl(const char *deviceUniqueIdUTF8, QObject *parent = nullptr);
    // Leaves the source and stops capture.
    ~ActiveDisplayVideoCaptureImpl() override;

    // Binds the application's frame source; its frames are taken on its own thread.
    // Null unbinds. Binding does not start capture.
    void setSource(VideoCapturer *source);
    VideoCapturer *source() const;
    bool hasSource() const;
    // For the core when the module becomes the sink of a forwarded track.
    void setHasSource(bool hasSource);

    // A frame of the forwarded track, queued like a pushed one with its rotation.
    void OnFrame(const webrtc::VideoFrame &frame) override;
    // Queues one frame (YUV420P, YV12, I420 or NV12) while capture runs; others are
    // dropped. The rotation applies to the module, so also to frames already queued.
    void setFrame(const std::shared_ptr<avcore::AVDataFrame> &frame, const int &rotation);

    static bool checkPixelFormat(const avcore::ColorFormat &format);
    // The I420 length of an accepted frame (0 otherwise); notes the type sent.
    size_t updateVideoType(const std::shared_ptr<avcore::VideoDataFrame> &frame);
    // One turn of the capture thread: waits up to 500 ms for a frame, then sends the
    // oldest queued frame, or the last one again.
    void sendFrame();

    // Starts the capture thread; a second start with the same size changes nothing, one
    // with another size restarts it.
    int32_t StartCapture(const webrtc::VideoCaptureCapability &capability) override;
    // Stops and joins the capture thread and drops the queue; the last frame is kept.
    int32_t StopCapture() override;
    bool CaptureStarted() override;
    int32_t CaptureSettings(webrtc::VideoCaptureCapability &settings) override;

    // Body of the capture thread of a module (nothing for null).
    static void CaptureThread(void *module);

    QString capturerName() const;
    void setCapturerName(const QString &name);

    static webrtc::VideoCaptureModule::DeviceInfo *CreateDeviceInfo();

private Q_SLOTS:
    void onFrameReceived(std::shared_ptr<avcore::AVDataFrame> frame, int orientation);

private:
    int32_t stopCapture();

    // Serialises starts and stops, which join the capture thread; never taken by it.
    webrtc::Mutex m_controlLock;
    webrtc::Mutex m_captureLock;
    webrtc::Mutex m_queueLock;
    bool m_started = false;
    int32_t m_width = -1;
    int32_t m_height = -1;
    int32_t m_frameRate = 15;
    // Written by the capture thread, read by CaptureSettings.
    std::atomic<webrtc::VideoType> m_videoType{webrtc::VideoType::kI420};
    std::queue<std::shared_ptr<avcore::VideoDataFrame>, std::deque<std::shared_ptr<avcore::VideoDataFrame>>>
        m_frameQueue;
    rtc::Event m_frameEvent;
    std::shared_ptr<avcore::VideoDataFrame> m_currentFrame;
    webrtc::TimeDelta m_waitTime = webrtc::TimeDelta::Millis(500);
    QString m_capturerName;
    // The rotation last given to the capture base (its own starts at 0).
    std::atomic<webrtc::VideoRotation> m_rotation{webrtc::kVideoRotation_0};
    QPointer<VideoCapturer> m_source;
    bool m_hasSource = false;
    rtc::PlatformThread m_captureThread;
};

} // namespace radov
