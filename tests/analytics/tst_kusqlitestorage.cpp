/*
 * Runs the SQLite store for events and sessions against real files, and checks the result both
 * through the store and from outside with the sqlite3 shell. The tests cover row ids, file size
 * once the queue is empty, the exact stored text, a write lock held by another process, and
 * failures. CerrCapture collects the error lines: after opening, a failure shows up as such a
 * line, while a failed opening throws. The files share one temporary directory, so a test that
 * runs for several data rows under one file name removes that file first. The last test checks
 * language codes and needs no store.
 */
#include "analytics/GeneralLang.h"
#include "analytics/KUSqliteStorage.h"
#include "platform/tracker/Utils.h"
#include "tests/analytics/AnalyticsTestSupport.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

using analytics::KUSqliteStorage;
using testsupport::CerrCapture;
using testsupport::sqliteShell;

namespace {

// The marker becomes the "eid", by which tests recognise an event. The quotes and non-ASCII text
// make a comparison after reading back cover escaping and encoding too.
tracker::Payload payload(const std::string &marker)
{
    tracker::Payload payload;
    payload.add("e", "ue");
    payload.add("eid", marker);
    payload.add("ue_px", "eyJkYXRhIjp7fX0");
    payload.add("text", "\"quoted\" é 日本");
    return payload;
}

QList<int> ids(const std::list<tracker::EventRow> &rows)
{
    QList<int> result;
    for (const auto &row : rows)
        result.append(row.id);
    return result;
}

// The sqlite3 command line holding the database's write lock until told otherwise.
class LockHolder
{
public:
    explicit LockHolder(const QString &database)
    {
        // Unbuffered, so that each answer arrives as soon as it is printed.
        m_process.start(QStringLiteral("stdbuf"), {QStringLiteral("-o0"), QStringLiteral("sqlite3"), database});
    }
    // Closing its input makes the shell exit, which rolls back an open transaction and frees the
    // lock. Waiting matters because destroying a QProcess that still runs kills it.
    ~LockHolder()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(testsupport::kEventTimeoutMs);
    }

    void send(const QByteArray &statements)
    {
        m_process.write(statements + "\n");
        m_process.waitForBytesWritten(testsupport::kEventTimeoutMs);
    }

    // Sends statements, then waits until the shell prints marker.
    bool run(const QByteArray &statements, const QByteArray &marker)
    {
        // The shell works through its input in order, so the printed marker shows that the
        // statements before it have been processed.
        send(statements + "\nSELECT '" + marker + "';");
        // Output is kept from earlier calls and is searched before waiting, so each call needs a
        // marker that hasn't been printed before: "locked", then "released".
        while (!m_output.contains(marker)) {
            if (!m_process.waitForReadyRead(testsupport::kEventTimeoutMs))
                return false;
            m_output += m_process.readAllStandardOutput();
        }
        return true;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// A store that shows each time it gives free pages back, and lets a test act before.
class SteppingStore : public KUSqliteStorage
{
public:
    using KUSqliteStorage::KUSqliteStorage;

    int steps = 0;
    std::function<void()> onStep;

protected:
    // The step is counted before the callback runs, so the callback sees 1 at the first step. The
    // test is needed because calling an empty std::function throws.
    void beforeVacuumStep() override
    {
        ++steps;
        if (onStep)
            onStep();
    }
};

// The database and its log: what the store takes on the disk.
qint64 storeSize(const QString &file)
{
    // A file that doesn't exist has size 0, so a missing log adds nothing.
    return QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
}

} // namespace

// Each private slot is a test run by Qt Test. A slot ending in _data supplies the rows for the
// test of the same name, and init runs before each of those rows.
class TestKUSqliteStorage : public QObject
{
    Q_OBJECT

private:
    QString path(const char *name = "events.db") const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;

private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }

