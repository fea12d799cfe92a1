/*
 * Runs the sending side of the event queue. add() stores an event on the caller's thread and
 * raises m_pending; run() lowers the flag, reads a batch, has makeRequests() pack it and send()
 * post it, then raises the flag again until a read finds the store empty. m_mutex is not held
 * during store calls or requests, so a slow collector does not block add(). Rows are deleted only
 * after an answer, so an event whose answer was lost is sent again.
 */
#include "platform/tracker/Emitter.h"

#include "platform/tracker/Protocol.h"
#include "platform/tracker/Utils.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>

namespace tracker {

namespace {

// The body is {"data":[event,...],"schema":"..."}, as the JSON writer orders it.
const std::string body_head = "{\"data\":[";
const std::string body_tail = std::string("],\"schema\":\"") + protocol::payload_data_schema + "\"}";

} // namespace

Emitter::Emitter(const NetworkConfiguration &network, const EmitterConfiguration &emitter)
    : m_config(emitter)
    , m_http(network)
{
}

Emitter::~Emitter()
{
    stop();
}

void Emitter::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable())
        return;
    m_stopping = false;
    // Raised with nothing added yet, so that rows left from an earlier run are sent too.
    m_pending = true;
    // Needed before the thread starts: after an earlier stop(), post() would return 0 at once.
    m_http.resume();
    m_thread = std::thread([this] { run(); });
}

void Emitter::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set before abort(): the request cut short counts as failed, and waitBeforeRetry() must
        // then see the stop instead of sitting out the delay.
        m_stopping = true;
    }
    m_http.abort();
    m_wake.notify_all();
    // A request callback that calls stop() is on the sending thread, which cannot join itself.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

bool Emitter::is_running() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable() && !m_stopping;
}

void Emitter::add(const Payload &payload)
{
    // Stored before the flag is raised: run() lowers the flag before it reads, so the event is
    // either in that read or leaves the flag up for the next.
    m_config.get_event_store()->add_event(payload);
    bool was_pending;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        was_pending = m_pending;
        m_pending = true;
    }
    // Already due, the sending thread reads the store before it waits again: waking it for
    // every event would only cost the tracking thread a switch to it and back.
    if (!was_pending)
        m_wake.notify_all();
}

void Emitter::run()
{
    std::uint64_t delay = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_pending; });
            if (m_stopping)
                return;
            m_pending = false;
        }
        std::list<EventRow> rows;
        m_config.get_event_store()->get_event_rows_batch(&rows, m_config.get_batch_size());
        if (rows.empty())
            continue;
        if (send(rows)) {
            delay = 0;
        } else {
            // With the default delays: 500, 1000, 2000, 4000, 8000, 16000, then 30000 ms, as 32000
            // is over the bound.
            delay = delay == 0 ? m_config.get_first_retry_delay()
                               : std::min(delay * 2, m_config.get_max_retry_delay());
            if (!waitBeforeRetry(delay))
                return;
        }
        // More may be stored than one batch held, or the failed rows are due again.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = true;
    }
}

bool Emitter::waitBeforeRetry(std::uint64_t delay_ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // New events do not end this wait, as m_pending is not in the condition.
    return !m_wake.wait_for(lock, std::chrono::milliseconds(delay_ms), [this] { return m_stopping; });
}

std::vector<Emitter::Request> Emitter::makeRequests(const std::list<EventRow> &rows) const
{
    const std::string sent_at = std::to_string(Utils::get_unix_epoch_ms());
    const std::size_t limit = std::size_t(std::max(0, m_config.get_byte_limit_post()));
    const std::size_t most_events = std::size_t(std::max(1, m_config.get_batch_size()));
    std::vector<Request> requests;
    Request current;
    std::size_t events = 0;
    const auto close = [&] {
        if (events == 0)
            return;
        current.body += body_tail;
        requests.push_back(std::move(current));
        current = Request();
        events = 0;
    };
    for (const EventRow &row : rows) {
        // Stamped on a copy: the stored row has no "stm", and each retry gets a fresh one.
        Payload payload = row.event;
        payload.add("stm", sent_at);
        const std::string text = Utils::serialize_payload(payload);
        // The size the finished body would have with this event. With a limit of 40000 and events
        // of 15000 bytes, two make 30089 and a third would make 45090, so it opens a new request.
        const std::size_t grown = (events == 0 ? body_head.size() : current.body.size() + 1) + text.size()
            + body_tail.size();
        if (events > 0 && (grown > limit || events >= most_events))
            close();
        current.body += events == 0 ? body_head : std::string(",");
        current.body += text;
        current.row_ids.push_back(row.id);
        ++events;
    }
    close();
    return requests;
}

bool Emitter::send(const std::list<EventRow> &rows)
{
    for (const Request &request : makeRequests(rows)) {
        EmitterConfiguration::RequestResult result;
        result.status = m_http.post(request.body);
        result.row_ids = request.row_ids;
        if (result.success() || result.refused())
            m_config.get_event_store()->delete_event_rows_with_ids(request.row_ids);
        if (result.refused())
            std::cerr << "WARN: The collector refused " << request.row_ids.size() << " events for good (HTTP "
                      << result.status << "): they are dropped." << std::endl;
        if (m_config.get_request_callback())
            m_config.get_request_callback()(result);
        // Rows of the requests before this one are already deleted; its own and those of later
        // requests stay for the next read.
        if (!result.success() && !result.refused())
            return false;
    }
    return true;
}

} // namespace tracker
