/*
 * Mirrors an observer's reports into properties with change signals. The constructor creates the
 * observer, connects it and starts it; after that each report arrives in a slot that stores the
 * value and announces it. With an incomplete configuration there is no observer, and the
 * properties keep their initial values.
 */
#include "client/network/networkstate/Monitor.h"

#include "client/network/networkstate/ObserverFactory.h"
#include "client/network/networkstate/ObserverInterface.h"

#include <QDebug>

namespace networkstate {

namespace {

// Stores before emitting, so a receiver that reads the property sees the new value; an unchanged
// value emits nothing.
void take(Monitor *monitor, bool &field, bool value, void (Monitor::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(monitor->*changed)();
}

} // namespace

Monitor::Monitor(const QString &netCheckUrl, int netCheckTimeout, const QString &apCheckUrl, QObject *parent)
    : QObject(parent)
    , m_netCheckUrl(netCheckUrl)
    , m_netCheckTimeout(netCheckTimeout)
    , m_apCheckUrl(apCheckUrl)
{
    if (m_netCheckUrl.isEmpty() || m_netCheckTimeout == 0 || m_apCheckUrl.isEmpty()) {
        qWarning() << "We can't configure the network monitor.";
        return;
    }
    m_observer = ObserverFactory::create(m_netCheckUrl, m_netCheckTimeout, m_apCheckUrl, this);
    connect(m_observer, &ObserverInterface::inetConnectionChanged, this, &Monitor::onInternetStateChanged);
    connect(m_observer, &ObserverInterface::apConnected, this, &Monitor::onAccessPointStateChanged);
    connect(m_observer, &ObserverInterface::onlineStateChanged, this, &Monitor::onOnlineStateChanged);
    connect(m_observer, &ObserverInterface::networksChanged, this, &Monitor::onNetworksChanged);
    // Started last, because Observer can emit its first state from within start(), which would be
    // lost before the connections exist.
    m_observer->start();
}

Monitor::~Monitor()
{
    if (m_observer) {
        // Cut off first, so nothing emitted during the observer's destruction reaches this
        // half-destroyed object.
        disconnect(m_observer, nullptr, this, nullptr);
        delete m_observer;
    }
}

void Monitor::checkAPConnection()
{
    if (m_observer)
        m_observer->checkAPConnection();
}

void Monitor::onOnlineStateChanged(const bool &online)
{
    take(this, m_online, online, &Monitor::onlineChanged);
}

void Monitor::onInternetStateChanged(const bool &internet)
{
    take(this, m_internet, internet, &Monitor::internetChanged);
}

void Monitor::onAccessPointStateChanged(const bool &accessPoint)
{
    take(this, m_accessPoint, accessPoint, &Monitor::accessPointChanged);
}

void Monitor::onNetworksChanged(const QStringList &networks)
{
    // Unlike the flags, the list is not compared, so an equal list is announced again.
    m_networks = networks;
    Q_EMIT networksChanged();
}

} // namespace networkstate
