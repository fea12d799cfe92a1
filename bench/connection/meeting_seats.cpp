// What a participant's arrival and departure cost a client in a meeting of 4, 1,000 and
// 4,000 seats, from the join IQ in to the count on screen. The client is a process of its
// own (this program run with --client): the program's main window (its documents, QML
// types and Client, loaded as the program loads them) joined over XMPP to the scripted
// receiver, played by this process on a private prosody with the meetings service. The
// receiver then sends "connect" and "disconnect" IQs for made-up participants, each of
// which the client acknowledges, and reads back from the client:
//  - the client's main-thread CPU time (its thread clock) for one join and one leave,
//    each waited for (the acknowledgement, and the count on screen when it shows),
//    with the meeting nearly empty and again with 300 participants in it;
//  - bursts of 50 joins (up to 300 participants), then of 50 leaves: their CPU time, the
//    last acknowledgement after the last IQ was written, and the frame that shows the
//    new count after the first IQ;
//  - the client's resident memory before the first arrival, at 300 participants and once
//    everyone has left, and the free seats its scene holds (shown or not) at 300;
//  - for every burst, the frames the window showed until it was idle again (no animation
//    running), the render thread's CPU time and the whole process's (the software
//    OpenGL renderer's threads included), each per join or leave. --order descending
//    names the burst's newcomers so that each sorts above every row already listed;
//    --reopen has the moderator leave the list and open it again after the first burst,
//    so that the list is shown with participants already in it.
// Each seat size runs with the attendee list shown to the moderator ("list") and with the
// meeting screen shown to a participant who is not the moderator ("pupil"), each in a
// fresh client process. The ratio is each size's cost over the 4-seat meeting's in the
// same view, the sizes taking turns in one run (rounds > 1 repeat the turn, the first
// size changing).
//
// With --classes N it runs class after class instead, as a school's meeting room sees
// them: N classes of --class-size participants (1,000) arrive in bursts and all leave,
// through one meeting in one client, and it reads the client's resident memory (and of it
// what no file backs) and the heap in use (live blocks, mallinfo2) before the first, with
// each class present and after each has left; at the end once more after malloc_trim and
// again after the script engine's garbage collection too, which tells what the allocator
// and the script engine keep for reuse from what live objects hold. It fails when the
// memory after the last class left is more than 5 MiB above that after the first.
// BENCH_SEATS_ATTACH="heaptrack -o FILE -p" attaches that profiler to the client before
// the first class; the client then ends at once after the last, so that what the classes
// left allocated is what the profile reports as leaked.
//
//   bench_meeting_seats [--rounds N] [--seats 4,1000,4000] [--views list,pupil] [--peak 300] [--singles 15]
//                       [--order ascending|descending] [--reopen]
//   bench_meeting_seats --classes 3 [--class-size 1000] [--seats 1000] [--views list,pupil]
//
// Under Xvfb in the test network namespace, pinned:
//   tests/support/netns-run.sh tests/support/with-xvfb.sh taskset -c 2,3 build/bench/bin/bench_meeting_seats
// The figures are for one machine at one load: the load average is printed.

#include "bench/Figures.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Connection.h"
#include "client/sessions/Session.h"
#include "client/shell/Client.h"
#include "client/shell/MainWindow.h"
#include "client/shell/Startup.h"
#include "radov/src/RADov.h"
#include "tests/client/connection/JoinFixture.h"
#include "tests/client/shell/ClientTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/OpenGlDriver.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/xmpp/XmppTestFixture.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTest>
#include <QXmppLogger.h>
#include <private/qabstractanimation_p.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

using benchfigures::median;
using corvane::Client;
using corvane::client::Connection;
using testsupport::ScriptedReceiver;

constexpr int kWaitMs = 120000;
const QString kMeetingId = QStringLiteral("123456");

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 processCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A line of /proc/self/status (VmRSS, RssAnon, ...) in KiB.
long statusKiB(const QByteArray &key = QByteArrayLiteral("VmRSS"))
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

long residentKiB()
{
    return statusKiB();
}

// The heap's blocks in use (live objects, not what the allocator keeps free), in KiB.
long heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

// -- The client ---------------------------------------------------------------------------

