// A meeting of 100, 300 and 1,000 participants: the presentation grid updated from a
// list of every participant, one "mute-screen" message and one participant leaving
// ("disconnect"), each from the message's text as it arrives to the participant updated
// or gone (a leave until its session is deleted), against a bare program doing the same
// work with Qt alone (bench/connection/bare_meeting.h): participants as small objects
// that keep their node and tell of their changes, filed by uid in a hash, a list model
// over them with the same four views (attendees, grid, outside the grid, active
// teachers), the grid rebuilt in one pass over the participants with the list's rows in
// a hash. The bare program runs twice: writing the debug lines the meeting model writes
// for the same work (counted on both sides and printed), and without them. The sides
// alternate in short blocks, which of them goes first changing from block to block;
// each figure is the median of the operation's times. Memory: the heap a participant
// adds on each side (malloc's own count, once the meeting is full).
//
//   bench_meeting_scale [rounds] [sizes]      (defaults: 20, "100,300,1000")
//
// Messages go through the program's logger as set up by the program (log4cxx at its
// default level). Run it pinned, e.g. taskset -c 0,1, and note the load average it
// prints.

#include "bench/Figures.h"
#include "bench/connection/bare_meeting.h"
#include "client/connection/Meeting.h"
#include "client/sessions/Session.h"
#include "client/sessions/SessionsModel.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/messenger/RecordingMessenger.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <random>
#include <sched.h>
#include <vector>

using corvane::Session;
using corvane::client::Meeting;

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

using benchfigures::loadAverage;
using benchfigures::median;

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Counts the debug lines and hands every message on to the program's own handler, but
// for the warning each session made without a feature-flag file gives.
QtMessageHandler programHandler = nullptr;
int debugLines = 0;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg)
        ++debugLines;
    if (type == QtWarningMsg && message.startsWith(QLatin1String("[Feature flags]")))
        return;
    programHandler(type, context, message);
}

QJsonObject participantNode(const QString &uid)
{
    return {{"uid", uid},          {"name", QStringLiteral("Participant ") + uid},
            {"deviceType", "desktop"}, {"deviceOS", "linux"},
            {"connection-status", 2}, {"mutedScreen", true},
            {"mutedMic", true}};
}

QString uidOf(int i)
{
    return QStringLiteral("participant-%1").arg(i, 5, 10, QLatin1Char('0'));
}

// The messages as their text arrives.
QByteArray muteMessage(const QString &uid, bool mute)
{
    return QJsonDocument(QJsonObject{{"subject", "mute-screen"},
                                     {"source", uid},
                                     {"to", "me"},
                                     {"body", QJsonObject{{"uid", uid}, {"mute", mute}}}})
        .toJson(QJsonDocument::Compact);
}

QByteArray leaveMessage(const QString &uid)
{
    return QJsonDocument(QJsonObject{{"subject", "disconnect"}, {"source", uid}, {"to", "me"}, {"body", QJsonObject{}}})
        .toJson(QJsonDocument::Compact);
}

// The grid's list: every participant with a place, shuffled, the first maximised.
QJsonArray gridRows(const QStringList &uids, unsigned seed)
{
    std::vector<int> places(uids.size());
    for (int i = 0; i < uids.size(); ++i)
        places[i] = i;
    std::mt19937 random(seed);
    std::shuffle(places.begin(), places.end(), random);
    QJsonArray rows;
    for (int i = 0; i < uids.size(); ++i)
        rows.append(QJsonArray{uids.at(i), places[i], places[i] == 0});
    return rows;
}

