#include "platform/x11/DisplayLoss.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include <cstring>

#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

// X11 headers last: they define macros (Bool, None, Status) that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xlibint.h>

#include "platform/x11/XlibErrorHandler.h"

namespace platform::x11 {

XErrorHandler setXlibErrorHandler(XErrorHandler handler)
{
    using Set = XErrorHandler (*)(XErrorHandler);
    static const auto xlibSet = reinterpret_cast<Set>(dlsym(RTLD_NEXT, "XSetErrorHandler"));
    return xlibSet(handler);
}

namespace {

std::atomic<bool> g_lost{false};
thread_local bool t_holdOnLoss = false;
std::atomic<LossListener> g_listener{nullptr};

// Protocol errors of calls on a dead connection say nothing new.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

void tell()
{
    if (g_lost.exchange(true))
        return;
    // The error handler is the process's: a capturer held while it had its own in place
    // would leave it there for every other thread's failed calls, and it ends the process.
    setXlibErrorHandler(ignoreError);
    if (const LossListener listener = g_listener.load())
        listener();
}

// Xlib reads a connection's exit handler before it calls the I/O error handler: only a
// connection marked beforehand returns to its caller.
void returnToCaller(Display *, void *)
{
}

// Once a connection has broken, Xlib stops sending but keeps queueing requests in the
// connection's buffer, and a buffer whose socket it could not take back from XCB has no
// room at all: every further request is refused as a null pointer, which its caller (the
// OpenGL driver, Qt) writes to. Each call on the dead connection starts with the whole
// buffer empty instead (nothing of it could be sent anyway).
using LockFunction = void (*)(Display *);
std::atomic<LockFunction> g_xlibLock{nullptr};
xReq g_noRequest = {};

// The size Xlib gives a connection's buffer.
long bufferSize()
{
    const char *configured = std::getenv("XLIBBUFFERSIZE");
    const long size = configured ? 1024 * std::strtol(configured, nullptr, 10) : 16384;
    return std::max<long>(size, BUFSIZE);
}
const long g_bufferSize = bufferSize();

void lockDeadConnection(Display *display)
{
    g_xlibLock.load()(display);
    if (display->flags & XlibDisplayIOError) {
        display->bufptr = display->buffer;
        display->bufmax = display->buffer + g_bufferSize;
        // No request to merge the next one into.
        display->last_req = reinterpret_cast<char *>(&g_noRequest);
    }
}

void emptyDeadBuffers(Display *display)
{
    if (!display->lock_fns || display->lock_fns->lock_display == lockDeadConnection)
        return;
    LockFunction expected = nullptr;
    g_xlibLock.compare_exchange_strong(expected, display->lock_fns->lock_display);
    // The same function locks every connection; a pointer's store is seen whole.
    display->lock_fns->lock_display = lockDeadConnection;
}

void writeFails(int)
{
}

int brokenConnection(Display *display)
{
    tell();
    // The handler is read here as Xlib reads it next.
    if (!t_holdOnLoss && display->exit_handler == returnToCaller) {
        // Xlib took the connection's user lock for this thread, as for an exit, and let go
        // of its inner lock, which the failed call lets go of again on its way out: the
        // user lock is given back, so that other threads' calls fail as well instead of
        // waiting for ever, and the inner lock is taken again for the call to release.
        XUnlockDisplay(display);
        emptyDeadBuffers(display);
        LockDisplay(display);
        return 0;
    }
    // Returning would let Xlib end the process from this thread: this thread waits
    // instead, and the program's own end comes from the main thread.
    for (;;)
        ::pause();
}

// The WebRTC library's X error trap sets a handler of its own, process-wide, around each
// frame its capture thread takes, and ends the process on an error of any connection but
// its capturer's. Another thread's error in that time (a render thread's OpenGL call on
// Qt's connection, once the server is gone) would reach it. Its handler gets only the
// errors of the thread that set it, the one thread using the capturer's connection;
// those of other threads go to the handler it replaced.
std::atomic<XErrorHandler> g_trapHandler{nullptr};
std::atomic<XErrorHandler> g_replacedHandler{nullptr};
std::atomic<pthread_t> g_trapThread{};

int routeError(Display *display, XErrorEvent *event)
{
    const XErrorHandler trap = g_trapHandler.load();
    if (trap && pthread_equal(g_trapThread.load(), pthread_self()))
        return trap(display, event);
    const XErrorHandler replaced = g_replacedHandler.load();
    return replaced ? replaced(display, event) : 0;
}

} // namespace
} // namespace platform::x11

