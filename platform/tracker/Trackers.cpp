/*
 * Keeps one process-wide map of trackers by namespace and a pointer to the default one. Creation
 * builds an emitter and a session, hands both to a new tracker, registers it and then starts the
 * emitter. Lookups and changes take the same mutex, while a removed tracker is stopped after the
 * mutex is let go. Ownership is shared with the callers, so a tracker can outlive its
 * registration.
 */
#include "platform/tracker/Trackers.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace tracker {

namespace {

struct Registry
{
    ~Registry()
    {
        // Join every sending thread while the stores they write are still alive.
        for (auto &entry : trackers)
            entry.second->stop();
    }

    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Tracker>> trackers;
    std::shared_ptr<Tracker> default_tracker;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

std::shared_ptr<Tracker> Trackers::create_tracker(const TrackerConfiguration &tracker,
                                                  const NetworkConfiguration &network,
                                                  const EmitterConfiguration &emitter,
                                                  const SessionConfiguration &session)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Checked before anything is built, so a taken namespace leaves the registered tracker and the
    // default untouched.
    if (r.trackers.count(tracker.get_namespace()))
        throw std::runtime_error("Tracker with the namespace already exists.");
    auto sender = std::make_shared<Emitter>(network, emitter);
    auto client_session = std::make_shared<ClientSession>(session.get_session_store(),
                                                          session.get_foreground_timeout(),
                                                          session.get_background_timeout());
    auto made = std::make_shared<Tracker>(tracker, sender, client_session);
    r.trackers[tracker.get_namespace()] = made;
    if (!r.default_tracker)
        r.default_tracker = made;
    // Comes last: if a constructor above throws, start() has not been called.
    sender->start();
    return made;
}

std::shared_ptr<Tracker> Trackers::get_default_tracker()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.default_tracker;
}

std::shared_ptr<Tracker> Trackers::get_tracker(const std::string &name_space)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const auto found = r.trackers.find(name_space);
    return found == r.trackers.end() ? nullptr : found->second;
}

bool Trackers::remove_tracker(const std::string &name_space)
{
    // Outlives the locked block: it holds the tracker after the erase, so that stop(), which may
    // wait for a thread, does not keep other callers waiting for the mutex.
    std::shared_ptr<Tracker> removed;
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        const auto found = r.trackers.find(name_space);
        if (found == r.trackers.end())
            return false;
        removed = found->second;
        r.trackers.erase(found);
        // The map is sorted by name: with "a", "b" and "c" registered and "b" the default,
        // removing "b" makes "a" the default.
        if (r.default_tracker == removed)
            r.default_tracker = r.trackers.empty() ? nullptr : r.trackers.begin()->second;
    }
    removed->stop();
    return true;
}

} // namespace tracker
