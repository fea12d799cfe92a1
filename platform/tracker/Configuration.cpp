/*
 * Holds the tracker's settings and normalises those that could be given in several forms. The
 * network settings turn a collector address into the full endpoint once, at construction, and the
 * emitter settings keep the retry delays in order.
 */
#include "platform/tracker/Configuration.h"

#include "platform/tracker/Protocol.h"

#include <algorithm>
#include <cctype>

namespace tracker {

namespace {

bool startsWithNoCase(const std::string &text, const std::string &prefix)
{
    // The length is tested first, so that the comparison never runs past the end of a shorter
    // text.
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char may hold; hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

TrackerConfiguration::TrackerConfiguration(std::string name_space, std::string app_id, std::string platform)
    : m_namespace(std::move(name_space))
    , m_app_id(std::move(app_id))
    , m_platform(std::move(platform))
{
}

NetworkConfiguration::NetworkConfiguration(const std::string &collector_url)
    : m_collector_url(collector_url)
{
    std::string host = collector_url;
    if (startsWithNoCase(host, "http://")) {
        m_plain_http = true;
        host.erase(0, 7);
    } else if (startsWithNoCase(host, "https://")) {
        host.erase(0, 8);
    }
    // All trailing slashes go, so that "host//" and "host" give the same endpoint once the path is
    // added.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    m_endpoint = std::string(m_plain_http ? "http://" : "https://") + host + protocol::post_path;
}

EmitterConfiguration::EmitterConfiguration(std::shared_ptr<EventStore> event_store)
    : m_event_store(std::move(event_store))
{
}

void EmitterConfiguration::set_retry_delays(std::uint64_t first_ms, std::uint64_t max_ms)
{
    m_first_retry_delay = first_ms;
    // The maximum is never below the first delay: 5000 and 1000 give 5000 for both.
    m_max_retry_delay = std::max(first_ms, max_ms);
}

SessionConfiguration::SessionConfiguration(std::shared_ptr<SessionStore> session_store,
                                           std::uint64_t foreground_timeout, std::uint64_t background_timeout)
    : m_session_store(std::move(session_store))
    , m_foreground_timeout(foreground_timeout)
    , m_background_timeout(background_timeout)
{
}

} // namespace tracker
