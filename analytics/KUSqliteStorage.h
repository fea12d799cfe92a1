#pragma once

#include "platform/tracker/EventStore.h"
#include "platform/tracker/SessionStore.h"

#include <nlohmann/json.hpp>

#include <list>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace analytics {

// The persistent queue of tracked events, and the tracker's session record, in one
// SQLite file (write-ahead log). One connection serves both, under one mutex; a write
// that meets another process's lock waits up to the busy time-out before it fails.
// SQL failures write one "ERROR: " line to standard error and are otherwise ignored;
// only opening throws (std::runtime_error, "FATAL: ...").
//
// The file gives back what sent events took: once a delete leaves the queue empty, the
// deleting thread (the sender's, never the tracking one) hands the free pages back to
// the file system in short steps, each holding the lock for about one event's write, so
// that events tracked meanwhile wait no longer than that. A file made before the store
// could do so is converted by one VACUUM the first time its queue is empty.
class KUSqliteStorage : public tracker::EventStore, public tracker::SessionStore
{
public:
    static constexpr int default_busy_timeout_ms = 5000;

    explicit KUSqliteStorage(const std::string &db_path, int busy_timeout_ms = default_busy_timeout_ms);
    ~KUSqliteStorage() override;

    KUSqliteStorage(const KUSqliteStorage &) = delete;
    KUSqliteStorage &operator=(const KUSqliteStorage &) = delete;

    void add_event(const tracker::Payload &payload) override;
    void get_event_rows_batch(std::list<tracker::EventRow> *event_list, int number_to_get) override;
    void delete_event_rows_with_ids(const std::list<int> &id_list) override;

    void set_session(const nlohmann::json &session) override;
    std::unique_ptr<nlohmann::json> get_session() override;
    void delete_session() override;

    void get_all_event_rows(std::list<tracker::EventRow> *event_list);
    void delete_all_event_rows();
    int count_all_event_rows();

    const std::string &get_db_path() const { return m_db_path; }

    // Pages handed back per step: small enough that a step costs about what one event's
    // write does.
    static constexpr int default_vacuum_step_pages = 256;

protected:
    // Called before each step of giving back free pages, without the lock.
    virtual void beforeVacuumStep() {}

    int m_vacuum_step_pages = default_vacuum_step_pages;

private:
    // When the queue is empty and the file holds free pages: gives them back and shrinks
    // the file and its log. Called without the lock.
    void shrinkWhenEmpty();
    // Copies the log into the database on the given connection (none: nothing), which
    // writers do not wait for; the file shrinks with the copy.
    void copyLog(sqlite3 *copier);
    // Empties the log under the lock, once nearly everything in it is copied.
    void emptyLog();
    // Reads one integer from a statement's first row under the lock held by the caller;
    // -1 on failure.
    int queryInteger(const std::string &query, const char *failure);
    // Runs a select of event rows under the lock and reads their texts into pairs after
    // it; rows whose data cannot be read are deleted with an error line, since they could
    // never be sent and would hold up every later batch.
    void selectEventRows(const std::string &query, const char *failure, std::list<tracker::EventRow> *event_list);
    // Runs text through sqlite3_exec; on failure writes failure, the code and SQLite's
    // message. Returns whether it succeeded.
    bool exec(const std::string &query, const char *failure, int (*callback)(void *, int, char **, char **) = nullptr,
              void *data = nullptr);

    std::string m_db_path;
    int m_busy_timeout_ms = default_busy_timeout_ms;
    std::mutex m_lock;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_add_stmt = nullptr;
};

} // namespace analytics
