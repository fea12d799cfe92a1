/*
 * Answers single questions about the X display, each over a short-lived connection that a smart
 * pointer closes on every return path. Without a display the answers are false, 0 or an empty
 * size. The monitor queries share one walk, which their visitor ends by returning false.
 */
#include "platform/x11/Display.h"
#include "platform/x11/DisplayLoss.h"

#include <QDebug>

#include <mutex>

// X11 headers last: they define macros (Bool, None, Status) that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>

#include "platform/x11/Monitors.h"
#include "platform/x11/XlibErrorHandler.h"

#include <memory>

namespace platform::x11 {

namespace {

struct DisplayCloser
{
    void operator()(Display *display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

DisplayPtr openDisplay()
{
    Display *display = XOpenDisplay(nullptr);
    // Marked before any query uses it, so that with the loss handler installed a call that finds
    // the server gone returns here instead of holding the thread. A failed open passes through as
    // null.
    surviveLoss(display);
    return DisplayPtr(display);
}

template <typename Visit>
void forEachMonitor(Visit visit)
{
    const DisplayPtr display = openDisplay();
    if (display)
        forEachMonitorOf(display.get(), visit);
}

int logError(Display *display, XErrorEvent *error)
{
    char text[256] = {};
    // The buffer starts zeroed and its last byte is never offered, so the text stays terminated.
    XGetErrorText(display, error->error_code, text, sizeof text - 1);
    qDebug() << "X error" << int(error->error_code) << text << "request" << int(error->request_code) << "resource"
             << quint64(error->resourceid);
    return 0;
}

} // namespace

void installErrorHandler()
{
    static std::once_flag once;
    // Goes to Xlib's own setter: where the link redirects XSetErrorHandler, the replacement would
    // take logError for a capturer's trap.
    std::call_once(once, [] { setXlibErrorHandler(logError); });
}

bool displayReachable()
{
    return openDisplay() != nullptr;
}

bool hasXTest()
{
    const DisplayPtr display = openDisplay();
    if (!display)
        return false;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XTestQueryExtension(display.get(), &eventBase, &errorBase, &major, &minor);
}

bool compositorRunning()
{
    const DisplayPtr display = openDisplay();
    if (!display)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display.get()));
    // False creates the atom if it is missing; nobody owns such a selection, so the answer is
    // still false.
    const Atom selection = XInternAtom(display.get(), name.constData(), False);
    return XGetSelectionOwner(display.get(), selection) != None;
}

int primaryMonitorId()
{
    int id = 0;
    forEachMonitor([&id](const XRRMonitorInfo &monitor, int index) {
        // The first monitor is the fallback. With ids 5, 7 (primary) and 9, id becomes 5, then 7,
        // and the walk stops before 9; with none primary it stays 5.
        if (index == 0 || monitor.primary)
            id = int(monitor.name);
        return !monitor.primary;
    });
    return id;
}

QSize monitorPixelSize(int monitorId)
{
    QSize size;
    forEachMonitor([&size, monitorId](const XRRMonitorInfo &monitor, int) {
        if (int(monitor.name) != monitorId)
            return true;
        size = QSize(monitor.width, monitor.height);
        return false;
    });
    return size;
}

} // namespace platform::x11
