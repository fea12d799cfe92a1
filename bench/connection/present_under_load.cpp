// Presenting for a long while on a starved machine: the program is started under the
// display this runs on (tests/support/with-xvfb.sh gives a private one), on the cores
// given (the program's own share of the machine, which scripts/present-under-load.sh
// fills with stress-ng's workers), joins the scripted receiver's meeting over the LAN
// WebSocket as a user does and presents its whole screen; then, for the minutes given,
// it is watched once a second: the meeting holds while the program runs, shows the
// sharing mode (the menu-button window beside the main one), has sent neither
// "disconnect" nor "hang-up" nor a second "call-up", and the receiver's call stays the
// one made at the join and is connected again within a minute of any loss. Prints the
// frames the receiver got in each minute and the losses of the call it saw, the
// program's info lines about its links and calls, the load average, and "meeting kept"
// or when and how it ended (exit status 1 then).
//
//   present_under_load [--minutes N] [--cores LIST] [--stall SECONDS]
//                      [--receiver-stall SECONDS] [--reconnect-allow] [--program PATH]
//
// (30 minutes, not pinned, the built program unless given). With --stall the program is
// stopped (SIGSTOP) for that long once a minute, every one of its threads at once: the
// extreme of a starved machine. With --receiver-stall this process, the receiver, is
// stopped for that long once a minute instead: the program goes on and hears nothing.
// With --reconnect-allow the receiver lets the program reconnect its call. A join that
// the program refuses (its link attempt ran out on the starved cores) is tried again,
// up to five times, and counted. Inside the test network namespace:
//
//   tests/support/netns-run.sh tests/support/with-xvfb.sh build/bench/bin/bench_present_under_load

#include "bench/Figures.h"
#include "bench/startup/ProgramDisplay.h"
#include "bench/startup/ProgramProcess.h"
#include "radov/src/RADov.h"
#include "radov/src/TrackConfig.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/FrameCollector.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/support/x11/AccessibilityBus.h"
#include "tests/support/x11/ProgramDriver.h"
#include "tests/support/x11/TestDisplay.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using benchfigures::loadAverage;
using benchfigures::median;
using testsupport::ScriptedReceiver;

// A start, a join and a call on a starved machine take their time.
constexpr int kWaitMs = 180000;
// How long the receiver's call may stay unconnected before the meeting counts as lost.
constexpr qint64 kLossLimitMs = 60000;
constexpr int kJoinTries = 5;
const QHostAddress kAddress(QStringLiteral("127.0.0.49"));
const QString &kScreen = radov::TrackConfig::SCREEN_TRACK_STR;

