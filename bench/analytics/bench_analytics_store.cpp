// Tracks N events through the analytics library and drains its store in batches of 500,
// against bare programs doing the same work with plain sqlite3 calls: they build the
// same stored text per event (the payload's pairs as a JSON object, the event and its
// contexts as Base64 JSON, a new event id, time and session event index; the first one,
// but for its id and time, byte for byte the library's, or the run stops) and run the
// same statements on the same schema, then read the batches back into rows of pairs,
// held until deleted by id. Two bare programs: one on a plain write-ahead-log file that
// keeps every page it ever took, and one that keeps its file as small as the store does
// (the store's file settings, and once a delete leaves its queue empty it gives the free
// pages back and empties its log, the plain way: VACUUM, then a truncating checkpoint, on
// its one connection). The three alternate in blocks of 50 tracked events and batch by
// batch, the same number of each, so that a busy machine (and a disk whose sync time
// swings from one second to the next) weighs on all alike; which goes first changes from
// round to round, since the first meets a heap and caches another left. Printed as times
// per event and per batch, their ratios (library / bare), and the files' sizes.
//
//   bench_analytics_store [N] [folder]      (defaults: 5000, a new folder under /tmp,
//                                            removed again at the end)
//
// Run it pinned (taskset -c), once with a folder on the disk and once on a tmpfs
// (/dev/shm) for the store in memory.

#include "analytics/Analytics.h"
#include "analytics/KUSqliteStorage.h"
#include "analytics/contexts/common/OsInfo.h"
#include "analytics/contexts/velmora/VelmoraUser.h"
#include "analytics/events/common/ActionEvent.h"
#include "bench/Figures.h"
#include "bench/analytics/StoreFiles.h"
#include "platform/tracker/Utils.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int batch_size = 500;
// Each tracked event is a durable write on both sides, and the disk's sync time changes
// within seconds on a shared machine: short blocks face both sides with the same disk.
const int track_block = 50;

// Runs work and adds the seconds it took to total.
template<typename Work>
void timed(double &total, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void check(int result, sqlite3 *db, const char *what)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

void exec(sqlite3 *db, const std::string &statement)
{
    check(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), db, statement.c_str());
}

// URL-safe Base64 without padding, as the tracker writes it.
std::string base64Decode(const std::string &text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string bytes;
    unsigned int bits = 0;
    int count = 0;
    for (const char c : text) {
        const std::size_t value = alphabet.find(c);
        if (value == std::string::npos)
            break;
        bits = (bits << 6) | unsigned(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(char((bits >> count) & 0xff));
        }
    }
    return bytes;
}

// The library's side: tracking through the facade, then the store's batch reads.
class Library
{
public:
    Library(const std::string &path)
        : m_path(path)
    {
        const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
        // Nothing listens on port 1: the sender fails at once and backs off, leaving the rows.
        analytics::AnalyticsConfig config("http://127.0.0.1:1", "bench", "Bench", "bench", path, 0, nullptr, never,
                                          never);
        analytics().init(config);
        analytics().add_global_context(std::make_shared<contexts::common::os_info::v1_0_0::OsInfo>(
            "linux", "12", "bookworm", "desktop", "Debian", "light", "Europe/Madrid"));
    }

    void track(int count)
    {
        events::common::action::v1_0_0::ActionEvent event("join-meeting");
        for (int i = 0; i < count; ++i) {
            std::vector<std::shared_ptr<contexts::BaseContext>> given{
                std::make_shared<contexts::velmora::user::v1_0_0::VelmoraUser>("user-1")};
            analytics().track(event, given);
        }
    }

    // Ends tracking and opens the store for the reads.
    void stopTracking()
    {
        analytics().deinit();
        m_store = std::make_unique<analytics::KUSqliteStorage>(m_path);
    }

    // Reads and deletes one batch; the number of rows read.
    int drainBatch()
    {
        std::list<tracker::EventRow> rows;
        m_store->get_event_rows_batch(&rows, batch_size);
        std::list<int> ids;
        for (const auto &row : rows)
            ids.push_back(row.id);
        if (!ids.empty())
            m_store->delete_event_rows_with_ids(ids);
        return int(ids.size());
    }

private:
    static analytics::Analytics &analytics() { return analytics::Analytics::get_instance(); }

    std::string m_path;
    std::unique_ptr<analytics::KUSqliteStorage> m_store;
};

