/*
 * Finds out whether a sound server lets this process in by running one connection attempt on the
 * calling thread, with a libpulse loop made for it. The answer starts as unreachable and changes
 * when the context becomes ready or fails with a refusal.
 */
#include "platform/pulseaudio/ServerProbe.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>

#include <chrono>

namespace platform::pulseaudio {

ServerAccess probeServer(int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return ServerAccess::Unreachable;
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "Velmora permission probe");
    ServerAccess access = ServerAccess::Unreachable;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0) {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                access = ServerAccess::Available;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state)) {
                const int error = pa_context_errno(context);
                if (error == PA_ERR_ACCESS || error == PA_ERR_AUTHKEY)
                    access = ServerAccess::Denied;
                break;
            }
            // The deadline is fixed before the loop, so events that wake the poll do not extend
            // it: 1500 ms into a time-out of 2000, the next poll gets 500 ms.
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                break;
            // Prepare, poll and dispatch are one turn of the loop, taken apart because prepare
            // accepts a time-out, in microseconds.
            if (pa_mainloop_prepare(loop, int(left.count())) < 0 || pa_mainloop_poll(loop) < 0
                || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(loop);
    return access;
}

} // namespace platform::pulseaudio
