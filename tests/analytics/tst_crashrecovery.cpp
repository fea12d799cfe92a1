/*
 * Checks that counter events outlive a killed process and a post held open, by running this same
 * executable again as a child process. The entry point looks for "--child", a mode, a URL and a
 * database path; given these it runs one of the child functions, otherwise the Qt tests. The
 * parent follows the child through its "TRACKED n" lines, the requests recorded by the stub server
 * and the SQLite file read with the sqlite3 shell. The number in an event identifies it, so stored
 * and delivered events are compared as sets of integers.
 */
#include "analytics/Analytics.h"
#include "analytics/KUSqliteStorage.h"
#include "analytics/events/common/CounterEvent.h"
#include "tests/analytics/AnalyticsTestSupport.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/TestMain.h"
#include "tests/support/Waits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>
#include <thread>

using testsupport::HttpsStubServer;

namespace {

void initAnalytics(const char *url, const char *database)
{
    const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
    analytics::AnalyticsConfig config(url, "velmora-test", "Test", "crash-test", database, 0, nullptr, never, never);
    analytics::Analytics::get_instance().init(config);
}

// Child: tracks counter events 1, 2, ... and reports each once track has returned.
int trackLoop(const char *url, const char *database)
{
    initAnalytics(url, database);
    for (int i = 1; i <= 1000000; ++i) {
        events::common::counter::v1_0_0::CounterEvent event("tick", i);
        analytics::Analytics::get_instance().track(event);
        // Printed after track returns and flushed at once: standard output is a pipe here, so an
        // unflushed line would be lost when the process is killed.
        std::printf("TRACKED %d\n", i);
        std::fflush(stdout);
    }
    return 0;
}

// Child: runs until the store is empty.
int drain(const char *url, const char *database)
{
    initAnalytics(url, database);
    analytics::KUSqliteStorage store(database);
    // A second connection to the file counts the rows while the analytics instance sends them.
    // Only the sleeps are added up, so the loop gives up with 1 after 3001 sleeps of 20 ms, when
    // waited is 60020.
    for (int waited = 0; store.count_all_event_rows() > 0; waited += 20) {
        if (waited > 60000)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

// Child: tracks one event, then returns from main when a line arrives.
int exitWhenTold(const char *url, const char *database)
{
    initAnalytics(url, database);
    events::common::counter::v1_0_0::CounterEvent event("tick", 1);
    analytics::Analytics::get_instance().track(event);
    std::printf("TRACKED 1\n");
    std::fflush(stdout);
    std::string line;
    // Blocks until the parent writes a newline or closes the pipe; returning from main then runs
    // the static destructors, which a kill would skip.
    std::getline(std::cin, line);
    return 0;
}

// The counts ("qtty") of the counter events in payload objects.
QSet<int> countsIn(const QJsonArray &payloads)
{
    QSet<int> counts;
    for (const QJsonValue &payload : payloads) {
        // The event is JSON in URL-safe Base64 without padding, and its count sits two "data"
        // levels down. A payload that can't be decoded adds 0, and repeated counts collapse into
        // one.
        const QByteArray encoded = payload[QStringLiteral("ue_px")].toString().toLatin1();
        const QJsonObject envelope = QJsonDocument::fromJson(
            QByteArray::fromBase64(encoded, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)).object();
        counts.insert(envelope[QStringLiteral("data")][QStringLiteral("data")][QStringLiteral("qtty")].toInt());
    }
    return counts;
}

QSet<int> storedCounts(const QString &database)
{
    QJsonArray payloads;
    // With -json the shell prints an array with one object per row, whose "data" is itself JSON
    // text and is parsed again. Output that isn't an array gives an empty set.
    const QByteArray rows = testsupport::sqliteShell(database, {QStringLiteral("-json"), QStringLiteral("SELECT data FROM events;")});
    for (const QJsonValue &row : QJsonDocument::fromJson(rows).array())
        payloads.append(QJsonDocument::fromJson(row[QStringLiteral("data")].toString().toUtf8()).object());
    return countsIn(payloads);
}

QSet<int> range(int last)
{
    QSet<int> numbers;
    for (int i = 1; i <= last; ++i)
        numbers.insert(i);
    return numbers;
}

HttpsStubServer::Options collector(bool holdFirst)
{
    HttpsStubServer::Options options;
    options.plainHttp = true;
    HttpsStubServer::Answer held;
    held.hang = true;
    if (holdFirst)
        options.routes = {HttpsStubServer::Route{"POST", "/kut/sp", {held}}};
    return options;
}

// This test program run as a child.
class Child
{
public:
    void start(const QString &mode, const HttpsStubServer &collector, const QString &database)
    {
        // With the program's own name these make the five arguments the entry point tests for.
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--child"), mode, collector.url(QString()), database});
    }
    // The last "TRACKED n" reported so far.
    int lastTracked()
    {
        // Reading consumes the pipe, so the output is kept across calls. For "TRACKED 37\n", at is
        // 0 and end is 10, and the two characters from position 8 on give 37.
        m_output += m_process.readAllStandardOutput();
        const int at = m_output.lastIndexOf("TRACKED ");
        const int end = m_output.indexOf('\n', at);
        return at < 0 || end < 0 ? 0 : m_output.mid(at + 8, end - at - 8).toInt();
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

class TestCrashRecovery : public QObject
{
    Q_OBJECT

private:
    // Shared by both tests, which therefore use different file names.
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Killed while tracking and while its first post is held open: every event whose
    // track returned is a row of an intact database, and the next run delivers them all.
    void killedWhileTracking()
    {
        const QString database = m_dir.filePath(QStringLiteral("killed.db"));
        QSet<int> stored;
        {
            HttpsStubServer holding;
            QVERIFY(holding.start(collector(true)));
            Child child;
            child.start(QStringLiteral("track-loop"), holding, database);
            // Waits for both conditions, so that the kill lands after many stored events and with
            // a post in flight.
            QTRY_VERIFY_WITH_TIMEOUT(child.lastTracked() >= 300 && holding.requests().size() == 1,
                                     testsupport::kEventTimeoutMs);
            child.process().kill();
            QVERIFY(child.process().waitForFinished(testsupport::kEventTimeoutMs));
            QCOMPARE(child.process().exitStatus(), QProcess::CrashExit);
            const int reported = child.lastTracked();

            QCOMPARE(testsupport::sqliteShell(database, {QStringLiteral("PRAGMA integrity_check;")}), QByteArray("ok"));
            stored = storedCounts(database);
            // A superset is enough: the child can be killed after an event is stored but before
            // its line is printed, so the table may hold more than was reported.
            QVERIFY2(stored.contains(range(reported)), qPrintable(QStringLiteral("%1 reported").arg(reported)));
        }

        HttpsStubServer accepting;
        QVERIFY(accepting.start(collector(false)));
        Child child;
        child.start(QStringLiteral("drain"), accepting, database);
        // The event loop runs meanwhile, so that the collector's output is read.
        QTRY_VERIFY_WITH_TIMEOUT(child.process().state() == QProcess::NotRunning, 90000);
        QCOMPARE(child.process().exitCode(), 0);
        // Joins the events of the recorded posts into one set, so an event delivered twice still
        // counts as delivered.
        const auto delivered = [&accepting] {
            QSet<int> counts;
            for (const HttpsStubServer::Request &request : accepting.requests())
                counts += countsIn(QJsonDocument::fromJson(request.body).object()[QStringLiteral("data")].toArray());
            return counts;
        };
        QTRY_VERIFY_WITH_TIMEOUT(delivered().contains(stored), testsupport::kEventTimeoutMs);
        QCOMPARE(testsupport::sqliteShell(database, {QStringLiteral("SELECT COUNT(*) FROM events;")}), QByteArray("0"));
    }

    // At exit the sending thread is joined, ending the post the collector holds open.
    void exitsWhileAPostIsHeld()
    {
        const QString database = m_dir.filePath(QStringLiteral("exit.db"));
        HttpsStubServer holding;
        QVERIFY(holding.start(collector(true)));
        Child child;
        child.start(QStringLiteral("exit-when-told"), holding, database);
        QTRY_VERIFY_WITH_TIMEOUT(child.lastTracked() == 1 && holding.requests().size() == 1,
                                 testsupport::kEventTimeoutMs);
        child.process().write("\n");
        QTRY_VERIFY_WITH_TIMEOUT(child.process().state() == QProcess::NotRunning, testsupport::kEventTimeoutMs);
        QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process().exitCode(), 0);
        QVERIFY2(child.process().readAllStandardError().isEmpty(), "the child wrote errors");
        // The held post was never answered, so its event must still be in the table for a later
        // run.
        QCOMPARE(storedCounts(database), QSet<int>{1});
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // Handled before QCoreApplication is created, so a child runs without one. An unknown mode
    // ends with 2, apart from drain's 1 for a time-out.
    if (argc == 5 && std::string(argv[1]) == "--child") {
        const std::string mode = argv[2];
        if (mode == "track-loop")
            return trackLoop(argv[3], argv[4]);
        if (mode == "drain")
            return drain(argv[3], argv[4]);
        if (mode == "exit-when-told")
            return exitWhenTold(argv[3], argv[4]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    TestCrashRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashrecovery.moc"
