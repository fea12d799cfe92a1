#pragma once

#include <QString>

namespace platform::v4l2 {

enum class CaptureAccess {
    Available, // a video capture device opened
    Denied,    // there are devices, but the user may not open them
    NoDevice,  // nothing to open
};

// Tries the video devices ("/dev/video*") in name order until one opens for capture.
CaptureAccess probeCaptureDevices();

// Tests look for devices in another folder; an empty path restores "/dev".
void setDeviceFolderOverride(const QString &path);

} // namespace platform::v4l2
