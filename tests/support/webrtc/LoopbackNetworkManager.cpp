/*
 * Publishes a one-entry network list from a task posted to the current thread, provided some start
 * is still outstanding when the task runs.
 */
#include "tests/support/webrtc/LoopbackNetworkManager.h"

#include "rtc_base/ip_address.h"
#include "rtc_base/thread.h"

#include <netinet/in.h>

namespace testsupport {

LoopbackNetworkManager::LoopbackNetworkManager() = default;

void LoopbackNetworkManager::StartUpdating()
{
    // Like a real manager, the first list (and later ones' notice) arrives posted.
    ++m_startCount;
    // SafeTask skips the body once m_safety is destroyed, so the captured this is not used after
    // the manager is gone.
    rtc::Thread::Current()->PostTask(webrtc::SafeTask(m_safety.flag(), [this] { updateNetworks(); }));
}

void LoopbackNetworkManager::StopUpdating()
{
    if (m_startCount > 0)
        --m_startCount;
}

void LoopbackNetworkManager::updateNetworks()
{
    // A stop may come between the post and this run; the count is then back at 0.
    if (m_startCount == 0)
        return;
    const rtc::IPAddress loopback(INADDR_LOOPBACK);
    auto network = std::make_unique<rtc::Network>("lo", "loopback", rtc::TruncateIP(loopback, 8), 8,
                                                  rtc::ADAPTER_TYPE_LOOPBACK);
    network->AddIP(loopback);
    std::vector<std::unique_ptr<rtc::Network>> networks;
    networks.push_back(std::move(network));
    bool changed = false;
    MergeNetworkList(std::move(networks), &changed);
    set_default_local_addresses(loopback, rtc::IPAddress());
    SignalNetworksChanged();
}

} // namespace testsupport
