#pragma once

// For the WebRTC wrapper's own sources.

#include "radov/src/capturer/CapturerTrackSource.h"
#include "radov/src/capturer/VcmCapturer.h"

#include <cstddef>
#include <memory>

namespace radov {

class VideoDevice;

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
