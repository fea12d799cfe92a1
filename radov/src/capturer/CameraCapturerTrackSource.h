#pragma once

// For the WebRTC wrapper's own sources.

#include "radov/src/capturer/CapturerTrackSource.h"
#include "radov/src/capturer/VcmCapturer.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace radov {

class VideoDevice;

// Where the camera chain finds its platform cameras: the library's capture factory, or a
// stand-in below the chain (a machine without cameras tests the chain through one).
struct PlatformCameras
{
    std::function<webrtc::VideoCaptureModule::DeviceInfo *()> createDeviceInfo;
    std::function<rtc::scoped_refptr<webrtc::VideoCaptureModule>(const char *uniqueId)> createModule;
};
// Replaces the platform cameras; a default-constructed value brings the library's back.
void setPlatformCameras(const PlatformCameras &cameras);

// The capturer over the library's platform camera module (V4L2 here).
class CameraVcmCapturer : public VcmCapturer
{
public:
    // The platform camera of that index started at fps in the size of its first format;
    // null (with a debug line) when it does not start.
    static std::unique_ptr<CameraVcmCapturer> Create(size_t fps, size_t deviceIndex);

    bool Init(size_t fps, size_t deviceIndex);
    using VcmCapturer::Destroy;

private:
    CameraVcmCapturer() = default;
};

// The track source of the camera.
class CameraCapturerTrackSource
{
public:
    CameraCapturerTrackSource() = delete;

    // Over the first platform camera that starts, at 30 frames a second, whatever
    // device was selected (the list names one logical camera); null when none does.
    static rtc::scoped_refptr<CapturerTrackSource> Create(const VideoDevice &device);
};

} // namespace radov
