#pragma once

#include "platform/reachability/Backend.h"
#include "platform/reachability/Interfaces.h"

#include <QTimer>

namespace platform::reachability {

// Reachability from the interfaces' own state, for machines without NetworkManager:
// looked at again every few seconds (the interfaces give no notice of changes).
class InterfaceBackend : public Backend
{
    Q_OBJECT

public:
    static constexpr int SAMPLE_INTERVAL_MS = 3000;

    explicit InterfaceBackend(QObject *parent = nullptr);

    Reachability reachability() const override { return m_reachability; }

    // Online with an interface that is up and running, not a loopback, and holds an
    // address beyond its link; Local when such interfaces hold link-local addresses
    // only; Disconnected otherwise.
    static Reachability reachabilityOf(const QList<InterfaceState> &interfaces);

private:
    void sample();

    QTimer m_timer;
    Reachability m_reachability = Reachability::Unknown;
};

} // namespace platform::reachability
