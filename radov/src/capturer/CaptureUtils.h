#pragma once

// For the WebRTC wrapper's own sources.

#include "modules/desktop_capture/desktop_capture_options.h"

namespace radov::CaptureUtils {

// What screen and window capture modules build the library's capturers with: the
// library's defaults (display-configuration monitor, full-screen window detector; on X11
// a connection to the display, none when there is no display), desktop effects kept.
webrtc::DesktopCaptureOptions DefaultDesktopCapturerOptions();

} // namespace radov::CaptureUtils
