/*
 * Checks how BroadcastManager asks the service whether a room broadcasts and which page it then
 * opens. A test loads a channel and edition into the shared configuration, gives the HTTPS stub
 * its routes, runs a check to its signal and calls startBroadcast(), which takes no room and so
 * relies on what earlier checks found. The page arrives at a URL handler that records it instead
 * of a browser. The configuration manager is a single instance that outlives each test, so the
 * tests load the configuration they need before they construct the manager.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/shell/BroadcastManager.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/client/shell/UpdateTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QtTest>

using corvane::AppConfigurationManager;
using corvane::BroadcastManager;
using testsupport::HttpsStubServer;

class TestBroadcastManager : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // The system's default browser, for these tests.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private:
    QTemporaryDir m_home;
    configtest::ResourceFolder m_resources;
    // Started and stopped around each test function and data row, so routes and recorded requests
    // are set up anew.
    HttpsStubServer m_server;
    testsupport::MessageLog m_log;
    // The pages opened since init(), in order.
    QList<QUrl> m_opened;

    static AppConfigurationManager *config() { return AppConfigurationManager::instance(); }

    // Writes config.json anew and has the running configuration read it again; false if either
    // step fails. The values go into the JSON unescaped, so they must not hold quotes or
    // backslashes.
    bool useConfiguration(const QString &channel, const QString &branding)
    {
        const QByteArray text = QStringLiteral(R"({"app": {"channel": "%1", "flavour": "%2"}})").arg(channel, branding).toUtf8();
        return m_resources.placeAsset(QStringLiteral("config.json"), text) && config()->loadConfigFile();
    }

    // Every page base on the stub's origin, named after its edition and site.
    bool usePages()
    {
        for (const QString &flavour : {QStringLiteral("vanilla"), QStringLiteral("daveno")}) {
            for (const QString &site : {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("prod")}) {
                const QString base = QStringLiteral("https://%1-%2.test/bcast/").arg(flavour, site);
                if (!config()->writeSettingForKey(BroadcastManager::pageSetting(flavour, site), base))
                    return false;
            }
        }
        return true;
    }

    // A route that answers the check of exactly this room. The id goes into the path as given, so
    // it must need no percent-encoding.
    static HttpsStubServer::Route room(const QByteArray &id, const HttpsStubServer::Answer &answer)
    {
        return {.method = "GET", .path = "/broadcast-api/v2/bcast/room/" + id + "/version", .answers = {answer}};
    }

    // Runs one check to its end and stores the signal's argument in available. Returns false on a
    // timeout and then leaves available untouched.
    bool check(BroadcastManager &manager, const QString &meetingId, bool *available)
    {
        // The spy has to exist before the request is made. wait() counts only signals that come
        // after it begins, so the result must arrive through the event loop and not inside the
        // call.
        QSignalSpy checked(&manager, &BroadcastManager::broadcastChecked);
        manager.checkBroadcastAvailable(meetingId);
        if (!checked.wait(testsupport::kEventTimeoutMs))
            return false;
        *available = checked.first().first().toBool();
        return true;
    }

private Q_SLOTS:
    // The order matters: the private home and the resource folder are in place before the
    // configuration is loaded, and the machine store is open before page settings are written to
    // it.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_resources.isValid());
        updatetest::useHome(m_home.path());
        m_resources.use();
        QVERIFY(useConfiguration(QStringLiteral("alpha"), QStringLiteral("Velmora")));
        configtest::openMachineStore();
        QVERIFY(usePages());
        // Lets requests without a TLS configuration of their own accept the stub's certificate,
        // which the test CA signed.
        QSslConfiguration::setDefaultConfiguration(HttpsStubServer::trustingConfiguration());
        // The handler is called by its name through the meta-object system, so openUrl must remain
        // a slot and keep this name.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void init()
    {
        m_opened.clear();
        // A path without a route gets 404, so a request to a wrong address counts as unavailable
        // and cannot pass for a success.
        QVERIFY(m_server.start({.status = 404}));
        // Written after each start, because the address is known only once the server runs.
        QVERIFY(config()->writeSettingForKey(BroadcastManager::API_HOST_SETTING, m_server.url(QString())));
        m_log.start(true);
    }

    // In the refused row of unavailable() the server has been stopped already, so stop() runs a
    // second time here.
    void cleanup()
    {
        m_log.stop();
        m_server.stop();
    }

    // The request's headers by channel and edition, and the page opened for a room that
    // broadcasts.
    void channels_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("branding");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QByteArray>("flavour");
        QTest::addColumn<QString>("page");

        QTest::newRow("alpha") << "alpha" << "Velmora" << QByteArray("alpha") << QByteArray("vanilla") << "vanilla-alpha";
        QTest::newRow("beta") << "beta" << "Velmora" << QByteArray("beta") << QByteArray("vanilla") << "vanilla-beta";
        QTest::newRow("released") << "released" << "Velmora" << QByteArray("prod") << QByteArray("vanilla") << "vanilla-prod";
        // A channel without a header value of its own sends an empty environment, yet its page is
        // the prod one.
        QTest::newRow("devel") << "devel" << "Velmora" << QByteArray() << QByteArray("vanilla") << "vanilla-prod";
        QTest::newRow("Daveno alpha") << "alpha" << "Daveno" << QByteArray("alpha") << QByteArray("daveno") << "daveno-alpha";
        QTest::newRow("Daveno beta") << "beta" << "Daveno" << QByteArray("beta") << QByteArray("daveno") << "daveno-beta";
        QTest::newRow("Daveno released") << "released" << "Daveno" << QByteArray("prod") << QByteArray("daveno") << "daveno-prod";
        // The edition is matched by case: only "Daveno" selects daveno, and this spelling falls
        // back to vanilla.
        QTest::newRow("daveno in lower case") << "beta" << "daveno" << QByteArray("beta") << QByteArray("vanilla") << "vanilla-beta";
        // The channel is matched by case too, so "Released" is treated like an unknown one: empty
        // header, prod page.
        QTest::newRow("Released in upper case") << "Released" << "Daveno" << QByteArray() << QByteArray("daveno") << "daveno-prod";
    }

    void channels()
    {
        QFETCH(QString, channel);
        QFETCH(QString, branding);
        QFETCH(QByteArray, environment);
        QFETCH(QByteArray, flavour);
        QFETCH(QString, page);

        QVERIFY(useConfiguration(channel, branding));
        QVERIFY(m_server.setRoutes({room("1234567890", {.status = 200, .body = "{}"})}));
        BroadcastManager manager;
        QCOMPARE(manager.getChannelHeader(), QString::fromLatin1(environment));
        bool available = false;
        QVERIFY(check(manager, QStringLiteral("1234567890"), &available));
        QVERIFY(available);

        // value(0) yields an empty request if none arrived, so the comparisons fail instead of
        // reading past the end.
        const HttpsStubServer::Request request = m_server.requests().value(0);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, QByteArray("/broadcast-api/v2/bcast/room/1234567890/version"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.header("x-app-environment"), environment);
        QCOMPARE(request.header("x-app-id"), QByteArray("vel"));
        QCOMPARE(request.header("x-app-flavour"), flavour);
        // Qt adds headers of its own, so only the program's are collected, in lower case because
        // header names ignore case.
        QList<QByteArray> names;
        for (const QByteArray &name : request.headerNames()) {
            if (name.toLower().startsWith("x-app-") || name.toLower() == "content-type")
                names.append(name.toLower());
        }
        // The list is the same in each row: with an empty environment the header is still sent,
        // just without a value. A repeated header or another order fails as well.
        QCOMPARE(names, (QList<QByteArray>{"content-type", "x-app-environment", "x-app-id", "x-app-flavour"}));
        // Checked both ways: the message must appear in the devel and "Released" rows and must be
        // missing from the others.
        QCOMPARE(m_log.contains(QStringLiteral("Undefined release channel header.")), environment.isEmpty());

        manager.startBroadcast();
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://%1.test/bcast/1234567890").arg(page))});
    }

    // A room that does not broadcast, or a service out of reach, keeps the room found
    // before.
    void unavailable_data()
    {
        // The refused row gets no HTTP status. Its 0 only fills the column, since the server is
        // down before room 222 is asked for.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("error");
        QTest::newRow("404") << 404 << false << "ContentNotFoundError";
        QTest::newRow("500") << 500 << false << "InternalServerError";
        QTest::newRow("refused") << 0 << true << "ConnectionRefusedError";
    }

    void unavailable()
    {
        QFETCH(int, status);
        QFETCH(bool, refused);
        QFETCH(QString, error);
        QVERIFY(useConfiguration(QStringLiteral("alpha"), QStringLiteral("Velmora")));
        QVERIFY(m_server.setRoutes({room("111", {.status = 200}), room("222", {.status = status})}));
        BroadcastManager manager;
        bool available = false;
        QVERIFY(check(manager, QStringLiteral("111"), &available));
        QVERIFY(available);
        // Stopped only now, since room 111 had to be found first. The configured address stays the
        // same and has no listener any more.
        if (refused)
            m_server.stop();
        // available is still true from room 111, so the false below must come from this check's
        // signal.
        QVERIFY(check(manager, QStringLiteral("222"), &available));
        QVERIFY(!available);
        QVERIFY(m_log.contains(QStringLiteral("Broadcast unavailable:  ") + error));
        manager.startBroadcast();
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://vanilla-alpha.test/bcast/111"))});
    }

    // Of two checks in flight, the one whose success arrives last names the room.
    void lastSuccessWins()
    {
        QVERIFY(useConfiguration(QStringLiteral("alpha"), QStringLiteral("Velmora")));
        // Room 111's answer is held back until release(), which lets the later check finish first.
        QVERIFY(m_server.setRoutes({room("111", {.status = 200, .hang = true}), room("222", {.status = 200})}));
        BroadcastManager manager;
        QSignalSpy checked(&manager, &BroadcastManager::broadcastChecked);
        manager.checkBroadcastAvailable(QStringLiteral("111"));
        // Makes sure that the stub has the first request before the second one is sent, so that
        // there is an answer to release below.
        QVERIFY(m_server.waitForRequests(1));
        manager.checkBroadcastAvailable(QStringLiteral("222"));
        // Only room 222 can have been answered at this point.
        QVERIFY(checked.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(m_server.release(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 2, 20000);
        // 222 was asked for last, but 111 succeeded last, so the page is that of 111.
        manager.startBroadcast();
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://vanilla-alpha.test/bcast/111"))});
    }

    // A meeting id is one path segment of the service's address and of the page's, and
    // before any room is found the page has none.
    void meetingIdIsOneSegment()
    {
        QVERIFY(useConfiguration(QStringLiteral("alpha"), QStringLiteral("Velmora")));
        // The prefix route accepts whatever follows, so the path can be examined exactly as it was
        // sent.
        QVERIFY(m_server.setRoutes({{.path = "/broadcast-api/v2/bcast/room/", .answers = {{.status = 200}}, .prefix = true}}));
        BroadcastManager manager;
        // No check has succeeded yet, so this opens the bare page base, the first of the two
        // addresses compared at the end.
        manager.startBroadcast();
        bool available = false;
        // Left as they are, the slashes would add path segments, the question mark would begin a
        // query and the hash would cut off the rest, "/version" included.
        QVERIFY(check(manager, QStringLiteral("../../admin?x=1#"), &available));
        QVERIFY(available);
        // The slash becomes %2F, the question mark %3F, the equals sign %3D and the hash %23. Dots
        // stay, but without real slashes ".." is no longer a segment that climbs.
        QCOMPARE(m_server.requests().value(0).path,
                 QByteArray("/broadcast-api/v2/bcast/room/..%2F..%2Fadmin%3Fx%3D1%23/version"));
        manager.startBroadcast();
        QCOMPARE(m_opened, (QList<QUrl>{QUrl(QStringLiteral("https://vanilla-alpha.test/bcast/")),
                                        QUrl(QStringLiteral("https://vanilla-alpha.test/bcast/..%2F..%2Fadmin%3Fx%3D1%23"))}));
    }
};

// The browser is only reached through the handler set above: no platform is needed.
QTEST_GUILESS_MAIN(TestBroadcastManager)
#include "tst_broadcastmanager.moc"
