/*
 * Keeps the running session and writes its data for each event. The constructor restores the user
 * id, last session id and session count from the store; the first event then starts a session, as
 * does one that follows too long an idle time. One mutex guards the session and the background
 * flag, so events and flag changes may come from different threads.
 */
#include "platform/tracker/ClientSession.h"

#include "platform/tracker/Protocol.h"
#include "platform/tracker/Utils.h"

#include <limits>

namespace tracker {

namespace {

const char *const storage_mechanism = "SQLITE";

} // namespace

ClientSession::ClientSession(std::shared_ptr<SessionStore> store, std::uint64_t foreground_timeout,
                             std::uint64_t background_timeout)
    : m_store(std::move(store))
    , m_foreground_timeout(foreground_timeout)
    , m_background_timeout(background_timeout)
{
    // Each member is taken only if present and of the right type, so a damaged record loses just
    // its bad parts; without a store or record the count starts at 0 and the first session is
    // number 1.
    std::unique_ptr<nlohmann::json> stored = m_store ? m_store->get_session() : nullptr;
    if (stored && stored->is_object()) {
        const nlohmann::json &record = *stored;
        if (record.contains("userId") && record["userId"].is_string())
            m_user_id = record["userId"].get<std::string>();
        if (record.contains("sessionId") && record["sessionId"].is_string())
            m_session_id = record["sessionId"].get<std::string>();
        if (record.contains("sessionIndex") && record["sessionIndex"].is_number_unsigned())
            m_session_index = record["sessionIndex"].get<std::uint64_t>();
    }
    if (m_user_id.empty())
        m_user_id = Utils::get_uuid4();
}

std::uint64_t ClientSession::saturating_add(std::uint64_t a, std::uint64_t b)
{
    // The room left is compared first, as the sum itself could wrap: with a 5 below the maximum, b
    // = 5 still fits and b = 6 is held.
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

SelfDescribingJson ClientSession::update_and_get_session_context(const std::string &event_id,
                                                                 std::uint64_t timestamp_ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The mode at the time of this event judges the whole idle gap. With a last activity of 5000
    // and a time-out of 1000, an event at 6000 still belongs to the session and one at 6001 starts
    // the next.
    const std::uint64_t timeout = m_is_background ? m_background_timeout : m_foreground_timeout;
    // The client passes the largest time-out so that sessions never expire: the sum must
    // not wrap around to a moment in the past.
    if (!m_started || timestamp_ms > saturating_add(m_last_activity, timeout))
        startSession(event_id, timestamp_ms);
    m_last_activity = timestamp_ms;
    ++m_event_index;

    std::string data = "{\"eventIndex\":";
    data += std::to_string(m_event_index);
    data += m_data_after_event_index;
    return SelfDescribingJson::from_data_text(protocol::client_session_schema, data);
}

// Runs with m_mutex held by its caller, the store's write included.
void ClientSession::startSession(const std::string &event_id, std::uint64_t timestamp_ms)
{
    // Read before the id is replaced. After a restart it is the id restored from the store; with
    // none known it is JSON null.
    const nlohmann::json previous_session_id = m_session_id.empty() ? nlohmann::json() : nlohmann::json(m_session_id);
    m_session_id = Utils::get_uuid4();
    ++m_session_index;
    m_event_index = 0;
    m_started = true;
    // Within a session only the event's index changes, and the writer puts it first (the
    // keys sorted): the rest is written once.
    m_data_after_event_index = Utils::dump(nlohmann::json{{"userId", m_user_id},
                                                          {"sessionId", m_session_id},
                                                          {"sessionIndex", m_session_index},
                                                          {"storageMechanism", storage_mechanism},
                                                          {"firstEventId", event_id},
                                                          {"firstEventTimestamp", Utils::iso8601_utc(timestamp_ms)},
                                                          {"previousSessionId", previous_session_id}});
    // Turns the opening brace into a comma, so the text continues the object begun with
    // eventIndex: {"eventIndex":1 followed by ,"firstEventId":... and the closing brace.
    m_data_after_event_index.front() = ',';
    if (m_store) {
        m_store->set_session(nlohmann::json{{"userId", m_user_id},
                                            {"sessionId", m_session_id},
                                            {"sessionIndex", m_session_index},
                                            {"storageMechanism", storage_mechanism}});
    }
}

void ClientSession::set_is_background(bool is_background)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_is_background = is_background;
}

bool ClientSession::get_is_background() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_is_background;
}

} // namespace tracker
