/*
 * Injects a peer's mouse and wheel events as X pointer input. Each event first goes through
 * rootPosition, which yields a point on the root window or nothing when the event is to be
 * dropped; then the pointer is moved and buttons are posted through the connection that input()
 * takes on first use. leftPress counts clicks from the time of the previous press, so
 * treatMouseEvent may store the new time only after calling it.
 */
#include "client/sessions/remoteinput/X11SystemCursor.h"

#include "platform/x11/PointerInput.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>
#include <cstdlib>

namespace corvane::systemcursor {

using platform::x11::PointerInput;

namespace {

// Qt::MouseButton values.
constexpr qint32 kQtLeft = 1;
// The values are single bits, so the held buttons arrive as a sum: left and right together are 3.
constexpr qint32 kQtRight = 2;
constexpr qint32 kQtMiddle = 4;

} // namespace

// An empty clock is replaced at once, because calling an empty std::function would throw at the
// first left press.
X11SystemCursor::X11SystemCursor(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
}

X11SystemCursor::~X11SystemCursor() = default;

PointerInput &X11SystemCursor::input() const
{
    // The pointer is kept even when the connection is not open, so the warning appears once per
    // cursor and not for each event.
    if (!m_input) {
        m_input = PointerInput::shared();
        if (!m_input->isOpen())
            qWarning() << Q_FUNC_INFO << "No X display with XTEST: remote input is not injected.";
    }
    return *m_input;
}

std::optional<QPoint> X11SystemCursor::rootPosition(bool accepted, qint32 x, qint32 y, const QSize &scaledSize,
                                                    const QSize &screenSize, int screenId) const
{
    // The tests that need no X connection come first, so an event dropped by them does not make
    // this cursor take one.
    if (!accepted)
        return std::nullopt;
    const std::optional<QPoint> position = scaledPosition(x, y, scaledSize, screenSize);
    if (!position)
        return std::nullopt;
    const std::optional<QRect> monitor = input().monitorGeometry(screenId);
    if (!monitor) {
        qDebug() << Q_FUNC_INFO << "No monitor" << screenId << "to put remote input on.";
        return std::nullopt;
    }
    // Only the upper edges are left to test, as scaledPosition gives no negative values. On a
    // monitor 1920 wide, x = 1919 is the last one accepted.
    if (position->x() >= monitor->width() || position->y() >= monitor->height())
        return std::nullopt;
    // Point (100, 50) on a monitor whose corner is at (1920, 0) becomes (2020, 50) on the root
    // window.
    return *position + monitor->topLeft();
}

void X11SystemCursor::treatMouseEvent(const DataChannelMouseEvent &event, const QSize &scaledSize,
                                      const QSize &screenSize, int screenId)
{
    const std::optional<QPoint> position =
        rootPosition(event.accepted, event.x, event.y, scaledSize, screenSize, screenId);
    if (!position)
        return;
    // A press only when the button is the one held; a button pressed while another is
    // held counts as a release.
    switch (event.button) {
    case 0:
        mouseMove(*position);
        break;
    case kQtLeft:
        if (event.buttons == kQtLeft) {
            mouseMove(*position);
            leftPress(*position);
            m_leftButtonDown = true;
            // Stored after leftPress, which still needs the time of the press before this one.
            m_lastLeftPressTime = m_clock();
        } else {
            // Until a left press has been posted, a left release injects nothing and does not move
            // the pointer either.
            if (m_leftPressPosted)
                releaseAt(*position, PointerInput::Left);
            m_leftButtonDown = false;
        }
        break;
    case kQtRight:
        // A right press with left already held arrives as button 2 with buttons 3, so it fails
        // this comparison and takes the release branch.
        if (event.buttons == kQtRight) {
            mouseMove(*position);
            input().press(PointerInput::Right);
            m_rightButtonDown = true;
        } else {
            releaseAt(*position, PointerInput::Right);
            m_rightButtonDown = false;
        }
        break;
    case kQtMiddle:
        if (event.buttons == kQtMiddle) {
            mouseMove(*position);
            input().press(PointerInput::Middle);
            m_middleButtonDown = true;
        } else {
            releaseAt(*position, PointerInput::Middle);
            m_middleButtonDown = false;
        }
        break;
    default:
        break;
    }
}

void X11SystemCursor::treatWheelEvent(const DataChannelWheelEvent &event, const QSize &scaledSize,
                                      const QSize &screenSize, int screenId)
{
    const std::optional<QPoint> position =
        rootPosition(event.accepted, event.x, event.y, scaledSize, screenSize, screenId);
    if (!position)
        return;
    // The pointer moves first because X sends the scroll to the window under it.
    mouseMove(*position);
    // Integer division drops the remainder: -240 gives two clicks down, 3600 gives 30 and is cut
    // to 10 below, and 100 gives none, so only the pointer moves. Dividing also keeps std::abs
    // away from the smallest int, which it cannot negate.
    const int clicks = event.angleDeltaY / kWheelStep;
    const PointerInput::Button button = clicks > 0 ? PointerInput::WheelUp : PointerInput::WheelDown;
    // A peer's angle is not bounded by any wheel: each click is an X request on this
    // thread, and the window under the pointer scrolls for every one.
    const int injected = std::min(std::abs(clicks), kMaxWheelClicks);
    if (injected < std::abs(clicks))
        qDebug() << Q_FUNC_INFO << "Wheel angle" << event.angleDeltaY << "cut to" << injected << "clicks.";
    for (int i = 0; i < injected; ++i)
        input().click(button);
}

void X11SystemCursor::treatTouchEvent(const DataChannelTouchEvent &, const QSize &, int)
{
}

void X11SystemCursor::mouseMove(const QPoint &position)
{
    // X tells a drag from a move by the buttons XTEST holds down.
    input().moveTo(position);
}

void X11SystemCursor::leftPress(const QPoint &)
{
    const qint64 now = m_clock();
    // A negative time means no left press yet. A gap of exactly 500 ms still continues the count;
    // 501 ms starts again at 1.
    if (m_lastLeftPressTime < 0 || now - m_lastLeftPressTime > kClickIntervalMs) {
        m_clickState = 1;
    } else {
        if (!m_leftPressPosted)
            return;
        ++m_clickState;
    }
    // The count is already updated here, but without a display m_leftPressPosted is not set, so no
    // left release follows.
    if (!input().isOpen())
        return;
    input().press(PointerInput::Left);
    m_leftPressPosted = true;
    qDebug() << Q_FUNC_INFO << "click" << m_clickState;
}

void X11SystemCursor::releaseAt(const QPoint &position, unsigned int button)
{
    // An X button event happens where the pointer is.
    input().moveTo(position);
    // The header only forward-declares PointerInput and cannot name its Button type, so the value
    // travels as an unsigned int and is cast back here.
    input().release(PointerInput::Button(button));
}

} // namespace corvane::systemcursor
