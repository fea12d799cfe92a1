#pragma once

// For the WebRTC wrapper's own sources.

namespace radov {

class VcmCapturer;
class VideoDevice;

// Makes the capturers of screens and windows; each returns a new capturer that the
// caller owns, or null.
class CapturerManager
{
public:
    CapturerManager() = delete;

    // At the core's screen frame rate, over the first desktop device that opens.
    static VcmCapturer *createDesktopCapturer(const VideoDevice &device);
    static VcmCapturer *createWindowCapturer(const VideoDevice &device);
    // From a source id and kind (2 window, anything else a screen), with the library's
    // own capturer at the core's screen rate and size; null for id -1.
    static VcmCapturer *createCapturer(int id, const int &type);

    // The device of one screen or window (type 2) by source id, captured with the
    // library's own capturer: "WindowId<id>" / "Window" with that window id, else
    // "DesktopId<id>" / "Desktop" with that screen id; current format fps, width x height.
    static VideoDevice inbuiltDevice(int id, int type, int fps, int width, int height);
};

} // namespace radov
