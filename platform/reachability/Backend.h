#pragma once

#include <QObject>

#include <memory>

namespace platform::reachability {

// What the platform knows of the machine's place on a network. Only Online means that
// the wider network should be reachable.
class Backend : public QObject
{
    Q_OBJECT

public:
    enum class Reachability {
        Unknown,
        Disconnected,
        Local, // a link without addresses beyond it
        Site,  // the local site, not beyond
        Online,
    };
    Q_ENUM(Reachability)

    explicit Backend(QObject *parent = nullptr);

    virtual Reachability reachability() const = 0;

Q_SIGNALS:
    // Emitted only when the reachability changes.
    void reachabilityChanged(platform::reachability::Backend::Reachability reachability);
};

// NetworkManager's report over the system bus when NetworkManager is there, else the
// state of the network interfaces.
std::unique_ptr<Backend> loadDefaultBackend();

} // namespace platform::reachability
