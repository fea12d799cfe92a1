/*
 * Feeds pictures of one window into DesktopCaptureBase. Init installs the capturer made by the
 * subclass's init as the frame source, and results then arrive in OnCaptureResult, which sorts
 * them into permanent failure, blank and real picture. A change of size is reported before the
 * frame that brings it is delivered.
 */
#include "radov/src/capturer/WindowVideoCaptureImpl.h"

#include "platform/x11/Display.h"
#include "platform/x11/DisplayLoss.h"
#include "radov/src/capturer/CaptureUtils.h"
#include "radov/src/capturer/VideoCapturerListener.h"

#include "rtc_base/logging.h"

namespace radov {

WindowVideoCaptureImpl::WindowVideoCaptureImpl(int windowId, const char *deviceUniqueIdUTF8)
    : DesktopCaptureBase(windowId, deviceUniqueIdUTF8, webrtc::VideoType::kBGRA)
{
}

int32_t WindowVideoCaptureImpl::Init(const char *deviceUniqueIdUTF8)
{
    RTC_LOG(LS_INFO) << "!!! creating new window capturer with Id:" << (deviceUniqueIdUTF8 ? deviceUniqueIdUTF8 : "");
    webrtc::DesktopCaptureOptions options = CaptureUtils::DefaultDesktopCapturerOptions();
    // Whatever init returns is installed, null included, so the 0 below does not show that a
    // source exists.
    setFrameSource(init(&options));
    return 0;
}

void WindowVideoCaptureImpl::OnCaptureResult(webrtc::DesktopCapturer::Result result,
                                             std::unique_ptr<webrtc::DesktopFrame> frame)
{
    if (!CaptureStarted())
        return;
    if (result == webrtc::DesktopCapturer::Result::ERROR_PERMANENT) {
        if (m_failureReported)
            return;
        // The flag is set only if reportToListener returns true; otherwise the next permanent
        // error tries again.
        if (reportToListener([this](VideoCapturerListener &listener) { listener.onCaptureFailed(m_sourceId); }))
            m_failureReported = true;
        return;
    }
    // Read before scaleFrame runs, since that can change the output size these are compared with.
    const int previousWidth = outputWidth();
    const int previousHeight = outputHeight();
    // The library gives a 1 x 1 frame for a window that is not viewable. Scaled like a picture, it
    // would show up as a change of size. The null test must stay ahead of the size() calls.
    const bool blank = result == webrtc::DesktopCapturer::Result::ERROR_TEMPORARY || !frame
                       || (frame->size().width() == 1 && frame->size().height() == 1);
    // Black frames of the last size keep the track's size and rate steady; before the
    // first picture there is nothing to repeat.
    if (blank ? !blankFrame() : !scaleFrame(*frame))
        return;
    // Going from 800 x 600 to 1024 x 768 gives one report, and further frames of 1024 x 768 give
    // none.
    if (outputWidth() != previousWidth || outputHeight() != previousHeight) {
        reportToListener([this](VideoCapturerListener &listener) {
            listener.onResolutionChanged(outputWidth(), outputHeight());
        });
    }
    deliverFrame();
}

X11WindowVideoCapturerImpl::X11WindowVideoCapturerImpl(int windowId, const char *deviceUniqueIdUTF8)
    : WindowVideoCaptureImpl(windowId, deviceUniqueIdUTF8)
{
}

X11WindowVideoCapturerImpl::~X11WindowVideoCapturerImpl()
{
    // Ends the thread before destruction reaches the base class, whose OnCaptureResult and failure
    // flag it uses.
    stopCaptureThread();
}

std::unique_ptr<webrtc::DesktopCapturer> X11WindowVideoCapturerImpl::init(webrtc::DesktopCaptureOptions *options)
{
    platform::x11::installErrorHandler();
    const webrtc::DesktopCaptureOptions defaults = webrtc::DesktopCaptureOptions::CreateDefault();
    // Without options the capturer runs on the display connection of the defaults, so that one is
    // prepared for being lost. Init passes options and so skips this.
    if (!options && defaults.x_display())
        platform::x11::surviveLoss(defaults.x_display()->display());
    std::unique_ptr<webrtc::DesktopCapturer> capturer =
        webrtc::DesktopCapturer::CreateWindowCapturer(options ? *options : defaults);
    if (capturer)
        capturer->SelectSource(webrtc::DesktopCapturer::SourceId(m_sourceId));
    return capturer;
}

} // namespace radov