// The program's window in a meeting, answering the receiver's questions on its standard
// input ("mark": the main thread's CPU time and the resident memory, once what was posted
// is done and the window is idle, with the frames shown so far and the render thread's and
// the process's CPU time; "view list"/"view pupil") and telling on its standard output each
// count of participants that a frame shows ("shown <ns> <text>").
class ClientSide : public QObject
{
public:
    int run(const QStringList &arguments)
    {
        // port, domain
        if (arguments.size() < 2)
            return 2;
        clienttest::PrivateMachine machine;
        if (!machine.setUp(R"({"app": {"appName": "Seats Bench", "organization": "Velmora Bench",
                                 "flavour": "Velmora", "release": "vanilla", "channel": "alpha",
                                 "versionName": "2.0.0", "buildNumber": "7"}})",
                           {"colors_argb.json", "parameters.json", "texts.json", "images", "featureFlags.json"}))
            return fail("private machine");
        corvane::startup::setApplicationNames();
        corvane::startup::initialiseProcess();
        if (!clienttest::keepServicesLocal())
            return fail("local services");
        testsupport::HttpsStubServer stub;
        if (!stub.start({.status = 404})
            || !stub.setRoutes({{.method = "GET",
                                 .path = clienttest::kStunTurnRoute,
                                 .answers = {{.status = 200, .body = clienttest::stunTurnCredentials()}}}})
            || !clienttest::useStubServices(stub))
            return fail("stub services");
        testsupport::useTestBackends();
        corvane::SettingsManager::instance()->setName(QStringLiteral("Ann"));
        corvane::AppConfigurationManager *config = corvane::AppConfigurationManager::instance();
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(testsupport::ProsodyServer::caCertificates());
        QSslConfiguration::setDefaultConfiguration(ssl);
        if (!config->writeSettingForKey(QStringLiteral("xmpp/host"), QStringLiteral("127.0.0.1"))
            || !config->writeSettingForKey(QStringLiteral("xmpp/port"), arguments.at(0))
            || !config->writeSettingForKey(QStringLiteral("xmpp/domain"), arguments.at(1))
            || !config->setXmppNode(QStringLiteral("alice")) || !config->setXmppPasswd(QStringLiteral("alice-secret"))
            || !config->setXmppResource(QStringLiteral("velmora")))
            return fail("XMPP settings");

        QQmlApplicationEngine engine;
        QObject::disconnect(&engine, &QQmlEngine::quit, nullptr, nullptr);
        if (!corvane::startup::loadMainWindow(engine))
            return fail("main window");
        m_window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!m_window || !QTest::qWaitForWindowExposed(m_window, kWaitMs))
            return fail("window");
        Connection *connection = Client::instance()->connection();
        connection->connectWithID(kMeetingId);
        if (!QTest::qWaitFor([&] { return connection->status() == Connection::Connected; }, kWaitMs))
            return fail("join");
        // The attendees screen is made once the meeting is connected.
        if (!QTest::qWaitFor([&] { return m_count = m_window->findChild<QQuickItem *>(QStringLiteral("txtAttendeesCount")); },
                             kWaitMs))
            return fail("attendees screen");
        connect(m_window, &QQuickWindow::afterSynchronizing, this, &ClientSide::synchronized, Qt::DirectConnection);
        connect(m_window, &QQuickWindow::frameSwapped, this, &ClientSide::swapped, Qt::DirectConnection);

        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        connect(&input, &QSocketNotifier::activated, this, &ClientSide::readCommands);
        std::printf("ready %s\n", qPrintable(connection->session()->uid()));
        std::fflush(stdout);
        QCoreApplication::exec();

        connection->disconnectMeeting();
        if (!QTest::qWaitFor([&] { return connection->status() == Connection::Idle; }, kWaitMs))
            std::fprintf(stderr, "the client did not leave\n");
        corvane::startup::releaseMedia();
        radov::RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
        testsupport::keepOpenGlDriversLoaded();
        return 0;
    }

private:
    static int fail(const char *what)
    {
        std::printf("failed %s\n", what);
        std::fflush(stdout);
        return 1;
    }

    // On the render thread while the main thread waits (the threaded render loop), or on
    // the main thread.
    void synchronized()
    {
        const QString text = m_count->isVisible() ? m_count->property("text").toString() : QString();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_synced = text;
    }

    void swapped()
    {
        const qint64 now = monotonicNs();
        ++m_frames;
        // The thread that renders: the render thread of the threaded loop, else the main one.
        m_renderCpuNs = threadCpuNs();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_synced == m_shown)
            return;
        m_shown = m_synced;
        std::printf("shown %lld %s\n", static_cast<long long>(now), qPrintable(m_shown.isEmpty() ? "-" : m_shown));
        std::fflush(stdout);
    }

    void readCommands()
    {
        char buffer[256];
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (size <= 0) {
            QCoreApplication::quit();
            return;
        }
        m_input.append(buffer, int(size));
        int end;
        while ((end = m_input.indexOf('\n')) >= 0) {
            const QByteArray command = m_input.left(end).trimmed();
            m_input.remove(0, end + 1);
            if (command == "mark" || command == "trim" || command == "collect") {
                waitIdle();
                // The script engine's garbage first: what it frees goes back to the allocator.
                if (command == "collect")
                    qmlEngine(m_window)->collectGarbage();
                // What the last messages left posted (deletions included) is part of them.
                QCoreApplication::sendPostedEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // Given back to the system, what the allocator keeps free is no longer resident.
                if (command != "mark")
                    malloc_trim(0);
                std::printf("mark %lld %ld %ld %ld %d %lld %lld\n", static_cast<long long>(threadCpuNs()), residentKiB(),
                            heapInUseKiB(), statusKiB(QByteArrayLiteral("RssAnon")), m_frames.load(),
                            static_cast<long long>(m_renderCpuNs.load()), static_cast<long long>(processCpuNs()));
            } else if (command.startsWith("view ")) {
                const bool list = command.endsWith("list");
                QQmlExpression expression(qmlContext(m_window), m_window,
                                          list ? QStringLiteral("States.activeView = States.attendeesView")
                                               : QStringLiteral("States.activeView = States.sessionView"));
                expression.evaluate();
                std::printf("view %s\n", expression.hasError() ? "failed" : "set");
            } else if (command == "seats") {
                std::printf("seats %d\n", countItems(m_window->contentItem(), QStringLiteral("emptySeat")));
            } else if (command == "exit") {
                // At once, for a profiler: what is allocated now is what it reports as kept.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                std::fflush(stdout);
                ::_exit(0);
            } else if (command == "quit") {
                QCoreApplication::quit();
            }
            std::fflush(stdout);
        }
    }

    // Until no animation runs on the main thread (each of whose steps would draw a frame)
    // and no frame has been shown for a while, so that what a change drew is all counted.
    static void waitIdle()
    {
        (void)QTest::qWaitFor([] { return QUnifiedTimer::instance()->runningAnimationCount() == 0; }, kWaitMs);
        QElapsedTimer quiet;
        quiet.start();
        for (int frames = m_frames.load(); quiet.elapsed() < 200; QTest::qWait(20)) {
            if (m_frames.load() != frames) {
                frames = m_frames.load();
                quiet.restart();
            }
        }
    }

    // The items of that name in the scene below item, shown or not.
    static int countItems(const QQuickItem *item, const QString &name)
    {
        int count = item->objectName() == name ? 1 : 0;
        for (const QQuickItem *child : item->childItems())
            count += countItems(child, name);
        return count;
    }

    QQuickWindow *m_window = nullptr;
    QQuickItem *m_count = nullptr;
    QByteArray m_input;
    std::mutex m_mutex;
    QString m_synced;
    QString m_shown;
    static inline std::atomic<int> m_frames{0};
    static inline std::atomic<qint64> m_renderCpuNs{0};
};