    void newFile()
    {
        const QString file = path("new.db");
        KUSqliteStorage store(file.toStdString());
        QCOMPARE(sqliteShell(file, {QStringLiteral(".schema")}),
                 QByteArray("CREATE TABLE events(id INTEGER PRIMARY KEY, data STRING);\n"
                            "CREATE TABLE sessions(id INTEGER PRIMARY KEY, data STRING);"));
        // WAL mode is recorded in the database file itself, which is why a separate shell process
        // sees it.
        QCOMPARE(sqliteShell(file, {QStringLiteral("PRAGMA journal_mode;")}), QByteArray("wal"));
        QCOMPARE(store.count_all_event_rows(), 0);
        std::list<tracker::EventRow> rows;
        store.get_event_rows_batch(&rows, 10);
        QVERIFY(rows.empty());
    }

    void rowsAndIds()
    {
        const QString file = path();
        CerrCapture errors;
        {
            KUSqliteStorage store(file.toStdString());
            for (const char *marker : {"one", "two", "three"})
                store.add_event(payload(marker));
            QCOMPARE(store.count_all_event_rows(), 3);

            // A batch is appended to the list it is given: the entry 77 stays in front, and the
            // limit of 2 counts only the rows added.
            std::list<tracker::EventRow> rows{{77, payload("already there")}};
            store.get_event_rows_batch(&rows, 2);
            QCOMPARE(ids(rows), QList<int>({77, 1, 2}));
            QVERIFY(std::next(rows.begin())->event == payload("one"));
            QVERIFY(rows.back().event == payload("two"));

            store.delete_event_rows_with_ids({1, 2});
            // Neither an id that isn't there nor an empty list is an error; the check of the error
            // lines at the end covers both.
            store.delete_event_rows_with_ids({42});
            store.delete_event_rows_with_ids({});
            rows.clear();
            // Only row 3 is left, so the two calls above removed nothing more.
            store.get_all_event_rows(&rows);
            QCOMPARE(ids(rows), QList<int>({3}));
        }
        {
            // The rows outlive the store; ids go on from the largest present.
            KUSqliteStorage store(file.toStdString());
            store.add_event(payload("four"));
            std::list<tracker::EventRow> rows;
            store.get_all_event_rows(&rows);
            QCOMPARE(ids(rows), QList<int>({3, 4}));
            QVERIFY(rows.front().event == payload("three"));

            // Plain row ids: an emptied table starts at 1 again.
            store.delete_all_event_rows();
            QCOMPARE(store.count_all_event_rows(), 0);
            store.add_event(payload("five"));
            rows.clear();
            store.get_all_event_rows(&rows);
            QCOMPARE(ids(rows), QList<int>({1}));
        }
        QCOMPARE(errors.lines(), QStringList());
    }

