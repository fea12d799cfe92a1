// Loaded into the program by a test (LD_PRELOAD), never built into it: once the file
// VELMORA_TEST_GL_LOSS_ARMED names exists, the X server (process VELMORA_TEST_GL_LOSS_SERVER)
// is stopped as the next OpenGL call begins on the thread VELMORA_TEST_GL_LOSS_THREAD names,
// and the call then goes on against the dead connection. That makes certain a race that
// otherwise comes once in many runs:
//  "main": the main thread's call (a window's first context being made);
//  "render": a scene-graph render thread's call made once the program knows of the loss,
//    while a screen capture holds its Xlib error trap (the process-wide error handler of
//    the capture thread's frame): a frame begun just before the loss was known sets it
//    after. The capture thread is held as its trap is about to be set until the loss is
//    known, and inside the trap until the call has returned.
// What was done is written to the file VELMORA_TEST_GL_LOSS_REPORT.

#include <GL/glx.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <type_traits>

#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Safety limit of each wait: a test that never gets its race fails on the report.
constexpr auto kWaitLimit = std::chrono::seconds(20);

std::mutex g_mutex;
std::condition_variable g_changed;
bool g_fired = false;
// The server is being stopped; then the program knows (it set a handler of its own).
bool g_serverStopping = false;
bool g_lossKnown = false;
bool g_trapHeld = false;
bool g_callDone = false;

const char *setting(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

bool onMainThread()
{
    return ::syscall(SYS_gettid) == ::getpid();
}

bool armed()
{
    struct stat status;
    return *setting("VELMORA_TEST_GL_LOSS_ARMED") && ::stat(setting("VELMORA_TEST_GL_LOSS_ARMED"), &status) == 0;
}

void report(const char *line)
{
    if (FILE *file = std::fopen(setting("VELMORA_TEST_GL_LOSS_REPORT"), "a")) {
        std::fprintf(file, "%s\n", line);
        std::fclose(file);
    }
}

// Gone or a zombie: its sockets are closed either way.
bool processGone(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    FILE *file = std::fopen(path, "r");
    if (!file)
        return true;
    char stat[512] = {};
    const size_t read = std::fread(stat, 1, sizeof stat - 1, file);
    std::fclose(file);
    const char *name = std::strrchr(stat, ')');
    return read == 0 || (name && (name[2] == 'Z' || name[2] == 'X'));
}

void stopServer()
{
    const pid_t server = pid_t(std::atol(setting("VELMORA_TEST_GL_LOSS_SERVER")));
    ::kill(server, SIGKILL);
    const auto limit = std::chrono::steady_clock::now() + kWaitLimit;
    while (!processGone(server) && std::chrono::steady_clock::now() < limit)
        ::usleep(1000);
}

// Whether this call is the one to meet the lost server: on the main thread, the server is
// stopped first; on a render thread, it is a call made while the capture holds its trap
// after the loss was known.
bool loseServerBefore(const char *call)
{
    const bool main = onMainThread();
    if (main != (std::strcmp(setting("VELMORA_TEST_GL_LOSS_THREAD"), "main") == 0) || !armed())
        return false;
    std::unique_lock<std::mutex> lock(g_mutex);
    if (g_fired || (!main && !(g_lossKnown && g_trapHeld)))
        return false;
    g_fired = true;
    if (main)
        stopServer();
    char line[160];
    std::snprintf(line, sizeof line, "the server stopped as %s began on the %s thread", call,
                  main ? "main" : "render, the loss known, a capture holding its error trap,");
    report(line);
    return true;
}

void callReturned()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_callDone = true;
    g_changed.notify_all();
    report("the call returned");
}

template<typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Runs the call, losing the server first when it is the one.
template<typename Function, typename... Arguments>
auto staged(const char *name, Arguments... arguments)
{
    static const auto real = next<Function>(name);
    const bool lost = loseServerBefore(name);
    if constexpr (std::is_void_v<decltype(real(arguments...))>) {
        real(arguments...);
        if (lost)
            callReturned();
    } else {
        const auto result = real(arguments...);
        if (lost)
            callReturned();
        return result;
    }
}

} // namespace

extern "C" {

using ErrorHandler = int (*)(Display *, XErrorEvent *);

// The capture thread's trap sets its handler, then puts the earlier one back. Any other
// thread's handler once the server is being stopped is the program's answer to the loss.
ErrorHandler XSetErrorHandler(ErrorHandler handler)
{
    static const auto real = next<ErrorHandler (*)(ErrorHandler)>("XSetErrorHandler");
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    if (std::strcmp(name, "CaptureThread") != 0) {
        const ErrorHandler previous = real(handler);
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_serverStopping) {
            g_lossKnown = true;
            g_changed.notify_all();
        }
        return previous;
    }
    std::unique_lock<std::mutex> lock(g_mutex);
    const bool setting = !g_trapHeld;
    const bool staging = setting && !g_serverStopping && armed()
        && std::strcmp(::setting("VELMORA_TEST_GL_LOSS_THREAD"), "render") == 0;
    if (staging) {
        g_serverStopping = true;
        lock.unlock();
        stopServer();
        lock.lock();
        if (!g_changed.wait_for(lock, kWaitLimit, [] { return g_lossKnown; }))
            report("the program set no error handler after the loss");
    }
    const ErrorHandler previous = real(handler);
    g_trapHeld = setting;
    if (staging && !g_changed.wait_for(lock, kWaitLimit, [] { return g_callDone; }))
        report("no render thread's call came while the trap was held");
    return previous;
}

Bool glXMakeCurrent(Display *display, GLXDrawable drawable, GLXContext context)
{
    return staged<Bool (*)(Display *, GLXDrawable, GLXContext)>("glXMakeCurrent", display, drawable, context);
}

Bool glXMakeContextCurrent(Display *display, GLXDrawable draw, GLXDrawable read, GLXContext context)
{
    return staged<Bool (*)(Display *, GLXDrawable, GLXDrawable, GLXContext)>("glXMakeContextCurrent", display, draw,
                                                                             read, context);
}

void glXSwapBuffers(Display *display, GLXDrawable drawable)
{
    staged<void (*)(Display *, GLXDrawable)>("glXSwapBuffers", display, drawable);
}

} // extern "C"
