#pragma once

#include "platform/tracker/EventStore.h"
#include "platform/tracker/SessionStore.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace tracker {

class TrackerConfiguration
{
public:
    TrackerConfiguration(std::string name_space, std::string app_id, std::string platform);

    const std::string &get_namespace() const { return m_namespace; }
    const std::string &get_app_id() const { return m_app_id; }
    const std::string &get_platform() const { return m_platform; }

    // Event data and contexts as base64 ("ue_px", "cx") rather than plain JSON; on by default.
    void set_use_base64_encoding(bool base64) { m_base64 = base64; }
    bool get_use_base64_encoding() const { return m_base64; }

private:
    std::string m_namespace;
    std::string m_app_id;
    std::string m_platform;
    bool m_base64 = true;
};

// Where batches go: events are POSTed to the collector at protocol::post_path.
class NetworkConfiguration
{
public:
    // "http://host[:port]" (the scheme in any letter case) is plain HTTP; "https://" or
    // no scheme at all is HTTPS.
    explicit NetworkConfiguration(const std::string &collector_url);

    const std::string &get_collector_url() const { return m_collector_url; }
    bool is_plain_http() const { return m_plain_http; }
    // scheme://host[:port]/kut/sp
    const std::string &get_endpoint() const { return m_endpoint; }

    // PEM file of the authorities that vouch for the collector; empty: the system's.
    void set_ca_file(const std::string &path) { m_ca_file = path; }
    const std::string &get_ca_file() const { return m_ca_file; }

private:
    std::string m_collector_url;
    std::string m_endpoint;
    std::string m_ca_file;
    bool m_plain_http = false;
};

class EmitterConfiguration
{
public:
    struct RequestResult
    {
        // The collector's HTTP status; 0 when no answer came.
        int status = 0;
        std::list<int> row_ids;

        bool success() const { return status >= 200 && status < 300; }
        // Refused for good: a 4xx other than 408 (time-out) and 429 (too many requests)
        // says these events will never be taken, however often they are sent.
        bool refused() const { return status >= 400 && status < 500 && status != 408 && status != 429; }
    };
    using RequestCallback = std::function<void(const RequestResult &)>;

    explicit EmitterConfiguration(std::shared_ptr<EventStore> event_store);

    const std::shared_ptr<EventStore> &get_event_store() const { return m_event_store; }

    // Events read from the store at once, and the most in one request.
    void set_batch_size(int batch_size) { m_batch_size = batch_size; }
    int get_batch_size() const { return m_batch_size; }
    // Largest request body in bytes; a single event above it goes alone.
    void set_byte_limit_post(int bytes) { m_byte_limit_post = bytes; }
    int get_byte_limit_post() const { return m_byte_limit_post; }

    // After a failed request (no answer, 3xx, 408, 429, 5xx) the emitter waits first_ms,
    // doubling after each further failure up to max_ms, before it reads the store again.
    void set_retry_delays(std::uint64_t first_ms, std::uint64_t max_ms);
    std::uint64_t get_first_retry_delay() const { return m_first_retry_delay; }
    std::uint64_t get_max_retry_delay() const { return m_max_retry_delay; }

    // Called on the emitter's thread after every request.
    void set_request_callback(RequestCallback callback) { m_request_callback = std::move(callback); }
    const RequestCallback &get_request_callback() const { return m_request_callback; }

private:
    std::shared_ptr<EventStore> m_event_store;
    int m_batch_size = 250;
    int m_byte_limit_post = 40000;
    std::uint64_t m_first_retry_delay = 500;
    std::uint64_t m_max_retry_delay = 30000;
    RequestCallback m_request_callback;
};

class SessionConfiguration
{
public:
    // Time-outs in milliseconds of idleness after which the next event starts a new
    // session, in the foreground and in the background.
    SessionConfiguration(std::shared_ptr<SessionStore> session_store, std::uint64_t foreground_timeout,
                         std::uint64_t background_timeout);

    const std::shared_ptr<SessionStore> &get_session_store() const { return m_session_store; }
    std::uint64_t get_foreground_timeout() const { return m_foreground_timeout; }
    std::uint64_t get_background_timeout() const { return m_background_timeout; }

private:
    std::shared_ptr<SessionStore> m_session_store;
    std::uint64_t m_foreground_timeout;
    std::uint64_t m_background_timeout;
};

} // namespace tracker
