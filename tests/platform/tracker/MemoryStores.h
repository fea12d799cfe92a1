/*
 * Holds the tracker's events and session in memory. Event rows enter through add_event(), are
 * copied out in batches and stay until they are deleted by id, so a failed send loses nothing. The
 * event store locks its mutex in each method, as a test and a sending thread use it together; the
 * session store takes no lock.
 */
#pragma once

#include "platform/tracker/EventStore.h"
#include "platform/tracker/SessionStore.h"

#include <map>
#include <mutex>

namespace testsupport {

// Event and session stores in memory, for the tracker layer on its own.
class MemoryEventStore : public tracker::EventStore
{
public:
    void add_event(const tracker::Payload &payload) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rows[m_next++] = payload;
    }

    // Appends to the caller's list without clearing it, lowest id first, which is the order of
    // adding. A limit of 0 or less adds nothing.
    void get_event_rows_batch(std::list<tracker::EventRow> *rows, int limit) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_rows.begin(); it != m_rows.end() && limit > 0; ++it, --limit)
            rows->push_back({it->first, it->second});
    }

    void delete_event_rows_with_ids(const std::list<int> &ids) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const int id : ids)
            m_rows.erase(id);
    }

    int size() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_rows.size());
    }

private:
    mutable std::mutex m_mutex;
    std::map<int, tracker::Payload> m_rows;
    // Ids only count up, so a late delete can't hit a newer row.
    int m_next = 1;
};

class MemorySessionStore : public tracker::SessionStore
{
public:
    std::unique_ptr<nlohmann::json> get_session() override
    {
        // A copy, so changes by the caller don't reach the store; null until a session is set.
        return m_session ? std::make_unique<nlohmann::json>(*m_session) : nullptr;
    }
    void set_session(const nlohmann::json &session) override
    {
        m_session = std::make_unique<nlohmann::json>(session);
        ++writes;
    }
    void delete_session() override { m_session.reset(); }

    int writes = 0;

private:
    std::unique_ptr<nlohmann::json> m_session;
};

} // namespace testsupport
