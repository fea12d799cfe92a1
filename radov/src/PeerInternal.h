#pragma once

// Shared by the sources of radov::Peer only.

#include "radov/src/AsyncWithTimeout.h"
#include "radov/src/Peer.h"
#include "radov/src/WebRTCCore.h"

namespace radov {

// The state's name for logs.
QString stateName(Peer::State state);

template<typename Work, typename Result>
Result Peer::onSignalingThread(Work work, Result fallback, std::source_location where)
{
    if (isSignalingThread())
        return work();
    rtc::Thread *thread = WebRTCCore::instance()->signalingThread();
    if (!thread)
        return fallback;
    // Work that starts after the peer began to go does nothing.
    return asyncWithTimeout(
        thread,
        [alive = m_alive, work = std::move(work), fallback]() mutable { return *alive ? work() : fallback; },
        fallback, kAsyncTimeoutMs, where);
}

template<typename Work>
void Peer::onSignalingThread(Work work, std::source_location where)
{
    if (isSignalingThread()) {
        work();
        return;
    }
    rtc::Thread *thread = WebRTCCore::instance()->signalingThread();
    if (!thread)
        return;
    asyncWithTimeout(
        thread,
        [alive = m_alive, work = std::move(work)]() mutable {
            if (*alive)
                work();
        },
        kAsyncTimeoutMs, where);
}

} // namespace radov
