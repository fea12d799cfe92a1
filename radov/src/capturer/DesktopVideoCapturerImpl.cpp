/*
 * Supplies screen pictures to DesktopCaptureBase. Init installs the library's screen capturer as
 * the frame source; from then on ticks pass through CaptureProcess, and results come back to
 * OnCaptureResult, which scales and delivers them. The concrete forms differ in the thread that
 * builds the source and in whether the monitor is watched. Both end the capture thread in their
 * own destructors.
 */
#include "radov/src/capturer/DesktopVideoCapturerImpl.h"

#include "platform/x11/Display.h"
#include "radov/src/AsyncWithTimeout.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/CaptureUtils.h"
#include "radov/src/capturer/VideoCapturerListener.h"

#include <QDebug>

#include "api/scoped_refptr.h"
#include "modules/desktop_capture/desktop_and_cursor_composer.h"
#include "rtc_base/logging.h"
#include "rtc_base/thread.h"

namespace radov {

namespace {
constexpr int kCaptureTaskTimeoutMs = 5000;
constexpr qint64 kMonitorCheckMs = 1000;
}

DesktopVideoCapturerImpl::DesktopVideoCapturerImpl(int screenId, const char *deviceUniqueIdUTF8)
    : DesktopCaptureBase(screenId, deviceUniqueIdUTF8, webrtc::VideoType::kI420)
{
}

// A form that does not override this has no frame source, so its ticks end at the warning in
// CaptureProcess.
void DesktopVideoCapturerImpl::Init() {}

webrtc::DesktopSize DesktopVideoCapturerImpl::maxDesktopSize() const
{
    return m_maxSize;
}

void DesktopVideoCapturerImpl::setMaxDesktopSize(const webrtc::DesktopSize &size)
{
    RTC_LOG(LS_INFO) << "Old max desktop size: " << m_maxSize.width() << " x " << m_maxSize.height()
                     << ", new max desktop size: " << size.width() << " x " << size.height();
    m_maxSize = size;
}

std::unique_ptr<webrtc::DesktopCapturer> DesktopVideoCapturerImpl::createScreenCapturer() const
{
    // Comes before the capturer's own X requests, because Xlib's default error handler ends the
    // process.
    platform::x11::installErrorHandler();
    const webrtc::DesktopCaptureOptions options = CaptureUtils::DefaultDesktopCapturerOptions();
    std::unique_ptr<webrtc::DesktopCapturer> capturer = webrtc::DesktopCapturer::CreateScreenCapturer(options);
    if (!capturer)
        return nullptr;
    capturer->SelectSource(webrtc::DesktopCapturer::SourceId(m_sourceId));
    // Frames carry the mouse cursor.
    return std::make_unique<webrtc::DesktopAndCursorComposer>(std::move(capturer), options);
}

void DesktopVideoCapturerImpl::CaptureProcess()
{
    // The tick ends here rather than fail: a source that a late worker task installs is picked up
    // by a later tick.
    if (!hasFrameSource()) {
        qWarning() << "DesktopVideoCapturer is NULL";
        return;
    }
    DesktopCaptureBase::CaptureProcess();
}

void DesktopVideoCapturerImpl::OnCaptureResult(webrtc::DesktopCapturer::Result result,
                                               std::unique_ptr<webrtc::DesktopFrame> frame)
{
    if (!CaptureStarted() || result != webrtc::DesktopCapturer::Result::SUCCESS || !frame)
        return;
    // A frame that scaleFrame turns down leaves nothing new to send, so delivery depends on its
    // result.
    if (scaleFrame(*frame))
        deliverFrame();
}

InbuiltDesktopVideoCapturerImpl::InbuiltDesktopVideoCapturerImpl(int screenId, const char *deviceUniqueIdUTF8)
    : DesktopVideoCapturerImpl(screenId, deviceUniqueIdUTF8)
{
}

InbuiltDesktopVideoCapturerImpl::~InbuiltDesktopVideoCapturerImpl()
{
    // Has to be done here, not left to a base destructor: the thread calls virtual methods, and
    // after this body the object no longer counts as this class.
    stopCaptureThread();
}

void InbuiltDesktopVideoCapturerImpl::Init()
{
    rtc::Thread *worker = WebRTCCore::instance()->workerThread();
    if (!worker)
        return;
    // The task holds a reference: one that runs after the wait gave up still finds the
    // module, and installs the source under its lock.
    rtc::scoped_refptr<InbuiltDesktopVideoCapturerImpl> self(this);
    asyncWithTimeout(
        worker,
        [self] {
            RTC_LOG(LS_INFO) << "creating new desktop capturer";
            self->setFrameSource(self->createScreenCapturer());
        },
        kCaptureTaskTimeoutMs);
}

X11DesktopVideoCapturerImpl::X11DesktopVideoCapturerImpl(int screenId, const char *deviceUniqueIdUTF8)
    : DesktopVideoCapturerImpl(screenId, deviceUniqueIdUTF8)
{
    qDebug() << "id" << screenId;
}

X11DesktopVideoCapturerImpl::~X11DesktopVideoCapturerImpl()
{
    // The thread uses m_monitorCheck and m_monitorPresent, which are destroyed right after this
    // body, so it must have ended by then.
    stopCaptureThread();
}

void X11DesktopVideoCapturerImpl::Init()
{
    setFrameSource(createScreenCapturer());
}

void X11DesktopVideoCapturerImpl::CaptureProcess()
{
    // A timer never started is invalid, so the first tick checks at once. After a check at 0 ms,
    // ticks at 400 and 800 ms skip it, and one at 1200 ms checks again and restarts the count.
    if (!m_monitorCheck.isValid() || m_monitorCheck.elapsed() >= kMonitorCheckMs) {
        m_monitorCheck.start();
        checkMonitor();
    }
    // Comes after the monitor check, so a removal is reported even when there is no frame source
    // and the base method returns early.
    DesktopVideoCapturerImpl::CaptureProcess();
}

void X11DesktopVideoCapturerImpl::checkMonitor()
{
    // The whole X screen cannot go away.
    if (m_sourceId == int(webrtc::kFullDesktopScreenId))
        return;
    const bool present = !platform::x11::monitorPixelSize(m_sourceId).isEmpty();
    // Only the step from present to absent counts: present, absent, absent, present, absent gives
    // two reports. As m_monitorPresent starts out true, a monitor already missing at the first
    // check is reported too.
    const bool removed = m_monitorPresent && !present;
    m_monitorPresent = present;
    if (!removed)
        return;
    reportToListener([this](VideoCapturerListener &listener) { listener.onCaptureFailed(m_sourceId); });
}

} // namespace radov
