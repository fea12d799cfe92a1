/*
 * Posts bodies through a libcurl that is opened at run time. The first post() has ensureHandles()
 * load the library through curlApi() and make the handles; later ones reuse them, and with them
 * the open connection. post() drives the transfer in a loop that watches m_aborted, which abort()
 * sets from another thread before it wakes the poll. Whatever keeps an answer from coming, a
 * missing library included, ends as status 0, which the emitter takes as a reason to try again
 * later.
 */
#include "platform/tracker/HttpClient.h"

#include "platform/tracker/Protocol.h"

#include <curl/curl.h>

#include <openssl/ssl.h>

#include <dlfcn.h>

#include <iostream>

namespace tracker {

namespace {

const long connect_timeout_ms = 10000;
// Covers the whole request, the connection phase included.
const long request_timeout_ms = 30000;
// The longest sleep between two looks at m_aborted; abort() ends it early through multi_wakeup.
const int poll_interval_ms = 1000;

// The library's ABI: its soname has not changed since 2006.
const char curl_library[] = "libcurl.so.4";

// Without a write function libcurl prints the answer's body on standard output; a return value
// other than the full size would make it fail the transfer.
std::size_t discardAnswer(char *, std::size_t size, std::size_t count, void *)
{
    return size * count;
}

// The calls this client makes, each curl_<name>, looked up in libcurl when it is loaded.
#define VELMORA_CURL_CALLS(CALL)                                                                   \
    CALL(global_init)                                                                              \
    CALL(multi_init)                                                                               \
    CALL(multi_cleanup)                                                                            \
    CALL(multi_add_handle)                                                                         \
    CALL(multi_remove_handle)                                                                      \
    CALL(multi_perform)                                                                            \
    CALL(multi_poll)                                                                               \
    CALL(multi_wakeup)                                                                             \
    CALL(multi_info_read)                                                                          \
    CALL(easy_init)                                                                                \
    CALL(easy_cleanup)                                                                             \
    CALL(easy_setopt)                                                                              \
    CALL(easy_getinfo)                                                                             \
    CALL(slist_append)                                                                             \
    CALL(slist_free_all)

struct CurlApi
{
// Each pointer takes its type from the declaration in curl.h, so it cannot differ from the
// header's signature.
#define VELMORA_CURL_DECLARE(name) decltype(&::curl_##name) name = nullptr;
    VELMORA_CURL_CALLS(VELMORA_CURL_DECLARE)
#undef VELMORA_CURL_DECLARE
};

template <typename Function>
bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Loaded, resolved and initialised once for the process; null when that failed (said
// once on standard error: events then stay stored, as when the collector cannot be
// reached).
const CurlApi *curlApi()
{
    // A failure is kept like a success: later calls get the same null and do not try to load
    // again.
    static const CurlApi *const api = []() -> const CurlApi * {
        void *library = ::dlopen(curl_library, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            std::cerr << "WARN: Analytics events cannot be sent: " << ::dlerror() << std::endl;
            return nullptr;
        }
        static CurlApi loaded;
// Expands to true && resolve(library, "curl_global_init", loaded.global_init) && ..., which stops
// at the first call not found.
#define VELMORA_CURL_RESOLVE(name) &&resolve(library, "curl_" #name, loaded.name)
        const bool resolved = true VELMORA_CURL_CALLS(VELMORA_CURL_RESOLVE);
#undef VELMORA_CURL_RESOLVE
        if (!resolved) {
            std::cerr << "WARN: Analytics events cannot be sent: " << curl_library << " lacks a call it needs"
                      << std::endl;
            return nullptr;
        }
        // Not thread-safe, and needed before any other call: made here, once.
        if (loaded.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            std::cerr << "WARN: Analytics events cannot be sent: " << curl_library << " did not initialise"
                      << std::endl;
            return nullptr;
        }
        return &loaded;
    }();
    return api;
}

} // namespace

HttpClient::HttpClient(const NetworkConfiguration &network)
    : m_network(network)
{
    // OpenSSL's one-time set-up, as libcurl's initialisation asks for it, made on this
    // thread: made first on the sending thread, it would leave that thread's error
    // state behind when the thread ends.
    OPENSSL_init_ssl(OPENSSL_INIT_ENGINE_ALL_BUILTIN | OPENSSL_INIT_LOAD_CONFIG, nullptr);
}

HttpClient::~HttpClient()
{
    // Handles exist only once the library was loaded; any of them may have been made.
    if (m_multi || m_easy || m_headers) {
        const CurlApi *curl = curlApi();
        // The header list goes last because the easy handle refers to it without a copy. Handles
        // that were not made are null, which these calls accept.
        curl->easy_cleanup(m_easy);
        curl->multi_cleanup(m_multi);
        curl->slist_free_all(m_headers);
    }
}

bool HttpClient::ensureHandles()
{
    // abort() reads m_multi under the same lock, from another thread.
    std::lock_guard<std::mutex> lock(m_handlesMutex);
    if (m_multi && m_easy)
        return true;
    const CurlApi *curl = curlApi();
    if (!curl)
        return false;
    // Each handle is checked by itself, so a post after a partial failure makes just what is still
    // lacking.
    if (!m_multi)
        m_multi = curl->multi_init();
    if (!m_easy)
        m_easy = curl->easy_init();
    if (!m_headers) {
        m_headers = curl->slist_append(m_headers, (std::string("Content-Type: ") + protocol::post_content_type).c_str());
        // No "Expect: 100-continue" round trip before larger bodies.
        m_headers = curl->slist_append(m_headers, "Expect:");
    }
    return m_multi && m_easy;
}

int HttpClient::post(const std::string &body)
{
    if (m_aborted || !ensureHandles())
        return 0;
    const CurlApi &curl = *curlApi();
    // easy_setopt is variadic and converts nothing: numbers must be passed as long, or as
    // curl_off_t for the _LARGE option. Redirects are not followed, so a 3xx comes back as the
    // status.
    curl.easy_setopt(m_easy, CURLOPT_URL, m_network.get_endpoint().c_str());
    curl.easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for time-outs, which does not suit a program with several
    // threads.
    curl.easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    curl.easy_setopt(m_easy, CURLOPT_POST, 1L);
    // libcurl keeps the pointer and does not copy the bytes: body must stay unchanged until the
    // transfer ends, which it does before post() returns.
    curl.easy_setopt(m_easy, CURLOPT_POSTFIELDS, body.data());
    curl.easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl.easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, discardAnswer);
    curl.easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms);
    curl.easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, request_timeout_ms);
    if (!m_network.get_ca_file().empty())
        curl.easy_setopt(m_easy, CURLOPT_CAINFO, m_network.get_ca_file().c_str());

    if (curl.multi_add_handle(m_multi, m_easy) != CURLM_OK)
        return 0;
    int running = 1;
    // An abort just before the poll is not lost: a wake-up sent while nobody polls makes the next
    // poll return at once.
    while (!m_aborted) {
        if (curl.multi_perform(m_multi, &running) != CURLM_OK || running == 0)
            break;
        if (curl.multi_poll(m_multi, nullptr, 0, poll_interval_ms, nullptr) != CURLM_OK)
            break;
    }
    // Stands when no completion message is found, as after an abort, so that the status stays 0.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int queued = 0;
    while (CURLMsg *message = curl.multi_info_read(m_multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy)
            result = message->data.result;
    }
    long status = 0;
    if (result == CURLE_OK && !m_aborted)
        curl.easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    // Needed on each pass, since a handle still attached cannot be added again. The connection
    // stays with m_multi for the next post.
    curl.multi_remove_handle(m_multi, m_easy);
    return int(status);
}

void HttpClient::abort()
{
    // Set before the wake-up, so that the woken loop finds it. If m_multi is still null there is
    // nothing to wake, and post() sees the flag before its loop.
    m_aborted = true;
    std::lock_guard<std::mutex> lock(m_handlesMutex);
    if (m_multi)
        curlApi()->multi_wakeup(m_multi);
}

void HttpClient::resume()
{
    m_aborted = false;
}

} // namespace tracker
