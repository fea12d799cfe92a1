#pragma once

#include "platform/tracker/Configuration.h"

#include <atomic>
#include <mutex>
#include <string>

typedef void CURL;
typedef void CURLM;
struct curl_slist;

namespace tracker {

// POSTs request bodies to the collector, one at a time, on the emitter's thread; the
// connection is kept between requests. The collector's certificate and host name are
// verified. libcurl (and the sixteen libraries it brings) is loaded by the first post,
// on that thread, rather than by the loader at every start of the program.
class HttpClient
{
public:
    explicit HttpClient(const NetworkConfiguration &network);
    ~HttpClient();

    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    // The collector's HTTP status, or 0 when no answer came (no connection, time-out,
    // aborted).
    int post(const std::string &body);

    // From any thread: ends the request in progress at once; later posts fail until
    // resume().
    void abort();
    void resume();

private:
    // Makes the handles on first use; false when libcurl cannot be had.
    bool ensureHandles();

    NetworkConfiguration m_network;
    // Held while the handles are made, so that abort() wakes a request that has them.
    std::mutex m_handlesMutex;
    CURLM *m_multi = nullptr;
    CURL *m_easy = nullptr;
    curl_slist *m_headers = nullptr;
    std::atomic<bool> m_aborted{false};
};

} // namespace tracker
