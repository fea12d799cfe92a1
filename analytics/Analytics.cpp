/*
 * Joins the tracker, the event store and the logger behind one object: init turns one config into
 * the tracker's separate configurations and registers the tracker, handing the same store to the
 * emitter and the session. Later calls look the tracker up again instead of holding it here. An
 * event passes the cap check, gains the global contexts, goes to the tracker and is then written
 * as one log line, so init has to come before tracking.
 */
#include "analytics/Analytics.h"

#include "platform/tracker/Configuration.h"
#include "platform/tracker/Trackers.h"

#include <stdexcept>
#include <utility>

namespace analytics {

namespace {

const char *const platform_server = "srv";
const int batch_size = 500;

} // namespace

void Analytics::init(AnalyticsConfig &config)
{
    m_logger.set_callback(config.logger_callback);

    tracker::TrackerConfiguration tracker_config(config.tracker_namespace, config.app_id, platform_server);
    tracker_config.set_use_base64_encoding(true);

    tracker::NetworkConfiguration network_config(config.collector_url);
    network_config.set_ca_file(config.collector_ca_file);

    m_store = std::make_shared<KUSqliteStorage>(config.database_path);

    tracker::EmitterConfiguration emitter_config(m_store);
    emitter_config.set_batch_size(batch_size);

    // The session record lives in the event store's file, on the same connection.
    if (config.database_path.empty())
        throw std::invalid_argument("Empty database path");
    tracker::SessionConfiguration session_config(m_store, config.foreground_session_timeout,
                                                 config.background_session_timeout);

    m_max_stored_events = config.max_stored_events;

    tracker::Trackers::create_tracker(tracker_config, network_config, emitter_config, session_config);
}

void Analytics::track(events::BaseEvent &event)
{
    std::vector<std::shared_ptr<contexts::BaseContext>> contexts;
    track(event, contexts);
}

void Analytics::track(events::BaseEvent &event, std::vector<std::shared_ptr<contexts::BaseContext>> &contexts)
{
    const std::shared_ptr<tracker::Tracker> tracker = tracker::Trackers::get_default_tracker();
    if (!tracker)
        return;
    // With a cap of 1000, an event tracked at 999 stored rows still goes through and one tracked
    // at 1000 is dropped. A cap of 0 or less skips the count query altogether, and a failed count
    // reads as 0, which lets the event through.
    if (m_max_stored_events > 0 && m_store && m_store->count_all_event_rows() >= m_max_stored_events)
        return;

    // The caller's vector itself grows here, so a vector passed in again for a second event would
    // carry the global contexts twice.
    contexts.insert(contexts.end(), m_global_contexts.begin(), m_global_contexts.end());
    tracker::SelfDescribingEvent self_describing(tracker::SelfDescribingJson(event.get_schema(), event.to_json()));
    if (!contexts.empty())
        self_describing.set_context(contextsToSelfDescribingJsons(contexts));
    tracker->track(self_describing);
    // The event is not used again: moved, not copied, into the log line's builder.
    log_event(std::move(self_describing));
}

void Analytics::add_global_context(std::shared_ptr<contexts::BaseContext> context)
{
    m_global_contexts.push_back(std::move(context));
}

void Analytics::replace_global_context(std::shared_ptr<contexts::BaseContext> context)
{
    for (auto &global : m_global_contexts) {
        // The comparison dereferences context, so it must not be null, and the comparison must
        // come before the move. Returning at once matters too: after the move context is empty,
        // and another comparison would dereference null.
        if (global->isSameType(*context)) {
            global = std::move(context);
            return;
        }
    }
    m_global_contexts.push_back(std::move(context));
}

std::vector<tracker::SelfDescribingJson>
Analytics::contextsToSelfDescribingJsons(std::vector<std::shared_ptr<contexts::BaseContext>> &contexts)
{
    std::vector<tracker::SelfDescribingJson> jsons;
    jsons.reserve(contexts.size());
    for (const auto &context : contexts)
        jsons.emplace_back(context->get_schema(), context->to_json());
    return jsons;
}

void Analytics::log_event(tracker::SelfDescribingEvent event)
{
    if (!m_logger.get_callback())
        return;
    // The compact text of {"contexts":[...],"event":...}, keys sorted as the JSON writer
    // sorts them, from the texts the event and its contexts were written as.
    std::string line = "Event sent: {\"contexts\":[";
    // No contexts give [], and two give [a,b]: the comma goes before each context but the first.
    bool first = true;
    for (const tracker::SelfDescribingJson &context : event.get_context()) {
        if (!first)
            line += ',';
        first = false;
        line += context.to_string();
    }
    line += "],\"event\":";
    line += event.get_self_describing_json().to_string();
    line += '}';
    // As an argument, so that a '%' in the event's data is printed as it is.
    m_logger.analytics__logger_log(logger_level_debug, "%s", line.c_str());
}

void Analytics::set_is_background(bool is_background)
{
    if (const std::shared_ptr<tracker::Tracker> tracker = tracker::Trackers::get_default_tracker())
        tracker->get_session()->set_is_background(is_background);
}

void Analytics::deinit()
{
    // Happens with or without a tracker; the store, the cap and the logger's callback stay as init
    // left them.
    m_global_contexts.clear();
    if (const std::shared_ptr<tracker::Tracker> tracker = tracker::Trackers::get_default_tracker())
        tracker->stop();
}

} // namespace analytics
