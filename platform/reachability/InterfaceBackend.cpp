/*
 * Reduces the interface list to one reachability value and keeps it fresh with a timer. The
 * constructor takes the first value itself, so reachability() has an answer before the first tick;
 * each later sample is compared with the kept one.
 */
#include "platform/reachability/InterfaceBackend.h"

namespace platform::reachability {

InterfaceBackend::InterfaceBackend(QObject *parent)
    : Backend(parent)
{
    m_reachability = reachabilityOf(currentInterfaces());
    connect(&m_timer, &QTimer::timeout, this, &InterfaceBackend::sample);
    m_timer.start(SAMPLE_INTERVAL_MS);
}

void InterfaceBackend::sample()
{
    const Reachability now = reachabilityOf(currentInterfaces());
    if (now == m_reachability)
        return;
    // Stored before the signal goes out, so a slot that calls reachability() reads the new value.
    m_reachability = now;
    Q_EMIT reachabilityChanged(now);
}

Backend::Reachability InterfaceBackend::reachabilityOf(const QList<InterfaceState> &interfaces)
{
    const auto active = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    Reachability reachability = Reachability::Disconnected;
    for (const InterfaceState &state : interfaces) {
        if ((state.flags & active) != active || state.flags.testFlag(QNetworkInterface::IsLoopBack)
            || state.type == QNetworkInterface::Loopback)
            continue;
        for (const QHostAddress &address : state.addresses) {
            if (address.isLoopback() || address.isNull())
                continue;
            if (!address.isLinkLocal())
                return Reachability::Online;
            reachability = Reachability::Local;
        }
    }
    return reachability;
}

} // namespace platform::reachability