// The program's side: the meeting model filled with plain sessions (the WebRTC session
// adds its call on top of what is measured here).
class Ours
{
public:
    explicit Ours(int count)
    {
        m_meeting = Meeting::instance();
        m_meeting->setClientUID(QStringLiteral("me"));
        m_local = std::make_unique<Session>(participantNode(QStringLiteral("me")));
        m_meeting->setLocalSession(m_local.get());
        const std::size_t before = heapInUse();
        for (int i = 0; i < count; ++i)
            add(uidOf(i));
        bytesPerParticipant = double(heapInUse() - before) / count;
    }
    ~Ours()
    {
        m_meeting->clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void add(const QString &uid) { m_meeting->addSession(new Session(participantNode(uid))); }
    void receive(const QByteArray &text)
    {
        testsupport::RecordingMessenger::instance()->receive(QJsonDocument::fromJson(text).object());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void grid(const QJsonArray &rows) { m_meeting->updatePresentationUserList(rows); }
    bool muted(const QString &uid) const
    {
        const Session *session = m_meeting->sessionsModel()->getSession(uid);
        return session && !session->screenEnabled();
    }
    int count() const { return m_meeting->sessionsModel()->rowCount(); }
    int gridCount() const { return m_meeting->gridAttendees()->rowCount(); }

    double bytesPerParticipant = 0;

private:
    Meeting *m_meeting = nullptr;
    std::unique_ptr<Session> m_local;
};

class Bare
{
public:
    explicit Bare(int count)
    {
        const std::size_t before = heapInUse();
        for (int i = 0; i < count; ++i)
            add(uidOf(i));
        bytesPerParticipant = double(heapInUse() - before) / count;
    }

    void add(const QString &uid) { m_meeting.add(participantNode(uid)); }
    void receive(const QByteArray &text) { m_meeting.receive(QJsonDocument::fromJson(text).object()); }
    void setLogs(bool logs) { m_meeting.logs = logs; }
    void grid(const QJsonArray &rows) { m_meeting.updateGrid(rows); }
    bool muted(const QString &uid) const
    {
        const bare::Participant *participant = m_meeting.find(uid);
        return participant && participant->mutedScreen;
    }
    int count() const { return m_meeting.model.rowCount(); }
    int gridCount() const { return m_meeting.grid.rowCount(); }

    double bytesPerParticipant = 0;

private:
    bare::Meeting m_meeting;
};

// The program, the bare program with the program's debug lines, the bare program alone.
enum Side { Program, BareLogging, BareSilent, Sides };

struct Figures
{
    std::vector<double> times[Sides];
    long lines[Sides] = {};
    long runs[Sides] = {};
    void print(const char *what, int count) const
    {
        const double o = median(times[Program]);
        const double l = median(times[BareLogging]);
        const double b = median(times[BareSilent]);
        std::printf("  %-13s %5d: %9.2f us against %9.2f us (%4.2fx) with its debug lines, %9.2f us (%5.2fx) "
                    "without; %.1f and %.1f debug lines\n",
                    what, count, o, l, l > 0 ? o / l : 0, b, b > 0 ? o / b : 0, double(lines[Program]) / runs[Program],
                    double(lines[BareLogging]) / runs[BareLogging]);
    }
};

// Runs each side's operation in turn, a block at a time, the first side changing from
// block to block.
template<typename Operation>
void alternate(int blocks, int perBlock, Figures &figures, Bare &bare, Operation operation)
{
    for (int block = 0; block < blocks; ++block) {
        for (int turn = 0; turn < Sides; ++turn) {
            const Side side = Side((block + turn) % Sides);
            bare.setLogs(side == BareLogging);
            for (int i = 0; i < perBlock; ++i) {
                const int before = debugLines;
                figures.times[side].push_back(operation(side, block * perBlock + i));
                figures.lines[side] += debugLines - before;
                ++figures.runs[side];
            }
        }
    }
}

bool check(bool condition, const char *what)
{
    if (!condition)
        std::fprintf(stderr, "Check failed: %s\n", what);
    return condition;
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    QList<int> sizes{100, 300, 1000};
    if (argc > 2) {
        sizes.clear();
        for (const QString &size : QString::fromLatin1(argv[2]).split(QLatin1Char(',')))
            sizes.append(size.toInt());
    }
    // The meeting model sets up the program's logger on its way.
    Meeting::instance();
    programHandler = qInstallMessageHandler(countingHandler);

    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    sched_getaffinity(0, sizeof(cpus), &cpus);
    std::printf("meeting scale: %d rounds, %d cores allowed, load average %s\n", rounds, CPU_COUNT(&cpus),
                loadAverage().c_str());

    bool ok = true;
    for (const int count : sizes) {
        Ours ours(count);
        Bare bare(count);
        std::printf("%d participants: heap per participant %.1f KiB against %.1f KiB (%.2fx)\n", count,
                    ours.bytesPerParticipant / 1024, bare.bytesPerParticipant / 1024,
                    ours.bytesPerParticipant / bare.bytesPerParticipant);

        QStringList uids;
        for (int i = 0; i < count; ++i)
            uids.append(uidOf(i));
        const QJsonArray grids[2] = {gridRows(uids, 1), gridRows(uids, 2)};

        // Every participant gets a new place each time: the lists take turns.
        Figures grid;
        // One turn for the program, one for the bare meeting's two runs.
        int turns[2] = {};
        alternate(rounds, 1, grid, bare, [&](Side side, int) {
            const QJsonArray &rows = grids[turns[side == Program ? 0 : 1]++ % 2];
            const auto start = Clock::now();
            side == Program ? ours.grid(rows) : bare.grid(rows);
            return microseconds(Clock::now() - start);
        });
        ok &= check(ours.gridCount() == count && bare.gridCount() == count, "every participant in the grid");
        grid.print("grid update", count);

        Figures mute;
        std::mt19937 random(7);
        alternate(rounds * 10, 50, mute, bare, [&](Side side, int) {
            const QString uid = uids.at(int(random() % unsigned(count)));
            // Each message changes the participant's screen.
            const bool muted = !(side == Program ? ours.muted(uid) : bare.muted(uid));
            const QByteArray message = muteMessage(uid, muted);
            const auto start = Clock::now();
            side == Program ? ours.receive(message) : bare.receive(message);
            const double time = microseconds(Clock::now() - start);
            ok &= check((side == Program ? ours.muted(uid) : bare.muted(uid)) == muted, "mute applied");
            return time;
        });
        mute.print("mute message", count);

        // A participant from anywhere in the list leaves; a new one takes its place, so
        // that the meeting keeps its size.
        Figures leave;
        int next = count;
        QStringList present[2] = {uids, uids};
        alternate(rounds * 2, 10, leave, bare, [&](Side side, int) {
            QStringList &list = present[side == Program ? 0 : 1];
            const QString uid = list.takeAt(int(random() % unsigned(list.size())));
            const QByteArray message = leaveMessage(uid);
            const auto start = Clock::now();
            side == Program ? ours.receive(message) : bare.receive(message);
            const double time = microseconds(Clock::now() - start);
            ok &= check((side == Program ? ours.count() : bare.count()) == count - 1, "participant gone");
            // Untimed, and its debug lines are not the leave's.
            const int lines = debugLines;
            const QString newcomer = uidOf(next++);
            side == Program ? ours.add(newcomer) : bare.add(newcomer);
            list.append(newcomer);
            debugLines = lines;
            return time;
        });
        leave.print("leave", count);
    }
    std::printf("load average at the end %s\n", loadAverage().c_str());
    return ok ? 0 : 1;
}