    void fileShrinksOnceSent_data()
    {
        // Statements for the sqlite3 shell that make the file before the store opens it.
        QTest::addColumn<QStringList>("madeBefore");
        QTest::addColumn<int>("queuedBefore");
        QTest::newRow("new file") << QStringList() << 0;
        // A store from before incremental vacuum: it keeps working and is converted.
        const QString schema = QStringLiteral(
            "PRAGMA journal_mode=WAL; CREATE TABLE events(id INTEGER PRIMARY KEY, data STRING);"
            " CREATE TABLE sessions(id INTEGER PRIMARY KEY, data STRING);");
        // The recursive query counts from 1 to 300 and makes events "before-1" to "before-300".
        // hex turns 700 zero bytes into 1400 characters, so the rows take over 400 kB.
        const QString rows = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
            " INSERT INTO events(data) SELECT '{\"eid\":\"before-' || i || '\",\"pad\":\"' || hex(zeroblob(700))"
            " || '\"}' FROM n;");
        QTest::newRow("earlier file, events queued") << QStringList{schema, rows} << 300;
        // Without auto-vacuum, deleting the rows leaves their pages in the file as free pages, so
        // this file is large although its queue is empty.
        QTest::newRow("earlier file, grown and emptied")
            << QStringList{schema, rows, QStringLiteral("DELETE FROM events;")} << 0;
    }

    // Once the sender has emptied the queue, the file is about as small as a new one,
    // and every event, including those stored while free pages were given back, was
    // read exactly once.
    void fileShrinksOnceSent()
    {
        QFETCH(QStringList, madeBefore);
        QFETCH(int, queuedBefore);

        qint64 emptySize = 0;
        {
            const QString empty = path("empty.db");
            QFile::remove(empty);
            KUSqliteStorage store(empty.toStdString());
            // Measured while the store is open, as the full file is below, so a log kept by an
            // open store counts on both sides.
            emptySize = storeSize(empty);
        }
        QVERIFY(emptySize > 0);

        const QString file = path("shrinks.db");
        QFile::remove(file);
        for (const QString &statements : madeBefore)
            sqliteShell(file, {statements});
        CerrCapture errors;
        SteppingStore store(file.toStdString());
        // The rows made by the shell must be in the queue after opening, whatever conversion the
        // store does.
        QCOMPARE(store.count_all_event_rows(), queuedBefore);

        // The first counts how often each event is read, the second holds what was put in.
        // Together they reveal a lost event, a repeated one and an unknown one.
        std::map<std::string, int> seen;
        std::set<std::string> stored;
        for (int i = 1; i <= queuedBefore; ++i)
            stored.insert("before-" + std::to_string(i));
        std::mutex storedLock;
        const std::string pad(1400, 'x');
        const auto track = [&](const std::string &marker) {
            tracker::Payload event = payload(marker);
            event.add("pad", pad);
            store.add_event(event);
            // Guards only the set, which two threads write to. The store is called outside this
            // lock, so its own handling of simultaneous calls is put to the test.
            std::lock_guard<std::mutex> lock(storedLock);
            stored.insert(marker);
        };
        // Plays the sender: read a batch, delete those rows, and repeat until a batch comes back
        // empty. Reading leaves the rows in place, so without the delete the next batch would
        // bring the same events and their counts would reach 2. Events tracked during a delete are
        // picked up by a later pass.
        const auto send = [&] {
            for (;;) {
                std::list<tracker::EventRow> rows;
                store.get_event_rows_batch(&rows, 500);
                if (rows.empty())
                    return;
                std::list<int> sent;
                for (const auto &row : rows) {
                    ++seen[row.event.get().at("eid")];
                    sent.push_back(row.id);
                }
                store.delete_event_rows_with_ids(sent);
            }
        };

        // Between the first steps, events come from here and from a tracking thread of
        // their own, which the steps leave the lock to.
        std::thread tracking;
        // The step count runs on over both rounds, so the thread is started once, at step 2, and
        // steps 2 to 6 add one event each. Starting it again while it was joinable would end the
        // program.
        store.onStep = [&] {
            if (store.steps == 2)
                tracking = std::thread([&] {
                    for (int i = 0; i < 40; ++i)
                        track("concurrent-" + std::to_string(i));
                });
            if (store.steps >= 2 && store.steps <= 6)
                track("between-steps-" + std::to_string(store.steps));
        };
        // The second round shows that a file which has shrunk can grow and shrink again.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 1000; ++i)
                track("round-" + std::to_string(round) + "-" + std::to_string(i));
            // A thousand events with 1400 characters of padding take at least 1.4 MB. Without this
            // check, a file that never grew would pass the size check at the end.
            const qint64 grown = storeSize(file);
            QVERIFY2(grown > 20 * emptySize, qPrintable(QString::number(grown)));
            send();
            // The thread may store events after the first send has found the queue empty. Joining
            // it and sending again makes sure the queue is really empty. In a round without a
            // thread there is nothing to join.
            if (tracking.joinable())
                tracking.join();
            send();
        }

        const qint64 size = storeSize(file);
        QVERIFY2(size <= 2 * emptySize, qPrintable(QStringLiteral("%1 against %2 empty").arg(size).arg(emptySize)));
        // At least six steps means the callback added all five of its events between steps, and
        // that the tracking thread was started.
        QVERIFY(store.steps > 5);
        QCOMPARE(store.count_all_event_rows(), 0);
        // Equal sizes, together with each event read being a known one, make the two sets the
        // same; the count of 1 rules out a second reading.
        QCOMPARE(seen.size(), stored.size());
        for (const auto &[marker, times] : seen) {
            QVERIFY2(stored.count(marker) == 1, marker.c_str());
            QVERIFY2(times == 1, marker.c_str());
        }
        // 2 is SQLite's value for incremental auto-vacuum. For the rows with an earlier file it
        // proves the conversion, since those were created without it.
        QCOMPARE(sqliteShell(file, {QStringLiteral("PRAGMA auto_vacuum;")}), QByteArray("2"));
        QCOMPARE(errors.lines(), QStringList());
    }

    void smallWheneverQueueEmpty_data()
    {
        // Each send: how many events are tracked, of how many bytes of stored text each,
        // and how many times; each time all are sent before more are tracked.
        QTest::addColumn<QList<QList<int>>>("sends");
        QTest::newRow("many small") << QList<QList<int>>{{64, 50, 3}};
        QTest::newRow("few large") << QList<QList<int>>{{100, 2000, 2}};
        QTest::newRow("two at a time") << QList<QList<int>>{{2, 2000, 10}};
        // A single row of 300 bytes fits on the table's own root page, so deleting it frees no
        // page and only the log can have grown.
        QTest::newRow("one at a time") << QList<QList<int>>{{1, 300, 10}};
        // This row and the next use one store for both kinds of send, in opposite orders, so what
        // the first kind leaves behind counts against the second.
        QTest::newRow("one large after many small") << QList<QList<int>>{{64, 50, 3}, {100, 2000, 1}};
        QTest::newRow("many small after one large") << QList<QList<int>>{{100, 2000, 1}, {64, 50, 3}};
    }

    // Whatever the sizes of the sends, each time the sender has emptied the queue the
    // database and its log together are at most twice what a new store leaves: the log
    // too is emptied, also when the sends freed no page of the database.
    void smallWheneverQueueEmpty()
    {
        QFETCH(QList<QList<int>>, sends);
        qint64 emptySize = 0;
        {
            const QString empty = path("empty.db");
            QFile::remove(empty);
            { KUSqliteStorage store(empty.toStdString()); }
            // Here the store is already closed. Closing the last connection moves the log into the
            // database and removes it, so the limit below is twice the database file alone,
            // although the other store is measured while open.
            emptySize = storeSize(empty);
        }
        QVERIFY(emptySize > 0);

        const QString file = path("sends.db");
        QFile::remove(file);
        CerrCapture errors;
        KUSqliteStorage store(file.toStdString());
        int tracked = 0;
        int read = 0;
        for (const QList<int> &send : sends) {
            const int events = send.at(0);
            const int bytes = send.at(1);
            for (int time = 1; time <= send.at(2); ++time) {
                for (int i = 0; i < events; ++i) {
                    // {"eid":"<id>","pad":"<pad>"}
                    const std::string id = std::to_string(++tracked);
                    tracker::Payload event;
                    event.add("eid", id);
                    // The text around the id and the padding takes 19 characters. For 50 bytes and
                    // id "7" the padding is 50 - 19 - 1 = 30. The lower bound of 0 keeps a
                    // negative length from turning into a huge unsigned one.
                    event.add("pad", std::string(std::size_t(std::max(0, bytes - 19 - int(id.size()))), 'x'));
                    store.add_event(event);
                }
                for (;;) {
                    std::list<tracker::EventRow> rows;
                    store.get_event_rows_batch(&rows, 500);
                    if (rows.empty())
                        break;
                    read += int(rows.size());
                    std::list<int> sent;
                    for (const auto &row : rows)
                        sent.push_back(row.id);
                    store.delete_event_rows_with_ids(sent);
                }
                // Checked after each round of sending and not just at the end, so growth that a
                // later round would undo is noticed too.
                const qint64 size = storeSize(file);
                QVERIFY2(size <= 2 * emptySize,
                         qPrintable(QStringLiteral("%1 events of %2 bytes sent %3 times: %4 bytes, of which the log %5; "
                                                   "a new store %6")
                                        .arg(events)
                                        .arg(bytes)
                                        .arg(time)
                                        .arg(size)
                                        .arg(QFileInfo(file + QStringLiteral("-wal")).size())
                                        .arg(emptySize)));
            }
        }
        // A total only: as many rows were read as events were tracked.
        QCOMPARE(read, tracked);
        QCOMPARE(errors.lines(), QStringList());
    }

    void storedText_data()
    {
        // Key and value, by turns, in the order they are added.
        QTest::addColumn<QByteArrayList>("pairs");
        QTest::addColumn<QByteArray>("text");
        // The pairs go in as ue_px, e, eid, dtm and come out as dtm, e, eid, ue_px. Numbers stay
        // quoted strings.
        QTest::newRow("ids, numbers and Base64, sorted by key")
            << QByteArrayList{"ue_px", "eyJkYXRhIjp7fX0-_", "e", "ue", "eid", "0f1c2d3e-4a5b-4c6d-8e7f-001122334455",
                              "dtm", "1702000000000"}
            << QByteArray("{\"dtm\":\"1702000000000\",\"e\":\"ue\",\"eid\":\"0f1c2d3e-4a5b-4c6d-8e7f-001122334455\","
                          "\"ue_px\":\"eyJkYXRhIjp7fX0-_\"}");
        QTest::newRow("no pairs") << QByteArrayList() << QByteArray("{}");
        QTest::newRow("empty key and value") << QByteArrayList{"", ""} << QByteArray("{\"\":\"\"}");
        QTest::newRow("every printable ASCII character but the quote and the backslash")
            << QByteArrayList{"k", " !#$%&\'()*+,-./09:;<=>?@AZ[]^_`az{|}~"}
            << QByteArray("{\"k\":\" !#$%&\'()*+,-./09:;<=>?@AZ[]^_`az{|}~\"}");
        QTest::newRow("a quote in a value") << QByteArrayList{"k", "a\"b"} << QByteArray("{\"k\":\"a\\\"b\"}");
        QTest::newRow("a backslash in a key") << QByteArrayList{"a\\b", "v"} << QByteArray("{\"a\\\\b\":\"v\"}");
        QTest::newRow("control characters") << QByteArrayList{"k", "a\n\t\x01"}
                                            << QByteArray("{\"k\":\"a\\n\\t\\u0001\"}");
        // DEL isn't escaped, unlike the control characters below the space.
        QTest::newRow("DEL") << QByteArrayList{"k", "a\x7f"} << QByteArray("{\"k\":\"a\x7f\"}");
        QTest::newRow("beyond ASCII") << QByteArrayList{"k", "caf\xc3\xa9 \xe6\x97\xa5"}
                                      << QByteArray("{\"k\":\"caf\xc3\xa9 \xe6\x97\xa5\"}");
        // The invalid byte FF is replaced by EF BF BD, the UTF-8 form of U+FFFD, and the pair
        // after it is still written whole.
        QTest::newRow("invalid UTF-8") << QByteArrayList{"k", "bad \xff", "z", "plain"}
                                       << QByteArray("{\"k\":\"bad \xef\xbf\xbd\",\"z\":\"plain\"}");
    }

    // What is stored is the tracker's serialisation of the pairs, byte for byte.
    void storedText()
    {
        QFETCH(QByteArrayList, pairs);
        QFETCH(QByteArray, text);
        tracker::Payload payload;
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            payload.add(pairs.at(i).toStdString(), pairs.at(i + 1).toStdString());
        // Checks the serialiser by itself first, so a difference found in the file further down
        // comes from storing.
        QCOMPARE(QByteArray::fromStdString(tracker::Utils::serialize_payload(payload)), text);

        const QString file = path("text.db");
        QFile::remove(file);
        KUSqliteStorage store(file.toStdString());
        store.add_event(payload);
        // Read as hex digits, so that control characters and invalid bytes can't be altered on
        // their way through the shell's text output.
        QCOMPARE(QByteArray::fromHex(sqliteShell(file, {QStringLiteral("SELECT hex(data) FROM events;")})), text);
    }

    void writeLockOfAnotherProcess_data()
    {
        QTest::addColumn<QByteArray>("holderThen");
        QTest::addColumn<int>("busyTimeoutMs");
        QTest::addColumn<QStringList>("errorLines");
        QTest::addColumn<int>("stored");
        // 5 is SQLITE_BUSY. The event added during the lock isn't stored, so only the one added
        // afterwards is counted.
        QTest::newRow("held past the time-out") << QByteArray() << 100
                                                << QStringList{QStringLiteral("ERROR: Failed to execute add_stmt: 5")}
                                                << 1;
        // The holder sleeps for 0.3 s and then commits. The store waits that long for the lock, so
        // both events are stored and no line is written.
        QTest::newRow("released within the time-out")
            << QByteArray(".shell sleep 0.3\nCOMMIT;") << KUSqliteStorage::default_busy_timeout_ms << QStringList() << 2;
    }

    void writeLockOfAnotherProcess()
    {
        QFETCH(QByteArray, holderThen);
        QFETCH(int, busyTimeoutMs);
        QFETCH(QStringList, errorLines);
        QFETCH(int, stored);
        const QString file = path("locked.db");
        QFile::remove(file);
        // Opened before the lock is taken, because creating the tables needs the write lock
        // itself.
        KUSqliteStorage store(file.toStdString(), busyTimeoutMs);

        LockHolder holder(file);
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. The
        // marker makes sure it is held before the store tries to add.
        QVERIFY(holder.run("BEGIN IMMEDIATE;", "locked"));
        if (!holderThen.isEmpty())
            holder.send(holderThen);
        {
            CerrCapture errors;
            store.add_event(payload("during the lock"));
            QCOMPARE(errors.lines(), errorLines);
        }
        // If the holder has already committed, this second COMMIT fails with a message on the
        // shell's error output, but the shell goes on and prints the marker, so run still
        // succeeds.
        QVERIFY(holder.run("COMMIT;", "released"));

        CerrCapture errors;
        store.add_event(payload("after the lock"));
        QCOMPARE(errors.lines(), QStringList());
        QCOMPARE(store.count_all_event_rows(), stored);
    }

    void session()
    {
        const QString file = path("session.db");
        KUSqliteStorage store(file.toStdString());
        CerrCapture errors;
        // No stored session is a null pointer and not an error: no line is expected for it.
        QVERIFY(!store.get_session());

        store.set_session({{"sessionIndex", 1}, {"userId", "a"}});
        // The second session replaces the first instead of adding a row, as the single row with id
        // 1 below shows. Its invalid byte FF is stored as U+FFFD.
        store.set_session({{"sessionIndex", 2}, {"userId", "b"}, {"note", "caf\xc3\xa9 \xff"}});
        QCOMPARE(sqliteShell(file, {QStringLiteral("SELECT id, data FROM sessions;")}),
                 QByteArray("1|{\"note\":\"caf\xc3\xa9 \xef\xbf\xbd\",\"sessionIndex\":2,\"userId\":\"b\"}"));
        const std::unique_ptr<nlohmann::json> read = store.get_session();
        QVERIFY(read);
        QCOMPARE((*read)["sessionIndex"].get<int>(), 2);
        QCOMPARE(QString::fromStdString((*read)["note"].get<std::string>()), QStringLiteral("café \uFFFD"));

        store.delete_session();
        QVERIFY(!store.get_session());
        QCOMPARE(errors.lines(), QStringList());

        // Puts cut-off JSON into the row the store uses, which is free since delete_session. The
        // store must report no session and write one line, not throw.
        sqliteShell(file, {QStringLiteral("INSERT INTO sessions(id, data) VALUES(1, '{\"userId\":');")});
        QVERIFY(!store.get_session());
        QCOMPARE(errors.lines().size(), 1);
        QVERIFY(errors.lines().at(0).startsWith(QStringLiteral("ERROR: Stored session is not JSON: ")));
    }

    void unreadableStoredText_data()
    {
        // The values are SQL literals, placed as they are in the INSERT: the inner single quotes
        // make text, while the last row is a real NULL.
        QTest::addColumn<QString>("data");
        QTest::newRow("not JSON") << QStringLiteral("'{\"e\":'");
        QTest::newRow("an array") << QStringLiteral("'[\"e\"]'");
        QTest::newRow("a number in the pairs") << QStringLiteral("'{\"e\":1}'");
        QTest::newRow("NULL") << QStringLiteral("NULL");
    }

    // Such a row can never be sent: it is dropped with an error line rather than read as
    // an empty event, and rows after it still come.
    void unreadableStoredText()
    {
        QFETCH(QString, data);
        const QString file = path("unreadable.db");
        QFile::remove(file);
        KUSqliteStorage store(file.toStdString());
        store.add_event(payload("first"));
        // Written by the shell, as the store would only write valid text. It follows the row with
        // id 1 and so becomes row 2, the number expected in the error line.
        sqliteShell(file, {QStringLiteral("INSERT INTO events(data) VALUES(%1);").arg(data)});
        store.add_event(payload("third"));

        CerrCapture errors;
        std::list<tracker::EventRow> rows;
        store.get_event_rows_batch(&rows, 10);
        QCOMPARE(ids(rows), QList<int>({1, 3}));
        QCOMPARE(errors.lines().size(), 1);
        QVERIFY2(errors.lines().at(0).startsWith(QStringLiteral("ERROR: Dropped unreadable event row 2: ")),
                 qPrintable(errors.lines().at(0)));
        // Three rows went in and two are left: reading the batch deleted the bad row from the
        // table rather than just skipping it.
        QCOMPARE(store.count_all_event_rows(), 2);
    }

    void openingFails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("setUp");
        QTest::addColumn<QString>("message");
        // Tells whether the message is expected on the error output as well as in the exception.
        QTest::addColumn<bool>("alsoWritten");
        // SQLite creates a missing database file, but not a missing folder.
        QTest::newRow("folder missing") << QStringLiteral("missing/events.db") << QStringList()
                                        << QStringLiteral("FATAL: Cannot open database: unable to open database file")
                                        << false;
        QTest::newRow("not a database") << QStringLiteral("text.db") << QStringList()
                                        << QStringLiteral("FATAL: Cannot enable WAL: file is not a database") << false;
        // Tables and indexes share one set of names in a database, so an index called events
        // stands in the way of the table.
        QTest::newRow("events name taken")
            << QStringLiteral("index-events.db") << QStringList{QStringLiteral("CREATE TABLE x(a); CREATE INDEX events ON x(a);")}
            << QStringLiteral("FATAL: Cannot create events table: there is already an index named events") << true;
        QTest::newRow("sessions name taken")
            << QStringLiteral("index-sessions.db")
            << QStringList{QStringLiteral("CREATE TABLE x(a); CREATE INDEX sessions ON x(a);")}
            << QStringLiteral("FATAL: Cannot create sessions table: there is already an index named sessions") << true;
        // A view named events gets past the creation of the table, but rows can't be inserted into
        // it, so the failure comes when the insert is prepared. 1 is SQLITE_ERROR.
        QTest::newRow("events not writable")
            << QStringLiteral("view.db") << QStringList{QStringLiteral("CREATE TABLE x(a); CREATE VIEW events AS SELECT a AS data FROM x;")}
            << QStringLiteral("FATAL: Cannot prepare event insert statement: 1") << false;
    }

    void openingFails()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, setUp);
        QFETCH(QString, message);
        QFETCH(bool, alsoWritten);
        const QString full = path(file.toLatin1().constData());
        // 200 letters "x" are no SQLite header. The other rows start from a file made by the
        // shell, or from none.
        if (file == QStringLiteral("text.db"))
            QVERIFY(testsupport::writeFile(full, QByteArray(200, 'x')));
        if (!setUp.isEmpty())
            sqliteShell(full, setUp);

        CerrCapture errors;
        try {
            KUSqliteStorage store(full.toStdString());
            // Reached only if the constructor didn't throw. An exception of another type isn't
            // caught here and fails the test as well.
            QFAIL("opened");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QString::fromStdString(error.what()), message);
        }
        QCOMPARE(errors.lines(), alsoWritten ? QStringList{message} : QStringList());
    }

    void sqlFailuresAreLines_data()
    {
        // The operation picks the branch in the test, and the line is the complete error output
        // expected from it. The two inserts report only the code, while the others add SQLite's
        // message.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("line");
        QTest::newRow("add") << QStringLiteral("add") << QStringLiteral("ERROR: Failed to execute add_stmt: 1");
        QTest::newRow("batch") << QStringLiteral("batch")
                               << QStringLiteral("ERROR: Failed to execute select_range_query: 1; no such table: events");
        QTest::newRow("all") << QStringLiteral("all")
                             << QStringLiteral("ERROR: Failed to execute select_all_query: 1; no such table: events");
        QTest::newRow("delete ids") << QStringLiteral("delete ids")
                                    << QStringLiteral("ERROR: Failed to execute delete_range_query: 1; no such table: events");
        QTest::newRow("delete all") << QStringLiteral("delete all")
                                    << QStringLiteral("ERROR: Failed to execute delete_all_query: 1; no such table: events");
        QTest::newRow("count") << QStringLiteral("count")
                               << QStringLiteral("ERROR: Failed to execute count_query: 1; no such table: events");
        QTest::newRow("session write") << QStringLiteral("set session")
                                       << QStringLiteral("ERROR: Failed to execute insert_stmt: 1");
        QTest::newRow("session read") << QStringLiteral("get session")
                                      << QStringLiteral("ERROR: Failed to execute select_all_query: 1; no such table: sessions");
        QTest::newRow("session delete") << QStringLiteral("delete session")
                                        << QStringLiteral("ERROR: Failed to execute delete_all_query: 1; no such table: sessions");
    }

    // Nothing throws past opening: each failure is one line and a harmless result.
    void sqlFailuresAreLines()
    {
        QFETCH(QString, operation);
        QFETCH(QString, line);
        const QString file = path("dropped.db");
        QFile::remove(file);
        KUSqliteStorage store(file.toStdString());
        store.add_event(payload("one"));
        // Dropped over another connection after the store has opened, so statements it prepared
        // earlier now meet a changed schema and fail with code 1.
        sqliteShell(file, {QStringLiteral("DROP TABLE events; DROP TABLE sessions;")});

        CerrCapture errors;
        std::list<tracker::EventRow> rows;
        if (operation == QLatin1String("add"))
            store.add_event(payload("two"));
        else if (operation == QLatin1String("batch"))
            store.get_event_rows_batch(&rows, 5);
        else if (operation == QLatin1String("all"))
            store.get_all_event_rows(&rows);
        else if (operation == QLatin1String("delete ids"))
            store.delete_event_rows_with_ids({1});
        else if (operation == QLatin1String("delete all"))
            store.delete_all_event_rows();
        else if (operation == QLatin1String("count"))
            QCOMPARE(store.count_all_event_rows(), 0);
        else if (operation == QLatin1String("set session"))
            store.set_session({{"a", 1}});
        else if (operation == QLatin1String("get session"))
            QVERIFY(!store.get_session());
        else if (operation == QLatin1String("delete session"))
            store.delete_session();
        // Holds for each operation; for the two that read rows it shows that a failed read adds
        // nothing to the list.
        QVERIFY(rows.empty());
        // The whole output is compared, so a second line or a missing one fails the test.
        QCOMPARE(errors.lines(), QStringList{line});
    }

    void languageCodes_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("code");
        // The position in this list is the enum's numeric value: "ar" is 0, "en" is 6 and "zh-tw"
        // is 29. Inserting a code in the middle would shift those after it.
        const QStringList codes = QStringLiteral("ar ca cs da de el en es et fi fr hu it ja lt nb nl nn pl pt ro ru sk sl "
                                                 "sv tr uk vi zh-cn zh-tw")
                                      .split(QLatin1Char(' '));
        for (int value = 0; value < codes.size(); ++value)
            QTest::addRow("%d", value) << value << codes.at(value);
        // 30 and -1 lie just outside the list at either end, and both must fall back to "en".
        QTest::newRow("30") << 30 << QStringLiteral("en");
        QTest::newRow("-1") << -1 << QStringLiteral("en");
    }

    void languageCodes()
    {
        QFETCH(int, value);
        QFETCH(QString, code);
        // The cast lets the test pass numbers that have no enumerator, which is how the fallback
        // is reached.
        QCOMPARE(QString::fromStdString(utils::GeneralLangUtils::generalLangToString(utils::GeneralLang(value))), code);
    }
};

// Creates a QCoreApplication without a GUI, which is enough for the processes and files used here.
QTEST_GUILESS_MAIN(TestKUSqliteStorage)

#include "tst_kusqlitestorage.moc"
