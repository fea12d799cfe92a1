#pragma once

#include "api/task_queue/pending_task_safety_flag.h"
#include "rtc_base/network.h"

namespace testsupport {

// Offers peer connections the loopback interface alone (127.0.0.1), so that tests in a
// network namespace with only loopback up find each other. No mDNS: it gives no
// responder. Peer connections must not ignore loopback networks (see useTestBackends).
// Lives on the network thread, like every network manager.
class LoopbackNetworkManager : public rtc::NetworkManagerBase
{
public:
    LoopbackNetworkManager();

    void StartUpdating() override;
    void StopUpdating() override;

private:
    void updateNetworks();

    int m_startCount = 0;
    webrtc::ScopedTaskSafetyDetached m_safety;
};

} // namespace testsupport