// -- The receiver's side --------------------------------------------------------------------

// The client process and what it tells.
class ClientProcess : public QObject
{
public:
    ~ClientProcess() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }

    bool start(const QString &program, const testsupport::ProsodyServer &server)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_process, &QProcess::readyReadStandardOutput, this, &ClientProcess::read);
        m_process.start(program, {QStringLiteral("--client"), QString::number(server.clientPort()), server.domain()});
        return m_process.waitForStarted(kWaitMs)
            && QTest::qWaitFor([&] { return !uid.isEmpty() || m_failed || m_process.state() == QProcess::NotRunning; },
                               kWaitMs)
            && !uid.isEmpty();
    }

    void stop()
    {
        // Under a profiler the client ends at once, holding what it holds now.
        m_process.write(profiled() ? "exit\n" : "quit\n");
        if (!m_process.waitForFinished(kWaitMs)) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }

    qint64 pid() const { return m_process.processId(); }

    // A profiler's command line, the client's process id to follow
    // (BENCH_SEATS_ATTACH="heaptrack -o FILE -p").
    static QStringList profiler() { return QProcess::splitCommand(qEnvironmentVariable("BENCH_SEATS_ATTACH")); }
    static bool profiled() { return !profiler().isEmpty(); }

    struct Mark
    {
        qint64 cpuNs = 0;
        long rssKiB = 0;
        long heapKiB = 0;
        long anonKiB = 0; // the resident memory that no file backs
        int frames = 0; // shown since the client started
        qint64 renderCpuNs = 0; // the render thread's, at its last frame
        qint64 processCpuNs = 0; // every thread's
    };

    enum Release { Nothing, FreeMemory, Garbage };

    // FreeMemory: the allocator first gives back what it keeps free; Garbage: the script
    // engine first collects its garbage, then the allocator gives back.
    bool mark(Mark &result, Release release = Nothing)
    {
        const int before = m_marks.size();
        m_process.write(release == Garbage ? "collect\n" : release == FreeMemory ? "trim\n" : "mark\n");
        if (!QTest::qWaitFor([&] { return m_marks.size() > before; }, kWaitMs))
            return false;
        result = m_marks.last();
        return true;
    }

    // The free seats the client's scene holds.
    int seats()
    {
        m_seats = -1;
        m_process.write("seats\n");
        return QTest::qWaitFor([&] { return m_seats >= 0; }, kWaitMs) ? m_seats : -1;
    }

    bool view(bool list)
    {
        m_viewSet = false;
        m_process.write(list ? "view list\n" : "view pupil\n");
        return QTest::qWaitFor([&] { return m_viewSet; }, kWaitMs);
    }

    // The time of the first frame at or after from that shows text; 0 when none did
    // within the time limit.
    qint64 waitShown(const QString &text, qint64 from, int timeoutMs)
    {
        qint64 at = 0;
        (void)QTest::qWaitFor(
            [&] {
                for (auto it = m_shown.crbegin(); it != m_shown.crend(); ++it) {
                    if (it->second == text && it->first >= from)
                        at = it->first;
                }
                return at != 0;
            },
            timeoutMs);
        return at;
    }

    QString uid;

