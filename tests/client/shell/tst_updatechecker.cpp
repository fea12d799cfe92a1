/*
 * Drives an UpdateChecker against a local HTTPS stub server and checks its requests, its signals,
 * its log lines and what it leaves in the downloads folder. A typical case starts the stub, which
 * also points the rest/updatehost setting at it, lets announce() feed the checker a release, and
 * then calls downloadUpdate() and waits on signal spies. The checker is asynchronous, so spies are
 * created before the call they observe. Home folder, settings and the network configuration are
 * shared by the whole run, while init() and cleanup() give each data row a new checker and a
 * stopped server.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/config/OsUtils.h"
#include "client/config/TEA.h"
#include "client/network/NetworkAccessManager.h"
#include "client/shell/UpdateChecker.h"
#include "tests/client/shell/UpdateTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using corvane::AppConfigurationManager;
using corvane::NetworkAccessManagerFactory;
using corvane::UpdateChecker;
using testsupport::HttpsStubServer;
using updatetest::announcement;
using updatetest::json;
using updatetest::package;

namespace {

const QString kAppId = QStringLiteral("6f3c2a1e-test-app");
const QString kRunningTag = QStringLiteral("2.45.2.48377");
const QString kTag = QStringLiteral("2.46.0.48500");
// Spells out kAppId and kRunningTag again, so the three must change together. Otherwise the
// checker asks for a path that has no route and gets the stub's 404.
const QByteArray kInfoPath = "/api/velmora/rest/pub/releases/generic/6f3c2a1e-test-app/2.45.2.48377/update/info";

// Computes the expected header value with a default-constructed TEA instead of storing it as a
// literal. The callers pass the application id, a slash and a release tag: the running tag for the
// update check, the announced tag for a download.
QByteArray token(const QString &text)
{
    return TEA().encrypt(text).toLatin1();
}

} // namespace

class TestUpdateChecker : public QObject
{
    Q_OBJECT

private:
    // One home folder serves all cases, so whatever a case leaves in the downloads folder is still
    // there for the next one until init() removes it.
    QTemporaryDir m_home;
    configtest::ResourceFolder m_resources;
    // Started inside the cases and stopped in cleanup(). Cases count requests from zero after a
    // start; untrustedServer() expects an empty list although earlier cases made requests.
    HttpsStubServer m_server;
    testsupport::MessageLog m_log;
    // Held by pointer so that init() can replace it. An announcement is state of the checker, and
    // nothingAnnounced() holds only if none is carried over from an earlier case.
    std::unique_ptr<UpdateChecker> m_checker;

    static AppConfigurationManager *config() { return AppConfigurationManager::instance(); }

    QString downloads() const { return updatetest::downloadsFolder(m_home.path()); }
    QStringList downloadedFiles() const { return updatetest::downloadedFiles(m_home.path()); }

    // Starts the stub with 404 as the answer for paths without a route, then stores its address as
    // the update host. The address is taken from the running stub, so the setting has to be
    // written after the start and again after each restart. Returns false if either step fails.
    bool startServer(const QList<HttpsStubServer::Route> &routes, const QMap<QString, QString> &redirects = {})
    {
        if (!m_server.start({.status = 404, .redirects = redirects, .routes = routes}))
            return false;
        return config()->writeSettingForKey(QStringLiteral("rest/updatehost"), m_server.url(QString()));
    }

    // Route for the update check of the running release; every test of an answer goes through this
    // one path.
    static HttpsStubServer::Route info(const QList<HttpsStubServer::Answer> &answers)
    {
        return {.method = "GET", .path = kInfoPath, .answers = answers};
    }

    static HttpsStubServer::Route file(const QByteArray &path, const QByteArray &bytes)
    {
        return {.method = "GET", .path = path, .answers = {{.body = bytes, .contentType = "application/octet-stream"}}};
    }

    // The checker learns of the release that the service announces now; the server
    // then answers the announcement and the packages' routes.
    bool announce(const QJsonObject &object, const QList<HttpsStubServer::Route> &packages = {})
    {
        // The spy exists before the request leaves, so the signal cannot slip past between the
        // call and the wait.
        QSignalSpy announced(m_checker.get(), &UpdateChecker::newUpdateAvailable);
        // The routes are in place before the checker asks. The full list is handed over each time,
        // so a caller that still needs a package route passes it again. A false return means that
        // the routes were not set, the check did not start, or no announcement came in time.
        if (!m_server.setRoutes(QList<HttpsStubServer::Route>{info({{.body = json(object)}})} + packages)
            || !m_checker->getUpdateInfo())
            return false;
        return announced.wait(testsupport::kEventTimeoutMs);
    }

private Q_SLOTS:
    // Prepares what all cases share. The appName in config.json differs from the name given to
    // ReleaseInfo in init(); the expected file names begin with MyApp, so they come from the
    // ReleaseInfo.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_resources.isValid());
        updatetest::useHome(m_home.path());
        QVERIFY(m_resources.placeAsset(QStringLiteral("config.json"), R"({"app": {"appName": "Velmora"}})"));
        m_resources.use();
        configtest::openMachineStore();
        // Set on the shared factory, so it holds for later cases too. untrustedServer() swaps it
        // for a while and has to put it back.
        NetworkAccessManagerFactory::instance()->setSslConfiguration(HttpsStubServer::trustingConfiguration());
    }

    // Qt Test runs this before every test function and, for data-driven ones, before every row.
    void init()
    {
        // Two removals for two states of the same path: normally it is a folder, but the
        // "unwritable" row of refusedPackage() leaves a plain file there, which
        // removeRecursively() does not handle.
        QDir(downloads()).removeRecursively();
        QFile::remove(downloads());
        // Settings outlive a case. Without this reset the .rpm written by the "configured
        // extension" row would change the file names in the cases after it.
        QVERIFY(config()->writeSettingForKey(UpdateChecker::PACKAGE_EXTENSION_SETTING, QStringLiteral(".deb")));
        m_checker = std::make_unique<UpdateChecker>(
            ReleaseInfo(kAppId, QStringLiteral("My App"), QStringLiteral("vanilla"), QStringLiteral("beta"), kRunningTag));
        m_log.start(true);
    }

    // Qt Test calls this also after a failed check, so an aborted case does not leak into the
    // next. The checker goes before the server, so its requests end while their peer is still
    // there.
    void cleanup()
    {
        m_log.stop();
        m_checker.reset();
        m_server.stop();
    }

    // The request: its path, and the five headers in order, the token made of the
    // application id and the running release.
    void infoRequest()
    {
        // A 204 answer is reported through getUpdateInfoError, so that signal marks the end of the
        // exchange here although nothing went wrong.
        QVERIFY(startServer({info({{.status = 204}})}));
        QSignalSpy failed(m_checker.get(), &UpdateChecker::getUpdateInfoError);
        QVERIFY(m_checker->getUpdateInfo());
        QVERIFY(failed.wait(testsupport::kEventTimeoutMs));

        // value(0) gives an empty request when none arrived, so the comparisons below fail in an
        // orderly way instead of indexing an empty list.
        const HttpsStubServer::Request request = m_server.requests().value(0);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, kInfoPath);
        const QList<QByteArray> expected = {"X-Release-Flavour", "X-Release-Channel", "X-Client-Token-Secret",
                                            "X-Os-Name", "X-Os-Version"};
        // Only the X- headers are collected, because the network library adds others of its own,
        // such as Host. Comparing the lists checks the names, their order and that no further X-
        // header is sent.
        QList<QByteArray> names;
        for (const QByteArray &name : request.headerNames()) {
            if (name.startsWith("X-"))
                names.append(name);
        }
        QCOMPARE(names, expected);
        QCOMPARE(request.header("X-Release-Flavour"), QByteArray("vanilla"));
        QCOMPARE(request.header("X-Release-Channel"), QByteArray("beta"));
        // The plain text is "6f3c2a1e-test-app/2.45.2.48377", the same two parts that appear in
        // the path.
        QCOMPARE(request.header("X-Client-Token-Secret"), token(kAppId + QStringLiteral("/") + kRunningTag));
        QCOMPARE(request.header("X-Os-Name"), QByteArray("linux"));
        // The version depends on the machine that runs the test, so it is read at run time; the
        // system's name is fixed to linux.
        std::unique_ptr<corvane::OsUtilsInterface> os(corvane::OsUtilsFactory::Create());
        QCOMPARE(request.header("X-Os-Version"), os->getOsVersion().toUtf8());
        // The credential is not written to the log.
        QVERIFY(!m_log.contains(QString::fromLatin1(request.header("X-Client-Token-Secret"))));
        // An encoded copy of the token would give it away just as well, so the base64 form is
        // looked for too.
        QVERIFY(!m_log.contains(QString::fromLatin1(request.header("X-Client-Token-Secret").toBase64())));
    }

    // What each answer of the service becomes.
    void infoAnswers_data()
    {
        // In the error column -1 marks the row that must end in newUpdateAvailable; any other
        // value is the code that getUpdateInfoError must carry. A refused connection has no HTTP
        // status and is reported as 0. The status and body of that row are not used.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("error");

        // The package address is never fetched in this test. The content "bytes" only supplies the
        // announced size, 5, which infoAnswers() expects in the signal.
        const QByteArray announced = json(announcement(kTag, 7, QStringLiteral("https://x.example/p"), "bytes"));
        QTest::newRow("200") << 200 << announced << false << -1;
        QTest::newRow("204 no update") << 204 << QByteArray() << false << 204;
        QTest::newRow("400 malformed") << 400 << QByteArray(R"({"message":"no token"})") << false << 400;
        QTest::newRow("403 token mismatch") << 403 << QByteArray() << false << 403;
        QTest::newRow("404 unknown release") << 404 << QByteArray() << false << 404;
        QTest::newRow("500") << 500 << QByteArray("oops") << false << 500;
        QTest::newRow("refused") << 0 << QByteArray() << true << 0;
    }

    void infoAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, refused);
        QFETCH(int, error);

        // For the refused row no stub is started; the update host points at a local port on which
        // nothing listens.
        if (refused)
            QVERIFY(config()->writeSettingForKey(QStringLiteral("rest/updatehost"),
                                                 QStringLiteral("https://127.0.0.1:%1").arg(updatetest::closedPort())));
        else
            QVERIFY(startServer({info({{.status = status, .body = body}})}));
        QSignalSpy announced(m_checker.get(), &UpdateChecker::newUpdateAvailable);
        QSignalSpy failed(m_checker.get(), &UpdateChecker::getUpdateInfoError);
        QVERIFY(m_checker->getUpdateInfo());
        // Waits for the sum of both signals, so a wrong signal ends the wait as well, and the
        // branch below looks at the one that was expected.
        QTRY_COMPARE_WITH_TIMEOUT(announced.size() + failed.size(), 1, 20000);
        if (error < 0) {
            QCOMPARE(announced.first(), (QVariantList{kTag, QStringLiteral("Notes of ") + kTag, qlonglong(5), false}));
        } else {
            QCOMPARE(failed.first().first().toInt(), error);
        }
        // The code is logged for every outcome: 200 for the announcement, 0 for the refused
        // connection, otherwise the status itself.
        QVERIFY(m_log.contains(QStringLiteral("[Update checker] Received response code: %1").arg(error < 0 ? 200 : error)));
    }

    // An answer that holds no announcement keeps the one before; a 200 answer of that
    // kind says nothing.
    void noAnnouncement_data()
    {
        // The logged column is also what the test waits for, because an unreadable 200 answer
        // emits neither of the two signals and the log line is the only sign that it was
        // processed.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("logged");
        const QString unreadable = QStringLiteral("[Update checker] FATAL: Cannot parse reply.");
        QTest::newRow("empty object") << 200 << QByteArray("{}") << unreadable;
        QTest::newRow("not JSON") << 200 << QByteArray("{\"downloadUrl\": ") << unreadable;
        QTest::newRow("array") << 200 << QByteArray("[1, 2]") << unreadable;
        QTest::newRow("empty body") << 200 << QByteArray() << unreadable;
        QTest::newRow("204 no update") << 204 << QByteArray() << "[Update checker] No Update available";
    }

    void noAnnouncement()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, logged);
        const QByteArray bytes = package('a', 1000);
        // The stub starts without routes, since announce() sets them once the package address,
        // which needs the running server, is known.
        QVERIFY(startServer({}));
        QVERIFY(announce(announcement(kTag, 7, m_server.url(QStringLiteral("/p")), bytes)));

        // Replaces the announcement by the row's answer but keeps /p served, so the download below
        // can succeed only with the address, size and checksum learned before.
        QVERIFY(m_server.setRoutes({info({{.status = status, .body = body}}), file("/p", bytes)}));
        QSignalSpy announced(m_checker.get(), &UpdateChecker::newUpdateAvailable);
        QSignalSpy failed(m_checker.get(), &UpdateChecker::getUpdateInfoError);
        QVERIFY(m_checker->getUpdateInfo());
        QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(logged), 20000);
        QCOMPARE(announced.size(), 0);
        // Only the 204 row counts as a failed check; the unreadable bodies stay silent for the
        // signal's listeners.
        QCOMPARE(failed.size(), status == 200 ? 0 : 1);

        QSignalSpy downloaded(m_checker.get(), &UpdateChecker::downloaded);
        QVERIFY(m_checker->downloadUpdate());
        QVERIFY(downloaded.wait(testsupport::kEventTimeoutMs));
        // The 7 is the version code of the first announcement, which shows that it survived the
        // second answer.
        QCOMPARE(downloaded.first().first().toString(), QDir(downloads()).filePath(QStringLiteral("MyApp.7.deb")));
    }

    // Numbers of the announcement outside what the protocol carries read 0.
    void announcedNumbers_data()
    {
        // The size is read as a whole number up to 2147483647, which is 2^31 - 1. One more, a
        // fraction or a number written as text gives 0. An undefined value stands for a missing
        // key.
        QTest::addColumn<QJsonValue>("size");
        QTest::addColumn<qlonglong>("expected");
        QTest::newRow("largest") << QJsonValue(2147483647) << qlonglong(2147483647);
        QTest::newRow("2^31") << QJsonValue(2147483648.0) << qlonglong(0);
        QTest::newRow("fraction") << QJsonValue(10.5) << qlonglong(0);
        QTest::newRow("text") << QJsonValue(QStringLiteral("10")) << qlonglong(0);
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << qlonglong(0);
    }

    void announcedNumbers()
    {
        QFETCH(QJsonValue, size);
        QFETCH(qlonglong, expected);
        QJsonObject object = announcement(kTag, 7, QStringLiteral("https://x.example/p"), "x");
        // Removed first so that the "missing" row really sends an object without the key; the
        // other rows then insert their own value.
        object.remove(QStringLiteral("downloadSize"));
        if (!size.isUndefined())
            object.insert(QStringLiteral("downloadSize"), size);
        QVERIFY(startServer({}));
        QSignalSpy announced(m_checker.get(), &UpdateChecker::newUpdateAvailable);
        // The announcement must arrive in every row: an unusable size does not suppress it, it
        // only makes the third signal argument 0.
        QVERIFY(announce(object));
        QCOMPARE(announced.first().at(2).toLongLong(), expected);
    }

    // The package lands under the application's name without spaces, the version code
    // and the configured extension, byte for byte; it is fetched with the announced
    // release's token and without the system's headers. A second download of the same
    // version replaces the file.
    void download_data()
    {
        // An empty extension means that the row leaves the setting alone and uses the .deb written
        // by init().
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("default extension") << QString() << "MyApp.7.deb";
        QTest::newRow("configured extension") << ".rpm" << "MyApp.7.rpm";
    }

    void download()
    {
        QFETCH(QString, extension);
        QFETCH(QString, fileName);
        if (!extension.isEmpty())
            QVERIFY(config()->writeSettingForKey(UpdateChecker::PACKAGE_EXTENSION_SETTING, extension));
        const QString path = QDir(downloads()).filePath(fileName);

        // Both passes announce version code 7 with different content. If the second download kept
        // the existing file, the comparison of the bytes would fail in the pass for 'b'.
        for (const char seed : {'a', 'b'}) {
            const QByteArray bytes = package(seed);
            // Each pass stops the stub at its end, so the next one starts it again and stores its
            // address anew, while the checker stays the same.
            QVERIFY(startServer({}));
            const QJsonObject object = announcement(kTag, 7, m_server.url(QStringLiteral("/files/p.deb")), bytes);
            QVERIFY(announce(object, {file("/files/p.deb", bytes)}));
            QSignalSpy downloaded(m_checker.get(), &UpdateChecker::downloaded);
            QSignalSpy progress(m_checker.get(), &UpdateChecker::downloadProgress);
            QSignalSpy incorrect(m_checker.get(), &UpdateChecker::incorrectDownload);
            QVERIFY(m_checker->downloadUpdate());
            QVERIFY(downloaded.wait(testsupport::kEventTimeoutMs));
            QCOMPARE(downloaded.first().first().toString(), path);
            QCOMPARE(incorrect.size(), 0);
            QCOMPARE(testsupport::readFile(path), bytes);
            // The folder must hold exactly this one file, so a temporary file left beside the
            // finished package also fails the test.
            QCOMPARE(downloadedFiles(), QStringList{fileName});
            QVERIFY(!progress.isEmpty());
            // Progress carries the bytes received so far, so its last value has to reach the full
            // size of the package.
            QCOMPARE(progress.last().first().toLongLong(), qlonglong(bytes.size()));

            // The update check came first, so the last request is the download. Its token is made
            // of "6f3c2a1e-test-app/2.46.0.48500", with the announced tag in place of the running
            // one.
            const HttpsStubServer::Request request = m_server.requests().last();
            QCOMPARE(request.path, QByteArray("/files/p.deb"));
            QCOMPARE(request.header("X-Client-Token-Secret"), token(kAppId + QStringLiteral("/") + kTag));
            QCOMPARE(request.header("X-Release-Flavour"), QByteArray("vanilla"));
            QCOMPARE(request.header("X-Release-Channel"), QByteArray("beta"));
            QVERIFY(request.header("X-Os-Name").isEmpty());
            QVERIFY(request.header("X-Os-Version").isEmpty());
            m_server.stop();
        }
    }

    // A package that fails a check, or that cannot be fetched or kept, leaves no file
    // behind, not even a partial one.
    void refusedPackage_data()
    {
        // The change column names the single alteration made to an otherwise valid release. The
        // started column is the return value of downloadUpdate(): false means refused before any
        // request, true means that the failure arrives later as incorrectDownload with the error
        // text. A status of -1 means that downloadError is not examined.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("status");

        QTest::newRow("longer than announced") << "longer" << true << "Incorrect file size" << -1;
        QTest::newRow("shorter than announced") << "shorter" << true << "Incorrect file size" << -1;
        // A missing size reads as 0, as announcedNumbers() shows, so no package with content can
        // match it.
        QTest::newRow("size missing") << "no size" << true << "Incorrect file size" << -1;
        // The checksum is the right one, only in capitals. It is still refused, so the service has
        // to announce lower-case digits.
        QTest::newRow("upper-case MD5") << "upper md5" << true << "File is corrupt" << -1;
        QTest::newRow("other MD5") << "other md5" << true << "File is corrupt" << -1;
        QTest::newRow("404") << "404" << true << "Error in request" << 404;
        QTest::newRow("connection refused") << "refused" << true << "Error in request" << 0;
        QTest::newRow("http address") << "http" << false << QString() << -1;
        QTest::newRow("no address") << "no url" << false << QString() << -1;
        QTest::newRow("unwritable folder") << "unwritable" << false << QString() << -1;
    }

    void refusedPackage()
    {
        QFETCH(QString, change);
        QFETCH(bool, started);
        QFETCH(QString, error);
        QFETCH(int, status);

        const QByteArray bytes = package('c');
        HttpsStubServer::Answer answer{.body = bytes, .contentType = "application/octet-stream"};
        QVERIFY(startServer({}));
        QJsonObject object = announcement(kTag, 7, m_server.url(QStringLiteral("/p")), bytes);
        if (change == QLatin1String("longer"))
            answer.body = bytes + "x";
        // Dropping one byte also changes the checksum, yet the expected error is the file size:
        // the size is judged before the MD5.
        if (change == QLatin1String("shorter"))
            answer.body = bytes.left(bytes.size() - 1);
        if (change == QLatin1String("no size"))
            object.remove(QStringLiteral("downloadSize"));
        if (change == QLatin1String("upper md5"))
            object.insert(QStringLiteral("md5Sum"), updatetest::md5Hex(bytes).toUpper());
        if (change == QLatin1String("other md5"))
            object.insert(QStringLiteral("md5Sum"), updatetest::md5Hex(bytes + "x"));
        if (change == QLatin1String("404"))
            answer = {.status = 404, .body = R"({"message":"no such package"})"};
        if (change == QLatin1String("refused"))
            object.insert(QStringLiteral("downloadUrl"),
                          QStringLiteral("https://127.0.0.1:%1/p").arg(updatetest::closedPort()));
        if (change == QLatin1String("http"))
            object.insert(QStringLiteral("downloadUrl"), m_server.url(QStringLiteral("/p")).replace(QStringLiteral("https:"), QStringLiteral("http:")));
        if (change == QLatin1String("no url"))
            object.remove(QStringLiteral("downloadUrl"));
        if (change == QLatin1String("unwritable")) {
            // A file where the downloads folder belongs: nothing can be made inside.
            QVERIFY(testsupport::writeFile(downloads(), "in the way"));
        }
        // The announcement is accepted in every row, even without an address or with an http one.
        // The refusal is up to downloadUpdate().
        QVERIFY(announce(object, {{.method = "GET", .path = "/p", .answers = {answer}}}));
        // The update check is already in the count, so an unchanged number afterwards proves that
        // the refused download sent nothing.
        const int requestsBefore = m_server.requests().size();

        QSignalSpy downloaded(m_checker.get(), &UpdateChecker::downloaded);
        QSignalSpy incorrect(m_checker.get(), &UpdateChecker::incorrectDownload);
        QSignalSpy failed(m_checker.get(), &UpdateChecker::downloadError);
        QCOMPARE(m_checker->downloadUpdate(), started);
        if (started) {
            QVERIFY(incorrect.wait(testsupport::kEventTimeoutMs));
            QCOMPARE(incorrect.first().first().toString(), error);
            if (status >= 0) {
                // A failed request emits both incorrectDownload and downloadError. The wait above
                // returns on the first of them, so the other may still be on its way.
                QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, testsupport::kEventTimeoutMs);
                QCOMPARE(failed.first().first().toInt(), status);
            }
        } else {
            QCOMPARE(m_server.requests().size(), requestsBefore);
            QCOMPARE(incorrect.size(), 0);
        }
        QCOMPARE(downloaded.size(), 0);
        // In this row the path is a file, not a folder to list; what matters is that its content
        // was left alone.
        if (change == QLatin1String("unwritable"))
            QCOMPARE(testsupport::readFile(downloads()), QByteArray("in the way"));
        else
            QCOMPARE(downloadedFiles(), QStringList());
        // The text is taken from the message field of the JSON body that came with the 404.
        if (change == QLatin1String("404"))
            QVERIFY(m_log.contains(QStringLiteral("[Update checker] Error in request. Code: 404 Error: \"no such package\"")));
    }

    // Redirects that stay on https are followed; one to http is not.
    void redirects_data()
    {
        // A target with %1 gets the port of the plain server filled in by redirects(); "/p" has no
        // host and so stays on the https stub.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("followed");
        QTest::newRow("https") << "/p" << true;
        QTest::newRow("to http") << "http://127.0.0.1:%1/p" << false;
    }

    void redirects()
    {
        QFETCH(QString, target);
        QFETCH(bool, followed);
        // A second server that speaks plain http. It offers the very same bytes, so size and MD5
        // would match if the redirect were followed, and only the redirect rule can make that row
        // fail.
        HttpsStubServer plain;
        QVERIFY(plain.start({.status = 404, .routes = {}, .plainHttp = true}));
        target = target.contains(QLatin1Char('%')) ? target.arg(plain.port()) : target;
        const QByteArray bytes = package('d');
        QVERIFY(startServer({}, {{QStringLiteral("/old"), target}}));
        QVERIFY(plain.setRoutes({file("/p", bytes)}));
        const QJsonObject object = announcement(kTag, 7, m_server.url(QStringLiteral("/old")), bytes);
        QVERIFY(announce(object, {file("/p", bytes)}));

        QSignalSpy downloaded(m_checker.get(), &UpdateChecker::downloaded);
        QSignalSpy incorrect(m_checker.get(), &UpdateChecker::incorrectDownload);
        QVERIFY(m_checker->downloadUpdate());
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.size() + incorrect.size(), 1, 20000);
        QCOMPARE(downloaded.size(), followed ? 1 : 0);
        // Counting at the target shows that the http redirect was not merely rejected after the
        // fact: no request ever reached that server.
        QCOMPARE(plain.requests().size(), 0);
        if (followed)
            QCOMPARE(testsupport::readFile(downloaded.first().first().toString()), bytes);
        else
            QCOMPARE(downloadedFiles(), QStringList());
    }

    // A server whose certificate does not verify gets no request through.
    void untrustedServer()
    {
        QVERIFY(startServer({info({{.status = 204}})}));
        // The default configuration does not know the stub's certificate, so the TLS handshake
        // fails.
        NetworkAccessManagerFactory::instance()->setSslConfiguration(QSslConfiguration::defaultConfiguration());
        QSignalSpy failed(m_checker.get(), &UpdateChecker::getUpdateInfoError);
        QVERIFY(m_checker->getUpdateInfo());
        // The result is stored and judged only after the trusting configuration is back. A failing
        // QVERIFY leaves the function at once, and the later cases would then inherit the default
        // configuration.
        const bool answered = failed.wait(testsupport::kEventTimeoutMs);
        NetworkAccessManagerFactory::instance()->setSslConfiguration(HttpsStubServer::trustingConfiguration());
        QVERIFY(answered);
        // Without an HTTP answer the code is 0, as for a refused connection.
        QCOMPARE(failed.first().first().toInt(), 0);
        QCOMPARE(m_server.requests().size(), 0);
    }

    // A download is checked against the announcement it was started under, also when
    // a newer one arrives while it runs.
    void downloadKeepsItsAnnouncement()
    {
        // The packages differ in content and length, so checking the running download against the
        // newer announcement would fail on the size.
        const QByteArray first = package('e');
        const QByteArray second = package('f', 1000);
        QVERIFY(startServer({}));
        const QJsonObject older = announcement(kTag, 7, m_server.url(QStringLiteral("/p7")), first);
        const QJsonObject newer = announcement(QStringLiteral("2.47.0.1"), 8, m_server.url(QStringLiteral("/p8")), second);
        // With hang set the stub holds the answer back until release(), which keeps the download
        // open while the second announcement arrives.
        const HttpsStubServer::Route held = {
            .method = "GET", .path = "/p7",
            .answers = {{.body = first, .contentType = "application/octet-stream", .hang = true}}};
        QVERIFY(announce(older, {held}));
        QSignalSpy downloaded(m_checker.get(), &UpdateChecker::downloaded);
        QSignalSpy incorrect(m_checker.get(), &UpdateChecker::incorrectDownload);
        QSignalSpy failed(m_checker.get(), &UpdateChecker::downloadError);
        QVERIFY(m_checker->downloadUpdate());
        // The first request is the update check and the second the download. Waiting for both
        // makes sure that the download is under way before the newer release is announced.
        QVERIFY(m_server.waitForRequests(2));

        QVERIFY(announce(newer, {held}));
        // The stub answers the held request before it confirms the release, so the
        // download may end inside release(): what the spies hold counts, not only what
        // comes after this point.
        QCOMPARE(m_server.release(), 1);
        // On a failure, what the checker said instead and what the server was asked.
        const auto report = [&] {
            QStringList lines;
            for (const QList<QVariant> &said : incorrect)
                lines << QStringLiteral("incorrect download: ") + said.first().toString();
            for (const QList<QVariant> &said : failed)
                lines << QStringLiteral("download error: ") + said.first().toString();
            for (const HttpsStubServer::Request &request : m_server.requests())
                lines << QStringLiteral("asked: %1 %2").arg(QString::fromUtf8(request.method),
                                                             QString::fromUtf8(request.path));
            return lines.join(QStringLiteral("; ")).toUtf8();
        };
        // Any of the three signals ends the wait, so a failure is reported at once with its cause
        // instead of after a timeout.
        QVERIFY2(testsupport::runUntil([&] { return !downloaded.isEmpty() || !incorrect.isEmpty() || !failed.isEmpty(); }),
                 report().constData());
        QVERIFY2(incorrect.isEmpty() && failed.isEmpty(), report().constData());
        QCOMPARE(downloaded.size(), 1);
        // Version code 7, not 8: the file name follows the older announcement just as the checks
        // do.
        const QString path = QDir(downloads()).filePath(QStringLiteral("MyApp.7.deb"));
        QCOMPARE(downloaded.first().first().toString(), path);
        QCOMPARE(testsupport::readFile(path), first);
    }

    // Without an announcement there is nothing to download.
    void nothingAnnounced()
    {
        // The checker comes fresh from init() and no server runs, so the refusal has to come
        // straight from the call.
        QVERIFY(!m_checker->downloadUpdate());
        QVERIFY(m_log.contains(QStringLiteral("[Update checker] No update metadata found")));
    }
};

// Supplies main() with a QCoreApplication, whose event loop the network and the spies need, and no
// GUI. The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
