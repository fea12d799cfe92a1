#pragma once

#include "platform/tracker/Configuration.h"
#include "platform/tracker/Tracker.h"

#include <memory>
#include <string>

namespace tracker {

// The process-wide registry of trackers, by namespace. The first tracker registered
// becomes the default one. Trackers left registered at exit are stopped (their sending
// threads joined) when the registry goes.
class Trackers
{
public:
    // Makes the tracker with its emitter (sending at once) and session, and registers it.
    // Throws std::runtime_error "Tracker with the namespace already exists." when the
    // namespace is taken.
    static std::shared_ptr<Tracker> create_tracker(const TrackerConfiguration &tracker,
                                                   const NetworkConfiguration &network,
                                                   const EmitterConfiguration &emitter,
                                                   const SessionConfiguration &session);

    // Null when none is registered.
    static std::shared_ptr<Tracker> get_default_tracker();
    static std::shared_ptr<Tracker> get_tracker(const std::string &name_space);

    // Stops the tracker and forgets it. When it was the default, the first remaining
    // tracker by namespace (or else the next one registered) becomes the default. False
    // when the namespace was not registered.
    static bool remove_tracker(const std::string &name_space);
};

} // namespace tracker
