#pragma once

#include "client/sessions/remoteinput/DataChannelMessage.h"

#include <QPoint>
#include <QSize>

#include <optional>

namespace corvane::systemcursor {

// Turns the mouse and wheel events a peer sends while the local screen is shared into
// pointer input of the system, on the shared screen. One per WebRTC session, which
// owns it; main thread only.
class SystemCursor
{
public:
    // The platform's cursor; the caller owns it.
    static SystemCursor *create();

    virtual ~SystemCursor() = default;

    // The position arrives in the sender's picture of the shared screen (scaledSize) and
    // is scaled to the screen (screenSize) with the id screenId.
    virtual void treatMouseEvent(const DataChannelMouseEvent &event, const QSize &scaledSize,
                                 const QSize &screenSize, int screenId) = 0;
    virtual void treatWheelEvent(const DataChannelWheelEvent &event, const QSize &scaledSize,
                                 const QSize &screenSize, int screenId) = 0;
    virtual void treatTouchEvent(const DataChannelTouchEvent &event, const QSize &size, int screenId) = 0;

    // A position of the sender's picture on the screen, relative to the screen: each
    // coordinate times the ratio of the sizes when they differ, truncated toward zero.
    // None for a negative result, an empty picture size, or a result beyond 32 bits.
    static std::optional<QPoint> scaledPosition(qint32 x, qint32 y, const QSize &scaledSize, const QSize &screenSize);
};

} // namespace corvane::systemcursor
