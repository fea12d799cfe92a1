// The event store's file after N events (default 20,000, of about 2 KB each, as the
// client's are) were stored, sent and deleted, and the longest wait of the tracking
// thread meanwhile, against two bare stores: the same statements on the same schema
// through plain sqlite3 calls, under a mutex as the store's. The bare store gives nothing
// back to the file system (as the store did once); the bare store kept small has the
// store's file settings and, once a delete leaves its queue empty, gives its free pages
// back and empties its log the plain way (VACUUM, then a truncating checkpoint, on its one
// connection under its mutex).
//
// The three store their events alternating in blocks of 50; then the sender drains them
// batch by batch (500), in turn, while a tracking thread adds one event to each every
// 2 ms, as a busy client would, until all queues are empty and both stores that give
// pages back have done so; then the same for five refills of up to 2,000 events. The
// tracking thread's waits are compared while the store gives pages back (from the start
// of the giving back to the end of the send), with the bare store's longest over the
// whole send and in the same spans. Then the bare store's file (as a
// store made before it gave pages back left it, emptied but as large as its queue was) is
// opened by the store and used for two seconds beside the tracking thread: it shrinks.
// Last, sends of several sizes, each emptying the queue (as a sender that keeps up does):
// the time per send and the files after each, on all three.
//
//   bench_analytics_vacuum [N] [folder]      (defaults: 20000, a new folder under /tmp,
//                                             removed again at the end)
//
// Sizes are of the database and its write-ahead log. Run it pinned (taskset -c 0,1),
// once with a folder on the disk and once on a tmpfs (/dev/shm).

#include "analytics/KUSqliteStorage.h"
#include "bench/Figures.h"
#include "bench/analytics/StoreFiles.h"
#include "platform/tracker/Utils.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <random>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using benchfigures::loadAverage;
using benchfigures::median;
using benchstore::fileSystem;
using benchstore::storeSize;
using Clock = std::chrono::steady_clock;

const int batch_size = 500;
const int store_block = 50;
const int backlogs = 6;

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double mebibytes(std::uintmax_t bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

void check(int result, sqlite3 *db, const char *what)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// An event's pairs: ids, times, the application, and the event and its contexts as
// Base64 JSON, these two together about bytes long (at least a few; 1800 gives about the
// client's 2 KB).
tracker::Payload makePayload(std::mt19937 &random, int index, int bytes = 1800)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const auto text = [&](int length) {
        std::string value(std::size_t(std::max(1, length)), 'A');
        for (char &c : value)
            c = alphabet[random() % 64];
        return value;
    };
    tracker::Payload payload;
    payload.add("e", "ue");
    payload.add("eid", tracker::Utils::get_uuid4());
    payload.add("dtm", std::to_string(tracker::Utils::get_unix_epoch_ms()));
    payload.add("p", "pc");
    payload.add("tv", "cpp-2.0.0");
    payload.add("tna", "client-linux");
    payload.add("aid", "velmora");
    payload.add("index", std::to_string(index));
    payload.add("ue_px", text(bytes * 7 / 18));
    payload.add("cx", text(bytes * 11 / 18));
    return payload;
}

// A small event: its stored text about bytes long.
tracker::Payload smallPayload(int index, int bytes)
{
    tracker::Payload payload;
    payload.add("eid", std::to_string(index));
    payload.add("pad", std::string(std::size_t(std::max(0, bytes - 30)), 'x'));
    return payload;
}

using Windows = std::vector<std::pair<Clock::time_point, Clock::time_point>>;

// The store, noting when it starts to give pages back (on the sender's thread).
class Store : public analytics::KUSqliteStorage
{
public:
    using KUSqliteStorage::KUSqliteStorage;
    int steps = 0;
    // The start of the first giving back since it was last cleared.
    std::optional<Clock::time_point> firstStep;

    // Reads and deletes one batch through the store's own calls; the number of rows.
    // When the delete gave pages back, the time from then to the delete's end is a
    // window; with whole set, from the delete's start (a file converted first).
    int drainBatch(Windows *windows = nullptr, bool whole = false)
    {
        std::list<tracker::EventRow> rows;
        get_event_rows_batch(&rows, batch_size);
        if (rows.empty())
            return 0;
        std::list<int> ids;
        for (const auto &row : rows)
            ids.push_back(row.id);
        firstStep.reset();
        const auto start = Clock::now();
        delete_event_rows_with_ids(ids);
        const auto end = Clock::now();
        if (windows && firstStep)
            windows->emplace_back(whole ? start : *firstStep, end);
        return int(rows.size());
    }

