#include "platform/x11/DisplayLoss.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include <cstring>

#include <dlfcn.h>
#include <unistd.h>

// X11 headers last: they define macros (Bool, None, Status) that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xlibint.h>

namespace platform::x11 {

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
    XSetErrorHandler(ignoreError);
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

} // namespace
} // namespace platform::x11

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
    std::call_once(once, [] { XSetIOErrorHandler(brokenConnection); });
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
