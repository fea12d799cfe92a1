#pragma once

#include <functional>

namespace testsupport {

// How long a test waits for something that is sure to come (a server's answer, a
// login, a signal): long enough for a loaded two-core machine running the sanitizers. A
// wait returns as soon as the thing comes, so only a failing test waits this long.
constexpr int kEventTimeoutMs = 60000;

// Runs the event loop as an application's does, asleep until something happens, until
// done() holds or timeoutMs pass; done() is looked at every millisecond and once more at
// the time-out, never again after it held, and its last result is the answer (done() may
// consume what it looks at). For waits while a peer in this thread must answer in time:
// QTest's own wait sleeps 10 ms between turns of the loop, which adds 10 ms or more (far
// more on a busy machine) to every message.
bool runUntil(const std::function<bool()> &done, int timeoutMs = kEventTimeoutMs);

} // namespace testsupport
