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
// deleting thread (the sender's, never the tracking one) has the file rewritten with
// nothing queued (a few pages however large it grew: no longer than one event's write),
// has the log copied into the file on a second connection without the lock, and then
// empties the log; events tracked meanwhile wait no longer than one such write.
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

protected:
    // Called before the free pages are given back, without the lock.
    virtual void beforeVacuumStep() {}

private:
    // When the queue is empty: gives the free pages back and empties the log. Called
    // without the lock.
    void shrinkWhenEmpty();
    // Whether no event is queued; under the lock held by the caller.
    bool queueEmpty();
    // Rewrites the file with only what it holds, under the lock held by the caller.
    void vacuum();
    // Copies the log into the database on the second connection, which writers do not
    // wait for; the file shrinks with the copy. Whether the log held anything.
    bool copyLog();
    // Empties the log under the lock, once everything in it is copied.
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
    // Copies the log without the lock.
    sqlite3 *m_copier = nullptr;
};

} // namespace analytics
