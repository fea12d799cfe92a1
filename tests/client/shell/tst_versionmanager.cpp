/*
 * Takes the single VersionManager of the process through a chain of states and checks its
 * properties, signals, log lines, stored events and the installer it starts. The slots must run in
 * the order written: created() is the first to touch the instance, and later cases build on the
 * release left by the ones before. Server, home folder and log live for the whole run, with no
 * reset between cases. Most cases call announce(), which swaps the server's answer, asks for a
 * check and waits until the log shows a response.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/network/NetworkAccessManager.h"
#include "client/shell/VersionManager.h"
#include "tests/client/analytics/StoredEvents.h"
#include "tests/client/shell/UpdateTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestPaths.h"

#include <QTemporaryDir>
#include <QtTest>

using corvane::AppConfigurationManager;
using corvane::VersionManager;
using testsupport::HttpsStubServer;
using updatetest::announcement;
using updatetest::json;

namespace {

// The version part, 2.45.2.48377, is the versionName and buildNumber of the config.json placed in
// initTestCase(), joined by a dot. Changing one without the other leaves the checks without a
// route.
const QByteArray kVersionInfoPath = "/api/velmora/rest/pub/releases/generic/6f3c2a1e-9b4d-4e7a-8c15-2d0f7b9e4a63/"
                             "2.45.2.48377/update/info";
const QString kNewTag = QStringLiteral("2.46.0");
const QString kNewerTag = QStringLiteral("2.46.1");

} // namespace

// The version manager is one object per process: the cases follow one another as the
// states of one run do.
class TestVersionManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    configtest::ResourceFolder m_resources;
    HttpsStubServer m_server;
    // Runs from initTestCase() to cleanupTestCase(), so lines of earlier cases stay in it. Waiting
    // for a new answer therefore means comparing counts, not looking for a text.
    testsupport::MessageLog m_log;
    // The same bytes are served at /package and used by newRelease() for the announced size and
    // checksum, so the two agree.
    QByteArray m_package = updatetest::package('v');

    static AppConfigurationManager *config() { return AppConfigurationManager::instance(); }
    // The first call creates the manager, which sends a check right away. Nothing in
    // initTestCase() may call it before the server and the settings are ready.
    static VersionManager *versions() { return VersionManager::instance(); }

    QString installerOutput() const { return m_home.filePath(QStringLiteral("installer.args")); }

    // Counts answers of any status. The log is used because an announcement that repeats the known
    // release emits no change signal to wait for.
    int answersLogged() const
    {
        int count = 0;
        for (const QString &text : m_log.texts())
            count += text.contains(QLatin1String("[Update checker] Received response code:")) ? 1 : 0;
        return count;
    }

    // The service announces object now; waits until the manager has the answer.
    bool announce(const QJsonObject &object)
    {
        // Taken before the request, so that an answer already logged is not mistaken for the new
        // one.
        const int before = answersLogged();
        if (!m_server.setRoutes({{.method = "GET", .path = kVersionInfoPath, .answers = {{.body = json(object)}}},
                                 {.method = "GET", .path = "/package",
                                  .answers = {{.body = m_package, .contentType = "application/octet-stream"}}}}))
            return false;
        versions()->getUpdateInfo();
        return QTest::qWaitFor([&] { return answersLogged() > before; }, 20000);
    }

    // Only the tag varies; version code 46 and the package stay the same, so the file name does
    // too.
    QJsonObject newRelease(const QString &tag = kNewTag) const
    {
        return announcement(tag, 46, m_server.url(QStringLiteral("/package")), m_package);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_resources.isValid());
        updatetest::useHome(m_home.path());
        // These values come back in the cases: 2.45.2 and 48377 as properties, and the name
        // without its space in VelmoraRooms.46.deb.
        QVERIFY(m_resources.placeAsset(QStringLiteral("config.json"),
                                       R"({"app": {"appName": "Velmora Rooms", "versionName": "2.45.2", "buildNumber": "48377"}})"));
        m_resources.use();
        configtest::openMachineStore();
        corvane::NetworkAccessManagerFactory::instance()->setSslConfiguration(HttpsStubServer::trustingConfiguration());

        // The very first check is answered with 204, so created() sees a manager that knows of no
        // release.
        QVERIFY(m_server.start({.status = 404, .routes = {{.method = "GET", .path = kVersionInfoPath, .answers = {{.status = 204}}}}}));
        QVERIFY(config()->writeSettingForKey(QStringLiteral("rest/updatehost"), m_server.url(QString())));
        // Stands in for the system's installer: records the arguments it was given.
        const QString installer = m_home.filePath(QStringLiteral("installer"));
        // Prints the number of arguments and then each on a line of its own. A path with a space
        // passed as one argument gives 1 and a single line; split in two it would give 2.
        QVERIFY(testsupport::writeFile(installer, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n"));
        // The script is started as a program, which needs the owner's execute permission.
        QVERIFY(QFile::setPermissions(installer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(config()->writeSettingForKey(VersionManager::INSTALLER_SETTING, installer));
        m_log.start(true);
    }

    void cleanupTestCase()
    {
        m_log.stop();
    }

    // The first check leaves at creation; a failed one leaves the state as it was.
    void created()
    {
        VersionManager *manager = versions();
        // No case has asked for a check yet, so this request can only come from the creation of
        // the manager.
        QVERIFY(m_server.waitForRequests(1));
        QTRY_COMPARE_WITH_TIMEOUT(answersLogged(), 1, 20000);
        QCOMPARE(manager->property("currentVersion").toString(), QStringLiteral("2.45.2"));
        QCOMPARE(manager->property("buildNumber").toInt(), 48377);
        QCOMPARE(manager->property("codeHash").toString(), QStringLiteral("codehash"));
        QCOMPARE(manager->property("lastVersion").toString(), QString());
        QCOMPARE(manager->property("updateAvailable").toBool(), false);
        QCOMPARE(manager->property("downloadSize").toLongLong(), qlonglong(0));
        QCOMPARE(manager->property("updateStarted").toBool(), false);
        QCOMPARE(manager->getCurrentVersion(), QStringLiteral("2.45.2"));
        QCOMPARE(manager->getBuildNumber(), 48377);
    }

    // The check repeats at the timer's interval.
    void repeatedChecks()
    {
        const int before = m_server.requests().size();
        // Two further requests are required, because a single one would not show that the timer
        // repeats.
        versions()->setCheckInterval(50);
        const bool repeated = m_server.waitForRequests(before + 2, 20000);
        // Restored before the result is judged. A failing QVERIFY returns at once, and checks
        // every 50 ms would then disturb the request and answer counts of the later cases.
        versions()->setCheckInterval(VersionManager::CHECK_INTERVAL_MS);
        QVERIFY(repeated);
    }

    // A forced update without an announcement asks for one and downloads what it
    // announces.
    void forcedUpdate()
    {
        VersionManager *manager = versions();
        QSignalSpy updating(manager, &VersionManager::receiverUpdating);
        QSignalSpy forced(manager, &VersionManager::forceUpdateSuccess);
        QSignalSpy success(manager, &VersionManager::downloadSuccess);
        // The routes are set directly, not through announce(), which would ask for the release
        // itself. Up to here the manager has only seen 204 answers, and forceUpdate() has to make
        // the request.
        QVERIFY(m_server.setRoutes({{.method = "GET", .path = kVersionInfoPath, .answers = {{.body = json(newRelease())}}},
                                    {.method = "GET", .path = "/package",
                                     .answers = {{.body = m_package, .contentType = "application/octet-stream"}}}}));
        manager->forceUpdate();
        // Already emitted when forceUpdate() returns, before the service has answered.
        QCOMPARE(updating.size(), 1);
        QVERIFY(success.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(forced.size(), 1);
        QCOMPARE(manager->property("lastVersion").toString(), kNewTag);
        QCOMPARE(testsupport::readFile(success.first().first().toString()), m_package);
    }

    // An announcement is published once; the same one again changes nothing. The
    // update stays available.
    void announced()
    {
        VersionManager *manager = versions();
        QSignalSpy last(manager, &VersionManager::lastVersionChanged);
        QSignalSpy available(manager, &VersionManager::updateAvailableChanged);
        QSignalSpy size(manager, &VersionManager::downloadSizeChanged);
        // Its size, 1234, differs from that of the release before, so downloadSizeChanged has a
        // change to report. The package is never fetched here, and /other needs no route.
        const QByteArray other = updatetest::package('w', 1234);
        // The first pass brings the change; in the second the counts must still be 1.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(announce(announcement(kNewerTag, 47, m_server.url(QStringLiteral("/other")), other)));
            QCOMPARE(last.size(), 1);
            QCOMPARE(size.size(), 1);
        }
        // The release from forcedUpdate() had already made an update available, so the newer one
        // does not change the property.
        QCOMPARE(available.size(), 0);
        QCOMPARE(manager->property("lastVersion").toString(), kNewerTag);
        QCOMPARE(manager->property("updateAvailable").toBool(), true);
        QCOMPARE(manager->property("downloadSize").toLongLong(), qlonglong(other.size()));
    }

    // The download from the update panel: reported, followed, and its package handed to
    // the installer as its one argument.
    void downloadAndInstall()
    {
        // Goes back from 2.46.1 to 2.46.0, so that the served package and the announced one match
        // again.
        QVERIFY(announce(newRelease()));
        VersionManager *manager = versions();
        // Stored events accumulate over the run, so only those after this count belong to the
        // download.
        const int eventsBefore = analyticstest::storedEventNames().size();
        QSignalSpy started(manager, &VersionManager::updateStartedChanged);
        QSignalSpy updating(manager, &VersionManager::receiverUpdating);
        QSignalSpy bytes(manager, &VersionManager::downloadBytesReceivedChanged);
        QSignalSpy success(manager, &VersionManager::downloadSuccess);
        QSignalSpy incorrect(manager, &VersionManager::downloadIncorrect);

        QVERIFY(manager->downloadUpdate());
        QCOMPARE(manager->property("updateStarted").toBool(), true);
        QCOMPARE(started.size(), 1);
        QCOMPARE(updating.size(), 1);
        QCOMPARE(analyticstest::storedEventNames().mid(eventsBefore), QStringList{QStringLiteral("update-button-pressed")});
        QVERIFY(success.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(incorrect.size(), 0);
        const QString path = QDir(updatetest::downloadsFolder(m_home.path())).filePath(QStringLiteral("VelmoraRooms.46.deb"));
        QCOMPARE(success.first().first().toString(), path);
        QCOMPARE(testsupport::readFile(path), m_package);
        QCOMPARE(manager->property("updateStarted").toBool(), false);
        // One change when the download starts and one when it ends.
        QCOMPARE(started.size(), 2);
        // The counter is back at 0 after the download; the spy checked next shows that it did move
        // in between.
        QCOMPARE(manager->property("downloadBytesReceived").toLongLong(), qlonglong(0));
        QVERIFY(!bytes.isEmpty());

        manager->installApp(path);
        // The installer runs as a separate process, so its output appears some time after
        // installApp() returns. The leading 1 is the argument count.
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::readFile(installerOutput()), "1\n" + QFile::encodeName(path) + "\n", 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("[Version Manager] Updater process has finished. Code:  0")), 20000);
    }

    // A download that is refused, or fails, ends the download state and says so once.
    void failedDownload_data()
    {
        // An address that starts with a slash is completed with the stub's own address. No route
        // exists for /missing, so the stub answers 404.
        QTest::addColumn<QString>("downloadUrl");
        QTest::addColumn<bool>("started");
        QTest::newRow("http address refused") << "http://127.0.0.1:1/package" << false;
        QTest::newRow("404") << "/missing" << true;
    }

    void failedDownload()
    {
        QFETCH(QString, downloadUrl);
        QFETCH(bool, started);
        QJsonObject object = newRelease();
        object.insert(QStringLiteral("downloadUrl"),
                      downloadUrl.startsWith(QLatin1Char('/')) ? m_server.url(downloadUrl) : downloadUrl);
        QVERIFY(announce(object));

        VersionManager *manager = versions();
        QSignalSpy startedChanged(manager, &VersionManager::updateStartedChanged);
        QSignalSpy updating(manager, &VersionManager::receiverUpdating);
        QSignalSpy incorrect(manager, &VersionManager::downloadIncorrect);
        QSignalSpy success(manager, &VersionManager::downloadSuccess);
        QCOMPARE(manager->downloadUpdate(), started);
        // In the refused row downloadIncorrect is emitted during the call itself, so waiting for
        // another one would only time out.
        if (started)
            QVERIFY(incorrect.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(incorrect.size(), 1);
        QCOMPARE(manager->property("updateStarted").toBool(), false);
        // Even the refused download switches the state on and off again, which makes two changes
        // in both rows; receiverUpdating is emitted only when the download really starts.
        QCOMPARE(startedChanged.size(), 2);
        QCOMPARE(updating.size(), started ? 1 : 0);
        QCOMPARE(success.size(), 0);
    }

    // The running version announced: available, but nothing to download.
    void runningVersionAnnounced()
    {
        // The tag equals versionName without the build number, and that is what the manager
        // compares with.
        QVERIFY(announce(newRelease(QStringLiteral("2.45.2"))));
        VersionManager *manager = versions();
        QCOMPARE(manager->property("lastVersion").toString(), QStringLiteral("2.45.2"));
        QCOMPARE(manager->property("updateAvailable").toBool(), true);
        const int eventsBefore = analyticstest::storedEventNames().size();
        QSignalSpy startedChanged(manager, &VersionManager::updateStartedChanged);
        QVERIFY(!manager->downloadUpdate());
        QCOMPARE(startedChanged.size(), 0);
        // The event is stored although the download does not start, so a press of the button is
        // recorded before the versions are compared.
        QCOMPARE(analyticstest::storedEventNames().size(), eventsBefore + 1);
        QVERIFY(m_log.contains(
            QStringLiteral("[Version manager] INFO: No updates available. Last and current version are the same")));
    }

    // Writes from QML signal only a change.
    void propertyWrites()
    {
        // Writing true twice gives one signal. The last write puts the property back to false for
        // the case that follows.
        VersionManager *manager = versions();
        QSignalSpy started(manager, &VersionManager::updateStartedChanged);
        QVERIFY(manager->setProperty("updateStarted", true));
        QVERIFY(manager->setProperty("updateStarted", true));
        QCOMPARE(started.size(), 1);
        QVERIFY(manager->setProperty("updateStarted", false));
        QCOMPARE(started.size(), 2);
    }

    // An installer that cannot be started is logged.
    void installerMissing()
    {
        // The setting takes effect on the existing manager, so it is read when the installer is
        // started. It is not restored, as no later case needs an installer.
        QVERIFY(config()->writeSettingForKey(VersionManager::INSTALLER_SETTING, m_home.filePath(QStringLiteral("absent"))));
        // The package does not exist either, which makes no difference: the program is missing, so
        // nothing gets to open it.
        versions()->installApp(m_home.filePath(QStringLiteral("package.deb")));
        QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("[Version Manager] An error has ocurred starting updater. "
                                                                "Error code:  QProcess::FailedToStart")),
                                 20000);
    }
};

QTEST_GUILESS_MAIN(TestVersionManager)
#include "tst_versionmanager.moc"
