#include "client/shell/ProgramEnd.h"

#include "client/shell/Client.h"
#include "platform/x11/DisplayLoss.h"
#include "radov/src/AudioDriverClient.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <glib.h>
#include <xcb/xcb.h>

namespace corvane {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
// How long a second signal's end may take: the thread kept for it puts the sound output
// back and ends the program; should it not get to it in time, the alarm does.
constexpr unsigned kSecondSignalLimitS = 2;
// How long the put-back a second signal asks for waits for each answer of the sound
// server: well within the limit above, so that the log can still say what came of it.
constexpr int kSecondSignalAnswerMs = 600;
// How long after the second signal that put-back may go on, waiting for one begun earlier
// that still gets answers (main's) or asking itself: as long as the limit above allows,
// with time left to say what came of it before the alarm. A server that answers each
// request within about 0.4 s gets the output back in it.
constexpr int kSecondSignalPutBackMs = 1800;

int g_signalPipe[2] = {-1, -1};
// The first signal that asked for the end; a second one ends the program at once.
std::atomic<int> g_firstSignal{0};
// A byte wakes the thread that puts the sound output back and ends the program. Never
// closed: a handler may still write while the program ends.
int g_putBackPipe[2] = {-1, -1};
std::atomic<bool> g_putBackReady{false};
std::atomic<int> g_secondSignal{0};
// When it came (steadyMs()).
std::atomic<qint64> g_secondSignalAtMs{0};
// The signal the process dies of once main has ended in order.
std::atomic<int> g_endingSignal{0};
// The hard time limit's thread: not started, started (it then runs until the process is
// gone, through what comes after main), or never to start (main ended without an end).
enum WatchdogState { WatchdogIdle, WatchdogStarted, WatchdogRefused };
std::atomic<int> g_watchdog{WatchdogIdle};
// When the end began (steady clock, ms; 0 before), for what the lost display's last
// line says.
std::atomic<qint64> g_endBeganMs{0};
ProgramEnd *g_end = nullptr;
QtMessageHandler g_nextHandler = nullptr;

const char *signalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    case SIGINT:
        return "SIGINT";
    default:
        return "a signal";
    }
}

// Signal context, so system calls only: the program dies of the second signal now.
void dieOfSecondSignal()
{
    const int signal = g_secondSignal.load();
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    ::_exit(128 + signal);
}

extern "C" void onSecondSignalLate(int)
{
    dieOfSecondSignal();
}

// The monotonic clock in ms, readable in a signal handler too.
qint64 steadyMs()
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