    void add(const tracker::Payload &payload) { add_event(payload); }

protected:
    void beforeVacuumStep() override
    {
        ++steps;
        if (!firstStep)
            firstStep = Clock::now();
    }
};

// The same queue with plain sqlite3 calls; kept small, it has the store's file settings
// and, once a delete leaves the queue empty, gives the free pages back and empties its
// log on its one connection.
class BareStore
{
public:
    BareStore(const std::string &path, bool keptSmall)
        : m_keptSmall(keptSmall)
    {
        check(sqlite3_open(path.c_str(), &m_db), m_db, "open");
        sqlite3_busy_timeout(m_db, analytics::KUSqliteStorage::default_busy_timeout_ms);
        if (keptSmall)
            exec("PRAGMA auto_vacuum=INCREMENTAL;");
        exec("PRAGMA journal_mode=WAL;");
        exec("CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, data STRING);");
        exec("CREATE TABLE IF NOT EXISTS sessions(id INTEGER PRIMARY KEY, data STRING);");
        const std::string insert = "INSERT INTO events(data) values(?1);";
        check(sqlite3_prepare_v2(m_db, insert.c_str(), -1, &m_insert, nullptr), m_db, "prepare");
        check(sqlite3_prepare_v2(m_db, "SELECT EXISTS(SELECT 1 FROM events);", -1, &m_exists, nullptr), m_db,
              "prepare");
    }
    ~BareStore()
    {
        sqlite3_finalize(m_insert);
        sqlite3_finalize(m_exists);
        sqlite3_close(m_db);
    }

    void add(const tracker::Payload &payload)
    {
        const std::string text = nlohmann::json(payload.get()).dump();
        std::lock_guard<std::mutex> lock(m_lock);
        sqlite3_bind_text(m_insert, 1, text.c_str(), int(text.size()), SQLITE_STATIC);
        check(sqlite3_step(m_insert), m_db, "insert");
        sqlite3_reset(m_insert);
    }

    // Reads one batch into pairs and deletes it; the number of rows. When it gave pages
    // back, the time it did is a window.
    int drainBatch(Windows *windows = nullptr)
    {
        std::vector<std::pair<int, std::string>> rows;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            const std::string select = "SELECT * FROM events ORDER BY id ASC LIMIT " + std::to_string(batch_size) + ";";
            check(sqlite3_exec(
                      m_db, select.c_str(),
                      [](void *data, int, char **values, char **) {
                          static_cast<decltype(rows) *>(data)->emplace_back(std::atoi(values[0]),
                                                                            values[1] ? values[1] : "");
                          return 0;
                      },
                      &rows, nullptr),
                  m_db, "select");
        }
        if (rows.empty())
            return 0;
        std::string ids;
        for (const auto &[id, text] : rows) {
            const auto pairs = tracker::Utils::deserialize_json_str(text);
            (void)pairs;
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        }
        std::lock_guard<std::mutex> lock(m_lock);
        exec("DELETE FROM events WHERE id in (" + ids + ");");
        if (m_keptSmall && empty()) {
            const auto start = Clock::now();
            exec("VACUUM; PRAGMA wal_checkpoint(TRUNCATE);");
            if (windows)
                windows->emplace_back(start, Clock::now());
        }
        return int(rows.size());
    }

private:
    void exec(const std::string &statement)
    {
        check(sqlite3_exec(m_db, statement.c_str(), nullptr, nullptr, nullptr), m_db, statement.c_str());
    }

    bool empty()
    {
        const bool none = sqlite3_step(m_exists) == SQLITE_ROW && sqlite3_column_int(m_exists, 0) == 0;
        sqlite3_reset(m_exists);
        return none;
    }

    bool m_keptSmall;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    sqlite3_stmt *m_exists = nullptr;
    std::mutex m_lock;
};

struct Add
{
    Clock::time_point start;
    double ms;
};

std::vector<double> times(const std::vector<Add> &adds)
{
    std::vector<double> values;
    for (const Add &add : adds)
        values.push_back(add.ms);
    return values;
}

