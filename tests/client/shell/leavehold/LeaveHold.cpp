// Loaded into the program by a test (LD_PRELOAD), never built into it: once the main
// thread has written the call's hang-up to the receiver's link (the hand-over's flush, with
// the meeting's "disconnect" before it), it is held there, the end's leave under way, until
// Qt's X connection has found its server gone. A test so has for certain what a fast
// machine's end is otherwise over before:
//  the display lost while the end leaves the meeting: the test stops the server once the
//    receiver has the hang-up, and the main loop's round that wrote it is the one that
//    finds the connection broken;
//  a second signal while it does: the end in order cannot get to its put-back of the sound
//    output, and the second signal's own road ends the program with the main thread held.
// What was done is written to the file VELMORA_TEST_LEAVE_HOLD_REPORT.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <xcb/xcb.h>

struct _XDisplay;

namespace {

// Safety limit of the hold: the program's own time limit of the end comes first.
constexpr auto kWaitLimit = std::chrono::seconds(20);

std::mutex g_mutex;
std::condition_variable g_changed;
bool g_held = false;
// Qt's connection: the first one the main thread takes from Xlib.
std::atomic<xcb_connection_t *> g_qtConnection{nullptr};

template<typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool onMainThread()
{
    return ::syscall(SYS_gettid) == ::getpid();
}

void report(const char *line)
{
    const char *path = std::getenv("VELMORA_TEST_LEAVE_HOLD_REPORT");
    if (FILE *file = std::fopen(path ? path : "", "a")) {
        std::fprintf(file, "%s\n", line);
        std::fclose(file);
    }
}

bool qtConnectionBroken()
{
    static const auto hasError = next<int (*)(xcb_connection_t *)>("xcb_connection_has_error");
    xcb_connection_t *connection = g_qtConnection.load();
    return connection && hasError(connection) != 0;
}

} // namespace

extern "C" {

xcb_connection_t *XGetXCBConnection(_XDisplay *display)
{
    static const auto real = next<xcb_connection_t *(*)(_XDisplay *)>("XGetXCBConnection");
    xcb_connection_t *connection = real(display);
    if (onMainThread()) {
        xcb_connection_t *none = nullptr;
        g_qtConnection.compare_exchange_strong(none, connection);
    }
    return connection;
}

// Qt's reader thread waits here; it comes back empty once the connection has broken.
xcb_generic_event_t *xcb_wait_for_event(xcb_connection_t *connection)
{
    static const auto real = next<xcb_generic_event_t *(*)(xcb_connection_t *)>("xcb_wait_for_event");
    xcb_generic_event_t *event = real(connection);
    if (!event) {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_changed.notify_all();
    }
    return event;
}

// QWebSocket::flush(), which the program calls only as it hands its hang-up over.
bool _ZN10QWebSocket5flushEv(void *socket)
{
    static const auto real = next<bool (*)(void *)>("_ZN10QWebSocket5flushEv");
    const bool flushed = real(socket);
    if (!onMainThread())
        return flushed;
    std::unique_lock<std::mutex> lock(g_mutex);
    if (g_held)
        return flushed;
    g_held = true;
    if (!g_qtConnection.load()) {
        report("Qt's X connection was never taken from Xlib on the main thread: nothing is held");
        return flushed;
    }
    report("the main thread is held once its flush of the receiver's link has returned");
    report(g_changed.wait_for(lock, kWaitLimit, qtConnectionBroken)
               ? "it goes on: Qt's X connection has found its server gone"
               : "it goes on: Qt's X connection did not break within 20 s");
    return flushed;
}

} // extern "C"
