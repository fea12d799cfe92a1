/*
 * Posts synthetic pointer events and reads monitor geometry over one lasting X connection. The
 * constructor never reports failure: without a display or XTEST, the posting calls quietly do
 * nothing, and isOpen() tells why. Press, release and click share buttonEvent, and each event is
 * flushed as it is posted.
 */
#include "platform/x11/PointerInput.h"

#include "platform/x11/Display.h"
#include "platform/x11/DisplayLoss.h"

// X11 headers last: they define macros (Bool, None, Status) that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>

#include "platform/x11/Monitors.h"

namespace platform::x11 {

PointerInput::PointerInput()
{
    installErrorHandler();
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return;
    // Otherwise, with the loss handler installed, a call that finds the server gone would hold the
    // main thread for ever.
    surviveLoss(m_display);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    m_xtest = XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor);
}

std::shared_ptr<PointerInput> PointerInput::shared()
{
    // Weak, so that this static does not itself keep the connection open; lock() gives null once
    // the last holder has gone, and a new one is opened.
    static std::weak_ptr<PointerInput> current;
    std::shared_ptr<PointerInput> input = current.lock();
    if (!input) {
        input = std::make_shared<PointerInput>();
        current = input;
    }
    return input;
}

PointerInput::~PointerInput()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool PointerInput::isOpen() const
{
    return m_display && m_xtest;
}

std::optional<QRect> PointerInput::monitorGeometry(int monitorId) const
{
    std::optional<QRect> geometry;
    // Needs the display only: geometry can be read without XTEST.
    if (!m_display)
        return geometry;
    forEachMonitorOf(m_display, [&geometry, monitorId](const XRRMonitorInfo &monitor, int) {
        if (int(monitor.name) != monitorId)
            return true;
        // Includes the monitor's offset: for one starting at x = 1920, its point (10, 20) is
        // (1930, 20) for moveTo.
        geometry = QRect(monitor.x, monitor.y, monitor.width, monitor.height);
        return false;
    });
    return geometry;
}

void PointerInput::moveTo(const QPoint &position)
{
    if (!isOpen())
        return;
    // Screen -1: the screen the pointer is on, which is the only one of the display.
    XTestFakeMotionEvent(m_display, -1, position.x(), position.y(), CurrentTime);
    // Xlib buffers requests; unflushed, the motion could wait until some later call.
    XFlush(m_display);
}

void PointerInput::press(Button button)
{
    buttonEvent(button, true);
}

void PointerInput::release(Button button)
{
    buttonEvent(button, false);
}

void PointerInput::click(Button button)
{
    buttonEvent(button, true);
    buttonEvent(button, false);
}

void PointerInput::buttonEvent(Button button, bool pressed)
{
    if (!isOpen())
        return;
    // The last argument is a delay in milliseconds; CurrentTime is 0, so the server acts at once.
    XTestFakeButtonEvent(m_display, button, pressed ? True : False, CurrentTime);
    XFlush(m_display);
}

} // namespace platform::x11
