/*
 * Follows NetworkManager's state over D-Bus in two ways: its change signal, and a property read at
 * the start and whenever the service gains an owner. Both, and the loss of the service, end in
 * take(), which holds the current value and tells of changes. A counter of states heard decides
 * whether the answer to a read is still current when it arrives.
 */
#include "platform/reachability/NetworkManagerBackend.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDebug>

namespace platform::reachability {

const QString NetworkManagerBackend::SERVICE = QStringLiteral("org.freedesktop.NetworkManager");
const QString NetworkManagerBackend::PATH = QStringLiteral("/org/freedesktop/NetworkManager");
const QString NetworkManagerBackend::INTERFACE = QStringLiteral("org.freedesktop.NetworkManager");

std::unique_ptr<NetworkManagerBackend> NetworkManagerBackend::create(const QDBusConnection &bus)
{
    // The order matters: interface() may be null without a connection, so it is tested before it
    // is used.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(SERVICE).value())
        return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<NetworkManagerBackend>(new NetworkManagerBackend(bus));
}

NetworkManagerBackend::NetworkManagerBackend(const QDBusConnection &bus)
    : m_bus(bus)
    , m_watcher(SERVICE, bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Subscribed before the first read, so a change that comes while the read is under way is
    // heard.
    m_bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("StateChanged"), this, SLOT(onStateChanged(uint)));
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                if (newOwner.isEmpty()) {
                    // Counts as a state heard: an answer still on its way from the departed
                    // service must not replace Unknown.
                    ++m_statesHeard;
                    take(Reachability::Unknown);
                } else {
                    readState();
                }
            });
    readState();
}

void NetworkManagerBackend::readState()
{
    QDBusMessage get = QDBusMessage::createMethodCall(SERVICE, PATH, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << INTERFACE << QStringLiteral("State");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    // Example: asked at count 4, a signal makes it 5 before the answer comes; 5 differs from 4, so
    // the older answer is dropped.
    const quint64 heardBefore = m_statesHeard;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, heardBefore] {
        // Comes before the early returns, so the watcher is freed on every path.
        watcher->deleteLater();
        if (m_statesHeard != heardBefore)
            return;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            qWarning() << "NetworkManager did not tell its state:" << reply.errorMessage();
            take(Reachability::Unknown);
            return;
        }
        bool ok = false;
        // Properties.Get wraps the value in a D-Bus variant, hence the two steps of unwrapping; ok
        // turns false when it is no number.
        const uint state = reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt(&ok);
        take(ok ? reachabilityOf(state) : Reachability::Unknown);
    });
}

void NetworkManagerBackend::onStateChanged(uint state)
{
    ++m_statesHeard;
    take(reachabilityOf(state));
}

void NetworkManagerBackend::take(Reachability reachability)
{
    if (reachability == m_reachability)
        return;
    m_reachability = reachability;
    Q_EMIT reachabilityChanged(reachability);
}

Backend::Reachability NetworkManagerBackend::reachabilityOf(uint state)
{
    switch (state) {
    case ConnectedGlobal:
        return Reachability::Online;
    case ConnectedSite:
        return Reachability::Site;
    case ConnectedLocal:
        return Reachability::Local;
    case Disconnected:
    case Disconnecting:
    case Asleep:
        return Reachability::Disconnected;
    default:
        // Unknown, connecting, or a state newer than this code.
        return Reachability::Unknown;
    }
}

} // namespace platform::reachability