// The program's log lines at info level and above about its links, calls and meeting,
// from every log file under the home.
QStringList programLogLines(const QString &home)
{
    static const QRegularExpression interesting(
        QStringLiteral("\\|(INFO|WARN|ERROR)\\|.*(link|Link|call|Call|ICE|Ice|peer|Peer|meeting|Meeting|session|"
                       "Session|WebSocket|reconnect|Reconnect)"));
    QStringList lines;
    QDirIterator files(home, {QStringLiteral("*.log*")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths << files.next();
    paths.sort();
    for (const QString &path : qAsConst(paths)) {
        if (path.endsWith(QLatin1String("stderr.log")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line);
            if (interesting.match(text).hasMatch())
                lines << text;
        }
    }
    return lines;
}

struct Options
{
    double minutes = 30;
    QString cores;
    int stallMs = 0;
    bool receiverStalls = false;
    bool reconnectAllow = false;
    QString program = QStringLiteral(VELMORA_PROGRAM);
};

class Run
{
public:
    Run(const Options &options, testsupport::TestDisplay &display, testsupport::AccessibilityBus &bus,
        const QString &home)
        : m_options(options)
        , m_display(display)
        , m_busAddress(bus.address())
        , m_driver(bus, kWaitMs)
        , m_home(home)
    {
    }

    ~Run() { benchprocess::stop(m_process); }

    bool start()
    {
        if (m_options.reconnectAllow)
            m_receiver.capabilities.insert(QStringLiteral("reconnect-allow"), true);
        if (!m_receiver.listenOnLan(kAddress)) {
            std::fprintf(stderr, "the receiver does not listen at %s\n", qPrintable(kAddress.toString()));
            return false;
        }
        QProcessEnvironment environment = benchprocess::privateHomeEnvironment(m_home, m_home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        environment.insert(QStringLiteral("VELMORA_MEDIA_LOOPBACK"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(m_home + QStringLiteral("/stderr.log"));
        // taskset runs the program in its own process: the process id is the program's.
        if (m_options.cores.isEmpty()) {
            m_process.setProgram(m_options.program);
        } else {
            m_process.setProgram(QStringLiteral("taskset"));
            m_process.setArguments({QStringLiteral("-c"), m_options.cores, m_options.program});
        }
        m_process.start();
        if (!m_process.waitForStarted(kWaitMs))
            return fail("the program did not start");
        m_window = testsupport::ProgramDriver::windowOf(m_display, &m_process, kWaitMs);
        return m_window || fail("the program showed no window");
    }

    // Joins as "Ada", again after a refused join; true once the meeting screen shows.
    bool join()
    {
        const QString meetingId = ScriptedReceiver::lanMeetingId(kAddress);
        for (int attempt = 1; attempt <= kJoinTries; ++attempt) {
            const int connects = m_receiver.messages(QStringLiteral("connect")).size();
            if (!typeJoin(meetingId, attempt > 1))
                return fail("the join form could not be filled in");
            // The meeting screen, or the join form back with its error.
            const bool connected = m_receiver.waitFor(
                [&] { return m_receiver.messages(QStringLiteral("connect")).size() > connects; }, kWaitMs / 3);
            if (connected && m_receiver.waitForCall(kWaitMs)
                && m_driver.awaitLocator(&m_process, QStringLiteral("txtNoOnePresentingTitle")))
                return true;
            ++m_refusedJoins;
            std::printf("join %d did not reach the meeting\n", attempt);
            std::fflush(stdout);
            if (!m_driver.awaitLocator(&m_process, QStringLiteral("btnConnect")))
                return fail("the join form is not back after a join that did not reach the meeting");
        }
        return fail("no join reached the meeting");
    }

    // Presents the first screen; true once the receiver gets its frames.
    bool present()
    {
        if (!m_driver.click(&m_process, QStringLiteral("btnIdleShare"))
            || !m_driver.awaitLocator(&m_process, QStringLiteral("sourceSelectionItem0TextTxt"))
            || !m_driver.click(&m_process, QStringLiteral("sourceSelectionItem0TextTxt"))
            || !m_driver.click(&m_process, QStringLiteral("sourceSelectionShare")))
            return fail("the screen could not be chosen");
        if (!m_receiver.waitForSubject(QStringLiteral("active-display-change"), 1, kWaitMs))
            return fail("the program did not ask to present");
        if (!QTest::qWaitFor([&] { return m_display.mappedWindowsOf(m_process.processId()).size() == 2; }, kWaitMs))
            return fail("the sharing mode did not show");
        m_call = m_receiver.call();
        if (!m_receiver.waitFor([&] { return frames() > 0; }, kWaitMs))
            return fail("the receiver got no frame of the screen");
        return true;
    }

    // Watches the meeting for the minutes of the options, with their stalls (30 s into
    // each minute); the reason it ended, empty when it held.
    QString watch()
    {
        const qint64 durationMs = qint64(m_options.minutes * 60000);
        const int stallMs = m_options.stallMs;
        const int calls = m_receiver.messages(QStringLiteral("call-up")).size();
        QElapsedTimer clock;
        clock.start();
        qint64 minuteFrames = 0;
        qint64 minuteStart = 0;
        bool stalled = false;
        while (clock.elapsed() < durationMs) {
            QTest::qWait(1000);
            if (stallMs > 0 && !stalled && clock.elapsed() - minuteStart >= 30000) {
                stalled = true;
                stall(stallMs, m_options.receiverStalls);
            }
            minuteFrames += takeFrames();
            if (clock.elapsed() - minuteStart >= 60000 || clock.elapsed() >= durationMs) {
                m_framesPerMinute.push_back(double(minuteFrames) * 60000 / double(clock.elapsed() - minuteStart));
                std::printf("minute %zu: %lld frames at the receiver; load average %s\n", m_framesPerMinute.size(),
                            static_cast<long long>(minuteFrames), loadAverage().c_str());
                std::fflush(stdout);
                minuteFrames = 0;
                minuteStart = clock.elapsed();
                stalled = false;
            }
            QString ended = endOfMeeting(calls);
            if (ended.isEmpty())
                ended = followLoss(clock.elapsed());
            if (!ended.isEmpty()) {
                m_endedAtMs = clock.elapsed();
                return ended;
            }
        }
        m_endedAtMs = clock.elapsed();
        return QString();
    }

    qint64 endedAtMs() const { return m_endedAtMs; }
    int refusedJoins() const { return m_refusedJoins; }
    int losses() const { return m_losses; }
    const std::vector<double> &framesPerMinute() const { return m_framesPerMinute; }

private:
    bool fail(const char *what)
    {
        std::fprintf(stderr, "%s\n", what);
        return false;
    }

    // The other side goes on meanwhile.
    void stall(int ms, bool receiver)
    {
        if (receiver) {
            // A child stops this process and lets it go on again.
            const pid_t self = ::getpid();
            const pid_t child = ::fork();
            if (child == 0) {
                ::kill(self, SIGSTOP);
                ::usleep(useconds_t(ms) * 1000);
                ::kill(self, SIGCONT);
                ::_exit(0);
            }
            // Stopped here until the child lets this process go on.
            ::waitpid(child, nullptr, 0);
        } else {
            const qint64 pid = m_process.processId();
            ::kill(pid_t(pid), SIGSTOP);
            QTest::qWait(ms);
            ::kill(pid_t(pid), SIGCONT);
        }
        std::printf("the %s was stopped for %d ms\n", receiver ? "receiver" : "program", ms);
        std::fflush(stdout);
    }

    bool typeJoin(const QString &meetingId, bool again)
    {
        if (!again)
            return m_driver.typeJoin(&m_process, m_window, meetingId, QStringLiteral("Ada"));
        // The form keeps what was typed: the meeting id is typed over, the name kept.
        using testsupport::ProgramDriver;
        return m_driver.awaitLocator(&m_process, QStringLiteral("btnConnect"))
            && m_driver.click(&m_process, QStringLiteral("txtFieldMeetingIdInput"))
            && ProgramDriver::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}, kWaitMs)
            && ProgramDriver::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), meetingId},
                                      kWaitMs)
            && m_driver.click(&m_process, QStringLiteral("btnConnect"));
    }

    testsupport::FrameCollector *collector() const
    {
        return m_call ? m_call->frames(kScreen) : nullptr;
    }

    int frames() const
    {
        const testsupport::FrameCollector *frames = collector();
        return frames ? frames->count() : 0;
    }

    // The frames since the last call; the collector keeps a copy of each, so it is emptied.
    int takeFrames()
    {
        testsupport::FrameCollector *frames = collector();
        if (!frames)
            return 0;
        const int count = frames->count();
        frames->clear();
        return count;
    }

    QString endOfMeeting(int calls)
    {
        if (m_process.state() != QProcess::Running)
            return QStringLiteral("the program ended (exit code %1)").arg(m_process.exitCode());
        for (const char *subject : {"disconnect", "hang-up"}) {
            if (!m_receiver.messages(QLatin1String(subject)).isEmpty())
                return QStringLiteral("the program sent \"%1\"").arg(QLatin1String(subject));
        }
        if (m_receiver.messages(QStringLiteral("call-up")).size() != calls)
            return QStringLiteral("the program called up again");
        if (!m_call || m_receiver.call() != m_call)
            return QStringLiteral("the receiver's call is gone");
        if (m_display.mappedWindowsOf(m_process.processId()).size() != 2)
            return QStringLiteral("the sharing mode is no longer shown");
        return QString();
    }

    // A loss of the receiver's call: when it began; its end is told with its length.
    QString followLoss(qint64 nowMs)
    {
        const bool connected = m_call->connected();
        if (!connected && m_lossSinceMs < 0) {
            m_lossSinceMs = nowMs;
            ++m_losses;
            std::printf("%.0f s: the receiver's call lost its connection\n", double(nowMs) / 1000);
            std::fflush(stdout);
        } else if (connected && m_lossSinceMs >= 0) {
            std::printf("%.0f s: the receiver's call is connected again after %.0f s\n", double(nowMs) / 1000,
                        double(nowMs - m_lossSinceMs) / 1000);
            std::fflush(stdout);
            m_lossSinceMs = -1;
        }
        if (m_lossSinceMs >= 0 && nowMs - m_lossSinceMs > kLossLimitMs)
            return QStringLiteral("the receiver's call stayed unconnected for %1 s").arg(kLossLimitMs / 1000);
        return QString();
    }

    Options m_options;
    testsupport::TestDisplay &m_display;
    QString m_busAddress;
    testsupport::ProgramDriver m_driver;
    QString m_home;
    ScriptedReceiver m_receiver;
    QProcess m_process;
    unsigned long m_window = 0;
    QPointer<testsupport::ReceiverCallPeer> m_call;
    int m_refusedJoins = 0;
    int m_losses = 0;
    qint64 m_lossSinceMs = -1;
    qint64 m_endedAtMs = 0;
    std::vector<double> m_framesPerMinute;
};

} // namespace

