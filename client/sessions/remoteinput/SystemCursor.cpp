/*
 * Holds the platform-independent part of the cursor: choosing the implementation and mapping a
 * peer's position onto the local screen. No upper limit is applied against the screen here, so
 * callers must check that themselves.
 */
#include "client/sessions/remoteinput/SystemCursor.h"

#include "client/sessions/remoteinput/X11SystemCursor.h"

#include <cmath>
#include <limits>

namespace corvane::systemcursor {

namespace {

// For a picture 1280 wide and a screen 1920 wide, 100 becomes 150. The range test precedes the
// conversion because converting a double beyond 32 bits is undefined.
std::optional<qint32> scaled(qint32 value, int screen, int picture)
{
    // The ratio first, in double precision, as the sender computes its picture size.
    const double result = std::trunc(double(value) * (double(screen) / double(picture)));
    if (!(result >= double(std::numeric_limits<qint32>::min()) && result <= double(std::numeric_limits<qint32>::max())))
        return std::nullopt;
    return qint32(result);
}

} // namespace

SystemCursor *SystemCursor::create()
{
    return new X11SystemCursor();
}

std::optional<QPoint> SystemCursor::scaledPosition(qint32 x, qint32 y, const QSize &scaledSize,
                                                   const QSize &screenSize)
{
    if (scaledSize != screenSize) {
        // Only reached when the sizes differ; this keeps the ratio from dividing by zero.
        if (scaledSize.width() == 0 || scaledSize.height() == 0)
            return std::nullopt;
        const std::optional<qint32> scaledX = scaled(x, screenSize.width(), scaledSize.width());
        const std::optional<qint32> scaledY = scaled(y, screenSize.height(), scaledSize.height());
        if (!scaledX || !scaledY)
            return std::nullopt;
        x = *scaledX;
        y = *scaledY;
    }
    // Tested after scaling and truncation: at a ratio of one half, -1 becomes 0 and passes, while
    // -2 becomes -1 and is dropped.
    if (x < 0 || y < 0)
        return std::nullopt;
    return QPoint(x, y);
}

} // namespace corvane::systemcursor
