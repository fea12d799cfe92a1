#include "analytics/KUSqliteStorage.h"

#include "platform/tracker/Utils.h"

#include <sqlite3.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace analytics {

namespace {

const std::string db_table_events = "events";
const std::string db_column_events_id = "id";
const std::string db_column_events_data = "data";
const std::string db_table_session = "sessions";
const std::string db_column_session_id = "id";
const std::string db_column_session_data = "data";

const char *const vacuum_failure = "ERROR: Failed to vacuum the event store: ";

int readInteger(const char *text)
{
    return int(std::strtoll(text, nullptr, 10));
}

// The payload's text, byte for byte as the tracker's serialiser writes it. Nearly every
// value is an id, a number or Base64 text, which JSON takes as it is: such payloads are
// written straight from the pairs (sorted, as the serialiser sorts them), without the
// copy into a JSON tree and the escaping pass over every byte. A payload holding a byte
// that JSON escapes or that lies beyond ASCII goes to the serialiser.
std::string payloadText(const tracker::Payload &payload)
{
    const auto plain = [](const std::string &text) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte > 0x7e || byte == '"' || byte == '\\')
                return false;
        }
        return true;
    };
    std::size_t size = 2;
    for (const auto &[key, value] : payload.get()) {
        if (!plain(key) || !plain(value))
            return tracker::Utils::serialize_payload(payload);
        size += key.size() + value.size() + 6;
    }
    std::string text;
    text.reserve(size);
    text += '{';
    for (const auto &[key, value] : payload.get()) {
        if (text.size() > 1)
            text += ',';
        text += '"';
        text += key;
        text += "\":\"";
        text += value;
        text += '"';
    }
    text += '}';
    return text;
}

// A stored row as SQLite gives it, before its text is read into pairs.
struct StoredRow
{
    int id = 0;
    std::string text;
};

// No exception may leave a callback: it would unwind through SQLite's C frames.
int select_event_callback(void *data, int columns, char **values, char **names)
{
    auto *rows = static_cast<std::vector<StoredRow> *>(data);
    try {
        StoredRow row;
        for (int i = 0; i < columns; ++i) {
            if (db_column_events_id == names[i])
                row.id = readInteger(values[i] ? values[i] : "-1");
            else if (db_column_events_data == names[i])
                row.text = values[i] ? values[i] : "";
        }
        rows->push_back(std::move(row));
    } catch (...) {
        // Out of memory: the row stays stored for a later read.
    }
    return 0;
}

struct SessionRead
{
    std::list<nlohmann::json> values;
    std::string error;
};

int select_session_callback(void *data, int columns, char **values, char **names)
{
    auto *read = static_cast<SessionRead *>(data);
    try {
        for (int i = 0; i < columns; ++i) {
            if (db_column_session_data == names[i]) {
                read->values.push_back(nlohmann::json::parse(values[i] ? values[i] : ""));
                return 0;
            }
        }
        read->values.push_back(nlohmann::json());
    } catch (const std::exception &error) {
        read->error = error.what();
    } catch (...) {
        read->error = "unknown error";
    }
    return 0;
}

int count_callback(void *data, int columns, char **values, char **)
{
    if (columns > 0 && values[0])
        *static_cast<int *>(data) = readInteger(values[0]);
    return 0;
}

} // namespace

