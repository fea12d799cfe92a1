#pragma once

#include "radov/src/Peer.h"

namespace testsupport {

// Two radov::Peer objects of one process joined as two calls would join them: every SDP
// and candidate one creates reaches the other through the creating thread's event loop.
// Delete them before the core is deinitialised.
class LinkedPeers
{
public:
    LinkedPeers();

    LinkedPeers(const LinkedPeers &) = delete;
    LinkedPeers &operator=(const LinkedPeers &) = delete;

    radov::Peer offerer{radov::PeerConfig(), radov::IceServers()};
    radov::Peer answerer{radov::PeerConfig(), radov::IceServers()};
};

} // namespace testsupport
