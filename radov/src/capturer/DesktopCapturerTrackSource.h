#pragma once

// For the WebRTC wrapper's own sources.

#include "radov/src/capturer/CapturerTrackSource.h"

namespace radov {

class VideoDevice;

// Track sources of a screen and of a window, captured at the device's current format.
class DesktopCapturerTrackSource : public CapturerTrackSource
{
public:
    // Null when the screen cannot be captured.
    static rtc::scoped_refptr<CapturerTrackSource> Create(const VideoDevice &device);
};

class WindowCapturerTrackSource : public CapturerTrackSource
{
public:
    // Null when the window cannot be captured.
    static rtc::scoped_refptr<CapturerTrackSource> Create(const VideoDevice &device);
};

} // namespace radov
