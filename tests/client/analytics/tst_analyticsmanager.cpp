/*
 * Runs the client's analytics manager against the real library in one process and checks the rows
 * that reach its SQLite database. The suite first sets up private locations, a config file and a
 * language, and only then creates the manager, which takes its fixed contexts from them. A case
 * calls the manager, reads back the rows above a count taken before it started, and compares
 * names, data and contexts. A replaceable clock drives meeting durations, and a captured message
 * log shows the lines written along the way. What a case tracked is untracked afterwards, because
 * the manager carries its state from one case to the next.
 */
#include "client/analytics/AnalyticsManager.h"
#include "client/analytics/DeviceInfoUtils.h"
#include "client/analytics/OsInfoUtils.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"
#include "client/config/LanguageAnalytics.h"
#include "client/config/SettingsManager.h"
#include "tests/client/analytics/StoredEvents.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/MessageLog.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

using analyticstest::StoredEvent;
using corvane::client::AnalyticsManager;
using corvane::kuanalytics::KUAnalyticsEvent;

namespace {

// These are schemas as shortSchema() leaves them, without "iglu:" and "/jsonschema". Two of them
// are called ctx-app-info and differ only in vendor and version, so a comparison has to use the
// whole text.
const QString kOsInfo = QStringLiteral("com.orvanta.common/ctx-os-info/1-0-0");
const QString kAppInfo = QStringLiteral("com.orvanta.common/ctx-app-info/1-1-0");
const QString kDisplayInfo = QStringLiteral("com.orvanta.common/ctx-display-info/1-0-0");
const QString kProductAppInfo = QStringLiteral("com.orvanta.velmora/ctx-app-info/1-0-0");
const QString kDeviceInfo = QStringLiteral("com.orvanta.common/ctx-device-info/1-0-0");
const QString kUser = QStringLiteral("com.orvanta.velmora/ctx-user/1-0-0");
const QString kMeeting = QStringLiteral("com.orvanta.velmora/ctx-meeting/1-0-0");
const QString kStream = QStringLiteral("com.orvanta.velmora/ctx-stream/1-0-0");
// The order counts: cases compare whole lists against this one and then pick contexts by position,
// so at(1) is the application context when nothing is tracked.
const QStringList kGlobalContexts{kOsInfo, kAppInfo, kDisplayInfo, kProductAppInfo, kDeviceInfo};

// Session::SessionType and SessionSignaling::ConnectionType values.
constexpr int kSessionTypeLocal = 0;
constexpr int kSessionTypeWhiteboard = 5;
// Only kConnectionLocal makes the meeting context report "local" as true.
constexpr int kConnectionXmpp = 0;
constexpr int kConnectionLocal = 1;

} // namespace

// The analytics manager over the real library, under Xvfb (a 1920 by 1080 screen) in
// the time zone America/New_York: what it stores in the data folder's events.db. The
// manager is one object per process, so each case reads the rows added since it began.
class TestAnalyticsManager : public QObject
{
    Q_OBJECT

private:
    // Holds the data folder with the event database. QTemporaryDir deletes its directory when
    // destroyed, so it is a member and lasts through all the cases.
    QTemporaryDir m_home;
    configtest::ResourceFolder m_resources;
    testsupport::MessageLog m_log;
    // The time the manager sees, in milliseconds. It moves only when a case adds to it, so
    // durations are exact however long the test takes. The starting value does not matter, since
    // only differences are checked.
    qint64 m_now = 1000000;
    // The number of rows stored before the running case, set again by init() for each data row
    // too.
    int m_rowsBefore = 0;

    static AnalyticsManager *analytics() { return AnalyticsManager::instance(); }

    // Reads the whole database again on each call, so a case can call it repeatedly and see rows
    // added in between. With 4 rows before the case and 6 now, mid(4) gives the last two.
    QList<StoredEvent> newEvents() const { return analyticstest::storedEvents().mid(m_rowsBefore); }

    QStringList newEventNames() const
    {
        QStringList names;
        for (const StoredEvent &event : newEvents())
            names.append(event.name());
        return names;
    }

