#pragma once

// For the sources of this library only: it brings Xlib's macros (Bool, None, Status).
#include <X11/Xlib.h>

namespace platform::x11 {

// Sets Xlib's process-wide error handler itself: in the programs that use the WebRTC
// library's capturers, the link redirects XSetErrorHandler (DisplayLoss.cpp).
XErrorHandler setXlibErrorHandler(XErrorHandler handler);

} // namespace platform::x11
