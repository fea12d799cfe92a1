#include "platform/tracker/HttpClient.h"

#include "platform/tracker/Protocol.h"

#include <curl/curl.h>

#include <mutex>

namespace tracker {

namespace {

const long connect_timeout_ms = 10000;
const long request_timeout_ms = 30000;
const int poll_interval_ms = 1000;

std::size_t discardAnswer(char *, std::size_t size, std::size_t count, void *)
{
    return size * count;
}

} // namespace

HttpClient::HttpClient(const NetworkConfiguration &network)
    : m_network(network)
{
    // Not thread-safe, and needed before any other call.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    m_easy = curl_easy_init();
    m_headers = curl_slist_append(m_headers, (std::string("Content-Type: ") + protocol::post_content_type).c_str());
    // No "Expect: 100-continue" round trip before larger bodies.
    m_headers = curl_slist_append(m_headers, "Expect:");
}

HttpClient::~HttpClient()
{
    curl_easy_cleanup(m_easy);
    curl_multi_cleanup(m_multi);
    curl_slist_free_all(m_headers);
}

int HttpClient::post(const std::string &body)
{
    if (!m_multi || !m_easy || m_aborted)
        return 0;
    curl_easy_setopt(m_easy, CURLOPT_URL, m_network.get_endpoint().c_str());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    curl_easy_setopt(m_easy, CURLOPT_POST, 1L);
    curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, discardAnswer);
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms);
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, request_timeout_ms);
    if (!m_network.get_ca_file().empty())
        curl_easy_setopt(m_easy, CURLOPT_CAINFO, m_network.get_ca_file().c_str());

    if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK)
        return 0;
    int running = 1;
    while (!m_aborted) {
        if (curl_multi_perform(m_multi, &running) != CURLM_OK || running == 0)
            break;
        if (curl_multi_poll(m_multi, nullptr, 0, poll_interval_ms, nullptr) != CURLM_OK)
            break;
    }
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int queued = 0;
    while (CURLMsg *message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy)
            result = message->data.result;
    }
    long status = 0;
    if (result == CURLE_OK && !m_aborted)
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(m_multi, m_easy);
    return int(status);
}

void HttpClient::abort()
{
    m_aborted = true;
    if (m_multi)
        curl_multi_wakeup(m_multi);
}

void HttpClient::resume()
{
    m_aborted = false;
}

} // namespace tracker