// A bare side: the store's statements through plain sqlite3 calls, and each event's
// text built from the parts of one the library stored. One that gives back keeps its
// file as small as the store keeps its own.
class Bare
{
public:
    Bare(const std::string &path, bool givesBack)
        : m_path(path)
        , m_givesBack(givesBack)
    {
        open();
    }

    ~Bare() { close(); }

    // Reads through a new connection from here, opened as the store opens, as the
    // library's side does: the one that stored the rows still holds their pages in its
    // cache, which a new one reads again.
    void stopStoring()
    {
        close();
        open();
    }
    // Takes the pairs, the event and the contexts of a text the library stored.
    bool learn(const std::string &stored)
    {
        m_pairs = nlohmann::json::parse(stored, nullptr, false);
        if (!m_pairs.is_object() || !m_pairs.contains("ue_px") || !m_pairs.contains("cx"))
            return false;
        m_event = nlohmann::json::parse(base64Decode(m_pairs["ue_px"].get<std::string>()), nullptr, false);
        m_contexts = nlohmann::json::parse(base64Decode(m_pairs["cx"].get<std::string>()), nullptr, false);
        return !m_event.is_discarded() && m_contexts.contains("data") && m_contexts["data"].is_array()
            && !m_contexts["data"].empty();
    }

    // The text of the next event, built as the library builds it.
    std::string build()
    {
        const std::string id = tracker::Utils::get_uuid4();
        const std::uint64_t now = tracker::Utils::get_unix_epoch_ms();
        nlohmann::json contexts = m_contexts;
        // The session's context comes last.
        contexts["data"].back()["data"]["eventIndex"] = ++m_index;
        nlohmann::json pairs = m_pairs;
        pairs["eid"] = id;
        pairs["dtm"] = std::to_string(now);
        pairs["ue_px"] = tracker::Utils::base64_encode(dump(m_event));
        pairs["cx"] = tracker::Utils::base64_encode(dump(contexts));
        return dump(pairs);
    }

    void store(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string text = build();
            sqlite3_bind_text(m_insert, 1, text.c_str(), int(text.size()), SQLITE_STATIC);
            check(sqlite3_step(m_insert), m_db, "insert");
            sqlite3_reset(m_insert);
        }
    }

    // Reads one batch back into rows of pairs, which it holds until they are deleted by
    // id, as a sender holds the batch it sends; the number of rows read.
    int drainBatch()
    {
        std::vector<std::pair<int, std::map<std::string, std::string>>> rows;
        rows.reserve(batch_size);
        std::string ids;
        while (sqlite3_step(m_select) == SQLITE_ROW) {
            const int id = sqlite3_column_int(m_select, 0);
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(m_select, 1));
            const nlohmann::json json = nlohmann::json::parse(text ? text : "", nullptr, false);
            std::map<std::string, std::string> pairs;
            if (json.is_object()) {
                for (const auto &item : json.items()) {
                    if (item.value().is_string())
                        pairs.emplace(item.key(), item.value().get<std::string>());
                }
            }
            m_read += pairs.size();
            rows.emplace_back(id, std::move(pairs));
        }
        sqlite3_reset(m_select);
        if (!rows.empty()) {
            exec(m_db, "DELETE FROM events WHERE id in (" + ids + ");");
            if (m_givesBack && empty())
                exec(m_db, "VACUUM; PRAGMA wal_checkpoint(TRUNCATE);");
        }
        return int(rows.size());
    }

    std::size_t pairsRead() const { return m_read; }

    static std::string dump(const nlohmann::json &json)
    {
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

private:
    bool empty()
    {
        const bool none = sqlite3_step(m_exists) == SQLITE_ROW && sqlite3_column_int(m_exists, 0) == 0;
        sqlite3_reset(m_exists);
        return none;
    }

    void open()
    {
        check(sqlite3_open(m_path.c_str(), &m_db), m_db, "open");
        sqlite3_busy_timeout(m_db, analytics::KUSqliteStorage::default_busy_timeout_ms);
        if (m_givesBack)
            exec(m_db, "PRAGMA auto_vacuum=INCREMENTAL;");
        exec(m_db, "PRAGMA journal_mode=WAL;");
        exec(m_db, "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, data STRING);");
        exec(m_db, "CREATE TABLE IF NOT EXISTS sessions(id INTEGER PRIMARY KEY, data STRING);");
        check(sqlite3_prepare_v2(m_db, "INSERT INTO events(data) values(?1);", -1, &m_insert, nullptr), m_db,
              "prepare insert");
        check(sqlite3_prepare_v2(m_db, "SELECT * FROM events ORDER BY id ASC LIMIT 500;", -1, &m_select, nullptr),
              m_db, "prepare select");
        check(sqlite3_prepare_v2(m_db, "SELECT EXISTS(SELECT 1 FROM events);", -1, &m_exists, nullptr), m_db,
              "prepare exists");
    }

    void close()
    {
        sqlite3_finalize(m_insert);
        sqlite3_finalize(m_select);
        sqlite3_finalize(m_exists);
        sqlite3_close(m_db);
        m_insert = m_select = m_exists = nullptr;
        m_db = nullptr;
    }

    std::string m_path;
    bool m_givesBack;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    sqlite3_stmt *m_select = nullptr;
    sqlite3_stmt *m_exists = nullptr;
    nlohmann::json m_pairs, m_event, m_contexts;
    int m_index = 0;
    std::size_t m_read = 0;
};

