/*
 * Makes the observer with its backend injected: create calls the loader left by setBackendLoader,
 * or the platform's default when none is set.
 */
#include "client/network/networkstate/ObserverFactory.h"

#include "client/network/networkstate/Observer.h"

namespace networkstate {

namespace {

ObserverFactory::BackendLoader &backendLoader()
{
    // Built on first use, so setting it never depends on static initialisation order.
    static ObserverFactory::BackendLoader loader;
    return loader;
}

} // namespace

ObserverInterface *ObserverFactory::create(const QString &netCheckUrl, int timeout, const QString &apCheckUrl,
                                           QObject *parent)
{
    const BackendLoader &loader = backendLoader();
    return new Observer(netCheckUrl, timeout, apCheckUrl,
                        loader ? loader() : platform::reachability::loadDefaultBackend(), parent);
}

void ObserverFactory::setBackendLoader(BackendLoader loader)
{
    backendLoader() = std::move(loader);
}

} // namespace networkstate
