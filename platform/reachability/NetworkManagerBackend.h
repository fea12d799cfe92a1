#pragma once

#include "platform/reachability/Backend.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

namespace platform::reachability {

// NetworkManager's overall state, read from its D-Bus service and followed through its
// StateChanged signal. The state is asked for without waiting (Unknown until the answer
// comes); while the service is away it is Unknown.
class NetworkManagerBackend : public Backend
{
    Q_OBJECT

public:
    static const QString SERVICE;
    static const QString PATH;
    static const QString INTERFACE;

    // NetworkManager's NMState values.
    enum State : uint {
        Unknown = 0,
        Asleep = 10,
        Disconnected = 20,
        Disconnecting = 30,
        Connecting = 40,
        ConnectedLocal = 50,
        ConnectedSite = 60,
        ConnectedGlobal = 70,
    };

    // None when the bus is not there or NetworkManager is not on it.
    static std::unique_ptr<NetworkManagerBackend> create(const QDBusConnection &bus);

    Reachability reachability() const override { return m_reachability; }

    static Reachability reachabilityOf(uint state);

private Q_SLOTS:
    void onStateChanged(uint state);

private:
    explicit NetworkManagerBackend(const QDBusConnection &bus);
    void readState();
    void take(Reachability reachability);

    // Counts the states heard, so that an answer overtaken by a change is dropped.
    quint64 m_statesHeard = 0;

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    Reachability m_reachability = Reachability::Unknown;
};

} // namespace platform::reachability
