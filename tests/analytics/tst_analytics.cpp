/*
 * Drives the analytics singleton through AnalyticsSetUp and checks what comes out in three places:
 * the log lines, the SQLite store and the requests a local stub collector receives. Qt Test runs
 * the slots in the order of their declaration and calls init() before each test and data row,
 * which empties the log and removes the default database. The singleton is shared, so a test's
 * set-up must be gone before the next test starts; as a local variable it is, even when a check
 * fails and returns early. Where there is a collector, it is declared before the set-up and so
 * outlives the tracker that posts to it.
 */
#include "analytics/Analytics.h"
#include "analytics/contexts/common/AppInfo.h"
#include "analytics/contexts/common/DeviceInfo.h"
#include "analytics/contexts/common/DisplayInfo.h"
#include "analytics/contexts/common/OsInfo.h"
#include "analytics/contexts/velmora/Meeting.h"
#include "analytics/contexts/velmora/VelmoraAppInfo.h"
#include "analytics/contexts/velmora/VelmoraUser.h"
#include "analytics/events/common/ActionEvent.h"
#include "analytics/events/common/CounterEvent.h"
#include "analytics/events/common/DurationEvent.h"
#include "analytics/events/common/ErrorInfo.h"
#include "platform/tracker/Trackers.h"
#include "tests/analytics/AnalyticsFixture.h"
#include "tests/analytics/AnalyticsTestSupport.h"
#include "tests/platform/tracker/ExpectedPayload.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <stdexcept>

using testsupport::AnalyticsLog;
using testsupport::AnalyticsSetUp;
using testsupport::HttpsStubServer;
using ContextList = std::vector<std::shared_ptr<contexts::BaseContext>>;
using EventPointer = std::shared_ptr<events::BaseEvent>;
using testsupport::Entities;
using testsupport::Entity;