extern "C" void onEndSignal(int signal)
{
    const int saved = errno;
    int expected = 0;
    if (!g_firstSignal.compare_exchange_strong(expected, signal)) {
        // Asked twice: the program ends at once, as it would have without this handler,
        // but not with the computer's sound left on the virtual device. The thread kept
        // for it does both, while the thread this handler stopped goes on: it may hold the
        // log, or a lock the put-back takes. A third signal finds that end under way.
        int none = 0;
        if (g_secondSignal.compare_exchange_strong(none, signal)) {
            g_secondSignalAtMs = steadyMs();
            const char byte = 1;
            if (!g_putBackReady.load() || ::write(g_putBackPipe[1], &byte, 1) != 1)
                dieOfSecondSignal();
            struct sigaction late = {};
            late.sa_handler = onSecondSignalLate;
            sigemptyset(&late.sa_mask);
            sigaction(SIGALRM, &late, nullptr);
            ::alarm(kSecondSignalLimitS);
        }
        errno = saved;
        return;
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

// Registered before the static singletons are made, so it runs after they are gone: the
// process then ends as the signal that asked for it says, for whoever waits on it.
extern "C" void endBySignal()
{
    if (const int signal = g_endingSignal.load()) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

// Any thread: the main loop's watch takes it from here. The time limit starts at once,
// in case the main thread is held up by the lost display.
void onXlibLoss()
{
    g_main_context_wakeup(nullptr);
    if (ProgramEnd *end = g_end) {
        end->startWatchdog();
        QMetaObject::invokeMethod(end, "onDisplayLost", Qt::QueuedConnection);
    }
}

void forward(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_nextHandler)
        g_nextHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Qt's X11 plug-in says this just before it calls exit(1) from inside the event loop:
// only what needs no event loop can still be done.
void watchQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    forward(type, context, message);
    if (type != QtWarningMsg || !message.startsWith(QLatin1String("The X11 connection broke")))
        return;
    platform::x11::markDisplayLost();
    // What the end had done by now: it may have begun leaving the meeting, whose first
    // messages may well have reached the receiver.
    const qint64 began = g_endBeganMs.load();
    forward(QtInfoMsg, context,
            began == 0 ? QStringLiteral("The X display is gone and Qt ends the program now, before its end began: "
                                        "any meeting is left without a word to the receiver")
                       : QStringLiteral("The X display is gone and Qt ends the program now, %1 ms into its end: any "
                                        "meeting's leave had begun, the receiver has what it sent by then, and the "
                                        "rest is not done")
                             .arg(steadyMs() - began));
    // Qt takes no message from inside its handler: the line goes the way this one's do.
    radov::AudioDriverClient::putBackAtEnd(radov::AudioDriverClient::kPutBackAnswerMs, -1,
                                           [&context](const QString &said) { forward(QtInfoMsg, context, said); });
    std::fflush(nullptr);
    ::_exit(1);
}

// Qt's XCB connection, watched once the main loop is GLib's.
xcb_connection_t *g_xcbConnection = nullptr;

bool connectionGone()
{
    return platform::x11::displayLost() || (g_xcbConnection && xcb_connection_has_error(g_xcbConnection));
}

// A source of the main loop that is ready once the display connection has broken. It
// ranks above Qt's sources, so it is dispatched before the X11 plug-in's, which would
// end the process at its next dispatch.
struct WatchSource
{
    GSource source;
    ProgramEnd *end;
};

gboolean connectionBroken(GSource *)
{
    return connectionGone();
}

gboolean watchPrepare(GSource *source, gint *timeout)
{
    *timeout = -1;
    return connectionBroken(source);
}

gboolean watchDispatch(GSource *source, GSourceFunc, gpointer)
{
    QMetaObject::invokeMethod(reinterpret_cast<WatchSource *>(source)->end, "onDisplayLost", Qt::DirectConnection);
    return G_SOURCE_REMOVE;
}

GSourceFuncs g_watchFuncs = {watchPrepare, connectionBroken, watchDispatch, nullptr, nullptr, nullptr};

// Qt's X11 plug-in's own source, with a dispatch that looks at the connection first: the
// connection may break between the watch's check and the plug-in's dispatch in the same
// round of the main loop (its reader thread finds the server gone at any moment), and
// the plug-in's dispatch ends the process when it finds it broken.
const GSourceFuncs *g_xcbFuncs = nullptr;
GSourceFuncs g_guardedXcbFuncs = {};

gboolean guardedXcbDispatch(GSource *source, GSourceFunc callback, gpointer data)
{
    if (connectionGone()) {
        if (ProgramEnd *end = g_end)
            QMetaObject::invokeMethod(end, "onDisplayLost", Qt::DirectConnection);
        return G_SOURCE_REMOVE;
    }
    return g_xcbFuncs->dispatch(source, callback, data);
}

void guardDispatch(GSource *source)
{
    if (g_xcbFuncs || !source->source_funcs || !source->source_funcs->dispatch)
        return;
    g_xcbFuncs = source->source_funcs;
    g_guardedXcbFuncs = *g_xcbFuncs;
    g_guardedXcbFuncs.dispatch = guardedXcbDispatch;
    // GLib reads a source's functions at each step of the main loop, which only this
    // thread runs; an attached source has no call to change them.
    source->source_funcs = &g_guardedXcbFuncs;
}

} // namespace

ProgramEnd::ProgramEnd(QObject *parent)
    : QObject(parent)
{
    g_end = this;
    std::atexit(endBySignal);
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_signalNotifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
        connect(m_signalNotifier, &QSocketNotifier::activated, this, &ProgramEnd::onSignalNotified);
        startPutBackThread();
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        // One handler at a time: a third signal waits for the second one's end.
        sigemptyset(&action.sa_mask);
        for (const int signal : kEndSignals)
            sigaddset(&action.sa_mask, signal);
        action.sa_flags = SA_RESTART;
        for (const int signal : kEndSignals) {
            // Ignored by whoever started the program (nohup, a shell's background job):
            // ignored it stays.
            struct sigaction inherited = {};
            if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) {
                m_startNotes << QStringLiteral("%1 was ignored when the program started: it stays ignored")
                                    .arg(QLatin1String(signalName(signal)));
                continue;
            }
            sigaction(signal, &action, nullptr);
            m_handledSignals.push_back(signal);
        }
    } else {
        qWarning() << "No pipe for the end signals:" << std::strerror(errno) << "- they end the program at once";
    }
    watchDisplay();
}