// Leak checking is for the tests.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The receiver's end of the call logs every step; only its warnings count here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    Options options;
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &name = arguments.at(i);
        if (name == QLatin1String("--reconnect-allow")) {
            options.reconnectAllow = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            break;
        const QString value = arguments.at(++i);
        if (name == QLatin1String("--minutes")) {
            options.minutes = std::max(0.1, value.toDouble());
        } else if (name == QLatin1String("--cores")) {
            options.cores = value;
        } else if (name == QLatin1String("--stall") || name == QLatin1String("--receiver-stall")) {
            options.stallMs = int(value.toDouble() * 1000);
            options.receiverStalls = name == QLatin1String("--receiver-stall");
        } else if (name == QLatin1String("--program")) {
            options.program = value;
        }
    }
    benchprocess::ProgramStage stage;
    if (!stage.ready())
        return 1;

    std::printf("present_under_load: %.1f minutes of %s on cores %s; load average %s\n", options.minutes,
                qPrintable(options.program), options.cores.isEmpty() ? "(any)" : qPrintable(options.cores),
                loadAverage().c_str());
    std::fflush(stdout);
    QString ended;
    int status = 1;
    {
        Run run(options, stage.display, stage.bus, stage.home.path());
        if (run.start() && run.join() && run.present()) {
            std::printf("presenting; %d joins refused before the meeting\n", run.refusedJoins());
            std::fflush(stdout);
            ended = run.watch();
            const std::vector<double> &frames = run.framesPerMinute();
            std::printf("frames a minute at the receiver: median %.0f, least %.0f; %d losses of the call\n",
                        median(frames), frames.empty() ? 0.0 : *std::min_element(frames.begin(), frames.end()),
                        run.losses());
            if (ended.isEmpty()) {
                std::printf("meeting kept for %.1f minutes\n", double(run.endedAtMs()) / 60000);
                status = 0;
            } else {
                std::printf("meeting ended after %.1f s: %s\n", double(run.endedAtMs()) / 1000, qPrintable(ended));
            }
        }
    }
    std::printf("the program's info lines about its links, calls and meeting:\n");
    for (const QString &line : programLogLines(stage.home.path()))
        std::printf("  %s\n", qPrintable(line));
    std::printf("load average %s\n", loadAverage().c_str());
    return status;
}
