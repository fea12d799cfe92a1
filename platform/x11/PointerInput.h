#pragma once

#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>

// Xlib's Display, without its macros in the including code.
struct _XDisplay;

namespace platform::x11 {

// Synthetic pointer input through XTEST, on a connection of its own to the display
// named by DISPLAY. X events carry no click count: the applications count clicks from
// the time between presses, as they do for a real mouse.
//
// Main thread only: the connection that shared() hands out serves every user.
class PointerInput
{
public:
    // X button numbers.
    enum Button : unsigned int {
        Left = 1,
        Middle = 2,
        Right = 3,
        WheelUp = 4,
        WheelDown = 5,
    };

    // Opens the connection and installs the logging X error handler (an error such as
    // a monitor that went away must not end the process).
    PointerInput();
    ~PointerInput();
    PointerInput(const PointerInput &) = delete;
    PointerInput &operator=(const PointerInput &) = delete;

    // The connection all its holders share: opened by the first call while nobody holds
    // one, closed when the last holder lets it go. Every session of a meeting has a
    // cursor, and an X server takes only a few hundred clients.
    static std::shared_ptr<PointerInput> shared();

    // Whether the display is open and offers XTEST; without it nothing is posted.
    bool isOpen() const;

    // The RandR monitor with that id (its name's atom) in root-window pixels, read from
    // the server on each call (monitors come and go); none when no active monitor has
    // the id.
    std::optional<QRect> monitorGeometry(int monitorId) const;

    // The pointer to the position on the root window.
    void moveTo(const QPoint &position);
    void press(Button button);
    void release(Button button);
    // One press and release (a wheel notch).
    void click(Button button);

private:
    void buttonEvent(Button button, bool pressed);

    _XDisplay *m_display = nullptr;
    bool m_xtest = false;
};

} // namespace platform::x11
