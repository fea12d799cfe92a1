#pragma once

// For the WebRTC wrapper's own sources: the shared part of the screen and window
// capture modules.

#include "radov/src/capturer/BaseVideoCaptureImpl.h"

#include <memory>

#include "modules/desktop_capture/desktop_capturer.h"
#include "rtc_base/event.h"
#include "rtc_base/platform_thread.h"
#include "rtc_base/synchronization/mutex.h"

namespace radov {

// A capture module whose thread "CaptureThread" wakes at the requested frame rate, asks
// the library's desktop capturer for one frame per tick, shrinks it to fit the requested
// size (aspect kept, never enlarged) and hands it to the library's ingest as ARGB.
// Concrete modules must call stopCaptureThread() in their own destructor, before their
// part of the object goes.
class DesktopCaptureBase : public BaseVideoCaptureImpl, public webrtc::DesktopCapturer::Callback
{
public:
    // Same size and type as the running capture: nothing ("Already capturing.");
    // otherwise (re)starts the capture thread. Always 0.
    int32_t StartCapture(const webrtc::VideoCaptureCapability &capability) override;
    // Ends the tick's wait at once and joins the thread. 0.
    int32_t StopCapture() override;
    bool CaptureStarted() override;
    int32_t CaptureSettings(webrtc::VideoCaptureCapability &settings) override;

    // One tick: starts the frame source the first time, then asks it for a frame.
    virtual void CaptureProcess();

    // Body of the capture thread of a module (nothing for null).
    static void CaptureThread(void *module);

    // Whether there is a library capturer to take frames from.
    bool hasFrameSource();

    // The frame interval for a rate: 1000 / fps, 0 (no waiting) for rate 0.
    static int frameIntervalFor(int fps);
    // The size a frame is delivered in for a requested size: shrunk by one factor to
    // fit, never enlarged; empty for an empty frame or request.
    static webrtc::DesktopSize scaledSize(const webrtc::DesktopSize &frame, int requestedWidth, int requestedHeight);

protected:
    DesktopCaptureBase(int sourceId, const char *deviceUniqueIdUTF8, webrtc::VideoType requestedType);
    ~DesktopCaptureBase() override;

    // Takes the frame source (null clears it); safe while the capture thread runs.
    void setFrameSource(std::unique_ptr<webrtc::DesktopCapturer> capturer);
    // Stops and joins the capture thread.
    void stopCaptureThread();

    // Scales the frame into the output buffer, reading its rows with the frame's own
    // stride (a monitor cropped out of a wider X screen has rows longer than its width).
    // False, and nothing changed, for a frame or request that leaves nothing to deliver.
    bool scaleFrame(const webrtc::DesktopFrame &frame);
    // Zero bytes (black) in the output buffer at the last delivered size; false before
    // the first frame.
    bool blankFrame();
    // Hands the output buffer to the ingest.
    void deliverFrame();

    int outputWidth() const { return m_outputWidth; }
    int outputHeight() const { return m_outputHeight; }

    const int m_sourceId;

private:
    void ensureBuffer(int width, int height);

    webrtc::Mutex m_moduleMutex;
    rtc::Event m_wakeEvent;
    rtc::PlatformThread m_captureThread;
    int m_requestedWidth = -1;
    int m_requestedHeight = -1;
    int m_requestedMaxFps = -1;
    int m_frameIntervalMs = 0;
    webrtc::VideoType m_requestedVideoType;
    bool m_capturing = false;

    // Guards the frame source: it may be installed from another thread (the worker
    // thread) while the capture thread uses it.
    webrtc::Mutex m_sourceMutex;
    std::unique_ptr<webrtc::DesktopCapturer> m_desktopCapturer;
    bool m_capturerStarted = false;

    // Capture thread only.
    std::unique_ptr<uint8_t[]> m_scaledBuffer;
    size_t m_scaledBufferSize = 0;
    int m_outputWidth = 0;
    int m_outputHeight = 0;
};

} // namespace radov