ProgramEnd::~ProgramEnd()
{
    // An end that has begun keeps its time limit; without one, none starts from here on.
    int idle = WatchdogIdle;
    g_watchdog.compare_exchange_strong(idle, WatchdogRefused);
    stopPutBackThread();
    // From here on a signal ends the program at once: nothing is left to end in order.
    if (g_endingSignal.load() == 0) {
        for (const int signal : m_handledSignals)
            std::signal(signal, SIG_DFL);
    }
    platform::x11::installLossHandler(nullptr);
    g_end = nullptr;
    if (m_filtering)
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (m_watchSource) {
        g_source_destroy(m_watchSource);
        g_source_unref(m_watchSource);
    }
    if (m_xcbSource)
        g_source_unref(m_xcbSource);
}

void ProgramEnd::onLoggerReady()
{
    g_nextHandler = qInstallMessageHandler(watchQtMessage);
    for (const QString &note : qAsConst(m_startNotes))
        qInfo().noquote() << note;
    m_startNotes.clear();
}

void ProgramEnd::watchDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *connection = native ? static_cast<xcb_connection_t *>(native->nativeResourceForIntegration("connection"))
                              : nullptr;
    if (!connection)
        return;
    // Qt's own handler of a broken Xlib connection ends the process; this one lets the
    // calls on Qt's connection fail and return.
    platform::x11::installLossHandler(onXlibLoss);
    platform::x11::surviveLoss(static_cast<_XDisplay *>(native->nativeResourceForIntegration("display")));
    QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) {
        m_startNotes << QStringLiteral(
            "The main loop is not GLib's: a lost X display may end the program before the meeting is left");
        return;
    }
    g_xcbConnection = connection;
    auto *watch = reinterpret_cast<WatchSource *>(g_source_new(&g_watchFuncs, sizeof(WatchSource)));
    watch->end = this;
    m_watchSource = &watch->source;
    g_source_set_priority(m_watchSource, G_PRIORITY_HIGH);
    g_source_set_can_recurse(m_watchSource, true);
    g_source_attach(m_watchSource, g_main_context_default());
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_filtering = true;
}

bool ProgramEnd::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (m_xcbSource || eventType != "xcb_generic_event_t")
        return false;
    // The clipboard's wait hands selection events on from wherever it was called.
    const uint8_t type = static_cast<const xcb_generic_event_t *>(message)->response_type & 0x7f;
    if (type == XCB_SELECTION_REQUEST || type == XCB_SELECTION_CLEAR)
        return false;
    // Every other event comes from the plug-in's dispatch of its own source.
    GSource *current = g_main_current_source();
    if (!current || g_source_get_context(current) != g_main_context_default())
        return false;
    m_xcbSource = g_source_ref(current);
    guardDispatch(current);
    QMetaObject::invokeMethod(
        this,
        [this] {
            QCoreApplication::instance()->removeNativeEventFilter(this);
            m_filtering = false;
        },
        Qt::QueuedConnection);
    return false;
}

void ProgramEnd::onSignalNotified()
{
    char bytes[16];
    while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    begin(Cause::Signal, g_firstSignal.load());
}

void ProgramEnd::onDisplayLost()
{
    // The plug-in's next dispatch would see the broken connection and end the process.
    if (m_xcbSource && !g_source_is_destroyed(m_xcbSource))
        g_source_destroy(m_xcbSource);
    platform::x11::markDisplayLost();
    begin(Cause::DisplayLost, 0);
}

