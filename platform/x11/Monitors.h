#pragma once

// Walking the RandR monitors of a display connection; for the sources of this folder
// only (it needs Xlib's headers).

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace platform::x11 {

// Calls visit(monitor, index) for each active RandR monitor in the server's order until
// it returns false. A monitor's id is the atom of its name, as the screen capturer
// gives it.
template <typename Visit>
void forEachMonitorOf(Display *display, Visit visit)
{
    int count = 0;
    XRRMonitorInfo *monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    if (!monitors)
        return;
    for (int i = 0; i < count; ++i) {
        if (!visit(monitors[i], i))
            break;
    }
    XRRFreeMonitors(monitors);
}

} // namespace platform::x11