KUSqliteStorage::KUSqliteStorage(const std::string &db_path, int busy_timeout_ms)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(db_path.c_str(), &db) != SQLITE_OK) {
        const std::string message = std::string("FATAL: Cannot open database: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message);
    }
    m_db_path = db_path;
    m_db = db;
    m_busy_timeout_ms = busy_timeout_ms;
    // Another process holding the write lock for a moment must not cost an event.
    sqlite3_busy_timeout(m_db, busy_timeout_ms);

    // The destructor does not run for a constructor that throws.
    const auto fail = [this](const std::string &message, bool writeLine) {
        if (writeLine)
            std::cerr << message << std::endl;
        sqlite3_finalize(m_add_stmt);
        sqlite3_close(m_db);
        throw std::runtime_error(message);
    };
    const auto run = [this, &fail](const std::string &query, const char *failure, bool writeLine) {
        char *error = nullptr;
        if (sqlite3_exec(m_db, query.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = failure + std::string(error ? error : sqlite3_errmsg(m_db));
            sqlite3_free(error);
            fail(message, writeLine);
        }
    };
    // Before the log and any table exist, or it has no effect: free pages can then be
    // handed back without rewriting the file. An older file is converted when its queue
    // is empty. A file this fails on fails the next step, which says what is wrong.
    sqlite3_exec(m_db, "PRAGMA auto_vacuum=INCREMENTAL;", nullptr, nullptr, nullptr);
    run("PRAGMA journal_mode=WAL;", "FATAL: Cannot enable WAL: ", false);
    run("CREATE TABLE IF NOT EXISTS " + db_table_events + "(" + db_column_events_id + " INTEGER PRIMARY KEY, "
            + db_column_events_data + " STRING" + ");",
        "FATAL: Cannot create events table: ", true);
    run("CREATE TABLE IF NOT EXISTS " + db_table_session + "(" + db_column_session_id + " INTEGER PRIMARY KEY, "
            + db_column_session_data + " STRING" + ");",
        "FATAL: Cannot create sessions table: ", true);

    const std::string insert = "INSERT INTO " + db_table_events + "(" + db_column_events_data + ") values(?1);";
    const int prepared = sqlite3_prepare_v2(m_db, insert.c_str(), int(insert.size()) + 1, &m_add_stmt, nullptr);
    if (prepared != SQLITE_OK)
        fail("FATAL: Cannot prepare event insert statement: " + std::to_string(prepared), false);

    // A connection finds the log only once it has read the file: until then a
    // checkpoint on it copies nothing. Without it the log is copied under the lock.
    if (sqlite3_open_v2(db_path.c_str(), &m_copier, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(m_copier, "PRAGMA schema_version;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::cerr << "ERROR: Cannot open the event store to checkpoint: " << sqlite3_errmsg(m_copier) << std::endl;
        sqlite3_close(m_copier);
        m_copier = nullptr;
    }
}

KUSqliteStorage::~KUSqliteStorage()
{
    sqlite3_finalize(m_add_stmt);
    sqlite3_close(m_db);
    sqlite3_close(m_copier);
}

bool KUSqliteStorage::exec(const std::string &query, const char *failure, int (*callback)(void *, int, char **, char **),
                           void *data)
{
    char *error = nullptr;
    const int result = sqlite3_exec(m_db, query.c_str(), callback, data, &error);
    if (result == SQLITE_OK)
        return true;
    std::cerr << failure << result << "; " << (error ? error : sqlite3_errmsg(m_db)) << std::endl;
    sqlite3_free(error);
    return false;
}

void KUSqliteStorage::add_event(const tracker::Payload &payload)
{
    const std::string text = payloadText(payload);
    std::lock_guard<std::mutex> lock(m_lock);
    int result = sqlite3_bind_text(m_add_stmt, 1, text.c_str(), int(text.size()), SQLITE_STATIC);
    if (result != SQLITE_OK) {
        std::cerr << "ERROR: Failed to bind payload to statement: " << result << std::endl;
        return;
    }
    result = sqlite3_step(m_add_stmt);
    if (result == SQLITE_DONE) {
        result = sqlite3_reset(m_add_stmt);
        if (result != SQLITE_OK)
            std::cerr << "ERROR: Failed to reset add_stmt after insert: " << result << std::endl;
    } else {
        std::cerr << "ERROR: Failed to execute add_stmt: " << result << std::endl;
        // So that the next event can bind again.
        sqlite3_reset(m_add_stmt);
    }
}

void KUSqliteStorage::selectEventRows(const std::string &query, const char *failure,
                                      std::list<tracker::EventRow> *event_list)
{
    std::vector<StoredRow> stored;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        exec(query, failure, select_event_callback, &stored);
    }
    // Read into pairs without the lock: a batch of 500 takes milliseconds, which an event
    // tracked meanwhile on the main thread would otherwise wait out.
    std::list<int> unreadable;
    for (StoredRow &row : stored) {
        try {
            event_list->push_back(tracker::EventRow{row.id, tracker::Utils::deserialize_json_str(row.text)});
        } catch (const std::exception &error) {
            std::cerr << "ERROR: Dropped unreadable event row " << row.id << ": " << error.what() << std::endl;
            unreadable.push_back(row.id);
        }
    }
    // Only the sender deletes rows, and it is the thread reading them: the ids still name
    // the same rows.
    if (!unreadable.empty())
        delete_event_rows_with_ids(unreadable);
}

void KUSqliteStorage::get_event_rows_batch(std::list<tracker::EventRow> *event_list, int number_to_get)
{
    selectEventRows("SELECT * FROM " + db_table_events + " " + "ORDER BY " + db_column_events_id + " ASC LIMIT "
                        + std::to_string(number_to_get) + ";",
                    "ERROR: Failed to execute select_range_query: ", event_list);
}

void KUSqliteStorage::get_all_event_rows(std::list<tracker::EventRow> *event_list)
{
    selectEventRows("SELECT * FROM " + db_table_events + ";", "ERROR: Failed to execute select_all_query: ",
                    event_list);
}

void KUSqliteStorage::delete_event_rows_with_ids(const std::list<int> &id_list)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!exec("DELETE FROM " + db_table_events + " " + "WHERE " + db_column_events_id + " in ("
                      + tracker::Utils::int_list_to_string(id_list, ",") + ");",
                  "ERROR: Failed to execute delete_range_query: ")
            || id_list.empty())
            return;
    }
    shrinkWhenEmpty();
}

