#pragma once

// For the WebRTC wrapper's own sources: the window capture module.

#include "radov/src/capturer/DesktopCaptureBase.h"

namespace radov {

// Capture of one X window through the library's window capturer. Unlike screens, it
// tells its listener when the delivered size changes and, once, when the window can no
// longer be captured; while the window gives no picture (unmapped, minimised) it keeps
// the track going with black frames of the last size.
class WindowVideoCaptureImpl : public DesktopCaptureBase
{
public:
    // Builds the frame source on the calling thread. 0.
    virtual int32_t Init(const char *deviceUniqueIdUTF8);

    void OnCaptureResult(webrtc::DesktopCapturer::Result result, std::unique_ptr<webrtc::DesktopFrame> frame) override;

protected:
    WindowVideoCaptureImpl(int windowId, const char *deviceUniqueIdUTF8);

    // The library's window capturer for the window id, or null.
    virtual std::unique_ptr<webrtc::DesktopCapturer> init(webrtc::DesktopCaptureOptions *options) = 0;
};

class X11WindowVideoCapturerImpl : public WindowVideoCaptureImpl
{
public:
    X11WindowVideoCapturerImpl(int windowId, const char *deviceUniqueIdUTF8);
    ~X11WindowVideoCapturerImpl() override;

protected:
    std::unique_ptr<webrtc::DesktopCapturer> init(webrtc::DesktopCaptureOptions *options) override;
};

} // namespace radov
