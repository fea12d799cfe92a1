/*
 * Chooses where reachability reports come from: NetworkManager when create() gives a backend, else
 * the polled network interfaces.
 */
#include "platform/reachability/Backend.h"

#include "platform/reachability/InterfaceBackend.h"
#include "platform/reachability/NetworkManagerBackend.h"

#include <QDBusConnection>

namespace platform::reachability {

Backend::Backend(QObject *parent)
    : QObject(parent)
{
    // Reports may cross threads queued.
    qRegisterMetaType<platform::reachability::Backend::Reachability>();
}

std::unique_ptr<Backend> loadDefaultBackend()
{
    // The choice is made at this call; the backend returned is never swapped for the other kind
    // later.
    if (std::unique_ptr<Backend> networkManager = NetworkManagerBackend::create(QDBusConnection::systemBus()))
        return networkManager;
    return std::make_unique<InterfaceBackend>();
}

} // namespace platform::reachability
