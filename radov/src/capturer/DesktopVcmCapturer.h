#pragma once

// For the WebRTC wrapper's own sources.

#include "radov/src/capturer/VcmCapturer.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace radov {

class VideoDevice;

// The shared creation of screen and window capturers: the kind's device info names the
// device, the kind's module is made, registered and started with the device's current
// capability (I420).
class DesktopKindVcmCapturer : public VcmCapturer
{
protected:
    using ModuleMaker = std::function<rtc::scoped_refptr<webrtc::VideoCaptureModule>(const char *uniqueId)>;

    DesktopKindVcmCapturer() = default;
    bool initModule(webrtc::VideoCaptureModule::DeviceInfo *deviceInfo, size_t index, const VideoDevice &device,
                    const ModuleMaker &makeModule, const char *signature);
};

// The capturer of one screen.
class DesktopVcmCapturer : public DesktopKindVcmCapturer
{
public:
    // Null (with a debug line naming fps) when the screen cannot be opened and started.
    static std::unique_ptr<DesktopVcmCapturer> Create(size_t fps, size_t index, const VideoDevice &device);

    bool Init(size_t index, const VideoDevice &device);
    int DesktopId() const;
    using VcmCapturer::Destroy;

private:
    explicit DesktopVcmCapturer(int desktopId);

    const int m_desktopId;
};

// The capturer of one window.
class WindowVcmCapturer : public DesktopKindVcmCapturer
{
public:
    static std::unique_ptr<WindowVcmCapturer> Create(size_t fps, size_t index, const VideoDevice &device);

    bool Init(size_t index, const VideoDevice &device);
    int windowId() const;
    using VcmCapturer::Destroy;

private:
    explicit WindowVcmCapturer(int windowId);

    const int m_windowId;
};

} // namespace radov