void KUSqliteStorage::delete_all_event_rows()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!exec("DELETE FROM " + db_table_events + ";", "ERROR: Failed to execute delete_all_query: "))
            return;
    }
    shrinkWhenEmpty();
}

int KUSqliteStorage::queryInteger(const std::string &query, const char *failure)
{
    int value = -1;
    if (!exec(query, failure, count_callback, &value))
        return -1;
    return value;
}

bool KUSqliteStorage::queueEmpty()
{
    return queryInteger("SELECT EXISTS(SELECT 1 FROM " + db_table_events + ");", vacuum_failure) == 0;
}

void KUSqliteStorage::shrinkWhenEmpty()
{
    int freePages = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Only an empty queue: rows waiting to be sent would be rewritten for nothing,
        // and the next send frees their pages anyway.
        if (!queueEmpty())
            return;
        freePages = queryInteger("PRAGMA freelist_count;", vacuum_failure);
    }
    if (freePages > 0) {
        beforeVacuumStep();
        std::lock_guard<std::mutex> lock(m_lock);
        // Events tracked meanwhile: the send that takes them comes back here.
        if (!queueEmpty())
            return;
        vacuum();
    }
    if (copyLog())
        emptyLog();
}

void KUSqliteStorage::vacuum()
{
    // With the queue empty VACUUM writes the schema's few pages, however many the file
    // holds free (giving them back one by one costs time for each). It does not wait for
    // another process's lock (it is done on a later send instead), nor for the disk: a
    // rewrite lost to a power cut only leaves the pages free, and the copy of the log
    // syncs it first. A file made before the setting gets it here; set again on a file
    // that has it, it would write the file's header in a commit of its own.
    const int mode = queryInteger("PRAGMA auto_vacuum;", vacuum_failure);
    const int synchronous = queryInteger("PRAGMA synchronous;", vacuum_failure);
    sqlite3_busy_timeout(m_db, 0);
    if (synchronous > 1)
        sqlite3_exec(m_db, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    char *error = nullptr;
    const int result =
        sqlite3_exec(m_db, mode == 2 ? "VACUUM;" : "PRAGMA auto_vacuum=INCREMENTAL; VACUUM;", nullptr, nullptr, &error);
    if (result != SQLITE_OK && result != SQLITE_BUSY)
        std::cerr << vacuum_failure << result << "; " << (error ? error : sqlite3_errmsg(m_db)) << std::endl;
    sqlite3_free(error);
    if (synchronous > 1)
        sqlite3_exec(m_db, ("PRAGMA synchronous=" + std::to_string(synchronous) + ";").c_str(), nullptr, nullptr,
                     nullptr);
    sqlite3_busy_timeout(m_db, m_busy_timeout_ms);
}

bool KUSqliteStorage::copyLog()
{
    if (!m_copier)
        return true;
    int logged = 0;
    const int result = sqlite3_wal_checkpoint_v2(m_copier, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, nullptr);
    if (result != SQLITE_OK)
        std::cerr << "ERROR: Failed to checkpoint the event store: " << result << "; " << sqlite3_errmsg(m_copier)
                  << std::endl;
    return logged != 0;
}

void KUSqliteStorage::emptyLog()
{
    // What is left to copy now is what was written since the copy: nothing, unless
    // events came meanwhile, and then the send that takes them comes back here. Without
    // waiting for another process's reader or writer, under the lock that tracking
    // waits on: the log is emptied the next time instead.
    std::lock_guard<std::mutex> lock(m_lock);
    if (!queueEmpty())
        return;
    sqlite3_busy_timeout(m_db, 0);
    const int result = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(m_db, m_busy_timeout_ms);
    if (result != SQLITE_OK && result != SQLITE_BUSY)
        std::cerr << "ERROR: Failed to checkpoint the event store: " << result << "; " << sqlite3_errmsg(m_db)
                  << std::endl;
}

int KUSqliteStorage::count_all_event_rows()
{
    std::lock_guard<std::mutex> lock(m_lock);
    int count = 0;
    exec("SELECT COUNT(*) FROM " + db_table_events + ";", "ERROR: Failed to execute count_query: ", count_callback,
         &count);
    return count;
}

void KUSqliteStorage::set_session(const nlohmann::json &session)
{
    const std::string text = tracker::Utils::dump(session);
    const std::string insert = "INSERT OR REPLACE INTO " + db_table_session + "(" + db_column_session_id + ","
        + db_column_session_data + ") values(?1, ?2);";
    std::lock_guard<std::mutex> lock(m_lock);
    sqlite3_stmt *statement = nullptr;
    int result = sqlite3_prepare_v2(m_db, insert.c_str(), int(insert.size()) + 1, &statement, nullptr);
    if (result != SQLITE_OK) {
        std::cerr << "ERROR: Cannot prepare session insert statement: " << result << std::endl;
        return;
    }
    if ((result = sqlite3_bind_int(statement, 1, 1)) != SQLITE_OK) {
        std::cerr << "ERROR: Failed to bind id to statement: " << result << std::endl;
    } else if ((result = sqlite3_bind_text(statement, 2, text.c_str(), int(text.size()), SQLITE_STATIC)) != SQLITE_OK) {
        std::cerr << "ERROR: Failed to bind data to statement: " << result << std::endl;
    } else if ((result = sqlite3_step(statement)) != SQLITE_DONE) {
        std::cerr << "ERROR: Failed to execute insert_stmt: " << result << std::endl;
    } else if ((result = sqlite3_reset(statement)) != SQLITE_OK) {
        std::cerr << "ERROR: Failed to reset insert_stmt after insert: " << result << std::endl;
    }
    sqlite3_finalize(statement);
}

std::unique_ptr<nlohmann::json> KUSqliteStorage::get_session()
{
    std::lock_guard<std::mutex> lock(m_lock);
    SessionRead read;
    exec("SELECT * FROM " + db_table_session + " WHERE " + db_column_session_id + " = 1;",
         "ERROR: Failed to execute select_all_query: ", select_session_callback, &read);
    if (!read.error.empty()) {
        std::cerr << "ERROR: Stored session is not JSON: " << read.error << std::endl;
        return nullptr;
    }
    if (read.values.empty())
        return nullptr;
    return std::make_unique<nlohmann::json>(read.values.front());
}

void KUSqliteStorage::delete_session()
{
    std::lock_guard<std::mutex> lock(m_lock);
    exec("DELETE FROM " + db_table_session + ";", "ERROR: Failed to execute delete_all_query: ");
}

} // namespace analytics
