#pragma once

#include "client/sessions/remoteinput/SystemCursor.h"

#include <functional>
#include <memory>

namespace platform::x11 {
class PointerInput;
}

namespace corvane::systemcursor {

// The system cursor on X11: XTEST pointer input on the shared RandR monitor (the id is
// the monitor's, as the screen capturer gives it). Qt's left, right and middle buttons
// are X buttons 1, 3 and 2; a wheel turn is one click of button 4 (up) or 5 (down) per
// 120 units of its vertical angle. Touch input does nothing.
//
// Remote input stays on the shared screen: a position outside the shared monitor, or
// an event for an id that is no current monitor, is dropped, so that the far end
// cannot reach the other monitors.
//
// Every session has a cursor, but few ever inject: the X connection is the one all
// cursors share, taken at a cursor's first event.
class X11SystemCursor : public SystemCursor
{
public:
    // Milliseconds since the epoch.
    using Clock = std::function<qint64()>;

    static constexpr qint64 kClickIntervalMs = 500;
    static constexpr int kWheelStep = 120;
    // The most wheel clicks one event injects, what a wheel spun hard gives at once; a
    // larger angle from a peer is cut to it.
    static constexpr int kMaxWheelClicks = 10;

    // Tests give their own clock; the default is the system's.
    explicit X11SystemCursor(Clock clock = {});
    ~X11SystemCursor() override;

    void treatMouseEvent(const DataChannelMouseEvent &event, const QSize &scaledSize, const QSize &screenSize,
                         int screenId) override;
    void treatWheelEvent(const DataChannelWheelEvent &event, const QSize &scaledSize, const QSize &screenSize,
                         int screenId) override;
    void treatTouchEvent(const DataChannelTouchEvent &event, const QSize &size, int screenId) override;

    // The click count of the last left press: 1, or one more than the press before when
    // it came within 500 ms of it. X events carry no click count (applications count
    // clicks by the presses' times), so it is kept for the log only.
    int clickState() const { return m_clickState; }
    bool leftButtonDown() const { return m_leftButtonDown; }
    bool middleButtonDown() const { return m_middleButtonDown; }
    bool rightButtonDown() const { return m_rightButtonDown; }

private:
    // The shared connection, taken on first use.
    platform::x11::PointerInput &input() const;
    // The event's position on the root window, or none when the event is to be dropped.
    std::optional<QPoint> rootPosition(bool accepted, qint32 x, qint32 y, const QSize &scaledSize,
                                       const QSize &screenSize, int screenId) const;
    void mouseMove(const QPoint &position);
    void leftPress(const QPoint &position);
    void releaseAt(const QPoint &position, unsigned int button);

    mutable std::shared_ptr<platform::x11::PointerInput> m_input;
    Clock m_clock;
    bool m_leftButtonDown = false;
    bool m_middleButtonDown = false;
    bool m_rightButtonDown = false;
    // A left press was posted, so that a left release has one to end.
    bool m_leftPressPosted = false;
    qint64 m_lastLeftPressTime = -1;
    int m_clickState = 1;
};

} // namespace corvane::systemcursor