// The first stored text of a database, read aside.
std::string firstText(const std::string &path)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.c_str(), &db), db, "open");
    sqlite3_stmt *select = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT data FROM events ORDER BY id ASC LIMIT 1;", -1, &select, nullptr), db,
          "prepare");
    std::string text;
    if (sqlite3_step(select) == SQLITE_ROW && sqlite3_column_text(select, 0))
        text = reinterpret_cast<const char *>(sqlite3_column_text(select, 0));
    sqlite3_finalize(select);
    sqlite3_close(db);
    return text;
}

// Whether the bare side stored the library's text byte for byte, once its event id and
// time (new for every event) are the library's.
bool sameText(const std::string &bare, const std::string &library)
{
    nlohmann::json pairs = nlohmann::json::parse(bare, nullptr, false);
    const nlohmann::json libraryPairs = nlohmann::json::parse(library, nullptr, false);
    if (!pairs.is_object() || !libraryPairs.is_object() || !libraryPairs.contains("eid")
        || !libraryPairs.contains("dtm"))
        return false;
    pairs["eid"] = libraryPairs["eid"];
    pairs["dtm"] = libraryPairs["dtm"];
    return Bare::dump(pairs) == library;
}

// Runs the sides in the order that starts at first and wraps around.
template<std::size_t N, typename Side>
void inTurn(std::size_t first, Side (&sides)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        sides[(first + i) % N]();
}

} // namespace