private:
    void read()
    {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            static const bool trace = qEnvironmentVariableIsSet("BENCH_SEATS_TRACE");
            if (trace)
                std::fprintf(stderr, "client> %s\n", line.constData());
            const QList<QByteArray> words = line.split(' ');
            if (words.first() == "ready" && words.size() > 1)
                uid = QString::fromLatin1(words.at(1));
            else if (words.first() == "failed")
                m_failed = true, std::fprintf(stderr, "client: %s\n", line.constData());
            else if (words.first() == "mark" && words.size() > 7)
                m_marks.append({words.at(1).toLongLong(), words.at(2).toLong(), words.at(3).toLong(), words.at(4).toLong(),
                                words.at(5).toInt(), words.at(6).toLongLong(), words.at(7).toLongLong()});
            else if (words.first() == "seats" && words.size() > 1)
                m_seats = words.at(1).toInt();
            else if (words.first() == "view")
                m_viewSet = words.value(1) == "set";
            else if (words.first() == "shown" && words.size() > 2)
                m_shown.push_back({words.at(1).toLongLong(), QString::fromUtf8(line.mid(line.indexOf(' ', 6) + 1))});
        }
    }

    QProcess m_process;
    QList<Mark> m_marks;
    std::vector<std::pair<qint64, QString>> m_shown;
    bool m_failed = false;
    bool m_viewSet = false;
    int m_seats = -1;
};

// The results of the client's acknowledgements as they reach the receiver: every result
// IQ the receiver's stream reads from the client's JID.
class Acknowledgements : public QObject
{
public:
    explicit Acknowledgements(QXmppLogger *logger)
    {
        logger->setLoggingType(QXmppLogger::SignalLogging);
        logger->setMessageTypes(QXmppLogger::ReceivedMessage);
        // One read may hold several stanzas; the server may quote attributes either way.
        connect(logger, &QXmppLogger::message, this, [this](QXmppLogger::MessageType, const QString &text) {
            static const QRegularExpression iq(QStringLiteral("<iq\\s[^>]*>"));
            if (clientJid.isEmpty())
                return;
            const qint64 now = monotonicNs();
            for (auto match = iq.globalMatch(text); match.hasNext();) {
                const QString tag = match.next().captured();
                const bool result = tag.contains(QLatin1String("type='result'")) || tag.contains(QLatin1String("type=\"result\""));
                if (result && (tag.contains(QLatin1String("from='") + clientJid) || tag.contains(QLatin1String("from=\"") + clientJid)))
                    times.push_back(now);
            }
        });
    }

    bool waitFor(int count, int timeoutMs)
    {
        return QTest::qWaitFor([&] { return int(times.size()) >= count; }, timeoutMs);
    }

    QString clientJid;
    std::vector<qint64> times;
};

QJsonObject toClient(const QString &clientUid, const QString &subject, const QString &source)
{
    return QJsonObject{{QStringLiteral("subject"), subject},
                       {QStringLiteral("from"), source},
                       {QStringLiteral("to"), clientUid},
                       {QStringLiteral("source"), source}};
}

