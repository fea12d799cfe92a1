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

// Id of the primary RandR monitor (the first one when none is marked primary), the same
// id the screen capturer gives that monitor; 0 without a display or monitor.
int primaryMonitorId();

// Size in device pixels of the RandR monitor with that id; an empty size when there is
// no such monitor.
QSize monitorPixelSize(int monitorId);

} // namespace platform::x11
