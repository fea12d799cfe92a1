/*
 * Runs a capture thread that, once per interval, asks a desktop capturer for a frame; scaling,
 * blanking and delivery then work on one output buffer owned by that thread. Two locks split the
 * shared state: m_moduleMutex guards the requested format and the running flag, m_sourceMutex the
 * capturer and whether it was started. Stopping clears the flag, wakes the thread and joins it.
 * Once the X display is lost, the thread and the capturer are abandoned instead, because joining
 * could wait forever.
 */
#include "radov/src/capturer/DesktopCaptureBase.h"

#include "platform/x11/DisplayLoss.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <cstring>

#include "libyuv/scale_argb.h"
#include "rtc_base/logging.h"

namespace radov {

DesktopCaptureBase::DesktopCaptureBase(int sourceId, const char *deviceUniqueIdUTF8, webrtc::VideoType requestedType)
    : BaseVideoCaptureImpl(deviceUniqueIdUTF8)
    , m_sourceId(sourceId)
    , m_requestedVideoType(requestedType)
{
}

DesktopCaptureBase::~DesktopCaptureBase()
{
    // The thread ends first, since a tick still in progress would be using the capturer deleted
    // below.
    stopCaptureThread();
    if (platform::x11::displayLost()) {
        // The capture thread may be held inside the capturer, with the source's lock and
        // the capturer's dead connection: neither is touched again.
        (void)m_desktopCapturer.release();
        return;
    }
    webrtc::MutexLock lock(&m_sourceMutex);
    m_capturerStarted = false;
    m_desktopCapturer.reset();
}

int DesktopCaptureBase::frameIntervalFor(int fps)
{
    // Whole milliseconds, rounded down: 30 fps gives 33 and 60 gives 16. A rate above 1000 gives
    // 0, which means no waiting.
    return fps > 0 ? 1000 / fps : 0;
}

webrtc::DesktopSize DesktopCaptureBase::scaledSize(const webrtc::DesktopSize &frame, int requestedWidth,
                                                   int requestedHeight)
{
    if (frame.width() <= 0 || frame.height() <= 0 || requestedWidth <= 0 || requestedHeight <= 0)
        return webrtc::DesktopSize();
    // The tighter side decides: 1920x1080 into 1280x960 gives min(0.667, 0.889, 1) and so
    // 1280x720. Rounding down can bring a very thin frame to a zero side, which scaleFrame() then
    // refuses.
    const float scale = std::min({float(requestedWidth) / float(frame.width()),
                                  float(requestedHeight) / float(frame.height()), 1.0f});
    return webrtc::DesktopSize(int(float(frame.width()) * scale), int(float(frame.height()) * scale));
}

int32_t DesktopCaptureBase::StartCapture(const webrtc::VideoCaptureCapability &capability)
{
    bool running;
    {
        webrtc::MutexLock lock(&m_moduleMutex);
        running = m_capturing;
        // The frame rate is not compared: a call that changes only maxFPS returns here and the
        // running interval stays.
        if (running && capability.width == m_requestedWidth && capability.height == m_requestedHeight
            && capability.videoType == m_requestedVideoType) {
            RTC_LOG(LS_INFO) << "Already capturing.";
            return 0;
        }
    }
    // Called with m_moduleMutex released: stopping takes that lock itself and then joins a thread
    // that also needs it.
    if (running)
        StopCapture();
    webrtc::MutexLock lock(&m_moduleMutex);
    m_requestedWidth = capability.width;
    m_requestedHeight = capability.height;
    m_requestedVideoType = capability.videoType;
    m_requestedMaxFps = capability.maxFPS;
    m_frameIntervalMs = frameIntervalFor(capability.maxFPS);
    // The thread's first CaptureStarted() waits for this lock, so it sees m_capturing.
    m_captureThread = rtc::PlatformThread::SpawnJoinable([this] { CaptureThread(this); }, "CaptureThread",
                                                         rtc::ThreadAttributes().SetPriority(rtc::ThreadPriority::kHigh));
    m_capturing = !m_captureThread.empty();
    return 0;
}

int32_t DesktopCaptureBase::StopCapture()
{
    stopCaptureThread();
    return 0;
}

void DesktopCaptureBase::stopCaptureThread()
{
    {
        webrtc::MutexLock lock(&m_moduleMutex);
        m_capturing = false;
    }
    // Set after the flag is cleared, so the woken thread sees that it must end. If the thread is
    // busy capturing, the event stays set and its next wait returns at once.
    m_wakeEvent.Set();
    if (platform::x11::displayLost() && !m_captureThread.empty()) {
        // Held where the lost display stopped it, or about to be: left to the process's end.
        (void)new rtc::PlatformThread(std::move(m_captureThread));
        return;
    }
    m_captureThread.Finalize();
}

bool DesktopCaptureBase::CaptureStarted()
{
    webrtc::MutexLock lock(&m_moduleMutex);
    return m_capturing;
}

int32_t DesktopCaptureBase::CaptureSettings(webrtc::VideoCaptureCapability &settings)
{
    webrtc::MutexLock lock(&m_moduleMutex);
    settings.width = m_requestedWidth;
    settings.height = m_requestedHeight;
    settings.maxFPS = m_requestedMaxFps;
    settings.videoType = m_requestedVideoType;
    return 0;
}

void DesktopCaptureBase::setFrameSource(std::unique_ptr<webrtc::DesktopCapturer> capturer)
{
    webrtc::MutexLock lock(&m_sourceMutex);
    m_desktopCapturer = std::move(capturer);
    // Makes the next tick call Start() on the new capturer before its first frame.
    m_capturerStarted = false;
}

bool DesktopCaptureBase::hasFrameSource()
{
    webrtc::MutexLock lock(&m_sourceMutex);
    return m_desktopCapturer != nullptr;
}

void DesktopCaptureBase::CaptureProcess()
{
    // Held through CaptureFrame() and therefore through OnCaptureResult(). The lock is not
    // recursive, so that callback must not call setFrameSource() or hasFrameSource().
    webrtc::MutexLock lock(&m_sourceMutex);
    if (!m_desktopCapturer)
        return;
    if (!m_capturerStarted) {
        m_capturerStarted = true;
        m_desktopCapturer->Start(this);
    }
    // Calls OnCaptureResult on this thread before it returns.
    m_desktopCapturer->CaptureFrame();
}

void DesktopCaptureBase::CaptureThread(void *module)
{
    auto *self = static_cast<DesktopCaptureBase *>(module);
    if (!self || !self->CaptureStarted())
        return;
    // The library's capturers go on with the failed calls of a lost display and crash.
    platform::x11::holdThisThreadOnLoss();
    int intervalMs;
    {
        webrtc::MutexLock lock(&self->m_moduleMutex);
        // Read once per thread; a new rate takes effect only with a restarted thread.
        intervalMs = self->m_frameIntervalMs;
    }
    while (self->CaptureStarted() && !platform::x11::displayLost()) {
        QElapsedTimer timer;
        timer.start();
        self->CaptureProcess();
        // With an interval of 33 ms, a capture of 10 ms is followed by a wait of 23 ms, and one of
        // 40 ms by the next tick at once.
        const qint64 elapsed = timer.elapsed();
        // Only the rest of the interval: a slow capture does not stretch it.
        if (elapsed >= 0 && elapsed < intervalMs)
            self->m_wakeEvent.Wait(webrtc::TimeDelta::Millis(intervalMs - elapsed), rtc::Event::kForever);
    }
}

void DesktopCaptureBase::ensureBuffer(int width, int height)
{
    // Four bytes per ARGB pixel, so 1280x720 needs 3,686,400. Widening each factor first keeps the
    // product out of int arithmetic. A new buffer is uninitialised, so callers must fill all of
    // it.
    const size_t needed = size_t(width) * size_t(height) * 4;
    if (!m_scaledBuffer || m_scaledBufferSize != needed) {
        m_scaledBuffer.reset(new uint8_t[needed]);
        m_scaledBufferSize = needed;
    }
}

bool DesktopCaptureBase::scaleFrame(const webrtc::DesktopFrame &frame)
{
    int requestedWidth, requestedHeight;
    {
        // The size is copied out and the lock released, so that starting or stopping does not wait
        // for the scaling.
        webrtc::MutexLock lock(&m_moduleMutex);
        requestedWidth = m_requestedWidth;
        requestedHeight = m_requestedHeight;
    }
    const webrtc::DesktopSize output = scaledSize(frame.size(), requestedWidth, requestedHeight);
    if (output.is_empty() || !frame.data())
        return false;
    ensureBuffer(output.width(), output.height());
    // Output rows are packed at width * 4 bytes without padding, which is the layout
    // deliverFrame() passes on.
    libyuv::ARGBScale(frame.data(), frame.stride(), frame.size().width(), frame.size().height(), m_scaledBuffer.get(),
                      output.width() * 4, output.width(), output.height(), libyuv::kFilterBilinear);
    m_outputWidth = output.width();
    m_outputHeight = output.height();
    return true;
}

bool DesktopCaptureBase::blankFrame()
{
    if (m_outputWidth == 0 || m_outputHeight == 0)
        return false;
    ensureBuffer(m_outputWidth, m_outputHeight);
    std::memset(m_scaledBuffer.get(), 0, m_scaledBufferSize);
    return true;
}

void DesktopCaptureBase::deliverFrame()
{
    webrtc::VideoCaptureCapability description;
    CaptureSettings(description);
    // The ingest must be told what the buffer really holds, so the delivered size and ARGB replace
    // the requested values; only the rate is kept from the settings.
    description.width = m_outputWidth;
    description.height = m_outputHeight;
    description.videoType = webrtc::VideoType::kARGB;
    description.interlaced = false;
    IncomingFrame(m_scaledBuffer.get(), m_scaledBufferSize, description, 0);
}

} // namespace radov