void ProgramEnd::begin(Cause cause, int signal)
{
    if (m_cause != Cause::None)
        return;
    m_cause = cause;
    if (cause == Cause::Signal) {
        g_endingSignal = signal;
        qInfo().noquote() << "Ending on" << signalName(signal) << "as Exit does: leaving the meeting, hanging up the"
                          << "call and putting the sound output back";
    } else {
        qInfo().noquote() << "The X display is gone (its server ended or the connection broke): ending as Exit does,"
                          << (m_xcbSource ? "the meeting left" : "though Qt may end the program first");
    }
    // A sound server that does not answer must not hold the leave past its limit: the
    // output goes back once the meeting is left.
    radov::AudioDriverClient::leavePutBackToTheEnd();
    startWatchdog();
    g_endBeganMs = std::max<qint64>(steadyMs(), 1);
    QTimer::singleShot(kLeaveLimit, this, [] {
        qInfo().noquote() << "The meeting was not left within" << kLeaveLimit.count() << "ms: ending without it";
        QCoreApplication::exit(1);
    });
    if (Client *client = Client::instance())
        client->close();
    else
        QCoreApplication::exit(1);
}

void ProgramEnd::endWithoutDisplay()
{
    qInfo() << "Ended without the X display";
    radov::AudioDriverClient::putBackAtEnd();
    std::fflush(nullptr);
    ::_exit(1);
}

void ProgramEnd::putSoundOutputBack()
{
    if (m_cause == Cause::None)
        return;
    radov::AudioDriverClient::putBackAtEnd();
}

void ProgramEnd::startWatchdog()
{
    int idle = WatchdogIdle;
    if (!g_watchdog.compare_exchange_strong(idle, WatchdogStarted))
        return;
    const auto deadline = std::chrono::steady_clock::now() + kEndLimit;
    // Not joined, and holding nothing of this object: it must outlive main's return.
    std::thread([deadline] {
        std::this_thread::sleep_until(deadline);
        // Said whole here: the main thread, held up, may not have said why the end began.
        const int signal = g_endingSignal.load() ? g_endingSignal.load() : g_firstSignal.load();
        if (signal != 0)
            qInfo().noquote() << "Ending on" << signalName(signal) << "did not end the program within"
                              << kEndLimit.count() << "ms: it ends now";
        else
            qInfo().noquote() << "The X display is gone and the program did not end within" << kEndLimit.count()
                              << "ms: it ends now";
        // It logs what it came to, or main's put-back it waited for has.
        radov::AudioDriverClient::putBackAtEnd();
        std::fflush(nullptr);
        if (signal != 0) {
            std::signal(signal, SIG_DFL);
            std::raise(signal);
        }
        ::_exit(1);
    }).detach();
}

void ProgramEnd::startPutBackThread()
{
    if (::pipe2(g_putBackPipe, O_CLOEXEC) != 0)
        return;
    // The handler's write must never wait.
    ::fcntl(g_putBackPipe[1], F_SETFL, O_NONBLOCK);
    m_putBack = std::thread([] {
        // The end signals are for the other threads: this one ends the program on the
        // second.
        sigset_t ends;
        sigemptyset(&ends);
        for (const int signal : kEndSignals)
            sigaddset(&ends, signal);
        pthread_sigmask(SIG_BLOCK, &ends, nullptr);
        char byte = 0;
        while (::read(g_putBackPipe[0], &byte, 1) < 0 && errno == EINTR) {
        }
        if (byte != 1)
            return;
        qInfo().noquote() << "Asked again by" << signalName(g_secondSignal.load())
                          << "to end: ending at once, the meeting not left in order";
        // It logs what it came to, or main's put-back it waited for has, before the alarm.
        const qint64 sinceMs = steadyMs() - g_secondSignalAtMs.load();
        radov::AudioDriverClient::putBackAtEnd(kSecondSignalAnswerMs,
                                               int(std::max<qint64>(kSecondSignalPutBackMs - sinceMs, 0)));
        std::fflush(nullptr);
        dieOfSecondSignal();
    });
    g_putBackReady = true;
}

void ProgramEnd::stopPutBackThread()
{
    if (!m_putBack.joinable())
        return;
    g_putBackReady = false;
    const char quit = 0;
    [[maybe_unused]] const ssize_t written = ::write(g_putBackPipe[1], &quit, 1);
    m_putBack.join();
}

} // namespace corvane