using benchstore::fileSystem;
using benchstore::storeSize;

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 5000;
    std::string folder;
    bool madeFolder = false;
    if (argc > 2) {
        folder = argv[2];
    } else {
        char pattern[] = "/tmp/bench-analytics-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("mkdtemp");
            return 1;
        }
        folder = pattern;
        madeFolder = true;
    }
    if (count <= 0) {
        std::fprintf(stderr, "N must be above 0\n");
        return 1;
    }
    std::printf("analytics store: %d events each, in %s (%s), load average %s\n", count, folder.c_str(),
                fileSystem(folder).c_str(), benchfigures::loadAverage().c_str());

    const std::string libraryPath = folder + "/library.db", barePath = folder + "/bare.db",
                      keptPath = folder + "/kept.db";
    int status = 0;
    {
        Library library(libraryPath);
        Bare bare(barePath, false);
        Bare kept(keptPath, true);
        double libraryTrack = 0, bareTrack = 0, keptTrack = 0;
        std::string libraryText, bareText;

        // Tracking, in alternating blocks; the bare sides learn the stored text's parts
        // from the library's first event (not timed), so the library goes first in the
        // first round.
        std::size_t round = 0;
        for (int done = 0; done < count; done += track_block, ++round) {
            const int block = std::min(track_block, count - done);
            std::function<void()> sides[] = {
                [&] {
                    timed(libraryTrack, [&] { library.track(block); });
                    if (done == 0) {
                        libraryText = firstText(libraryPath);
                        if (!bare.learn(libraryText) || !kept.learn(libraryText)) {
                            std::fprintf(stderr, "The library stored no event text to build on\n");
                            std::exit(1);
                        }
                    }
                },
                [&] {
                    timed(bareTrack, [&] { bare.store(block); });
                    if (done == 0)
                        bareText = firstText(barePath);
                },
                [&] { timed(keptTrack, [&] { kept.store(block); }); },
            };
            inTurn(round % 3, sides);
        }
        const std::uintmax_t libraryFull = storeSize(libraryPath), bareFull = storeSize(barePath),
                             keptFull = storeSize(keptPath);
        library.stopTracking();
        bare.stopStoring();
        kept.stopStoring();
        if (!sameText(bareText, libraryText)) {
            std::fprintf(stderr, "The bare side stored another text than the library:\n%s\n%s\n", libraryText.c_str(),
                         bareText.c_str());
            return 1;
        }

        // Batch reads, alternating batch by batch. The last batch of each is the one whose
        // delete left the queue empty.
        struct Drain
        {
            double total = 0;
            std::vector<double> batches;
            int rows = 0;
        } libraryDrain, bareDrain, keptDrain;
        const auto drain = [](Drain &figures, auto &side) {
            double seconds = 0;
            int rows = 0;
            timed(seconds, [&] { rows = side.drainBatch(); });
            figures.total += seconds;
            if (rows > 0)
                figures.batches.push_back(seconds);
            figures.rows += rows;
            return rows;
        };
        // The median of the batches before the last, and the last.
        const auto others = [](const Drain &figures) {
            return figures.batches.empty()
                ? 0.0
                : benchfigures::median({figures.batches.begin(), figures.batches.end() - 1}) * 1e3;
        };
        const auto last = [](const Drain &figures) { return figures.batches.empty() ? 0.0 : figures.batches.back() * 1e3; };
        for (bool more = true; more; ++round) {
            int read = 0;
            std::function<void()> sides[] = {
                [&] { read += drain(libraryDrain, library); },
                [&] { read += drain(bareDrain, bare); },
                [&] { read += drain(keptDrain, kept); },
            };
            inTurn(round % 3, sides);
            more = read > 0;
        }
        if (libraryDrain.rows != count || bareDrain.rows != count || keptDrain.rows != count) {
            std::fprintf(stderr, "Read back %d library, %d bare and %d bare kept small events of %d\n",
                         libraryDrain.rows, bareDrain.rows, keptDrain.rows, count);
            status = 1;
        }

        const auto perEvent = [count](double seconds) { return seconds / count * 1e6; };
        const int batches = std::max(1, (count + batch_size - 1) / batch_size);
        const auto perBatch = [batches](double seconds) { return seconds / batches * 1e3; };
        const auto ratio = [](double library, double bare) { return bare > 0 ? library / bare : 0.0; };
        std::printf("stored text: library %zu bytes, bare %zu bytes; tracked in blocks of %d\n", libraryText.size(),
                    bareText.size(), track_block);
        std::printf("track one event: library %.2f us; bare %.2f us (%.2fx), bare kept small %.2f us (%.2fx)\n",
                    perEvent(libraryTrack), perEvent(bareTrack), ratio(libraryTrack, bareTrack), perEvent(keptTrack),
                    ratio(libraryTrack, keptTrack));
        std::printf("read a batch of %d: library %.2f ms; bare %.2f ms (%.2fx), bare kept small %.2f ms (%.2fx)\n",
                    batch_size, perBatch(libraryDrain.total), perBatch(bareDrain.total),
                    ratio(libraryDrain.total, bareDrain.total), perBatch(keptDrain.total),
                    ratio(libraryDrain.total, keptDrain.total));
        std::printf("  the batch that emptied the queue: library %.2f ms, bare %.2f ms, bare kept small %.2f ms; the "
                    "others' median %.2f, %.2f and %.2f ms\n",
                    last(libraryDrain), last(bareDrain), last(keptDrain), others(libraryDrain), others(bareDrain),
                    others(keptDrain));
        std::printf("files, tracked: library %.0f KiB, bare %.0f KiB, bare kept small %.0f KiB; sent: %.0f, %.0f and "
                    "%.0f KiB\n",
                    libraryFull / 1024.0, bareFull / 1024.0, keptFull / 1024.0, storeSize(libraryPath) / 1024.0,
                    storeSize(barePath) / 1024.0, storeSize(keptPath) / 1024.0);
    }
    std::printf("load average at the end %s\n", benchfigures::loadAverage().c_str());
    if (madeFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return status;
}
