/*
 * Copies what Qt reports of each network interface into plain values, so that reachability can be
 * worked out from a list without asking the system again.
 */
#include "platform/reachability/Interfaces.h"

namespace platform::reachability {

QList<InterfaceState> currentInterfaces()
{
    QList<InterfaceState> states;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        InterfaceState state{networkInterface.type(), networkInterface.flags(), {}};
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries)
            state.addresses.append(entry.ip());
        // Appended even when it has no addresses or is down: filtering is left to whoever reads
        // the list.
        states.append(state);
    }
    return states;
}

} // namespace platform::reachability
