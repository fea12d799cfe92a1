#pragma once

namespace testsupport {

// Sets the WebRTC core up for tests, from its next init: the library's test audio
// module (pulsed noise in, sound discarded), the loopback-only network manager, and no
// network kind ignored. restoreDefaultBackends undoes it.
void useTestBackends();
void restoreDefaultBackends();

} // namespace testsupport