namespace {

// Only the name varies, so that a test can tell several of these contexts apart; the other values
// are the ones the expected payloads and log lines spell out.
std::shared_ptr<contexts::BaseContext> osInfo(const char *name)
{
    return std::make_shared<contexts::common::os_info::v1_0_0::OsInfo>(name, "12", "bookworm", "desktop", "Debian",
                                                                       "light", "UTC");
}

// Version 1-0-0 of the schema, which has no language. The tests that need "lang" build the 1-1-0
// class themselves, and the two count as different classes.
std::shared_ptr<contexts::BaseContext> appInfo()
{
    return std::make_shared<contexts::common::app_info::v1_0_0::AppInfo>("Edu", "1.0", "0");
}

std::shared_ptr<contexts::BaseContext> user(const char *id)
{
    return std::make_shared<contexts::velmora::user::v1_0_0::VelmoraUser>(id);
}

// The contexts of the last "Event sent: " line, each as "<schema name> <data>".
QStringList loggedContexts()
{
    // Only the last line is looked at, so call this right after the track call in question. The
    // JSON starts at the first brace, behind the "Event sent: " prefix.
    const QList<AnalyticsLog::Line> lines = AnalyticsLog::lines();
    // A marker instead of an empty list: otherwise an event that was not logged would look like
    // one logged without contexts.
    if (lines.isEmpty())
        return {QStringLiteral("nothing logged")};
    const QString text = lines.last().text;
    const QJsonObject line = QJsonDocument::fromJson(text.mid(text.indexOf(QLatin1Char('{'))).toUtf8()).object();
    QStringList contexts;
    for (const QJsonValue &context : line.value(QStringLiteral("contexts")).toArray()) {
        const QString schema = context[QStringLiteral("schema")].toString();
        const QJsonObject data = context[QStringLiteral("data")].toObject();
        // Section 1 between the slashes is the schema name:
        // "iglu:com.orvanta.common/ctx-os-info/jsonschema/1-0-0" gives "ctx-os-info". Vendor and
        // version are lost, so two versions of one schema look alike here. QJsonObject writes its
        // keys sorted, which is the order the expected strings use.
        contexts.append(schema.section(QLatin1Char('/'), 1, 1) + QLatin1Char(' ')
                        + QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
    }
    return contexts;
}

// The tracker's "ue_px" and "cx" fields hold JSON as base64 in the URL alphabet, without padding.
QByteArray decoded(const QJsonValue &base64)
{
    return QByteArray::fromBase64(base64.toString().toLatin1(),
                                  QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Every event payload the collector received, in order.
QList<QJsonObject> receivedEvents(HttpsStubServer &collector)
{
    // A request's body is an object whose "data" array holds the events. The posts are flattened
    // into one list, so the tests need not know how events were spread over requests. An event
    // posted twice appears twice, whatever the collector answered; keptOnFailureAndSentLater
    // relies on that.
    QList<QJsonObject> events;
    for (const HttpsStubServer::Request &request : collector.requests()) {
        for (const QJsonValue &event : QJsonDocument::fromJson(request.body).object()[QStringLiteral("data")].toArray())
            events.append(event.toObject());
    }
    return events;
}

// The "id" of each event's data.
QStringList receivedIds(HttpsStubServer &collector)
{
    QStringList ids;
    for (const QJsonObject &event : receivedEvents(collector)) {
        // The event sits two levels deep: the outer "data" is the event with its own schema, and
        // the inner "data" holds its fields, the id among them.
        const QJsonObject envelope = QJsonDocument::fromJson(decoded(event[QStringLiteral("ue_px")])).object();
        ids.append(envelope[QStringLiteral("data")][QStringLiteral("data")][QStringLiteral("id")].toString());
    }
    return ids;
}

// The tests pass a failing or hanging answer for the first post, followed by a default one for the
// posts after it.
HttpsStubServer::Options answers(const QList<HttpsStubServer::Answer> &answers)
{
    HttpsStubServer::Options options;
    options.routes = {HttpsStubServer::Route{"POST", "/kut/sp", answers}};
    return options;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry these types through the table of storedPayload. The macro
// has to stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(EventPointer)
Q_DECLARE_METATYPE(ContextList)
Q_DECLARE_METATYPE(Entity)
Q_DECLARE_METATYPE(Entities)

class TestAnalytics : public QObject
{
    Q_OBJECT

private:
    // A collector nobody answers at: events stay stored.
    AnalyticsSetUp::Options offline(int cap = 0) const
    {
        // Filled in by position, so the order of the fields in Options matters: address, database,
        // cap. The logger and the CA file keep their defaults.
        return {QStringLiteral("http://127.0.0.1:%1").arg(testsupport::freeLocalPort()), path(), cap};
    }
    // The stub collector over TLS, trusted through the test authority.
    AnalyticsSetUp::Options online(const HttpsStubServer &collector, int cap = 0) const
    {
        return {collector.url(QString()), path(), cap, &AnalyticsLog::record,
                testsupport::supportFile(QStringLiteral("certs/ca.pem"))};
    }
    QString path(const char *name = "events.db") const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Opens the default database a second time, beside the library's own store, and counts the
    // rows. A test that uses another file has to query that one itself.
    int storedEvents() const { return analytics::KUSqliteStorage(path().toStdString()).count_all_event_rows(); }

    // One folder for the whole run; it goes with the test object. Files other than events.db stay
    // in it from test to test.
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Runs first: nothing is set up yet.
    void beforeInitNothingHappens()
    {
        // Later tests would not do for this check, since it needs the state before any init in
        // this process. The three calls that follow must be harmless without a tracker or a store,
        // and must not log anything either.
        QVERIFY(!tracker::Trackers::get_default_tracker());
        events::common::action::v1_0_0::ActionEvent event("early");
        AnalyticsSetUp::analytics().track(event);
        AnalyticsSetUp::analytics().set_is_background(true);
        AnalyticsSetUp::analytics().deinit();
        QVERIFY(AnalyticsLog::lines().isEmpty());
    }

    void init()
    {
        QVERIFY(m_dir.isValid());
        // The offline tests leave their events stored, and these would be counted by the next
        // test's storedEvents(). The file may not exist yet, so the result is not looked at.
        QFile::remove(path());
        AnalyticsLog::clear();
    }

    void logLine_data()
    {
        QTest::addColumn<QByteArray>("eventId");
        // Ids of user contexts given with the event.
        QTest::addColumn<QByteArrayList>("users");
        QTest::addColumn<QString>("line");
        // %1 is the event id and %2 the list of contexts. The two-argument arg() fills both in one
        // pass, so percent signs in an id are not taken for places to fill. The keys stand in
        // sorted order, since logLine compares the text as a whole.
        const QString line = QStringLiteral("Event sent: {\"contexts\":[%2],\"event\":{\"data\":{\"id\":\"%1\"},"
                                            "\"schema\":\"iglu:com.orvanta.common/action/jsonschema/1-0-0\"}}");
        const QString user = QStringLiteral(
            "{\"data\":{\"id\":\"%1\"},\"schema\":\"iglu:com.orvanta.velmora/ctx-user/jsonschema/1-0-0\"}");
        QTest::newRow("join-meeting") << QByteArray("join-meeting") << QByteArrayList()
                                      << line.arg(QStringLiteral("join-meeting"), QString());
        // The log callback takes a printf format. The event text has to reach it as an argument:
        // used as the format itself, "%s" and "%n" would be acted on instead of printed. The last
        // two bytes are an e with an acute accent in UTF-8 and must come out unchanged.
        QTest::newRow("printf directives in the data")
            << QByteArray("100% %s %n \xc3\xa9") << QByteArrayList()
            << line.arg(QStringLiteral("100% %s %n \u00e9"), QString());
        // The byte 0xff cannot occur in UTF-8. The logged JSON has to show the replacement
        // character in its place, with the text around it kept.
        QTest::newRow("invalid UTF-8") << QByteArray("bad \xff byte") << QByteArrayList()
                                       << line.arg(QStringLiteral("bad \uFFFD byte"), QString());
        QTest::newRow("a context") << QByteArray("shared") << QByteArrayList{"u-1"}
                                   << line.arg(QStringLiteral("shared"), user.arg(QStringLiteral("u-1")));
        // The quotes must be escaped within the JSON, and the bad byte replaced in a context just
        // as in an event. The contexts are joined by a comma without a blank.
        QTest::newRow("two contexts, a quote and invalid UTF-8 in them")
            << QByteArray("shared") << QByteArrayList{"u-\"1\"", "bad \xff"}
            << line.arg(QStringLiteral("shared"), user.arg(QStringLiteral("u-\\\"1\\\"")) + QLatin1Char(',')
                                                      + user.arg(QStringLiteral("bad \uFFFD")));
    }

    void logLine()
    {
        QFETCH(QByteArray, eventId);
        QFETCH(QByteArrayList, users);
        QFETCH(QString, line);
        AnalyticsSetUp setUp;
        setUp.init(offline());
        events::common::action::v1_0_0::ActionEvent event(eventId.toStdString());
        ContextList given;
        for (const QByteArray &id : users)
            given.push_back(user(id.constData()));
        AnalyticsSetUp::analytics().track(event, given);
        // Read directly after track, with no waiting: the line must be written before the call
        // returns. The count of one also demands that the set-up itself logs nothing.
        const QList<AnalyticsLog::Line> lines = AnalyticsLog::lines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).level, int(analytics::logger_level_debug));
        QCOMPARE(lines.at(0).text, line);
        QCOMPARE(storedEvents(), 1);
    }

    void storedPayload_data()
    {
        QTest::addColumn<EventPointer>("event");
        QTest::addColumn<Entity>("expectedEvent");
        QTest::addColumn<ContextList>("given");
        QTest::addColumn<ContextList>("globals");
        // The given contexts' and then the globals' schemas and data.
        QTest::addColumn<Entities>("expectedContexts");

        const std::string common = "iglu:com.orvanta.common/", velmora = "iglu:com.orvanta.velmora/";
        // One text with characters that are awkward in JSON, used for several fields of the last
        // row, so that each of those places is shown to escape it.
        const std::string text = testsupport::awkwardText();
        const Entity os{common + "ctx-os-info/jsonschema/1-0-0",
                        {{"name", "linux"},
                         {"version", "12"},
                         {"version_name", "bookworm"},
                         {"platform_type", "desktop"},
                         {"platform_vendor", "Debian"},
                         {"theme", "light"},
                         {"timezone", "UTC"}}};
        // A copy that differs only in the name, matching the global OsInfo of the last row, which
        // is built with the same text.
        Entity awkwardOs = os;
        awkwardOs.data["name"] = text;

        QTest::newRow("an action alone")
            << EventPointer(std::make_shared<events::common::action::v1_0_0::ActionEvent>("join-meeting"))
            << Entity{common + "action/jsonschema/1-0-0", {{"id", "join-meeting"}}} << ContextList{} << ContextList{}
            << Entities{};
        // The negative count checks that the sign is kept and that the value is stored as a
        // number, not as a string.
        QTest::newRow("a counter with a given context")
            << EventPointer(std::make_shared<events::common::counter::v1_0_0::CounterEvent>("counted", -3))
            << Entity{common + "counter/jsonschema/1-0-0", {{"id", "counted"}, {"qtty", -3}}}
            << ContextList{user("u-1")} << ContextList{}
            << Entities{{velmora + "ctx-user/jsonschema/1-0-0", {{"id", "u-1"}}}};
        // The arguments 0, 5 and 7 become "hours", "mins" and "secs"; the zero must be written
        // out, not left away. The five globals are expected in the order in which they are added.
        // The language utils::German becomes "de", a field only the 1-1-0 schema of the app info
        // has.
        QTest::newRow("a duration with the client's global contexts")
            << EventPointer(std::make_shared<events::common::duration::v1_0_0::DurationEvent>(
                   "client-meeting-duration", 0, 5, 7))
            << Entity{common + "duration/jsonschema/1-0-0",
                      {{"id", "client-meeting-duration"}, {"hours", 0}, {"mins", 5}, {"secs", 7}}}
            << ContextList{}
            << ContextList{osInfo("linux"),
                           std::make_shared<contexts::common::app_info::v1_1_0::AppInfo>("Edu", "1.0", "0",
                                                                                        utils::German),
                           std::make_shared<contexts::common::display_info::v1_0_0::DisplayInfo>("1920x1080"),
                           std::make_shared<contexts::velmora::app_info::v1_0_0::VelmoraAppInfo>("desktop", "linux"),
                           std::make_shared<contexts::common::device_info::v1_0_0::DeviceInfo>("Acme", "Book 13")}
            << Entities{os,
                        {common + "ctx-app-info/jsonschema/1-1-0",
                         {{"flavour", "Edu"}, {"version", "1.0"}, {"revision", "0"}, {"lang", "de"}}},
                        {common + "ctx-display-info/jsonschema/1-0-0", {{"window_size", "1920x1080"}}},
                        {velmora + "ctx-app-info/jsonschema/1-0-0", {{"type", "desktop"}, {"platform", "linux"}}},
                        {common + "ctx-device-info/jsonschema/1-0-0", {{"vendor", "Acme"}, {"model", "Book 13"}}}};
        // Both sources of contexts at once: the user and the meeting are given with the event and
        // so come before the global OsInfo. The meeting's arguments after its id, true, false,
        // true, "room" and false, are in turn "lobby", "local", "moderator", "kind" and
        // "floating_id", so a mix-up of neighbouring flags would mostly show.
        QTest::newRow("given and global contexts, texts to escape")
            << EventPointer(std::make_shared<events::common::errorinfo::v1_0_0::ErrorInfo>(
                   text, std::vector<std::string>{text, "second"}))
            << Entity{common + "error-info/jsonschema/1-0-0", {{"id", text}, {"error", {text, "second"}}}}
            << ContextList{std::make_shared<contexts::velmora::user::v1_0_0::VelmoraUser>(text),
                           std::make_shared<contexts::velmora::meeting::v1_0_0::Meeting>(text, true, false, true,
                                                                                         "room", false)}
            << ContextList{std::make_shared<contexts::common::os_info::v1_0_0::OsInfo>(
                   text, "12", "bookworm", "desktop", "Debian", "light", "UTC")}
            << Entities{{velmora + "ctx-user/jsonschema/1-0-0", {{"id", text}}},
                        {velmora + "ctx-meeting/jsonschema/1-0-0",
                         {{"id", text},
                          {"lobby", true},
                          {"local", false},
                          {"moderator", true},
                          {"kind", "room"},
                          {"floating_id", false}}},
                        awkwardOs};
    }

    // What the store keeps of each event, byte for byte, against the event, its contexts
    // and the session written as one JSON tree each: the collector and the files of
    // earlier runs rely on it. Two events, the second in the same session.
    void storedPayload()
    {
        QFETCH(EventPointer, event);
        QFETCH(Entity, expectedEvent);
        QFETCH(ContextList, given);
        QFETCH(ContextList, globals);
        QFETCH(Entities, expectedContexts);
        // A file of its own: the first session of a new user.
        static int files = 0;
        AnalyticsSetUp::Options options = offline();
        // The counter is static because the function runs once for each data row: payload-1.db,
        // payload-2.db and so on. A reused file would bring along the user and session of the row
        // before, and its events would be selected too.
        options.databasePath = path(QByteArray("payload-" + QByteArray::number(++files) + ".db").constData());
        AnalyticsSetUp setUp;
        setUp.init(options);
        for (const auto &context : globals)
            AnalyticsSetUp::analytics().add_global_context(context);
        for (int i = 0; i < 2; ++i) {
            // A fresh copy for each event: track appends the globals to the vector it is given, so
            // passing the same one again would put them into the second event twice.
            ContextList contexts = given;
            AnalyticsSetUp::analytics().track(*event, contexts);
        }

        // Read through the command line tool, so that the check does not depend on the library's
        // own reading code. In hex the data cannot contain a line break, which keeps the split
        // into one line per row right. Should the tool fail, its empty output splits into one
        // empty piece and the count below does not match.
        const QList<QByteArray> rows = testsupport::sqliteShell(
            options.databasePath, {QStringLiteral("SELECT hex(data) FROM events ORDER BY id;")}).split('\n');
        QCOMPARE(rows.size(), 2);
        testsupport::ExpectedPayload expected{setUp.trackerNamespace(), "velmora-test", "srv", true, expectedEvent,
                                              expectedContexts, nullptr};
        testsupport::TrackedParts first;
        std::uint64_t index = 0;
        for (const QByteArray &row : rows) {
            const std::string stored = QByteArray::fromHex(row.trimmed()).toStdString();
            // Values such as the user and session ids are made up during the run, so they are
            // taken from the stored payload and put into the expected one. All the rest has to
            // match on its own.
            const testsupport::TrackedParts tracked = testsupport::TrackedParts::of(stored);
            if (++index == 1)
                first = tracked;
            // Both rows are measured against the parts of the first one: session index 1 with
            // event index 1, then 2. A second event with a new session or user id would therefore
            // differ from its expected text.
            expected.session = testsupport::sessionData(first.userId, first.sessionId, 1, first, index, nullptr);
            QCOMPARE(QByteArray::fromStdString(stored), QByteArray::fromStdString(expected.text(tracked)));
        }
    }

    // A null logger is allowed and turns off the logging alone: the event is stored as usual.
    void withoutLoggerNothingIsLogged()
    {
        AnalyticsSetUp setUp;
        AnalyticsSetUp::Options options = offline();
        options.logger = nullptr;
        setUp.init(options);
        events::common::action::v1_0_0::ActionEvent event("quiet");
        AnalyticsSetUp::analytics().track(event);
        QVERIFY(AnalyticsLog::lines().isEmpty());
        QCOMPARE(storedEvents(), 1);
    }

    void contextOrder()
    {
        AnalyticsSetUp setUp;
        setUp.init(offline());
        analytics::Analytics &analytics = AnalyticsSetUp::analytics();
        // Kept in a variable because the very same object is added a second time further down.
        const auto os = osInfo("linux");
        analytics.add_global_context(os);
        analytics.add_global_context(appInfo());
        events::common::action::v1_0_0::ActionEvent event("shared");
        // The keys are in alphabetical order here, because loggedContexts() writes them from a
        // QJsonObject, not in the order of the OsInfo constructor.
        const QString osText = QStringLiteral(
            R"(ctx-os-info {"name":"linux","platform_type":"desktop","platform_vendor":"Debian","theme":"light",)"
            R"("timezone":"UTC","version":"12","version_name":"bookworm"})");
        const QString appText = QStringLiteral(R"(ctx-app-info {"flavour":"Edu","revision":"0","version":"1.0"})");
        const QString userText = QStringLiteral(R"(ctx-user {"id":"u-1"})");

        analytics.track(event);
        QCOMPARE(loggedContexts(), QStringList({osText, appText}));

        // The caller's contexts first; the globals are appended to the caller's vector.
        ContextList given{user("u-1")};
        analytics.track(event, given);
        // One context of the caller and two globals make 3. The vector is then passed on as it is,
        // globals included, so the next call adds the two again and it holds 5; the event carries
        // the os and app contexts twice.
        QCOMPARE(given.size(), std::size_t(3));
        QCOMPARE(loggedContexts(), QStringList({userText, osText, appText}));
        analytics.track(event, given);
        QCOMPARE(given.size(), std::size_t(5));
        QCOMPARE(loggedContexts(), QStringList({userText, osText, appText, osText, appText}));

        // Adding does not look for duplicates: the same object now stands in the list twice and is
        // sent twice.
        analytics.add_global_context(os);
        analytics.track(event);
        QCOMPARE(loggedContexts(), QStringList({osText, appText, osText}));
    }

    void replaceGlobalContext()
    {
        AnalyticsSetUp setUp;
        setUp.init(offline());
        analytics::Analytics &analytics = AnalyticsSetUp::analytics();
        // The list goes from os "first", app, os "second" to os "new", app, os "second": the new
        // context takes the place of the one it replaces instead of moving to the end.
        analytics.add_global_context(osInfo("first"));
        analytics.add_global_context(appInfo());
        analytics.add_global_context(osInfo("second"));

        // Only the first of that class goes; another version of a schema is another class.
        analytics.replace_global_context(osInfo("new"));
        // Nothing of the 1-1-0 class is in the list yet, so this is appended and the 1-0-0 app
        // info stays.
        analytics.replace_global_context(
            std::make_shared<contexts::common::app_info::v1_1_0::AppInfo>("Edu", "1.0", "0", utils::German));
        // There is no user context to replace either, so this one is added at the end, as the
        // fifth.
        analytics.replace_global_context(user("u-2"));
        events::common::action::v1_0_0::ActionEvent event("after");
        analytics.track(event);
        QStringList names;
        for (const QString &context : loggedContexts())
            names.append(context.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ')
                         + context.section(QLatin1Char('"'), 3, 3));
        QCOMPARE(names, QStringList({QStringLiteral("ctx-os-info new"), QStringLiteral("ctx-app-info Edu"),
                                     QStringLiteral("ctx-os-info second"), QStringLiteral("ctx-app-info Edu"),
                                     QStringLiteral("ctx-user u-2")}));
        // The names list shows "ctx-app-info Edu" twice, since it leaves out the schema version.
        // The language tells that the entry at index 3 is the newer class.
        QVERIFY(loggedContexts().at(3).contains(QStringLiteral("\"lang\":\"de\"")));
    }

    // Zero and negative numbers both mean no limit, so all 4 events tracked by the test are kept;
    // with a cap of 2 the third and fourth go.
    void storedEventCap_data()
    {
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("stored");
        QTest::newRow("cap 2") << 2 << 2;
        QTest::newRow("no cap (0)") << 0 << 4;
        QTest::newRow("no cap (negative)") << -1 << 4;
    }

    // Over the cap an event is dropped without a trace: not stored, not logged.
    void storedEventCap()
    {
        QFETCH(int, cap);
        QFETCH(int, stored);
        AnalyticsSetUp setUp;
        // The collector has to be out of reach here: a delivered event would leave the store and
        // make room under the cap.
        setUp.init(offline(cap));
        events::common::action::v1_0_0::ActionEvent event("capped");
        for (int i = 0; i < 4; ++i)
            AnalyticsSetUp::analytics().track(event);
        QCOMPARE(storedEvents(), stored);
        QCOMPARE(AnalyticsLog::lines().size(), stored);
    }

    void initFailures_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty database path") << QString() << QStringLiteral("Empty database path");
        // The folder "missing" does not exist within the temporary one. SQLite creates a database
        // file but not the folder for it, so opening fails.
        QTest::newRow("store cannot open")
            << QStringLiteral("missing/events.db")
            << QStringLiteral("FATAL: Cannot open database: unable to open database file");
    }

    void initFailures()
    {
        QFETCH(QString, database);
        QFETCH(QString, message);
        AnalyticsSetUp setUp;
        AnalyticsSetUp::Options options = offline();
        // An empty name has to reach init as it is; path() would join it to the temporary folder
        // and the check for an empty path would not be met.
        options.databasePath = database.isEmpty() ? database : path(database.toLatin1().constData());
        try {
            setUp.init(options);
            QFAIL("init succeeded");
        } catch (const std::invalid_argument &error) {
            QVERIFY(database.isEmpty());
            QCOMPARE(QString::fromStdString(error.what()), message);
        } catch (const std::runtime_error &error) {
            QVERIFY(!database.isEmpty());
            QCOMPARE(QString::fromStdString(error.what()), message);
        }
        // A failed init must not leave a tracker in the registry. The set-up knows its namespace
        // even so, because it sets the name before it calls the library.
        QVERIFY(!tracker::Trackers::get_tracker(setUp.trackerNamespace()));
    }

    // A second init on a taken namespace fails after replacing the store; events still go
    // through the first tracker into the first store.
    void namespaceTaken()
    {
        AnalyticsSetUp setUp;
        setUp.init(offline());
        const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
        // Built by hand, since setUp.init would take a new namespace from its counter and the
        // clash would not come about. The database is another one, which lets the checks below
        // tell the two stores apart.
        analytics::AnalyticsConfig again("http://127.0.0.1:1", "velmora-test", "Test", setUp.trackerNamespace(),
                                         path("second.db").toStdString(), 0, &AnalyticsLog::record, never, never);
        try {
            AnalyticsSetUp::analytics().init(again);
            QFAIL("init succeeded");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QString::fromStdString(error.what()), QStringLiteral("Tracker with the namespace already exists."));
        }
        events::common::action::v1_0_0::ActionEvent event("still tracked");
        AnalyticsSetUp::analytics().track(event);
        QCOMPARE(storedEvents(), 1);
        QCOMPARE(analytics::KUSqliteStorage(path("second.db").toStdString()).count_all_event_rows(), 0);
    }

    void delivered()
    {
        HttpsStubServer collector;
        QVERIFY(collector.start());
        AnalyticsSetUp setUp;
        setUp.init(online(collector));
        analytics::Analytics &analytics = AnalyticsSetUp::analytics();
        analytics.add_global_context(osInfo("linux"));
        events::common::action::v1_0_0::ActionEvent join("join-meeting");
        ContextList given{user("u-1")};
        analytics.track(join, given);
        events::common::action::v1_0_0::ActionEvent leave("leave-meeting");
        analytics.track(leave);

        // Delivery runs beside the test, so both checks wait. The store gets its own wait because
        // an event stays stored until its post has been answered, which is later than its arrival
        // at the collector.
        QTRY_COMPARE_WITH_TIMEOUT(receivedEvents(collector).size(), 2, testsupport::kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(storedEvents(), 0, testsupport::kEventTimeoutMs);
        // The two events may come in one post or in two. What belongs to a request is therefore
        // checked for each one, and the events are checked from the flattened list afterwards.
        for (const HttpsStubServer::Request &request : collector.requests()) {
            QCOMPARE(request.method, QByteArray("POST"));
            QCOMPARE(request.path, QByteArray("/kut/sp"));
            QCOMPARE(request.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
            QCOMPARE(QJsonDocument::fromJson(request.body).object()[QStringLiteral("schema")].toString(),
                     QStringLiteral("iglu:com.snowplowanalytics.snowplow/payload_data/jsonschema/1-0-4"));
        }
        const QList<QJsonObject> events = receivedEvents(collector);
        QCOMPARE(events.size(), 2);
        QJsonObject sessions[2];
        for (int i = 0; i < 2; ++i) {
            const QJsonObject &event = events.at(i);
            // QJsonObject gives its keys sorted, and the list is compared as a whole, so an extra
            // field fails the test just as a missing one does.
            QCOMPARE(event.keys(), QStringList({"aid", "cx", "dtm", "e", "eid", "p", "stm", "tna", "tv", "ue_px"}));
            QCOMPARE(event["e"].toString(), QStringLiteral("ue"));
            QCOMPARE(event["aid"].toString(), QStringLiteral("velmora-test"));
            QCOMPARE(event["p"].toString(), QStringLiteral("srv"));
            QCOMPARE(event["tna"].toString(), QString::fromStdString(setUp.trackerNamespace()));
            QVERIFY(!event["tv"].toString().isEmpty());
            // Text that is no UUID gives a null QUuid, whose version is not Random, so this checks
            // the form as well.
            QVERIFY(QUuid(event["eid"].toString()).version() == QUuid::Random);
            // The times are sent as strings. Text that is no number converts to 0 and fails here,
            // before the next line compares the sending time with the event's own.
            QVERIFY(event["dtm"].toString().toULongLong() > 0);
            QVERIFY(event["stm"].toString().toULongLong() >= event["dtm"].toString().toULongLong());

            const char *id = i == 0 ? "join-meeting" : "leave-meeting";
            // Compared as text and not as parsed JSON, so the order of the keys and the absence of
            // blanks count too.
            const QByteArray unstructEvent =
                QByteArray("{\"data\":{\"data\":{\"id\":\"") + id
                + "\"},\"schema\":\"iglu:com.orvanta.common/action/jsonschema/1-0-0\"},"
                  "\"schema\":\"iglu:com.snowplowanalytics.snowplow/unstruct_event/jsonschema/1-0-0\"}";
            QCOMPARE(decoded(event["ue_px"]), unstructEvent);

            const QJsonObject contexts = QJsonDocument::fromJson(decoded(event["cx"])).object();
            QCOMPARE(contexts["schema"].toString(),
                     QStringLiteral("iglu:com.snowplowanalytics.snowplow/contexts/jsonschema/1-0-1"));
            QStringList schemas;
            for (const QJsonValue &context : contexts["data"].toArray())
                schemas.append(context["schema"].toString());
            // The tracker's session context comes last, after the globals. Only the first event
            // was given a user, which stands before them; the test takes the session data from the
            // last entry for this reason.
            QStringList expected{"iglu:com.orvanta.common/ctx-os-info/jsonschema/1-0-0",
                                 "iglu:com.snowplowanalytics.snowplow/client_session/jsonschema/1-0-2"};
            if (i == 0)
                expected.prepend(QStringLiteral("iglu:com.orvanta.velmora/ctx-user/jsonschema/1-0-0"));
            QCOMPARE(schemas, expected);
            sessions[i] = contexts["data"].toArray().last()["data"].toObject();
        }
        // Both events belong to one session of one user: the index counts 1, 2, and the second
        // event names the first one's "eid" as the start of the session.
        QCOMPARE(sessions[0]["sessionId"], sessions[1]["sessionId"]);
        QCOMPARE(sessions[0]["userId"], sessions[1]["userId"]);
        QCOMPARE(sessions[0]["eventIndex"].toInt(), 1);
        QCOMPARE(sessions[1]["eventIndex"].toInt(), 2);
        QCOMPARE(sessions[1]["firstEventId"], events.at(0)["eid"]);
        QVERIFY(sessions[0]["previousSessionId"].isNull());
    }

    void keptOnFailureAndSentLater()
    {
        HttpsStubServer::Answer failing;
        failing.status = 500;
        HttpsStubServer collector;
        QVERIFY(collector.start(answers({failing, HttpsStubServer::Answer()})));
        AnalyticsSetUp setUp;
        setUp.init(online(collector));
        events::common::action::v1_0_0::ActionEvent event("retried");
        AnalyticsSetUp::analytics().track(event);

        // The second request is the retry, which the library has to make by itself, as nothing
        // more is tracked. Only after that one succeeds may the store become empty.
        QVERIFY(collector.waitForRequests(2));
        QTRY_COMPARE_WITH_TIMEOUT(storedEvents(), 0, testsupport::kEventTimeoutMs);
        // The stub records the refused post as well, so the event is there twice. The equal "eid"
        // shows that the stored event was sent again rather than a new one made from it, which
        // lets a collector recognise the repeat.
        const QList<QJsonObject> events = receivedEvents(collector);
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(1)["eid"], events.at(0)["eid"]);
    }

    void manyEventsInBoundedRequests()
    {
        // The first post is held while the rest are stored, so that later ones are full.
        HttpsStubServer::Answer held;
        held.hang = true;
        HttpsStubServer collector;
        QVERIFY(collector.start(answers({held, HttpsStubServer::Answer()})));
        AnalyticsSetUp setUp;
        setUp.init(online(collector));
        AnalyticsSetUp::analytics().add_global_context(osInfo("linux"));
        // With at most 500 events in a request, 1200 need at least three, so the limits checked
        // below come into play.
        for (int i = 0; i < 1200; ++i) {
            events::common::counter::v1_0_0::CounterEvent event("counted", i);
            AnalyticsSetUp::analytics().track(event);
        }
        QVERIFY(collector.waitForRequests(1));
        // The result is the number of requests let go; exactly one may have been waiting.
        QCOMPARE(collector.release(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(receivedEvents(collector).size(), 1200, testsupport::kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(storedEvents(), 0, testsupport::kEventTimeoutMs);

        QSet<QString> ids;
        for (const HttpsStubServer::Request &request : collector.requests()) {
            const int events = QJsonDocument::fromJson(request.body).object()[QStringLiteral("data")].toArray().size();
            // Two limits hold at once, 500 events and a body of 40000 bytes; whichever is reached
            // first ends a request. An empty post is not allowed either.
            QVERIFY(events >= 1 && events <= 500);
            QVERIFY2(request.body.size() <= 40000, QByteArray::number(request.body.size()));
        }
        for (const QJsonObject &event : receivedEvents(collector))
            ids.insert(event["eid"].toString());
        // 1200 different ids among 1200 received events: together the two counts show that none
        // was lost and none was sent twice.
        QCOMPARE(ids.size(), 1200);
        QCOMPARE(receivedEvents(collector).size(), 1200);
    }

    // At the cap events are dropped; once the collector has taken some, tracking resumes.
    void capResumesAfterDelivery()
    {
        HttpsStubServer::Answer held;
        held.hang = true;
        HttpsStubServer collector;
        QVERIFY(collector.start(answers({held, HttpsStubServer::Answer()})));
        AnalyticsSetUp setUp;
        setUp.init(online(collector, 2));
        const auto track = [](const char *id) {
            events::common::action::v1_0_0::ActionEvent event(id);
            AnalyticsSetUp::analytics().track(event);
        };
        track("first");
        // Waiting here makes sure that the held post carries "first" alone. That event stays in
        // the store while its answer is pending and still counts towards the cap, so "second"
        // fills it and the third is dropped.
        QVERIFY(collector.waitForRequests(1));
        track("second");
        track("dropped");
        QCOMPARE(storedEvents(), 2);
        QCOMPARE(collector.release(), 1);
        // The store has to be empty before the next call; otherwise "after" could meet a full
        // store and be dropped as well.
        QTRY_COMPARE_WITH_TIMEOUT(storedEvents(), 0, testsupport::kEventTimeoutMs);
        track("after");
        QTRY_COMPARE_WITH_TIMEOUT(receivedIds(collector), QStringList({"first", "second", "after"}),
                                  testsupport::kEventTimeoutMs);
        // One line each for "first", "second" and "after"; the dropped event left none.
        QCOMPARE(AnalyticsLog::lines().size(), 3);
    }

    // The scheme is recognised in capitals too, and an address without one is taken as HTTPS. The
    // port is filled in for %1 by the test, as it is known only once the stub has started.
    void collectorAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("plainHttp");
        QTest::newRow("HTTP:// in capitals") << QStringLiteral("HTTP://127.0.0.1:%1") << true;
        QTest::newRow("http://, trailing slash") << QStringLiteral("http://127.0.0.1:%1/") << true;
        QTest::newRow("bare host") << QStringLiteral("127.0.0.1:%1") << false;
        QTest::newRow("HTTPS://") << QStringLiteral("HTTPS://127.0.0.1:%1") << false;
    }

    void collectorAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, plainHttp);
        HttpsStubServer::Options options;
        options.plainHttp = plainHttp;
        HttpsStubServer collector;
        QVERIFY(collector.start(options));
        AnalyticsSetUp setUp;
        // The options of online() are used for the database and the test authority; just the
        // address is replaced by the row's own.
        AnalyticsSetUp::Options setUpOptions = online(collector);
        setUpOptions.collectorUrl = address.arg(collector.port());
        setUp.init(setUpOptions);
        events::common::action::v1_0_0::ActionEvent event("addressed");
        AnalyticsSetUp::analytics().track(event);
        QVERIFY(collector.waitForRequests(1));
        // The same path for all rows: the slash at the end of an address must not lead to a
        // doubled one.
        QCOMPARE(collector.requests().at(0).path, QByteArray("/kut/sp"));
        QTRY_COMPARE_WITH_TIMEOUT(storedEvents(), 0, testsupport::kEventTimeoutMs);
    }

    // The known levels run from -1 to 3; the rows 4 and -2 are the nearest numbers on either side.
    // The blank after each word is part of the result.
    void levelWords_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("word");
        QTest::newRow("debug") << -1 << QStringLiteral("DEBUG ");
        QTest::newRow("info") << 0 << QStringLiteral("INFO ");
        QTest::newRow("warn") << 1 << QStringLiteral("WARN ");
        QTest::newRow("error") << 2 << QStringLiteral("ERROR ");
        QTest::newRow("fatal") << 3 << QStringLiteral("FATAL ");
        QTest::newRow("4") << 4 << QStringLiteral("UNKNOWN ");
        QTest::newRow("-2") << -2 << QStringLiteral("UNKNOWN ");
    }

    void levelWords()
    {
        QFETCH(int, level);
        QFETCH(QString, word);
        QCOMPARE(QString::fromLatin1(analytics::Logger::analytics__logger_describe(level)), word);
    }
};

// Starts a QCoreApplication, which gives the waiting macros an event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestAnalytics)

#include "tst_analytics.moc"
