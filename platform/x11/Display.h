#pragma once

#include <QSize>

namespace platform::x11 {

// Each call opens its own connection to the display named by DISPLAY and closes it
// again, so these work without (and independently of) the GUI's connection.

// Whether the X display accepts a connection.
bool displayReachable();

// Whether the X server offers the XTEST extension, which synthetic mouse and keyboard
// input needs.
bool hasXTest();

// Whether a compositing manager runs on the default screen (it owns the selection
// _NET_WM_CM_S<screen>): only then are transparent windows see-through.
bool compositorRunning();

// Id of the primary RandR monitor (the first one when none is marked primary), the same
// id the screen capturer gives that monitor; 0 without a display or monitor.
int primaryMonitorId();

// Size in device pixels of the RandR monitor with that id; an empty size when there is
// no such monitor.
QSize monitorPixelSize(int monitorId);

// Installs, once per process, an Xlib error handler that logs an error and goes on.
// Xlib's default handler ends the process, and the WebRTC capturers raise errors that
// they do not trap themselves (listing windows without a window manager, windows that
// vanish between listing and reading). Handlers installed later (Qt's) take over.
void installErrorHandler();

} // namespace platform::x11