    // The captured lines in the order they were logged, leaving out those that start with
    // "[Analytics]" and those that mention updateLanguage, so that the exact comparison in
    // replacingAndUntracking() sees just the tracking messages.
    QStringList managerLines() const
    {
        QStringList lines;
        for (const QString &text : m_log.texts()) {
            if (!text.startsWith(QLatin1String("[Analytics]")) && !text.contains(QLatin1String("updateLanguage")))
                lines.append(text);
        }
        return lines;
    }

private Q_SLOTS:
    // The order of these steps matters: the manager is one per process and is not created until
    // the last line, when the locations, the config and the language it reports are all in place.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_resources.isValid());
        configtest::usePrivateLocations(m_home.path());
        // The values come back in the expected events: channel "beta" as the tracker namespace
        // "vel-beta", release "daveno" as the flavour and versionName as the version. There is no
        // revision here, and the events are expected to carry "0".
        QVERIFY(m_resources.placeAsset(QStringLiteral("config.json"), R"({"app": {"appName": "Velmora Test",
            "organization": "Orvanta", "release": "daveno", "channel": "beta", "versionName": "3.1.4"}})"));
        m_resources.use();
        corvane::AppConfigurationManager *config = corvane::AppConfigurationManager::instance();
        // Qt builds its per-application data paths from these two names, so they are set before
        // Globals is first asked for.
        QCoreApplication::setApplicationName(config->appName());
        QCoreApplication::setOrganizationName(config->organization());
        corvane::Globals::instance();
        // Set before the manager exists, so that its first application context already has the
        // language "fr".
        corvane::SettingsManager::instance()->setApplicationLanguage(QStringLiteral("fr-fr"));
        // Proves that the data folder starts without a database, so rows from an earlier run
        // cannot be counted.
        QVERIFY(!QFile::exists(analyticstest::databasePath()));
        // The first use of the manager, which creates it. The lambda reads m_now at each call
        // instead of keeping a copy, so a case moves time by changing the member.
        analytics()->setClock([this] { return m_now; });
    }

    void init()
    {
        m_rowsBefore = analyticstest::storedEvents().size();
        m_log.start();
    }

    // Runs after each data row, also when a check failed and the case returned early. The log
    // stops first, so messages about things that are not tracked stay out of it. Untracking a
    // meeting stores a duration event, but that happens before the next init() counts the rows, so
    // it is not taken for an event of the next case.
    void cleanup()
    {
        m_log.stop();
        analytics()->untrackStream();
        analytics()->untrackMeeting();
        analytics()->untrackUser();
    }

    // The machine and application contexts go with every event, in this order.
    void globalContexts()
    {
        // A plain button event with no user, meeting or stream tracked, so that just the global
        // contexts are attached.
        analytics()->homeSettingsPressed();
        const QList<StoredEvent> events = newEvents();
        QCOMPARE(events.size(), 1);
        const StoredEvent &event = events.first();
        QCOMPARE(event.name(), QStringLiteral("home-config-button-pressed"));
        QCOMPARE(event.schema, QStringLiteral("com.orvanta.common/action/1-0-0"));
        QCOMPARE(event.trackerNamespace, QStringLiteral("vel-beta"));
        QCOMPARE(event.appId, QStringLiteral("client-linux"));
        QCOMPARE(event.contextSchemas(), kGlobalContexts);

        // Versions are taken from the same QSysInfo calls at run time, so the check holds on any
        // kernel or distribution. The time zone is expected in lower case, and the theme is that
        // of the untouched default palette.
        const QJsonObject os{{"name", "linux"},
                             {"version", QSysInfo::kernelVersion()},
                             {"version_name", QSysInfo::productVersion()},
                             {"platform_type", "desktop"},
                             {"platform_vendor", "unknown"},
                             {"theme", "light"},
                             {"timezone", "america/new_york"}};
        QCOMPARE(event.contexts.at(0).second, os);
        const QJsonObject app{{"flavour", "daveno"}, {"version", "3.1.4"}, {"revision", "0"}, {"lang", "fr"}};
        QCOMPARE(event.contexts.at(1).second, app);
        QCOMPARE(event.contexts.at(2).second, (QJsonObject{{"window_size", "1920x1080"}}));
        QCOMPARE(event.contexts.at(3).second, (QJsonObject{{"type", "client"}, {"platform", "linux"}}));
        // Both values are read with the client's own helper, so this checks that they land in the
        // right fields on whatever machine runs the test, not how the text is trimmed.
        const QJsonObject device{
            {"vendor", corvane::kuanalytics::readDmiText(QStringLiteral("/sys/class/dmi/id/sys_vendor"))},
            {"model", corvane::kuanalytics::readDmiText(QStringLiteral("/sys/class/dmi/id/product_name"))}};
        QCOMPARE(event.contexts.at(4).second, device);
    }

    // The theme follows the lightness of the palette's window colour.
    void theme_data()
    {
        // Black and white are the extremes. The two middle rows pin the boundary: lightness 127 is
        // still dark and 128 is already light.
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QString>("theme");
        QTest::newRow("black") << QColor(Qt::black) << "dark";
        QTest::newRow("lightness 127") << QColor::fromHsl(0, 0, 127) << "dark";
        QTest::newRow("lightness 128") << QColor::fromHsl(0, 0, 128) << "light";
        QTest::newRow("white") << QColor(Qt::white) << "light";
    }

    void theme()
    {
        QFETCH(QColor, window);
        QFETCH(QString, theme);
        const QPalette original = QGuiApplication::palette();
        QPalette palette = original;
        palette.setColor(QPalette::Window, window);
        QGuiApplication::setPalette(palette);
        const QString reported = corvane::kuanalytics::OsInfoUtils().getOsTheme();
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the changed palette to the cases that follow.
        QGuiApplication::setPalette(original);
        QCOMPARE(reported, theme);
    }

    // A new language replaces the application context in its place; a code the table
    // lacks is English.
    void languages_data()
    {
        // The last row goes back to the language set in initTestCase(), so the language reported
        // at the end is the one the process started with.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::newRow("arabic") << "ar" << "en";
        QTest::newRow("german") << "de-de" << "de";
        QTest::newRow("not in the table") << "" << "en";
        QTest::newRow("french again") << "fr-fr" << "fr";
    }

    void languages()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        // As the translations report it.
        corvane::LanguageAnalytics::install(analytics());
        // Setting the language must not store an event by itself: the case expects exactly one row
        // from this call and the next, and it is named "language-changed".
        corvane::LanguageAnalytics::instance()->setNewLanguage(code);
        corvane::LanguageAnalytics::instance()->trackLanguageChanged();
        // Taken out again before any check can return early, so a failure does not leave the
        // manager installed for later cases.
        corvane::LanguageAnalytics::install(nullptr);
        const QList<StoredEvent> events = newEvents();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().name(), QStringLiteral("language-changed"));
        QCOMPARE(events.first().contextSchemas(), kGlobalContexts);
        const QJsonObject app{{"flavour", "daveno"}, {"version", "3.1.4"}, {"revision", "0"}, {"lang", language}};
        QCOMPARE(events.first().contexts.at(1).second, app);
    }

    // User, meeting and stream go first, in that order; the protocol follows the type
    // of the local session.
    void trackedContexts_data()
    {
        // Quality depends on highQuality alone, true giving "1080" and false "720". The connection
        // affects only the meeting's "local" flag, so the first row is the one that expects it to
        // be true.
        QTest::addColumn<int>("sessionType");
        QTest::addColumn<bool>("highQuality");
        QTest::addColumn<int>("connection");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("quality");
        QTest::newRow("local session") << kSessionTypeLocal << true << kConnectionLocal << "webrtc" << "1080";
        QTest::newRow("airplay") << 3 << false << kConnectionXmpp << "airplay" << "720";
        QTest::newRow("mobile") << 4 << true << kConnectionXmpp << "webrtc" << "1080";
        QTest::newRow("whiteboard") << kSessionTypeWhiteboard << true << kConnectionXmpp << "webrtc" << "1080";
        QTest::newRow("miracast") << 6 << true << kConnectionXmpp << "miracast" << "1080";
        QTest::newRow("googlecast") << 7 << true << kConnectionXmpp << "googlecast" << "1080";
    }

    void trackedContexts()
    {
        QFETCH(int, sessionType);
        QFETCH(bool, highQuality);
        QFETCH(int, connection);
        QFETCH(QString, protocol);
        QFETCH(QString, quality);
        analytics()->trackUser(QStringLiteral("user-1"));
        analytics()->trackMeeting(QStringLiteral("1234567890"), true, false, connection);
        // The flags alternate between true and false, here and in trackMeeting(), so swapping two
        // neighbouring ones would show in the contexts below.
        analytics()->trackStream(QStringLiteral("stream-1"), true, false, highQuality, true, false, sessionType);
        analytics()->trackActionEvent(KUAnalyticsEvent::ClientShareScreen);
        const QList<StoredEvent> events = newEvents();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().contextSchemas(), QStringList({kUser, kMeeting, kStream}) + kGlobalContexts);
        QCOMPARE(events.first().contexts.at(0).second, (QJsonObject{{"id", "user-1"}}));
        // The kind "sub" and the floating id of false are not passed in by the caller; the manager
        // supplies them itself.
        const QJsonObject meeting{{"id", "1234567890"}, {"lobby", true},  {"local", connection == kConnectionLocal},
                                  {"moderator", false}, {"kind", "sub"}, {"floating_id", false}};
        QCOMPARE(events.first().contexts.at(1).second, meeting);
        const QJsonObject stream{{"id", "stream-1"},   {"audio", true},           {"extra_fps", false},
                                 {"quality", quality}, {"back_control", true},    {"mute_on_sharing", false},
                                 {"protocol", protocol}};
        QCOMPARE(events.first().contexts.at(2).second, stream);
    }

    // Each drawing event goes out once per meeting, independently of the other.
    void drawingOncePerMeeting()
    {
        analytics()->trackMeeting(QStringLiteral("m1"), false, false, kConnectionXmpp);
        // JoinMeeting is the control, as it is not limited. Six calls in two rounds give four
        // rows: both drawing events and a join in the first round, then only the join in the
        // second.
        for (int i = 0; i < 2; ++i) {
            analytics()->trackActionEvent(KUAnalyticsEvent::ClientDrawWhiteboard);
            analytics()->trackActionEvent(KUAnalyticsEvent::ClientDrawStream);
            analytics()->trackActionEvent(KUAnalyticsEvent::JoinMeeting);
        }
        analytics()->untrackMeeting();
        // A new meeting makes the drawing events available again, so the first of the next two
        // calls is stored and the second is dropped.
        analytics()->trackMeeting(QStringLiteral("m2"), false, false, kConnectionXmpp);
        analytics()->trackActionEvent(KUAnalyticsEvent::ClientDrawWhiteboard);
        analytics()->trackActionEvent(KUAnalyticsEvent::ClientDrawWhiteboard);
        // Untracked here and not left to cleanup(), so that the second duration event is part of
        // the list compared below.
        analytics()->untrackMeeting();
        QCOMPARE(newEventNames(),
                 QStringList({"client-draw-whiteboard", "client-draw-stream", "join-meeting", "join-meeting",
                              "client-meeting-duration", "client-draw-whiteboard", "client-meeting-duration"}));
    }

    // Whole minutes, the part minute dropped, never split into hours; the stream is
    // no longer part of the meeting's last event.
    void meetingDuration_data()
    {
        // The first two rows sit on either side of a full minute. The last is 5,459,999 ms, which
        // is 90 minutes and 59,999 ms: the remainder is dropped and the hours stay 0.
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<int>("minutes");
        QTest::newRow("59,999 ms") << qint64(59999) << 0;
        QTest::newRow("60,000 ms") << qint64(60000) << 1;
        QTest::newRow("90 minutes") << qint64(90 * 60000 + 59999) << 90;
    }

    void meetingDuration()
    {
        QFETCH(qint64, elapsed);
        QFETCH(int, minutes);
        analytics()->trackMeeting(QStringLiteral("m1"), false, true, kConnectionXmpp);
        analytics()->trackStream(QStringLiteral("s1"), false, false, false, false, false, kSessionTypeLocal);
        // The only change of the clock between tracking and untracking, so the measured time is
        // exactly this value.
        m_now += elapsed;
        analytics()->untrackMeeting();
        const QList<StoredEvent> events = newEvents();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().name(), QStringLiteral("client-meeting-duration"));
        QCOMPARE(events.first().schema, QStringLiteral("com.orvanta.common/duration/1-0-0"));
        QCOMPARE(events.first().data,
                 (QJsonObject{{"id", "client-meeting-duration"}, {"hours", 0}, {"mins", minutes}, {"secs", 0}}));
        QCOMPARE(events.first().contextSchemas(), QStringList{kMeeting} + kGlobalContexts);
        // The stream went with the meeting.
        analytics()->trackActionEvent(KUAnalyticsEvent::JoinMeeting);
        QCOMPARE(newEvents().last().contextSchemas(), kGlobalContexts);
    }

    // Tracking again replaces, after the matching line; untracking what is not tracked
    // sends nothing.
    void replacingAndUntracking()
    {
        // With no meeting tracked this call returns silently, without even the message that
        // untracking a missing user or stream logs.
        analytics()->untrackMeeting();
        QCOMPARE(managerLines(), QStringList());
        QCOMPARE(newEvents().size(), 0);

        analytics()->trackMeeting(QStringLiteral("first"), false, false, kConnectionXmpp);
        m_now += 120000;
        analytics()->trackMeeting(QStringLiteral("second"), false, false, kConnectionXmpp);
        QList<StoredEvent> events = newEvents();
        // Replacing the meeting closes the old one first. Its duration event has 120,000 ms as 2
        // minutes and still names "first", so it goes out before the new meeting takes over.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().data.value(QStringLiteral("mins")).toInt(), 2);
        QCOMPARE(events.first().contexts.first().second.value(QStringLiteral("id")).toString(), QStringLiteral("first"));

        analytics()->trackUser(QStringLiteral("a"));
        analytics()->trackUser(QStringLiteral("b"));
        analytics()->trackStream(QStringLiteral("s1"), false, false, false, false, false, kSessionTypeLocal);
        analytics()->trackStream(QStringLiteral("s2"), false, false, false, false, false, kSessionTypeLocal);
        analytics()->trackActionEvent(KUAnalyticsEvent::UserSession);
        events = newEvents();
        QCOMPARE(events.last().contextSchemas(), QStringList({kUser, kMeeting, kStream}) + kGlobalContexts);
        QCOMPARE(events.last().contexts.at(0).second.value(QStringLiteral("id")).toString(), QStringLiteral("b"));
        QCOMPARE(events.last().contexts.at(1).second.value(QStringLiteral("id")).toString(), QStringLiteral("second"));
        QCOMPARE(events.last().contexts.at(2).second.value(QStringLiteral("id")).toString(), QStringLiteral("s2"));

        analytics()->untrackUser();
        analytics()->untrackStream();
        analytics()->untrackUser();
        analytics()->untrackStream();
        analytics()->trackActionEvent(KUAnalyticsEvent::JoinMeeting);
        QCOMPARE(newEvents().last().contextSchemas(), QStringList{kMeeting} + kGlobalContexts);
        // The first "No stream" line comes from replacing the meeting, which also untracks its
        // stream while none exists yet. The two "already" lines belong to the second trackUser()
        // and trackStream(). The final two come from the repeated untrack calls, the first pair
        // having succeeded silently.
        QCOMPARE(managerLines(), QStringList({"Meeting already being tracked", "No stream is being tracked",
                                              "User already being tracked", "Stream already being marked",
                                              "No user is being tracked", "No stream is being tracked"}));
    }

    // The QML engine uses the manager without owning it: it stays after the engine.
    void qmlSingleton()
    {
        corvane::client::registerAnalyticsQmlTypes();
        {
            // Lives in a block of its own, so the engine is destroyed before the manager is used
            // again below.
            QQmlEngine engine;
            QQmlComponent component(&engine);
            component.setData("import QtQml 2.15\nimport Corvane 1.0\n"
                              "QtObject { Component.onCompleted: Analytics.screenSharePausePressed() }",
                              QUrl());
            // Component.onCompleted runs inside create(), so the pause event has been sent by the
            // time this returns.
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(QQmlEngine::objectOwnership(analytics()), QQmlEngine::CppOwnership);
        }
        // Works only if the manager outlived the engine. Its row must follow the one sent from
        // QML.
        analytics()->homeSettingsPressed();
        QCOMPARE(newEventNames(), QStringList({"client-share-screen-pause", "home-config-button-pressed"}));
    }
};

// Provides the GUI application object whose palette theme() changes.
QTEST_MAIN(TestAnalyticsManager)
#include "tst_analyticsmanager.moc"
