/*
 * Checks that the client carries on silently, apart from a single warning, when its analytics
 * library cannot be set up. The same executable plays two roles: run normally it is a Qt test that
 * starts one child for each kind of failure, and run with a scenario argument it is that child.
 * The child first spoils the setup, then creates the manager, calls its tracking methods and
 * checks the log and the database. The parent judges the child's result and shows its error output
 * on failure.
 */
#include "analytics/Analytics.h"
#include "client/analytics/AnalyticsManager.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"
#include "platform/foundation/Bundle.h"
#include "tests/client/analytics/StoredEvents.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <limits>

using corvane::client::AnalyticsManager;
using corvane::kuanalytics::KUAnalyticsEvent;

// When the analytics library cannot be configured the client runs on without
// analytics. Each start runs in a child process ("--scenario FAILURE RESOURCES"), since
// the manager and the library are one per process.

namespace {

int scenario(const QString &failure, const QString &resources)
{
    // Must come before the configuration manager is created, which reads the config.json that the
    // parent placed there.
    platform::foundation::setResourcePathOverride(resources);
    corvane::AppConfigurationManager *config = corvane::AppConfigurationManager::instance();
    QCoreApplication::setApplicationName(config->appName());
    QCoreApplication::setOrganizationName(config->organization());
    const QString database = analyticstest::databasePath();
    if (failure == QLatin1String("folder")) {
        // Makes a directory with the database's own name, which SQLite cannot open as a file.
        CHECK(QDir().mkpath(database));
    } else {
        // Someone set the library up already, under the namespace the client uses.
        const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
        analytics::AnalyticsConfig first("https://127.0.0.1:9", "client-linux", "vanilla", "vel-alpha",
                                         QFile::encodeName(database).toStdString(), 0, nullptr, never, never);
        analytics::Analytics::get_instance().init(first);
    }
    // A directory has no rows to read, so the folder case uses 0 and later checks the directory
    // instead.
    const int rowsBefore = failure == QLatin1String("folder") ? 0 : analyticstest::storedEvents(database).size();

    testsupport::MessageLog log;
    log.start();
    AnalyticsManager *analytics = AnalyticsManager::instance();
    // Counted after the manager is created, so the warning from its start is included and any line
    // added later makes the totals differ.
    const int linesOfStart = log.texts().size();
    // The repeated trackUser() here and untrackUser() below are the calls for which a working
    // manager logs a message, so they would break the silence if it were still tracking.
    analytics->trackUser(QStringLiteral("u"));
    analytics->trackUser(QStringLiteral("u"));
    analytics->trackMeeting(QStringLiteral("m"), false, false, 0);
    analytics->trackStream(QStringLiteral("s"), true, true, true, true, true, 0);
    analytics->trackActionEvent(KUAnalyticsEvent::JoinMeeting);
    analytics->homeSettingsPressed();
    analytics->screenSharePausePressed();
    analytics->setNewLanguage(QStringLiteral("de-de"));
    analytics->trackLanguageChanged();
    analytics->untrackStream();
    analytics->untrackMeeting();
    analytics->untrackUser();
    analytics->untrackUser();
    log.stop();

    const QStringList warnings = log.warnings().filter(QStringLiteral("[Analytics]"));
    // Printed before the checks, so that the parent has the actual text in its failure message.
    for (const QString &warning : warnings)
        std::fprintf(stderr, "WARNING %s\n", qPrintable(warning));
    CHECK(warnings.size() == 1);
    CHECK(warnings.first().startsWith(QLatin1String("[Analytics] The analytics library could not be configured")));
    // Nothing after the start: no lines of the manager's own.
    CHECK(log.texts().size() == linesOfStart);
    // The failed start must leave what it found: the directory is still a directory, or the row
    // count has not changed.
    if (failure == QLatin1String("folder"))
        CHECK(QFileInfo(database).isDir());
    else
        CHECK(analyticstest::storedEvents(database).size() == rowsBefore);
    return 0;
}

} // namespace

class TestUnusableStore : public QObject
{
    Q_OBJECT

private:
    // Shared by both children, which receive its path as an argument.
    configtest::ResourceFolder m_resources;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_resources.isValid());
        QVERIFY(m_resources.placeAsset(QStringLiteral("config.json"),
                                       R"({"app": {"appName": "Velmora Test", "organization": "Orvanta"}})"));
    }

    // One warning; every later call returns without a word.
    void failures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("folder in place of events.db") << "folder";
        QTest::newRow("library already set up") << "second-init";
    }

    void failures()
    {
        QFETCH(QString, failure);
        // A new home for each row, so the directory made by one failure cannot affect the other.
        QTemporaryDir home;
        testsupport::ChildOptions options;
        // Passed through the environment, so that the child's own paths lie in the temporary home
        // from its start.
        options.environment.insert(configtest::privateLocations(home.path()));
        const testsupport::ChildRun run =
            testsupport::runChildScenario(home.filePath(QStringLiteral("data")), {failure, m_resources.path()}, options);
        QVERIFY2(run.passed(), run.err.constData());
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Decided before QTest sees the arguments, since it would reject the unknown option. With no
    // arguments value(1) is an empty string and the tests run.
    if (arguments.value(1) == QLatin1String("--scenario"))
        return scenario(arguments.value(2), arguments.value(3));
    TestUnusableStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unusablestore.moc"