// The WebRTC library's XSetErrorHandler, redirected here by the link of the programs that
// use its capturers. Its trap sets its handler, then puts back the one it was given.
extern "C" XErrorHandler __wrap_XSetErrorHandler(XErrorHandler handler)
{
    using namespace platform::x11;
    if (g_trapHandler.load() && handler == g_replacedHandler.load()) {
        g_trapHandler.store(nullptr);
        return setXlibErrorHandler(handler);
    }
    g_trapThread.store(pthread_self());
    g_trapHandler.store(handler);
    const XErrorHandler replaced = setXlibErrorHandler(routeError);
    // A trap set again before the last one was put back keeps what that one replaced.
    if (replaced != routeError)
        g_replacedHandler.store(replaced);
    return g_replacedHandler.load();
}

// Xlib's reader of a reply's data, in front of Xlib's own where the program exports it
// (the program's link does): the OpenGL driver reads a reply's data by the length a
// reply it never got would have given, and Xlib ends the process on a length it does
// not hold. On a dead connection the data is taken as read, zeros where that is cheap.
extern "C" int _XRead(Display *display, char *data, long size)
{
    using Read = int (*)(Display *, char *, long);
    static const auto xlibRead = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "_XRead"));
    if (!(display->flags & XlibDisplayIOError))
        return xlibRead(display, data, size);
    if (data && size > 0 && size <= (1 << 20))
        std::memset(data, 0, size_t(size));
    if (size > 0)
        _XEatData(display, static_cast<unsigned long>(size));
    return 0;
}

// Xlib's wait for a reply, in front of Xlib's own where the program exports it: the OpenGL
// driver reads a reply's length and counts whether the wait failed or not (a drawable's
// attributes, asked as it first makes a context current on it). Unanswered, they were
// whatever its stack held: it allocated by that length and read past it. A reply a dead
// connection did not bring reads as an error of no length.
extern "C" Status _XReply(Display *display, xReply *reply, int extra, Bool discard)
{
    using Reply = Status (*)(Display *, xReply *, int, Bool);
    static const auto xlibReply = reinterpret_cast<Reply>(dlsym(RTLD_NEXT, "_XReply"));
    const Status status = xlibReply(display, reply, extra, discard);
    if (!status && (display->flags & XlibDisplayIOError))
        std::memset(reply, 0, sizeof(xReply) + size_t(std::max<int>(extra, 0)) * 4);
    return status;
}

// Xlib writes a geometry's values only when the server answered; the OpenGL driver reads
// them whatever the status, so on a dead connection it takes what its stack held as its
// window's size and draws frames of that size, which hold its render thread (and the main
// thread waiting on it) for seconds. The values are zero whenever nothing answered.
extern "C" Status XGetGeometry(Display *display, Drawable drawable, Window *root, int *x, int *y,
                               unsigned int *width, unsigned int *height, unsigned int *border, unsigned int *depth)
{
    using GetGeometry = Status (*)(Display *, Drawable, Window *, int *, int *, unsigned int *, unsigned int *,
                                   unsigned int *, unsigned int *);
    static const auto xlibGetGeometry = reinterpret_cast<GetGeometry>(dlsym(RTLD_NEXT, "XGetGeometry"));
    *root = 0;
    *x = *y = 0;
    *width = *height = *border = *depth = 0;
    return xlibGetGeometry(display, drawable, root, x, y, width, height, border, depth);
}

namespace platform::x11 {

void installLossHandler(LossListener listener)
{
    g_listener.store(listener);
    static std::once_flag once;
    std::call_once(once, [] {
        XSetIOErrorHandler(brokenConnection);
        // XCB looks whether the server has gone before it writes, but a server that ends
        // in between makes the write raise SIGPIPE, whose default ends the process at once,
        // with nothing logged. Caught, the write fails and XCB finds the connection broken.
        // A handler rather than SIG_IGN, so that programs started from here get the default
        // back; a disposition the process already has (nohup's, a handler) stays.
        struct sigaction current = {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
            && current.sa_handler == SIG_DFL) {
            struct sigaction action = {};
            action.sa_handler = writeFails;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            sigaction(SIGPIPE, &action, nullptr);
        }
    });
}

void surviveLoss(_XDisplay *display)
{
    if (!display)
        return;
    XSetIOErrorExitHandler(display, returnToCaller, nullptr);
}

void holdThisThreadOnLoss()
{
    t_holdOnLoss = true;
}

bool displayLost()
{
    return g_lost.load();
}

void markDisplayLost()
{
    tell();
}

} // namespace platform::x11