double longest(const std::vector<Add> &adds)
{
    double most = 0;
    for (const Add &add : adds)
        most = std::max(most, add.ms);
    return most;
}

bool overlaps(const Add &add, const Windows &windows)
{
    const auto end = add.start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(add.ms));
    for (const auto &[from, to] : windows) {
        if (add.start < to && end > from)
            return true;
    }
    return false;
}

// The adds that were waiting while one of the windows lasted, or the others.
std::vector<Add> during(const std::vector<Add> &adds, const Windows &windows, bool inside = true)
{
    std::vector<Add> found;
    for (const Add &add : adds) {
        if (overlaps(add, windows) == inside)
            found.push_back(add);
    }
    return found;
}

template<typename Work>
double timed(Work work)
{
    const auto start = Clock::now();
    work();
    return milliseconds(Clock::now() - start);
}

double seconds(const Windows &windows)
{
    double total = 0;
    for (const auto &[from, to] : windows)
        total += std::chrono::duration<double>(to - from).count();
    return total;
}

// Sends of one size on the three, each send emptying the queue: the median time of a
// send (reads and deletes, in turn, which side first changing from send to send) and
// the largest files after one.
void sendsOfSize(const std::string &folder, const char *name, int events, int bytes, int sends,
                 std::uintmax_t emptySize)
{
    const std::string oursPath = folder + "/sends-ours.db", barePath = folder + "/sends-bare.db",
                      keptPath = folder + "/sends-kept.db";
    for (const std::string &path : {oursPath, barePath, keptPath}) {
        std::filesystem::remove(path);
        std::filesystem::remove(path + "-wal");
    }
    Store ours(oursPath);
    BareStore bare(barePath, false);
    BareStore kept(keptPath, true);
    struct Figures
    {
        std::vector<double> sends, adds;
        std::uintmax_t most = 0;
    } oursFigures, bareFigures, keptFigures;
    int index = 0;
    const auto sendOn = [&](auto &side, const std::string &path, Figures &figures) {
        for (int i = 0; i < events; ++i)
            figures.adds.push_back(timed([&] { side.add(smallPayload(++index, bytes)); }));
        figures.sends.push_back(timed([&] {
            while (side.drainBatch() > 0) {
            }
        }));
        figures.most = std::max(figures.most, storeSize(path));
    };
    for (int send = 0; send < sends; ++send) {
        const std::function<void()> order[] = {
            [&] { sendOn(ours, oursPath, oursFigures); },
            [&] { sendOn(bare, barePath, bareFigures); },
            [&] { sendOn(kept, keptPath, keptFigures); },
        };
        for (int i = 0; i < 3; ++i)
            order[(send + i) % 3]();
    }
    const double o = median(oursFigures.sends), b = median(bareFigures.sends), k = median(keptFigures.sends);
    const double oa = median(oursFigures.adds), ba = median(bareFigures.adds), ka = median(keptFigures.adds);
    const std::uintmax_t oursMost = oursFigures.most, bareMost = bareFigures.most, keptMost = keptFigures.most;
    std::printf("  %s (%d events of %d bytes, %d sends): a send %.2f ms against %.2f (%.2fx) and kept small %.2f "
                "(%.2fx); a tracked event %.3f ms against %.3f (%.2fx) and %.3f (%.2fx); largest files once sent %.0f, "
                "%.0f and %.0f KiB (%.1fx, %.1fx and %.1fx a new store)\n",
                name, events, bytes, sends, o, b, o / b, k, o / k, oa, ba, oa / ba, ka, oa / ka, oursMost / 1024.0,
                bareMost / 1024.0, keptMost / 1024.0, double(oursMost) / emptySize, double(bareMost) / emptySize,
                double(keptMost) / emptySize);
}

} // namespace