QString participantUid(int n)
{
    return QStringLiteral("participant-%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Newcomers named in the order they come, or each sorting above every one before.
bool g_descendingNames = false;

QJsonObject arrival(const QString &clientUid, int n)
{
    QJsonObject message = toClient(clientUid, QStringLiteral("connect"), participantUid(n));
    message.insert(QStringLiteral("meetingId"), kMeetingId);
    message.insert(QStringLiteral("body"),
                   QJsonObject{{QStringLiteral("node"),
                                QJsonObject{{QStringLiteral("uid"), participantUid(n)},
                                            {QStringLiteral("name"), QStringLiteral("Participant %1").arg(g_descendingNames ? 999999 - n : n)},
                                            {QStringLiteral("deviceType"), QStringLiteral("desktop")},
                                            {QStringLiteral("deviceOS"), QStringLiteral("linux")},
                                            {QStringLiteral("connection-status"), 2}}}});
    return message;
}

QJsonObject departure(const QString &clientUid, int n)
{
    QJsonObject message = toClient(clientUid, QStringLiteral("disconnect"), participantUid(n));
    message.insert(QStringLiteral("body"), QJsonObject{});
    return message;
}

struct Burst
{
    double cpuMs = 0;
    double ackAfterLastMs = -1; // the last acknowledgement after the last IQ was written
    double ackAfterFirstMs = -1;
    double shownAfterFirstMs = -1; // the frame with the new count after the first IQ
    int size = 0;
    int frames = 0; // shown from the first IQ until the window was idle again
    double renderMs = 0; // the render thread's CPU time
    double processMs = 0; // every thread's
};

struct Run
{
    int seats = 0;
    bool list = false;
    bool ok = true;
    std::vector<double> join[2], leave[2]; // nearly empty, full
    std::vector<Burst> joins, leaves;
    long rssBefore = 0, rssFull = 0, rssAfter = 0;
    int seatsFull = -1; // free seats in the scene, shown or not, with the peak present
};

class Bench
{
public:
    Bench(ScriptedReceiver &receiver, Acknowledgements &acks, ClientProcess &client, Run &run)
        : m_receiver(receiver), m_acks(acks), m_client(client), m_run(run)
    {
    }

    // Attendees the list counts: the participants in the meeting (the local moderator,
    // who was not one when joining, is not among the rows).
    QString countText() const
    {
        return m_run.list ? QStringLiteral("(%1/%2)").arg(m_present).arg(m_run.seats) : QString();
    }

    bool send(const QJsonObject &message)
    {
        if (!m_receiver.send(message)) {
            std::fprintf(stderr, "not sent: %s\n", qPrintable(message.value("subject").toString()));
            return false;
        }
        return true;
    }

    // One arrival or departure, waited for; its CPU time in ms, negative on failure.
    double single(bool join)
    {
        ClientProcess::Mark before, after;
        if (!m_client.mark(before))
            return -1;
        const std::size_t acks = m_acks.times.size();
        const qint64 sent = monotonicNs();
        if (join) {
            if (!send(arrival(m_receiver.clientUid(), m_next)))
                return -1;
            ++m_present;
        } else {
            if (!send(departure(m_receiver.clientUid(), m_next)))
                return -1;
            --m_present;
            ++m_next;
        }
        if (!m_acks.waitFor(int(acks) + 1, kWaitMs))
            return -1;
        if (m_run.list && !m_client.waitShown(countText(), sent, kWaitMs))
            return -1;
        // What the message left to do after its frame, done before the mark reads the clock.
        QTest::qWait(20);
        if (!m_client.mark(after))
            return -1;
        return (after.cpuNs - before.cpuNs) / 1e6;
    }

    bool singles(int count, int which)
    {
        for (int i = 0; i < count; ++i) {
            const double join = single(true);
            const double leave = single(false);
            if (join < 0 || leave < 0)
                return false;
            m_run.join[which].push_back(join);
            m_run.leave[which].push_back(leave);
        }
        return true;
    }

    // Fifty arrivals (or departures) written at once.
    bool burst(int size, bool join, int timeoutMs)
    {
        ClientProcess::Mark before, after;
        if (!m_client.mark(before))
            return false;
        const std::size_t acks = m_acks.times.size();
        const qint64 first = monotonicNs();
        for (int i = 0; i < size; ++i) {
            const int n = join ? m_burstNext + i : m_burstGone + i;
            if (!send(join ? arrival(m_receiver.clientUid(), n) : departure(m_receiver.clientUid(), n)))
                return false;
        }
        const qint64 last = monotonicNs();
        (join ? m_burstNext : m_burstGone) += size;
        m_present += join ? size : -size;
        Burst burst;
        const bool acknowledged = m_acks.waitFor(int(acks) + size, timeoutMs);
        if (acknowledged) {
            burst.ackAfterLastMs = (m_acks.times.back() - last) / 1e6;
            burst.ackAfterFirstMs = (m_acks.times.back() - first) / 1e6;
        }
        if (m_run.list) {
            if (const qint64 shown = m_client.waitShown(countText(), first, acknowledged ? timeoutMs : 1))
                burst.shownAfterFirstMs = (shown - first) / 1e6;
        }
        QTest::qWait(20);
        if (!m_client.mark(after))
            return false;
        burst.cpuMs = (after.cpuNs - before.cpuNs) / 1e6;
        burst.size = size;
        burst.frames = after.frames - before.frames;
        burst.renderMs = (after.renderCpuNs - before.renderCpuNs) / 1e6;
        burst.processMs = (after.processCpuNs - before.processCpuNs) / 1e6;
        (join ? m_run.joins : m_run.leaves).push_back(burst);
        return acknowledged;
    }

    long rss()
    {
        ClientProcess::Mark mark;
        return m_client.mark(mark) ? mark.rssKiB : -1;
    }

    bool memory(ClientProcess::Mark &mark, ClientProcess::Release release = ClientProcess::Nothing)
    {
        return m_client.mark(mark, release);
    }

    // The participants of the bursts are numbered from 100000, those of the single
    // arrivals from 0.
    int m_burstNext = 100000;
    int m_burstGone = 100000;

private:
    ScriptedReceiver &m_receiver;
    Acknowledgements &m_acks;
    ClientProcess &m_client;
    Run &m_run;
    int m_present = 0;
    int m_next = 0;
};

struct Options
{
    int rounds = 1;
    QList<int> seats{4, 1000, 4000};
    QList<bool> views{true, false};
    int peak = 300;
    int singles = 15;
    int burst = 50;
    int burstTimeoutMs = 60000;
    int classes = 0; // class after class instead of the costs, when more than 0
    int classSize = 1000;
    bool reopen = false; // the list left and opened again after the first burst of joins
    double classesLimitMiB = 5;
};


// Starts the client, joined, in the run's view (the moderator's attendee list or the
// pupil's meeting screen).
bool startClient(const testsupport::ProsodyServer &server, ScriptedReceiver &receiver, Acknowledgements &acks,
                 ClientProcess &client, const Run &run)
{
    receiver.capabilities.insert(QStringLiteral("maxUsers"), run.seats);
    if (!client.start(QCoreApplication::applicationFilePath(), server)) {
        std::fprintf(stderr, "the client did not join\n");
        return false;
    }
    acks.clientJid = QStringLiteral("alice@") + server.domain();
    if (run.list) {
        // The local user is made the meeting's moderator and opens the attendee list.
        QJsonObject teacher = toClient(client.uid, QStringLiteral("set-teacher"), ScriptedReceiver::kUid);
        teacher.insert(QStringLiteral("target"), client.uid);
        teacher.insert(QStringLiteral("teacher"), 3);
        const std::size_t before = acks.times.size();
        const char *failed = !receiver.send(teacher)                          ? "set-teacher not sent"
            : !acks.waitFor(int(before) + 1, kWaitMs)                          ? "set-teacher not acknowledged"
            : !client.view(true)                                               ? "attendee view not set"
            : !client.waitShown(QStringLiteral("(0/%1)").arg(run.seats), 0, kWaitMs) ? "count not shown"
                                                                               : nullptr;
        if (failed) {
            std::fprintf(stderr, "no attendee list: %s\n", failed);
            client.stop();
            return false;
        }
    } else if (!client.view(false)) {
        client.stop();
        return false;
    }
    return true;
}

bool runOne(const Options &options, const testsupport::ProsodyServer &server, ScriptedReceiver &receiver,
            Acknowledgements &acks, Run &run)
{
    ClientProcess client;
    if (!startClient(server, receiver, acks, client, run))
        return false;
    QTest::qWait(500);
    Bench bench(receiver, acks, client, run);
    run.rssBefore = bench.rss();
    bool ok = bench.singles(options.singles, 0);
    for (int present = 0; ok && present < options.peak; present += options.burst) {
        ok = bench.burst(options.burst, true, options.burstTimeoutMs);
        // The moderator goes to the meeting screen and back to the list, which then shows
        // participants already there.
        if (ok && present == 0 && options.reopen && run.list)
            ok = client.view(false) && client.view(true);
    }
    QTest::qWait(500);
    run.rssFull = bench.rss();
    run.seatsFull = client.seats();
    ok = ok && bench.singles(options.singles, 1);
    for (int present = options.peak; ok && present > 0; present -= options.burst)
        ok = bench.burst(options.burst, false, options.burstTimeoutMs);
    QTest::qWait(1000);
    run.rssAfter = bench.rss();
    client.stop();
    run.ok = ok;
    return ok;
}

// Class after class through one meeting.
struct Classes
{
    Run run;
    ClientProcess::Mark before;
    std::vector<ClientProcess::Mark> present, gone; // with each class present, after it left
    ClientProcess::Mark trimmed; // after the last class, the allocator's free memory given back
    ClientProcess::Mark collected; // then the script engine's garbage collected too
};

// Each class arrives in bursts and then leaves in bursts, in one client; the memory is
// read before the first class, with each class present, after each has left, and at the
// end once more after the allocator gave back what it keeps free (what then remains
// above the figure before is held by live objects or mapped outside the heap).
bool runClasses(const Options &options, const testsupport::ProsodyServer &server, ScriptedReceiver &receiver,
                Acknowledgements &acks, Classes &classes)
{
    Run &run = classes.run;
    ClientProcess client;
    if (!startClient(server, receiver, acks, client, run))
        return false;
    QTest::qWait(500);
    Bench bench(receiver, acks, client, run);
    bool ok = bench.memory(classes.before);
    // A profiler attached from here on reports as leaked what the classes leave allocated,
    // the client ending at once after the last.
    QProcess profiler;
    if (ClientProcess::profiled()) {
        QByteArray said;
        profiler.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&profiler, &QProcess::readyRead, [&] { said += profiler.readAll(); });
        profiler.start(ClientProcess::profiler().first(),
                       ClientProcess::profiler().mid(1) << QString::number(client.pid()));
        ok = ok && QTest::qWaitFor([&] { return said.contains("injection finished"); }, kWaitMs);
        if (!ok)
            std::fprintf(stderr, "the profiler did not attach: %s\n", said.constData());
    }
    for (int n = 0; ok && n < options.classes; ++n) {
        for (int present = 0; ok && present < options.classSize; present += options.burst)
            ok = bench.burst(options.burst, true, options.burstTimeoutMs);
        QTest::qWait(500);
        ClientProcess::Mark present, gone;
        ok = ok && bench.memory(present);
        for (int left = options.classSize; ok && left > 0; left -= options.burst)
            ok = bench.burst(options.burst, false, options.burstTimeoutMs);
        QTest::qWait(1000);
        ok = ok && bench.memory(gone);
        if (ok) {
            classes.present.push_back(present);
            classes.gone.push_back(gone);
        }
    }
    ok = ok && bench.memory(classes.trimmed, ClientProcess::FreeMemory)
        && bench.memory(classes.collected, ClientProcess::Garbage);
    client.stop();
    if (profiler.state() != QProcess::NotRunning && !profiler.waitForFinished(10 * kWaitMs))
        profiler.kill();
    run.ok = ok;
    return ok;
}

// A burst's frames and render CPU, in all and per join or leave.
std::string framesLine(const Burst &b)
{
    const double size = qMax(1, b.size);
    char line[256];
    std::snprintf(line, sizeof(line),
                  "%4d frames (%.2f each); render thread %8.1f ms CPU (%.2f each), all threads %8.1f ms (%.2f each)",
                  b.frames, b.frames / size, b.renderMs, b.renderMs / size, b.processMs, b.processMs / size);
    return line;
}

// Whether the memory after the last class left is within the limit of that after the first.
bool printClasses(const Classes &classes, const Options &options)
{
    const Run &run = classes.run;
    const auto mib = [](long kib) { return kib / 1024.0; };
    std::printf("%5d seats, %s, %d classes of %d%s\n", run.seats,
                run.list ? "attendee list shown" : "pupil (meeting screen)", options.classes, options.classSize,
                run.ok ? "" : "  [INCOMPLETE: a burst went unacknowledged or the client failed]");
    std::printf("  before the first class: %.1f MiB resident (%.1f anonymous), %.1f MiB heap in use\n",
                mib(classes.before.rssKiB), mib(classes.before.anonKiB), mib(classes.before.heapKiB));
    for (std::size_t i = 0; i < classes.gone.size(); ++i) {
        const ClientProcess::Mark &present = classes.present.at(i);
        const ClientProcess::Mark &gone = classes.gone.at(i);
        std::printf("  class %zu: present %.1f MiB resident (heap %.1f); left %.1f MiB resident (%+.1f over before, "
                    "anonymous %+.1f), heap in use %.1f MiB (%+.1f)\n",
                    i + 1, mib(present.rssKiB), mib(present.heapKiB), mib(gone.rssKiB),
                    mib(gone.rssKiB - classes.before.rssKiB), mib(gone.anonKiB - classes.before.anonKiB),
                    mib(gone.heapKiB), mib(gone.heapKiB - classes.before.heapKiB));
        // The class's bursts together.
        const std::size_t perClass = std::size_t(options.classSize / options.burst);
        for (const auto &[what, bursts] : {std::pair{"joins", &run.joins}, std::pair{"leaves", &run.leaves}}) {
            Burst all;
            for (std::size_t b = i * perClass; b < (i + 1) * perClass && b < bursts->size(); ++b) {
                all.size += bursts->at(b).size;
                all.frames += bursts->at(b).frames;
                all.renderMs += bursts->at(b).renderMs;
                all.processMs += bursts->at(b).processMs;
            }
            std::printf("    its %s: %s\n", what, framesLine(all).c_str());
        }
    }
    if (classes.gone.empty())
        return false;
    const ClientProcess::Mark &first = classes.gone.front();
    const ClientProcess::Mark &last = classes.gone.back();
    const double growth = mib(last.rssKiB - first.rssKiB);
    const bool holds = run.ok && growth <= options.classesLimitMiB;
    const int later = int(classes.gone.size() - 1) * options.classSize;
    std::printf("  after the last class left: %+.1f MiB resident over after the first (limit %.0f MiB: %s), "
                "heap in use %+.2f MiB (%.0f bytes for each participant gone since the first class)\n",
                growth, options.classesLimitMiB, holds ? "holds" : "MISSED", mib(last.heapKiB - first.heapKiB),
                later > 0 ? (last.heapKiB - first.heapKiB) * 1024.0 / later : 0.0);
    if (!run.ok)
        return false;
    std::printf("  the allocator's free memory given back: %.1f MiB resident (%+.1f over before, anonymous %+.1f), "
                "heap in use %.1f MiB\n",
                mib(classes.trimmed.rssKiB), mib(classes.trimmed.rssKiB - classes.before.rssKiB),
                mib(classes.trimmed.anonKiB - classes.before.anonKiB), mib(classes.trimmed.heapKiB));
    std::printf("  then the script engine's garbage collected: %.1f MiB resident (%+.1f over before, anonymous "
                "%+.1f), heap in use %.1f MiB (%+.1f)\n",
                mib(classes.collected.rssKiB), mib(classes.collected.rssKiB - classes.before.rssKiB),
                mib(classes.collected.anonKiB - classes.before.anonKiB), mib(classes.collected.heapKiB),
                mib(classes.collected.heapKiB - classes.before.heapKiB));
    return holds;
}

void printRun(const Run &run, const Run *base, int peak)
{
    const auto ratio = [](double value, double of) { return of > 0 ? value / of : 0; };
    std::printf("%5d seats, %s%s\n", run.seats, run.list ? "attendee list shown" : "pupil (meeting screen)",
                run.ok ? "" : "  [INCOMPLETE: a burst went unacknowledged or the client failed]");
    const QByteArray full = QByteArray::number(peak) + " present";
    const char *where[2] = {"nearly empty", full.constData()};
    for (int which = 0; which < 2; ++which) {
        if (run.join[which].empty())
            continue;
        const double join = median(run.join[which]);
        const double leave = median(run.leave[which]);
        std::printf("  one join  (%s): %7.2f ms CPU", where[which], join);
        if (base && !base->join[which].empty())
            std::printf("  (%.2fx the 4 seats')", ratio(join, median(base->join[which])));
        std::printf("\n  one leave (%s): %7.2f ms CPU", where[which], leave);
        if (base && !base->leave[which].empty())
            std::printf("  (%.2fx the 4 seats')", ratio(leave, median(base->leave[which])));
        std::printf("\n");
    }
    const auto printBursts = [](const char *what, const std::vector<Burst> &bursts) {
        for (std::size_t i = 0; i < bursts.size(); ++i) {
            const Burst &b = bursts[i];
            std::printf("  %s burst %zu: %8.1f ms CPU; last ack %8.1f ms after the last IQ (%8.1f after the first)",
                        what, i + 1, b.cpuMs, b.ackAfterLastMs, b.ackAfterFirstMs);
            if (b.shownAfterFirstMs >= 0)
                std::printf("; count on screen %8.1f ms after the first IQ", b.shownAfterFirstMs);
            std::printf("\n    %s", framesLine(b).c_str());
            std::printf("\n");
        }
    };
    printBursts("join ", run.joins);
    printBursts("leave", run.leaves);
    std::printf("  resident memory: %.1f MiB before, %.1f MiB with %d, %.1f MiB after all left (%+.1f MiB)\n",
                run.rssBefore / 1024.0, run.rssFull / 1024.0, peak, run.rssAfter / 1024.0,
                (run.rssAfter - run.rssBefore) / 1024.0);
    std::printf("  free seats in the scene with %d present: %d\n", peak, run.seatsFull);
}

int measure(const Options &options)
{
    testsupport::ProsodyServer server(fixture::meetingsServiceOptions());
    testsupport::XmppComponent service;
    if (!fixture::startServer(server, {QStringLiteral("alice"), QStringLiteral("room")}, &service)) {
        std::fprintf(stderr, "no server\n");
        return 1;
    }
    ScriptedReceiver receiver;
    receiver.lobbySize = 0;
    Acknowledgements acks(QXmppLogger::getLogger());
    if (!receiver.loginXmpp(server, QStringLiteral("room"), &service)) {
        std::fprintf(stderr, "the receiver did not log in\n");
        return 1;
    }

    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    sched_getaffinity(0, sizeof(cpus), &cpus);
    std::printf("meeting seats: %d round(s), %d cores allowed, load average %s\n", options.rounds, CPU_COUNT(&cpus),
                benchfigures::loadAverage().c_str());
    std::fflush(stdout);
    bool ok = true;
    if (options.classes > 0) {
        for (int round = 0; round < options.rounds; ++round) {
            for (const bool list : options.views) {
                for (const int seats : options.seats) {
                    Classes classes;
                    classes.run.seats = seats;
                    classes.run.list = list;
                    runClasses(options, server, receiver, acks, classes);
                    ok &= printClasses(classes, options);
                    std::printf("  (load average now %s)\n", benchfigures::loadAverage().c_str());
                    std::fflush(stdout);
                }
            }
        }
        receiver.stop();
        return ok ? 0 : 1;
    }
    for (int round = 0; round < options.rounds; ++round) {
        for (const bool list : options.views) {
            std::vector<Run> runs;
            for (int i = 0; i < options.seats.size(); ++i) {
                Run run;
                run.seats = options.seats.at((i + round) % options.seats.size());
                run.list = list;
                ok &= runOne(options, server, receiver, acks, run);
                runs.push_back(run);
            }
            const Run *base = nullptr;
            for (const Run &run : runs) {
                if (run.seats == 4)
                    base = &run;
            }
            for (const Run &run : runs)
                printRun(run, run.seats == 4 ? nullptr : base, options.peak);
            std::printf("  (load average now %s)\n", benchfigures::loadAverage().c_str());
            std::fflush(stdout);
        }
    }
    receiver.stop();
    return ok ? 0 : 1;
}

// The receiver's calls end before the media engine does.
int receiverSide(const Options &options)
{
    joinfixture::Process process;
    process.setUp();
    const int status = measure(options);
    process.tearDown();
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--client") {
        QGuiApplication app(argc, argv);
        QStringList arguments = app.arguments().mid(2);
        ClientSide client;
        return client.run(arguments);
    }
    testsupport::PrivateHome home;
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"rounds", "turns of every size", "N", "1"},
                       {"seats", "seat sizes", "LIST", "4,1000,4000"},
                       {"views", "list, pupil", "LIST", "list,pupil"},
                       {"peak", "participants the bursts bring", "N", "300"},
                       {"singles", "single joins and leaves at each point", "N", "15"},
                       {"burst-timeout", "seconds a burst's acknowledgements may take", "S", "60"},
                       {"classes", "class after class through one meeting instead of the costs", "N", "0"},
                       {"class-size", "participants in a class", "N", "1000"},
                       {"order", "the burst newcomers' names: ascending, or descending (each above all before)", "ORDER",
                        "ascending"},
                       {"reopen", "the moderator leaves the attendee list and opens it again after the first burst"}});
    parser.process(app);
    Options options;
    options.rounds = qMax(1, parser.value("rounds").toInt());
    options.seats.clear();
    for (const QString &seats : parser.value("seats").split(QLatin1Char(',')))
        options.seats.append(seats.toInt());
    options.views.clear();
    for (const QString &view : parser.value("views").split(QLatin1Char(',')))
        options.views.append(view == QLatin1String("list"));
    options.peak = qMax(options.burst, parser.value("peak").toInt() / options.burst * options.burst);
    options.singles = qMax(1, parser.value("singles").toInt());
    options.burstTimeoutMs = qMax(1, parser.value("burst-timeout").toInt()) * 1000;
    options.classes = qMax(0, parser.value("classes").toInt());
    options.classSize = qMax(options.burst, parser.value("class-size").toInt() / options.burst * options.burst);
    g_descendingNames = parser.value("order") == QLatin1String("descending");
    options.reopen = parser.isSet("reopen");
    return receiverSide(options);
}
