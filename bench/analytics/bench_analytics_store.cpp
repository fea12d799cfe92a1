// Tracks N events through the analytics library and drains its store in batches of
// 500, then does the same with plain sqlite3 calls on the same schema, pragmas and
// folder, and prints the rates and their ratios (library / plain).
//
//   bench_analytics_store [N] [folder]      (defaults: 5000, a new folder under /tmp,
//                                            removed again at the end)

#include "analytics/Analytics.h"
#include "analytics/KUSqliteStorage.h"
#include "analytics/contexts/common/OsInfo.h"
#include "analytics/contexts/velmora/VelmoraUser.h"
#include "analytics/events/common/ActionEvent.h"
#include "platform/tracker/Utils.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <limits>
#include <list>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int batch_size = 500;

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void check(int result, sqlite3 *db, const char *what)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// The library's path: track (JSON, session, base64, one insert) and its batch reads.
void libraryRun(const std::string &path, int count, double &trackSeconds, double &drainSeconds,
                std::string &sampleText)
{
    const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
    // Nothing listens on port 1: the sender fails at once and backs off, leaving the rows.
    analytics::AnalyticsConfig config("http://127.0.0.1:1", "bench", "Bench", "bench", path, 0, nullptr, never, never);
    analytics::Analytics &analytics = analytics::Analytics::get_instance();
    analytics.init(config);
    analytics.add_global_context(std::make_shared<contexts::common::os_info::v1_0_0::OsInfo>(
        "linux", "12", "bookworm", "desktop", "Debian", "light", "Europe/Madrid"));
    std::vector<std::shared_ptr<contexts::BaseContext>> none;

    events::common::action::v1_0_0::ActionEvent event("join-meeting");
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        std::vector<std::shared_ptr<contexts::BaseContext>> given{
            std::make_shared<contexts::velmora::user::v1_0_0::VelmoraUser>("user-1")};
        analytics.track(event, given);
    }
    trackSeconds = secondsSince(start);
    analytics.deinit();

    analytics::KUSqliteStorage store(path);
    std::list<tracker::EventRow> first;
    store.get_event_rows_batch(&first, 1);
    sampleText = first.empty() ? std::string("{}") : tracker::Utils::serialize_payload(first.front().event);

    start = std::chrono::steady_clock::now();
    for (;;) {
        std::list<tracker::EventRow> rows;
        store.get_event_rows_batch(&rows, batch_size);
        if (rows.empty())
            break;
        std::list<int> ids;
        for (const auto &row : rows)
            ids.push_back(row.id);
        store.delete_event_rows_with_ids(ids);
    }
    drainSeconds = secondsSince(start);
}

// The same work with plain calls: one prepared insert of the stored text per event,
// then batch reads of the texts and deletes by id.
void plainRun(const std::string &path, int count, const std::string &text, double &insertSeconds,
              double &drainSeconds)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.c_str(), &db), db, "open");
    sqlite3_busy_timeout(db, analytics::KUSqliteStorage::default_busy_timeout_ms);
    check(sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr), db, "wal");
    check(sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, data STRING);", nullptr,
                       nullptr, nullptr),
          db, "create");
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO events(data) values(?1);", -1, &insert, nullptr), db, "prepare");

    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        sqlite3_bind_text(insert, 1, text.c_str(), int(text.size()), SQLITE_STATIC);
        check(sqlite3_step(insert), db, "insert");
        sqlite3_reset(insert);
    }
    insertSeconds = secondsSince(start);
    sqlite3_finalize(insert);

    start = std::chrono::steady_clock::now();
    sqlite3_stmt *select = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT * FROM events ORDER BY id ASC LIMIT 500;", -1, &select, nullptr), db,
          "prepare");
    for (;;) {
        std::string ids;
        std::vector<std::string> texts;
        while (sqlite3_step(select) == SQLITE_ROW) {
            ids += (ids.empty() ? "" : ",") + std::to_string(sqlite3_column_int(select, 0));
            texts.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(select, 1)));
        }
        sqlite3_reset(select);
        if (texts.empty())
            break;
        check(sqlite3_exec(db, ("DELETE FROM events WHERE id in (" + ids + ");").c_str(), nullptr, nullptr, nullptr),
              db, "delete");
    }
    drainSeconds = secondsSince(start);
    sqlite3_finalize(select);
    sqlite3_close(db);
}

} // namespace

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

    double trackSeconds = 0, libraryDrain = 0, plainInsert = 0, plainDrain = 0;
    std::string sample;
    libraryRun(folder + "/library.db", count, trackSeconds, libraryDrain, sample);
    plainRun(folder + "/plain.db", count, sample, plainInsert, plainDrain);

    const auto rate = [count](double seconds) { return seconds > 0 ? count / seconds : 0.0; };
    std::printf("%d events of %zu bytes in %s\n", count, sample.size(), folder.c_str());
    std::printf("insert: library %.0f/s (track), plain %.0f/s, ratio %.2f\n", rate(trackSeconds), rate(plainInsert),
                rate(plainInsert) > 0 ? rate(trackSeconds) / rate(plainInsert) : 0.0);
    std::printf("batches of %d: library %.0f events/s, plain %.0f events/s, ratio %.2f\n", batch_size,
                rate(libraryDrain), rate(plainDrain), rate(plainDrain) > 0 ? rate(libraryDrain) / rate(plainDrain) : 0.0);
    if (madeFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return 0;
}
