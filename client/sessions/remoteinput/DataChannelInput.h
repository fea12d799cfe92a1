#pragma once

#include <QByteArray>
#include <QSize>

#include <memory>

class PenModel;

namespace corvane {

namespace systemcursor {
class SystemCursor;
}

namespace datachannel {

// What the receiving session knows when a payload arrives; read anew for each one.
struct ReceivingSession
{
    // The session's injector; null when it has none.
    systemcursor::SystemCursor *cursor = nullptr;
    // The RandR monitor the session shares; -1 while it shares no screen (a shared
    // window leaves it -1).
    int sharedScreenId = -1;
    // The far end's picture of the shared screen, and the screen.
    QSize scaledSize;
    QSize screenSize;
    // The session's own size, the reference of touch input.
    QSize size;
    // The user's "enableTouchback" preference: remote input allowed.
    bool touchbackEnabled = false;
    // The feature flag "TOUCHBACK_MULTITOUCH".
    bool multitouchEnabled = false;
};

// Acts on one payload received on the data channel: mouse, wheel and touch input go to
// the cursor while a screen is shared and remote input is allowed; a pen or eraser
// stroke, whatever is shared, comes back as a new pen model for the caller to pass on
// (it owns it), unless the board would refuse the model. Keyboard payloads, other kinds
// and short or inconsistent payloads are dropped.
std::unique_ptr<PenModel> treatRawData(const QByteArray &data, const ReceivingSession &session);

} // namespace datachannel
} // namespace corvane
