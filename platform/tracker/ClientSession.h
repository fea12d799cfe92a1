#pragma once

#include "platform/tracker/SelfDescribingJson.h"
#include "platform/tracker/SessionStore.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace tracker {

// The client session that goes with every event as a context entity. A session ends
// after the configured time of idleness (foreground or background); the next event
// then starts a new one. Every run of the program starts a new session too. The user id
// and the session count persist in the session store; the record is written when a
// session starts.
class ClientSession
{
public:
    ClientSession(std::shared_ptr<SessionStore> store, std::uint64_t foreground_timeout,
                  std::uint64_t background_timeout);

    // Counts the event into the session (starting a new one first when due) and gives
    // the session's context entity for it.
    SelfDescribingJson update_and_get_session_context(const std::string &event_id, std::uint64_t timestamp_ms);

    void set_is_background(bool is_background);
    bool get_is_background() const;

    // a + b, held at the largest value instead of wrapping around.
    static std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b);

private:
    void startSession(const std::string &event_id, std::uint64_t timestamp_ms);

    mutable std::mutex m_mutex;
    std::shared_ptr<SessionStore> m_store;
    std::uint64_t m_foreground_timeout;
    std::uint64_t m_background_timeout;
    bool m_is_background = false;

    std::string m_user_id;
    std::string m_session_id;
    std::uint64_t m_session_index = 0;
    std::uint64_t m_event_index = 0;
    // The session's data after its first member, "eventIndex": from the comma on.
    std::string m_data_after_event_index;
    std::uint64_t m_last_activity = 0;
    bool m_started = false;
};

} // namespace tracker
