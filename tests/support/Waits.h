#pragma once

namespace testsupport {

// How long a test waits for something that is sure to come (a server's answer, a
// login, a signal): long enough for a loaded two-core machine running the sanitizers. A
// wait returns as soon as the thing comes, so only a failing test waits this long.
constexpr int kEventTimeoutMs = 60000;

} // namespace testsupport