int main(int argc, char **argv)
{
    // Each line as it comes: a run takes minutes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const bool ownFolder = argc <= 2;
    std::string folder = ownFolder ? std::string() : argv[2];
    if (ownFolder) {
        char name[] = "/tmp/bench_analytics_vacuum.XXXXXX";
        if (!mkdtemp(name))
            return 1;
        folder = name;
    }
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    sched_getaffinity(0, sizeof(cpus), &cpus);
    std::printf("event store vacuum: %d events, %d cores allowed, load average %s, in %s (%s)\n", count,
                CPU_COUNT(&cpus), loadAverage().c_str(), folder.c_str(), fileSystem(folder).c_str());

    const std::string oursPath = folder + "/ours.db";
    const std::string barePath = folder + "/bare.db";
    const std::string keptPath = folder + "/kept.db";
    // What a new store leaves: its database, once closed.
    std::uintmax_t emptySize = 0;
    {
        const std::string path = folder + "/empty-ours.db";
        { analytics::KUSqliteStorage empty(path); }
        emptySize = storeSize(path);
    }

    auto ours = std::make_unique<Store>(oursPath);
    auto bare = std::make_unique<BareStore>(barePath, false);
    auto kept = std::make_unique<BareStore>(keptPath, true);
    std::mt19937 random(11);

    // Storing, alternating in blocks.
    std::vector<double> oursAdds, bareAdds, keptAdds;
    for (int stored = 0; stored < count; stored += store_block) {
        const int block = std::min(store_block, count - stored);
        for (int turn = 0; turn < 3; ++turn) {
            const int side = ((stored / store_block) + turn) % 3;
            for (int i = 0; i < block; ++i) {
                const tracker::Payload payload = makePayload(random, stored + i);
                if (side == 0)
                    oursAdds.push_back(timed([&] { ours->add(payload); }));
                else if (side == 1)
                    bareAdds.push_back(timed([&] { bare->add(payload); }));
                else
                    keptAdds.push_back(timed([&] { kept->add(payload); }));
            }
        }
    }
    std::printf("stored: one event's write %.3f against %.3f ms (%.2fx) and kept small %.3f ms (%.2fx); files %.1f, "
                "%.1f and %.1f MiB\n",
                median(oursAdds), median(bareAdds), median(oursAdds) / median(bareAdds), median(keptAdds),
                median(oursAdds) / median(keptAdds), mebibytes(storeSize(oursPath)), mebibytes(storeSize(barePath)),
                mebibytes(storeSize(keptPath)));

    // Sending beside a tracking thread.
    std::atomic<bool> tracking{true};
    std::vector<Add> oursTracked, bareTracked, keptTracked;
    std::thread tracker([&] {
        std::mt19937 own(13);
        for (int i = 0; tracking; ++i) {
            const tracker::Payload payload = makePayload(own, count + i);
            for (int turn = 0; turn < 3; ++turn) {
                const int side = (i + turn) % 3;
                const auto start = Clock::now();
                if (side == 0) {
                    ours->add(payload);
                    oursTracked.push_back({start, milliseconds(Clock::now() - start)});
                } else if (side == 1) {
                    bare->add(payload);
                    bareTracked.push_back({start, milliseconds(Clock::now() - start)});
                } else {
                    kept->add(payload);
                    keptTracked.push_back({start, milliseconds(Clock::now() - start)});
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    Windows oursWindows, keptWindows;
    const auto sendStart = Clock::now();
    // Backlogs sent while the tracking thread goes on: first the events stored above,
    // then refills of up to 2,000 events each. A backlog is done once every queue is
    // drained and both stores that give pages back have done so since it came (the first
    // send to find their queue empty), or after two minutes.
    std::mt19937 refills(19);
    for (int backlog = 0; backlog < backlogs; ++backlog) {
        for (int i = 0; backlog > 0 && i < std::min(count, 2000); ++i) {
            const tracker::Payload payload = makePayload(refills, i);
            ours->add(payload);
            bare->add(payload);
            kept->add(payload);
        }
        const std::size_t oursBefore = oursWindows.size(), keptBefore = keptWindows.size();
        const auto start = Clock::now();
        const auto caughtUp = [&] {
            return (oursWindows.size() > oursBefore && keptWindows.size() > keptBefore)
                || Clock::now() - start > std::chrono::minutes(2);
        };
        bool oursDrained = false, bareDrained = false, keptDrained = false;
        for (int round = 0; !oursDrained || !bareDrained || !keptDrained || !caughtUp(); ++round) {
            for (int turn = 0; turn < 3; ++turn) {
                const int side = (round + turn) % 3;
                if (side == 0 && ours->drainBatch(&oursWindows) < batch_size)
                    oursDrained = true;
                else if (side == 1 && bare->drainBatch() < batch_size)
                    bareDrained = true;
                else if (side == 2 && kept->drainBatch(&keptWindows) < batch_size)
                    keptDrained = true;
            }
        }
    }
    tracking = false;
    tracker.join();
    while (ours->drainBatch(&oursWindows) + bare->drainBatch() + kept->drainBatch(&keptWindows) > 0) {
    }
    const double sendSeconds = std::chrono::duration<double>(Clock::now() - sendStart).count();
    std::printf("%d backlogs sent in %.1f s beside %zu tracked events each; pages given back %d times, %.2f s in all "
                "(kept small: %zu times, %.2f s)\n",
                backlogs, sendSeconds, oursTracked.size(), ours->steps, seconds(oursWindows), keptWindows.size(),
                seconds(keptWindows));
    std::printf("  files once the queue is empty: %.0f KiB against %.1f MiB and kept small %.0f KiB; a new store "
                "%.0f KiB: %.2fx, %.0fx and %.2fx\n",
                storeSize(oursPath) / 1024.0, mebibytes(storeSize(barePath)), storeSize(keptPath) / 1024.0,
                emptySize / 1024.0, double(storeSize(oursPath)) / emptySize, double(storeSize(barePath)) / emptySize,
                double(storeSize(keptPath)) / emptySize);
    std::printf("  tracking thread: median wait %.3f against %.3f and %.3f ms; longest %.1f against %.1f and %.1f "
                "ms\n",
                median(times(oursTracked)), median(times(bareTracked)), median(times(keptTracked)),
                longest(oursTracked), longest(bareTracked), longest(keptTracked));
    // The bare store's longest write in the whole send is the yardstick: a store's own
    // spans of giving back are too short, on a fast file system, to hold many of its
    // writes.
    const double oursLongest = longest(during(oursTracked, oursWindows));
    std::printf("  while the store gave pages back (%zu events each): longest %.3f ms, %.2fx the bare store's longest "
                "in the whole send (%.3f ms in the same spans); the kept small store's longest while it did: %.3f "
                "ms (%.2fx)\n",
                during(oursTracked, oursWindows).size(), oursLongest, oursLongest / longest(bareTracked),
                longest(during(bareTracked, oursWindows)), longest(during(keptTracked, keptWindows)),
                longest(during(keptTracked, keptWindows)) / longest(bareTracked));

    // A file made before: the bare side's, emptied but as large as its queue was.
    bare.reset();
    ours.reset();
    kept.reset();
    {
        const std::uintmax_t before = storeSize(barePath);
        Store converted(barePath);
        std::vector<Add> adds;
        std::atomic<bool> running{true};
        std::thread beside([&] {
            std::mt19937 own(17);
            for (int i = 0; running; ++i) {
                const tracker::Payload payload = makePayload(own, i);
                const auto start = Clock::now();
                converted.add(payload);
                adds.push_back({start, milliseconds(Clock::now() - start)});
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        Windows windows;
        // Sends for two seconds, as often as a sender with little to send does: a send
        // that empties the queue shrinks the file.
        const auto start = Clock::now();
        while (std::chrono::duration<double>(Clock::now() - start).count() < 2.0) {
            converted.drainBatch(&windows, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        running = false;
        beside.join();
        while (converted.drainBatch(&windows, true) > 0) {
        }
        double longestSend = 0;
        for (const auto &[from, to] : windows)
            longestSend = std::max(longestSend, milliseconds(to - from));
        std::printf("a file made before: %.1f MiB, once sent %.0f KiB (%.2fx a new store); the longest send that "
                    "gave pages back %.1f ms; tracking thread (%zu events): median wait %.3f ms, longest %.3f ms "
                    "while pages were given back (%zu events), %.3f ms at other times\n",
                    mebibytes(before), storeSize(barePath) / 1024.0, double(storeSize(barePath)) / emptySize,
                    longestSend, adds.size(), median(times(adds)), longest(during(adds, windows)),
                    during(adds, windows).size(), longest(during(adds, windows, false)));
    }

    std::printf("sends that empty the queue each time:\n");
    sendsOfSize(folder, "many small", 64, 50, 30, emptySize);
    sendsOfSize(folder, "two at a time", 2, 2000, 60, emptySize);
    sendsOfSize(folder, "one at a time", 1, 300, 60, emptySize);
    sendsOfSize(folder, "few large", 1000, 2000, 4, emptySize);
    std::printf("load average at the end %s\n", loadAverage().c_str());
    if (ownFolder)
        std::filesystem::remove_all(folder);
    return 0;
}
