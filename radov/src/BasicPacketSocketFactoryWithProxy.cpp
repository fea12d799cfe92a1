#include "radov/src/BasicPacketSocketFactoryWithProxy.h"

namespace radov {

BasicPacketSocketFactoryWithProxy::BasicPacketSocketFactoryWithProxy(rtc::SocketFactory *socketFactory)
    : rtc::BasicPacketSocketFactory(socketFactory)
{
}

} // namespace radov
