#pragma once

#include "platform/reachability/Backend.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace networkstate {

class ObserverInterface;

class ObserverFactory
{
public:
    using BackendLoader = std::function<std::unique_ptr<platform::reachability::Backend>()>;

    // The observer of this platform, over the platform's default reachability backend.
    static ObserverInterface *create(const QString &netCheckUrl, int timeout, const QString &apCheckUrl,
                                     QObject *parent);

    // For tests: where the observers made from now on take their backend (none: the
    // platform's default).
    static void setBackendLoader(BackendLoader loader);
};

} // namespace networkstate
