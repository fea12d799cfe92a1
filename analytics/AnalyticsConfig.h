#pragma once

#include "analytics/Logger.h"

#include <cstdint>
#include <string>

namespace analytics {

// The set-up of the analytics library.
struct AnalyticsConfig
{
    AnalyticsConfig(const std::string &collector_url, const std::string &app_id, const std::string &flavour,
                    const std::string &tracker_namespace, const std::string &database_path, int max_stored_events,
                    logger_callback_t logger_callback, std::uint64_t foreground_session_timeout,
                    std::uint64_t background_session_timeout)
        : collector_url(collector_url)
        , app_id(app_id)
        , flavour(flavour)
        , tracker_namespace(tracker_namespace)
        , database_path(database_path)
        , max_stored_events(max_stored_events)
        , logger_callback(logger_callback)
        , foreground_session_timeout(foreground_session_timeout)
        , background_session_timeout(background_session_timeout)
    {
    }

    // "http://host[:port]" (any letter case) is plain HTTP; "https://" or a bare host is HTTPS.
    std::string collector_url;
    std::string app_id;
    // Not used by the library.
    std::string flavour;
    // Also the key of the tracker in the process.
    std::string tracker_namespace;
    // The SQLite file of the event store and the session record; must not be empty.
    std::string database_path;
    // Above 0: events tracked while this many are stored are dropped.
    int max_stored_events;
    // May be null.
    logger_callback_t logger_callback;
    // Milliseconds of idleness after which a new session starts.
    std::uint64_t foreground_session_timeout;
    std::uint64_t background_session_timeout;
    // PEM file of the authorities that vouch for the collector's certificate; empty:
    // the system's.
    std::string collector_ca_file = {};
};

} // namespace analytics
