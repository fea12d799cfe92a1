#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>

namespace platform::reachability {

// One network interface as it stands now.
struct InterfaceState
{
    QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
    QNetworkInterface::InterfaceFlags flags;
    QList<QHostAddress> addresses;
};

// The system's interfaces in the order it lists them, each address in its order.
QList<InterfaceState> currentInterfaces();

} // namespace platform::reachability
