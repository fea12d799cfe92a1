#pragma once

// For the WebRTC wrapper's own sources.

#include "p2p/base/basic_packet_socket_factory.h"

namespace radov {

// The packet socket factory that all peer connections share, over the network thread's
// socket server. It starts without a proxy, and so far makes plain sockets.
class BasicPacketSocketFactoryWithProxy : public rtc::BasicPacketSocketFactory
{
public:
    explicit BasicPacketSocketFactoryWithProxy(rtc::SocketFactory *socketFactory);
};

} // namespace radov
