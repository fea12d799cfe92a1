#pragma once

namespace platform::pulseaudio {

enum class ServerAccess {
    Available,   // the sound server accepted a client
    Denied,      // the server refused this client (access or authentication)
    Unreachable, // no server answered in time
};

// Connects one client to the sound server named by the usual client settings
// (PULSE_SERVER, client.conf, the user's runtime folder) and disconnects again. Never
// starts a server of its own.
ServerAccess probeServer(int timeoutMs = 2000);

} // namespace platform::pulseaudio
