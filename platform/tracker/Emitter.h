#pragma once

#include "platform/tracker/Configuration.h"
#include "platform/tracker/HttpClient.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tracker {

// Keeps events in the event store and sends them from a thread of its own: it reads
// batches, posts them in requests within the batch size and byte limit, and deletes
// rows once the collector has answered 2xx, or has refused them for good (then with one
// line on standard error), so that such rows cannot hold back every later event. After
// any other failure it waits (doubling up to the configured bound) and reads the store
// again, so nothing is lost to a dead or failing collector.
class Emitter
{
public:
    Emitter(const NetworkConfiguration &network, const EmitterConfiguration &emitter);
    // Stops and joins the sending thread.
    ~Emitter();

    Emitter(const Emitter &) = delete;
    Emitter &operator=(const Emitter &) = delete;

    void start();
    // Ends a request in progress and joins the thread; stored events stay stored.
    void stop();
    bool is_running() const;

    // Stores the event on the caller's thread and wakes the sending thread.
    void add(const Payload &payload);

private:
    struct Request
    {
        std::string body;
        std::list<int> row_ids;
    };

    void run();
    std::vector<Request> makeRequests(const std::list<EventRow> &rows) const;
    // Whether every request was taken or refused for good; stops at the first that is to
    // be sent again.
    bool send(const std::list<EventRow> &rows);
    // Waits the delay unless stopped first; false when stopped.
    bool waitBeforeRetry(std::uint64_t delay_ms);

    EmitterConfiguration m_config;
    HttpClient m_http;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_pending = true;
    std::thread m_thread;
};

} // namespace tracker
