#pragma once

// For the WebRTC wrapper's own sources: the screen capture modules.

#include "radov/src/capturer/DesktopCaptureBase.h"

#include <QElapsedTimer>

namespace radov {

// Screen capture of one monitor (its RandR monitor id; -1 is the whole X screen).
// Frames that fail are dropped one by one; the module never reports them.
class DesktopVideoCapturerImpl : public DesktopCaptureBase
{
public:
    // Builds the frame source (see the concrete forms).
    virtual void Init();

    webrtc::DesktopSize maxDesktopSize() const;
    // Stored only: scaling follows the requested capability.
    void setMaxDesktopSize(const webrtc::DesktopSize &size);

    void CaptureProcess() override;
    void OnCaptureResult(webrtc::DesktopCapturer::Result result, std::unique_ptr<webrtc::DesktopFrame> frame) override;

protected:
    DesktopVideoCapturerImpl(int screenId, const char *deviceUniqueIdUTF8);

    // The library's screen capturer for the screen id, with the cursor drawn in, or
    // null.
    std::unique_ptr<webrtc::DesktopCapturer> createScreenCapturer() const;

private:
    webrtc::DesktopSize m_maxSize;
};

// The previews' form: the frame source is built on the WebRTC worker thread (waited for
// at most 5 s); without an initialised core there is none, and each tick warns
// "DesktopVideoCapturer is NULL".
class InbuiltDesktopVideoCapturerImpl : public DesktopVideoCapturerImpl
{
public:
    InbuiltDesktopVideoCapturerImpl(int screenId, const char *deviceUniqueIdUTF8);
    ~InbuiltDesktopVideoCapturerImpl() override;

    void Init() override;
};

// The form of screen tracks of calls: the frame source is built at once on the calling
// thread, and the module watches its RandR monitor (once a second): when the monitor
// goes away the listener gets onCaptureFailed(screen id), once per removal.
class X11DesktopVideoCapturerImpl : public DesktopVideoCapturerImpl
{
public:
    X11DesktopVideoCapturerImpl(int screenId, const char *deviceUniqueIdUTF8);
    ~X11DesktopVideoCapturerImpl() override;

    void Init() override;
    void CaptureProcess() override;

private:
    void checkMonitor();

    // Capture thread only.
    QElapsedTimer m_monitorCheck;
    bool m_monitorPresent = true;
};

} // namespace radov
