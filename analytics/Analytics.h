#pragma once

#include "analytics/AnalyticsConfig.h"
#include "analytics/KUSqliteStorage.h"
#include "analytics/Logger.h"
#include "analytics/contexts/BaseContext.h"
#include "analytics/events/BaseEvent.h"
#include "platform/tracker/Event.h"
#include "platform/tracker/SelfDescribingJson.h"

#include <memory>
#include <vector>

namespace analytics {

// The library's entry point: sets up the tracker and the event store, keeps the global
// contexts that go with every event, caps the stored events and reports every tracked
// event to the logger. Called from one thread.
class Analytics
{
public:
    static Analytics &get_instance()
    {
        static Analytics instance;
        return instance;
    }

    Analytics(const Analytics &) = delete;
    Analytics &operator=(const Analytics &) = delete;

    // Throws what opening the store throws ("FATAL: ..."), std::invalid_argument for an
    // empty database path and std::runtime_error when the namespace already has a tracker.
    void init(AnalyticsConfig &config);

    // Before a successful init there is no tracker: these do nothing.
    void track(events::BaseEvent &event);
    // Appends the global contexts to contexts, which are sent in that order.
    void track(events::BaseEvent &event, std::vector<std::shared_ptr<contexts::BaseContext>> &contexts);
    void set_is_background(bool is_background);
    // Clears the global contexts and stops the tracker (which stays registered).
    void deinit();

    void add_global_context(std::shared_ptr<contexts::BaseContext> context);
    // Replaces the first global context of the same class, else appends.
    void replace_global_context(std::shared_ptr<contexts::BaseContext> context);

    std::vector<tracker::SelfDescribingJson>
    contextsToSelfDescribingJsons(std::vector<std::shared_ptr<contexts::BaseContext>> &contexts);
    // "Event sent: " and the event with its contexts, at debug level.
    void log_event(tracker::SelfDescribingEvent event);

private:
    Analytics() = default;

    std::vector<std::shared_ptr<contexts::BaseContext>> m_global_contexts;
    int m_max_stored_events = 0;
    std::shared_ptr<KUSqliteStorage> m_store;
    Logger m_logger;
};

} // namespace analytics
