// The event store's file after N events (default 100,000, of about 2 KB each, as the
// client's are) were stored, sent and deleted, and the longest wait of the tracking
// thread meanwhile, against a bare store: the same statements on the same schema through
// plain sqlite3 calls, under a mutex as the store's, which gives nothing back to the file
// system (as the store did before). Both sides store their events alternating in blocks
// of 50; then the sender drains them batch by batch (500), alternating between the two,
// while a tracking thread adds one event to each every 2 ms, as a busy client would; it
// stops once both queues are empty. The tracking thread's waits are compared while the
// store gives pages back (from its first step to the end of the send), with the bare
// store's waits in the same spans. Last, the bare side's file (as a store made before
// incremental vacuum left it, emptied but as large as its queue was) is opened by the
// store and used for two seconds beside the tracking thread: it is converted and shrinks.
//
//   bench_analytics_vacuum [N] [folder]      (defaults: 100000, a new folder under /tmp,
//                                             removed again at the end)
//
// Sizes are of the database and its write-ahead log. Run it pinned (taskset -c 0,1).

#include "analytics/KUSqliteStorage.h"
#include "bench/Figures.h"
#include "platform/tracker/Utils.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
using Clock = std::chrono::steady_clock;

const int batch_size = 500;
const int store_block = 50;

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double mebibytes(std::uintmax_t bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

std::uintmax_t fileSize(const std::string &path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// The database and its log.
std::uintmax_t storeSize(const std::string &path)
{
    return fileSize(path) + fileSize(path + "-wal");
}

void check(int result, sqlite3 *db, const char *what)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// An event's pairs of about the client's size: ids, times, the application, and the
// event and its contexts as Base64 JSON.
tracker::Payload makePayload(std::mt19937 &random, int index)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const auto text = [&](int length) {
        std::string value(std::size_t(length), 'A');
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
    payload.add("ue_px", text(700));
    payload.add("cx", text(1100));
    return payload;
}

// The store, noting when each step of giving pages back starts (on the sender's thread).
class Store : public analytics::KUSqliteStorage
{
public:
    using KUSqliteStorage::KUSqliteStorage;
    int steps = 0;
    // The start of the first step since it was last cleared.
    std::optional<Clock::time_point> firstStep;

protected:
    void beforeVacuumStep() override
    {
        ++steps;
        if (!firstStep)
            firstStep = Clock::now();
    }
};

using Windows = std::vector<std::pair<Clock::time_point, Clock::time_point>>;

// The same queue with plain sqlite3 calls.
class BareStore
{
public:
    explicit BareStore(const std::string &path)
    {
        check(sqlite3_open(path.c_str(), &m_db), m_db, "open");
        sqlite3_busy_timeout(m_db, analytics::KUSqliteStorage::default_busy_timeout_ms);
        exec("PRAGMA journal_mode=WAL;");
        exec("CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, data STRING);");
        exec("CREATE TABLE IF NOT EXISTS sessions(id INTEGER PRIMARY KEY, data STRING);");
        const std::string insert = "INSERT INTO events(data) values(?1);";
        check(sqlite3_prepare_v2(m_db, insert.c_str(), -1, &m_insert, nullptr), m_db, "prepare");
    }
    ~BareStore()
    {
        sqlite3_finalize(m_insert);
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

    // Reads one batch into pairs and deletes it; the number of rows.
    int drainBatch()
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
        return int(rows.size());
    }

private:
    void exec(const std::string &statement) { check(sqlite3_exec(m_db, statement.c_str(), nullptr, nullptr, nullptr), m_db, statement.c_str()); }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    std::mutex m_lock;
};

// Reads and deletes one batch through the store's own calls; the number of rows. When
// the delete gave pages back, the time from the first step to its end is a window of
// vacuums; with whole is set, from the delete's start (a file converted first).
int drainBatch(Store &store, Windows &vacuums, bool whole = false)
{
    std::list<tracker::EventRow> rows;
    store.get_event_rows_batch(&rows, batch_size);
    if (rows.empty())
        return 0;
    std::list<int> ids;
    for (const auto &row : rows)
        ids.push_back(row.id);
    store.firstStep.reset();
    const auto start = Clock::now();
    store.delete_event_rows_with_ids(ids);
    const auto end = Clock::now();
    if (store.firstStep)
        vacuums.emplace_back(whole ? start : *store.firstStep, end);
    return int(rows.size());
}

struct Add
{
    Clock::time_point start;
    double ms;
};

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

// The adds that were waiting while one of the windows lasted, and the others.
std::vector<Add> during(const std::vector<Add> &adds, const Windows &windows)
{
    std::vector<Add> found;
    for (const Add &add : adds) {
        if (overlaps(add, windows))
            found.push_back(add);
    }
    return found;
}

std::vector<Add> outside(const std::vector<Add> &adds, const Windows &windows)
{
    std::vector<Add> found;
    for (const Add &add : adds) {
        if (!overlaps(add, windows))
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

} // namespace

int main(int argc, char **argv)
{
    // Each line as it comes: a run takes minutes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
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
    std::printf("event store vacuum: %d events, %d cores allowed, load average %s, in %s\n", count, CPU_COUNT(&cpus),
                loadAverage().c_str(), folder.c_str());

    const std::string oursPath = folder + "/ours.db";
    const std::string barePath = folder + "/bare.db";
    std::uintmax_t emptyOurs = 0;
    std::uintmax_t emptyBare = 0;
    {
        const std::string path = folder + "/empty-ours.db";
        analytics::KUSqliteStorage empty(path);
        emptyOurs = storeSize(path);
        BareStore bare(folder + "/empty-bare.db");
        emptyBare = storeSize(folder + "/empty-bare.db");
    }

    auto ours = std::make_unique<Store>(oursPath);
    auto bare = std::make_unique<BareStore>(barePath);
    std::mt19937 random(11);

    // Storing, alternating in blocks.
    std::vector<double> oursAdds;
    std::vector<double> bareAdds;
    for (int stored = 0; stored < count; stored += store_block) {
        const int block = std::min(store_block, count - stored);
        for (int turn = 0; turn < 2; ++turn) {
            const bool oursNow = ((stored / store_block) + turn) % 2 == 0;
            for (int i = 0; i < block; ++i) {
                const tracker::Payload payload = makePayload(random, stored + i);
                if (oursNow)
                    oursAdds.push_back(timed([&] { ours->add_event(payload); }));
                else
                    bareAdds.push_back(timed([&] { bare->add(payload); }));
            }
        }
    }
    const double oneWrite = median(oursAdds);
    std::printf("stored: one event's write %.3f against %.3f ms (%.2fx); files %.1f against %.1f MiB\n", oneWrite,
                median(bareAdds), oneWrite / median(bareAdds), mebibytes(storeSize(oursPath)),
                mebibytes(storeSize(barePath)));

    // Sending beside a tracking thread.
    std::atomic<bool> tracking{true};
    std::vector<Add> oursTracked;
    std::vector<Add> bareTracked;
    std::thread tracker([&] {
        std::mt19937 own(13);
        for (int i = 0; tracking; ++i) {
            const tracker::Payload payload = makePayload(own, count + i);
            for (int turn = 0; turn < 2; ++turn) {
                const auto start = Clock::now();
                if ((i + turn) % 2 == 0) {
                    ours->add_event(payload);
                    oursTracked.push_back({start, milliseconds(Clock::now() - start)});
                } else {
                    bare->add(payload);
                    bareTracked.push_back({start, milliseconds(Clock::now() - start)});
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    Windows vacuums;
    const auto sendStart = Clock::now();
    bool oursDrained = false;
    bool bareDrained = false;
    // Until the store has given its pages back while the tracking thread went on (the
    // first send that finds the queue empty afterwards), and the bare store caught up.
    const auto caughtUp = [&] { return !vacuums.empty() || Clock::now() - sendStart > std::chrono::minutes(2); };
    while (!oursDrained || !bareDrained || !caughtUp()) {
        if (drainBatch(*ours, vacuums) < batch_size)
            oursDrained = true;
        if (bare->drainBatch() < batch_size)
            bareDrained = true;
    }
    tracking = false;
    tracker.join();
    while (drainBatch(*ours, vacuums) > 0 || bare->drainBatch() > 0) {
    }
    const double sendSeconds = std::chrono::duration<double>(Clock::now() - sendStart).count();
    double vacuumSeconds = 0;
    for (const auto &[from, to] : vacuums)
        vacuumSeconds += std::chrono::duration<double>(to - from).count();
    std::printf("sent in %.1f s beside %zu tracked events each; pages given back in %d steps, %.2f s in all\n",
                sendSeconds, oursTracked.size(), ours->steps, vacuumSeconds);
    std::printf("  files once the queue is empty: %.0f KiB against %.1f MiB; empty stores %.0f and %.0f KiB: %.2fx "
                "and %.0fx the empty store\n",
                storeSize(oursPath) / 1024.0, mebibytes(storeSize(barePath)), emptyOurs / 1024.0, emptyBare / 1024.0,
                double(storeSize(oursPath)) / emptyOurs, double(storeSize(barePath)) / emptyBare);
    const auto times = [](const std::vector<Add> &adds) {
        std::vector<double> values;
        for (const Add &add : adds)
            values.push_back(add.ms);
        return values;
    };
    std::printf("  tracking thread: median wait %.3f against %.3f ms; longest %.1f against %.1f ms; while pages were "
                "given back (%zu events each) longest %.3f against %.3f ms\n",
                median(times(oursTracked)), median(times(bareTracked)), longest(oursTracked), longest(bareTracked),
                during(oursTracked, vacuums).size(), longest(during(oursTracked, vacuums)),
                longest(during(bareTracked, vacuums)));

    // A file made before: the bare side's, emptied but as large as its queue was.
    bare.reset();
    ours.reset();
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
                converted.add_event(payload);
                adds.push_back({start, milliseconds(Clock::now() - start)});
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        Windows windows;
        // Sends for two seconds, as often as a sender with little to send does: a send
        // that empties the queue converts the file.
        const auto start = Clock::now();
        while (std::chrono::duration<double>(Clock::now() - start).count() < 2.0) {
            drainBatch(converted, windows, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        running = false;
        beside.join();
        while (drainBatch(converted, windows, true) > 0) {
        }
        double longestSend = 0;
        for (const auto &[from, to] : windows)
            longestSend = std::max(longestSend, milliseconds(to - from));
        std::printf("a file made before: %.1f MiB, once sent %.0f KiB (%.2fx the empty store); the longest send that "
                    "gave pages back %.1f ms; tracking thread (%zu events): median wait %.3f ms, longest %.3f ms "
                    "while pages were given back (%zu events), %.3f ms at other times\n",
                    mebibytes(before), storeSize(barePath) / 1024.0, double(storeSize(barePath)) / emptyOurs,
                    longestSend, adds.size(), median(times(adds)), longest(during(adds, windows)),
                    during(adds, windows).size(), longest(outside(adds, windows)));
    }
    std::printf("load average at the end %s\n", loadAverage().c_str());
    if (ownFolder)
        std::filesystem::remove_all(folder);
    return 0;
}
