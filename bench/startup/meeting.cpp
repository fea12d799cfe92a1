// The program's memory in a meeting: the program is started under the display this runs
// on (tests/support/with-xvfb.sh gives a private one), joins the scripted receiver's
// meeting over the LAN WebSocket as a user does (the meeting id and a name typed into the
// join form, the streaming-quality question confirmed) and, once the call is up and the
// meeting screen shows (nobody presenting), its resident memory (VmRSS) and proportional
// set (Pss) are read at fixed times; the same figures 5 s after the start, before the
// join, stand beside them. Medians of the rounds, each a fresh start with a home that
// outlives the rounds (as a user's does).
//
//   bench_meeting_memory [--rounds N] [--program PATH]
//
// Run it inside the private network namespace with a display of its own:
//   tests/support/netns-run.sh tests/support/with-xvfb.sh build/bench/bin/bench_meeting_memory

#include "ProgramDisplay.h"
#include "ProgramProcess.h"

#include "radov/src/RADov.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/support/x11/AccessibilityBus.h"
#include "tests/support/x11/ProgramDriver.h"
#include "tests/support/x11/TestDisplay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace benchprocess;

// A start, a join and a call on a loaded machine take their time.
constexpr int kWaitMs = 120000;
constexpr int kBeforeJoinMs = 5000;
// When the figures are read, after the meeting screen shows.
const std::vector<int> kInMeetingMs = {0, 5000, 10000, 15000};
const QHostAddress kAddress(QStringLiteral("127.0.0.47"));

struct Round
{
    bool ok = false;
    double startRss = 0;
    double startPss = 0;
    std::vector<double> rss;
    std::vector<double> pss;
};

// The end of the program's standard error, for a round that failed: the home and its log
// go with this program.
void printLogTail(const QString &home, const char *what)
{
    QFile log(home + QStringLiteral("/stderr.log"));
    const QList<QByteArray> lines = log.open(QIODevice::ReadOnly) ? log.readAll().split('\n') : QList<QByteArray>();
    std::fprintf(stderr, "%s; the end of its standard error:\n", what);
    for (int i = std::max(0, int(lines.size()) - 20); i < lines.size(); ++i)
        std::fprintf(stderr, "  %s\n", lines.at(i).constData());
}

// Keeps this process's event loop (the receiver's end of the call) running meanwhile.
void waitUntil(const QElapsedTimer &clock, qint64 atMs)
{
    const qint64 rest = atMs - clock.elapsed();
    if (rest > 0)
        QTest::qWait(static_cast<int>(rest));
}

Round runOnce(const QString &program, testsupport::TestDisplay &display, testsupport::AccessibilityBus &bus,
              const QString &home)
{
    Round round;
    testsupport::ScriptedReceiver receiver;
    if (!receiver.listenOnLan(kAddress)) {
        std::fprintf(stderr, "the receiver does not listen at %s\n", qPrintable(kAddress.toString()));
        return round;
    }
    QProcessEnvironment environment = privateHomeEnvironment(home, home + QStringLiteral("/cache"));
    // Qt programs join the accessibility bus only with a session bus.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.insert(QStringLiteral("VELMORA_MEDIA_LOOPBACK"), QStringLiteral("1"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(home + QStringLiteral("/stderr.log"));
    process.setProgram(program);
    QElapsedTimer clock;
    clock.start();
    process.start();
    process.waitForStarted(kWaitMs);
    const testsupport::ProgramDriver driver(bus, kWaitMs);
    const unsigned long window = testsupport::ProgramDriver::windowOf(display, &process, kWaitMs);
    if (!window) {
        printLogTail(home, "the program showed no window");
        stop(process);
        return round;
    }
    waitUntil(clock, kBeforeJoinMs);
    const qint64 pid = process.processId();
    round.startRss = residentMiB(pid);
    round.startPss = proportionalMiB(pid);

    if (!driver.typeJoin(&process, window, testsupport::ScriptedReceiver::lanMeetingId(kAddress),
                         QStringLiteral("Ada"))
        || !receiver.waitForSubject(QStringLiteral("connect"), 1, kWaitMs) || !receiver.waitForCall(kWaitMs)
        || !driver.awaitLocator(&process, QStringLiteral("txtNoOnePresentingTitle"))) {
        printLogTail(home, "the program did not reach the meeting");
        stop(process);
        return round;
    }
    QElapsedTimer inMeeting;
    inMeeting.start();
    for (const int atMs : kInMeetingMs) {
        waitUntil(inMeeting, atMs);
        round.rss.push_back(residentMiB(pid));
        round.pss.push_back(proportionalMiB(pid));
    }
    round.ok = process.state() == QProcess::Running && receiver.call() && receiver.call()->connected();
    if (!round.ok)
        std::fprintf(stderr, "the meeting ended before the last reading\n");
    stop(process);
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int rounds = 3;
    QString program = QStringLiteral(VELMORA_PROGRAM);
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--rounds"))
            rounds = std::max(1, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == QLatin1String("--program"))
            program = arguments.at(i + 1);
    }
    ProgramStage stage;
    if (!stage.ready())
        return 1;

    double load[3] = {};
    getloadavg(load, 3);
    std::printf("bench_meeting_memory: %d rounds of %s; load average %.2f %.2f %.2f\n", rounds, qPrintable(program),
                load[0], load[1], load[2]);
    std::vector<double> startRss, startPss;
    std::vector<std::vector<double>> rss(kInMeetingMs.size()), pss(kInMeetingMs.size());
    int failed = 0;
    for (int i = 0; i < rounds; ++i) {
        const Round round = runOnce(program, stage.display, stage.bus, stage.home.path());
        if (!round.ok) {
            ++failed;
            continue;
        }
        std::printf("round %d: 5 s after the start RSS %6.1f MiB PSS %6.1f MiB | in the meeting", i + 1,
                    round.startRss, round.startPss);
        startRss.push_back(round.startRss);
        startPss.push_back(round.startPss);
        for (size_t k = 0; k < kInMeetingMs.size(); ++k) {
            std::printf("  %2d s: %6.1f/%6.1f", kInMeetingMs[k] / 1000, round.rss[k], round.pss[k]);
            rss[k].push_back(round.rss[k]);
            pss[k].push_back(round.pss[k]);
        }
        std::printf(" MiB (RSS/PSS)\n");
    }
    getloadavg(load, 3);
    std::printf("medians; load average %.2f %.2f %.2f; %d of %d rounds did not reach the meeting\n", load[0],
                load[1], load[2], failed, rounds);
    if (failed == rounds)
        return 1;
    std::printf("5 s after the start, before the join    RSS %6.1f MiB  PSS %6.1f MiB\n", median(startRss),
                median(startPss));
    for (size_t k = 0; k < kInMeetingMs.size(); ++k)
        std::printf("in the meeting, %2d s after it showed    RSS %6.1f MiB  PSS %6.1f MiB\n", kInMeetingMs[k] / 1000,
                    median(rss[k]), median(pss[k]));
    return 0;
}
