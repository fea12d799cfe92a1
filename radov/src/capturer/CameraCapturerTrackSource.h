#pragma once

// For the WebRTC wrapper's own sources.

#include "radov/src/capturer/CapturerTrackSource.h"

namespace radov {

class VideoDevice;

// The track source of the camera.
class CameraCapturerTrackSource
{
public:
    CameraCapturerTrackSource() = delete;

    // Null when no camera opens.
    static rtc::scoped_refptr<CapturerTrackSource> Create(const VideoDevice &device);
};

} // namespace radov
