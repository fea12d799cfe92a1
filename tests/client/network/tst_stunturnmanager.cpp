/*
 * Drives StunTurnManager against a local HTTPS stub and checks both the request it sends and the
 * server set it announces through stunTurnServerReady. initTestCase writes the settings for the
 * whole run; a case then starts the stub, which puts the stub's port into the configuration, and
 * only afterwards creates a manager and calls loadServers. The cases wait on a signal spy, compare
 * the announced set as text and look at the recorded requests or warnings. Configuration, stub and
 * log are shared, so init and cleanup bring them back to a known state around each case.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/network/NetworkAccessManager.h"
#include "client/network/StunTurnManager.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/radov/IceServersText.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"

#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using corvane::AppConfigurationManager;
using corvane::NetworkAccessManagerFactory;
using corvane::stunturn::StunTurnManager;
using icetest::describe;
using testsupport::HttpsStubServer;

namespace {

// initTestCase stores this key in the settings and signedRequest computes the expected signature
// from it, so both must use the same constant.
const QString kSharedKey = QStringLiteral("5D0A7E21-TEST-4C8B-KEY0-9F3E6B1A2C47");
const QString kFallback = QStringLiteral("stun:127.0.0.1:19302");
const QString kRoute = QStringLiteral("/stunturn-api/rest/credentials");
// The time the service is given in tests where it answers: longer than any answer takes
// on a loaded machine. Only the test of the time-out keeps the program's own.
constexpr int kStunTurnAnsweredTimeoutMs = 60000;

// Builds the reply body of the service. The array goes in as given, so a row can also pass an
// element that is not a string. User name and password are fixed, and serverSet() compares against
// the same literals.
QByteArray credentials(int ttl, const QJsonArray &uris = {QStringLiteral("stun:127.0.0.1:3478"),
                                                          QStringLiteral("turn:127.0.0.1:3478?transport=udp")})
{
    return QJsonDocument(QJsonObject{{QStringLiteral("username"), QStringLiteral("1700000000:velmora")},
                                     {QStringLiteral("password"), QStringLiteral("c2VjcmV0")},
                                     {QStringLiteral("ttl"), ttl},
                                     {QStringLiteral("uris"), uris}})
        .toJson(QJsonDocument::Compact);
}

struct Ready
{
    QStringList entries;
    bool withSuccess = false;
};

// The index must be below spy.size(), so callers wait for the signal or compare the count first.
Ready readyAt(const QSignalSpy &spy, int index)
{
    return {describe(spy.at(index).at(0).value<radov::IceServers>()), spy.at(index).at(1).toBool()};
}

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around every data row. The rows
// of serverSet and fallback come from the slots of the same name with _data added.
class TestStunTurnManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;
    configtest::ResourceFolder m_resources;
    // Started by the case itself and stopped in cleanup, so the port can differ from case to case
    // and is written to the settings at each start.
    HttpsStubServer m_server;
    // Records from initTestCase to cleanupTestCase. init empties it, so warnings() covers the
    // current row only.
    testsupport::MessageLog m_log;

    // The warnings logged since the last clear, without the emitting function's signature.
    QStringList warnings() const { return testsupport::MessageLog::withoutSignature(m_log.texts(QtWarningMsg)); }

    static AppConfigurationManager *config() { return AppConfigurationManager::instance(); }

    // Starts the stub for this case and points the credentials service at it.
    bool startServer(const HttpsStubServer::Options &options, const QString &origin = QString())
    {
        // The port is read after the start and then put into the address, so the stub has to run
        // before the setting is written.
        if (!m_server.start(options))
            return false;
        const QString host = origin.isEmpty() ? QStringLiteral("https://127.0.0.1:%1") : origin;
        return config()->writeSettingForKey(QStringLiteral("rest/stunturnhost"), host.arg(m_server.port()));
    }

    // The options not named here keep their defaults. fallback() fills the struct itself because
    // it also sets hang.
    static HttpsStubServer::Options answer(int status, const QByteArray &body = QByteArray())
    {
        return {.status = status, .body = body};
    }

private Q_SLOTS:
    // The temporary folders are put in place before the store is opened and the first setting is
    // written. A failed check in this slot makes Qt Test skip all the test cases.
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_resources.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        // signedRequest expects this release value in the x-stunturn-client-flavour header.
        QVERIFY(m_resources.placeAsset(QStringLiteral("config.json"), R"({"app": {"release": "mardell"}})"));
        m_resources.use();
        configtest::openMachineStore();
        QVERIFY(config()->writeSettingForKey(QStringLiteral("stunturn/sharedkey"), kSharedKey));
        QVERIFY(config()->writeSettingForKey(QStringLiteral("stunturn/clientcategory"), QStringLiteral("velmora-rooms")));
        QVERIFY(config()->writeSettingForKey(QStringLiteral("stunturn/stunurl"), kFallback));

        NetworkAccessManagerFactory::instance()->setSslConfiguration(HttpsStubServer::trustingConfiguration());
        m_log.start(true);
    }

    void cleanupTestCase()
    {
        m_log.stop();
    }

    // fallback() stores the URL of its row and leaves early when a check fails, so the default is
    // written back here, before each row, and not at the end of that test.
    void init()
    {
        m_log.clear();
        QVERIFY(config()->writeSettingForKey(QStringLiteral("stunturn/stunurl"), kFallback));
    }

    // Runs after a failed row as well, so the next startServer() does not meet a stub that is
    // still running.
    void cleanup()
    {
        m_server.stop();
    }

    // One GET with the headers in order, a fresh token per request and a valid signature.
    void signedRequest()
    {
        // A lifetime of 0 expires at once, so the second load asks again.
        QVERIFY(startServer(answer(200, credentials(0))));
        StunTurnManager manager;
        manager.setRequestTimeout(kStunTurnAnsweredTimeoutMs);
        QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
        manager.loadServers();
        // wait() counts only signals that arrive while it runs. It would fail if the set were
        // announced inside loadServers(), so the second wait below also shows that the expired set
        // was not taken from the cache.
        QVERIFY(ready.wait(testsupport::kEventTimeoutMs));
        manager.loadServers();
        QVERIFY(ready.wait(testsupport::kEventTimeoutMs));
        QVERIFY(m_server.waitForRequests(2));

        const QList<HttpsStubServer::Request> requests = m_server.requests();
        QCOMPARE(requests.size(), 2);
        QStringList tokens;
        for (const HttpsStubServer::Request &request : requests) {
            QCOMPARE(request.method, QByteArray("GET"));
            QCOMPARE(QString::fromUtf8(request.path), kRoute);
            const QList<QByteArray> ours{"Content-Type", "x-stunturn-client-category", "x-stunturn-client-flavour",
                                         "x-stunturn-rnd", "x-stunturn-rnd-sig"};
            // Comparing the filtered headers with the list they were filtered by checks their
            // order too. Headers added by the HTTP layer, such as Host, do not disturb the
            // comparison.
            QCOMPARE(request.headersAmong(ours), ours);
            QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
            QCOMPARE(request.header("x-stunturn-client-category"), QByteArray("velmora-rooms"));
            QCOMPARE(request.header("x-stunturn-client-flavour"), QByteArray("mardell"));
            const QByteArray token = request.header("x-stunturn-rnd");
            QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]{20}$")).match(QString::fromLatin1(token)).hasMatch(),
                     token.constData());
            // The signature is the Base64 text of an HMAC-SHA1 over the token. The hash has 20
            // bytes: six groups of three and a rest of two give seven groups of four characters,
            // hence the 28 below.
            const QByteArray signature =
                QMessageAuthenticationCode::hash(token, kSharedKey.toLatin1(), QCryptographicHash::Sha1).toBase64();
            QCOMPARE(signature.size(), 28);
            QCOMPARE(request.header("x-stunturn-rnd-sig"), signature);
            tokens.append(QString::fromLatin1(token));
        }
        QVERIFY(tokens.at(0) != tokens.at(1));
    }

    void serverSet_data()
    {
        // QFETCH in serverSet() finds these columns by name and type, so a change here has to be
        // made there as well.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("withSuccess");
        QTest::addColumn<QStringList>("logged");
        const QString turnUser = QStringLiteral(" user=1700000000:velmora password=c2VjcmV0");
        // Addresses are grouped, not announced one by one: stun and stuns share an entry without a
        // login, turn and turns share one with it. Three of the four addresses here remain,
        // because the scheme is matched with regard to case.
        QTest::newRow("STUN, TURN and TURNS; a scheme in capitals dropped")
            << credentials(3600, {"stun:127.0.0.1:3478", "turn:127.0.0.1:3478?transport=udp", "turns:127.0.0.1:443",
                                  "STUN:127.0.0.1:3478"})
            << QStringList{"urls=stun:127.0.0.1:3478 user= password=",
                           "urls=turn:127.0.0.1:3478?transport=udp,turns:127.0.0.1:443" + turnUser}
            << true << QStringList{};
        QTest::newRow("STUN only") << credentials(3600, {"stun:127.0.0.1:3478", "stuns:127.0.0.1:5349"})
                                   << QStringList{"urls=stun:127.0.0.1:3478,stuns:127.0.0.1:5349 user= password="}
                                   << true << QStringList{};
        // The 5 is no string and is left out. Without a STUN address there is no empty entry in
        // front of the TURN one.
        QTest::newRow("TURN only, a number among the URIs")
            << credentials(3600, {"turn:127.0.0.1:3478", 5}) << QStringList{"urls=turn:127.0.0.1:3478" + turnUser}
            << true << QStringList{};
        const QStringList fallback{"urls=" + kFallback + " user= password="};
        const QStringList noServer{"[StunTurn Manager] Using default stun/turn server (no server in the reply)"};
        // Status 200 alone is not success. A body that cannot be parsed, an empty list and a list
        // with only foreign schemes all end in the same fallback set and the same warning.
        QTest::newRow("unreadable body") << QByteArray("{\"uris\": [") << fallback << false << noServer;
        // The explicit {} passes an empty array. Leaving the argument out would send the two
        // default addresses.
        QTest::newRow("no URI") << credentials(3600, {}) << fallback << false << noServer;
        QTest::newRow("no usable URI") << credentials(3600, {"http://127.0.0.1/"}) << fallback << false << noServer;
    }

    void serverSet()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, entries);
        QFETCH(bool, withSuccess);
        QFETCH(QStringList, logged);
        QVERIFY(startServer(answer(200, body)));
        StunTurnManager manager;
        manager.setRequestTimeout(kStunTurnAnsweredTimeoutMs);
        QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
        manager.loadServers();
        QVERIFY(ready.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(ready.size(), 1);
        QCOMPARE(readyAt(ready, 0).entries, entries);
        QCOMPARE(readyAt(ready, 0).withSuccess, withSuccess);
        QCOMPARE(warnings(), logged);
        // The set keeps the login of the reply even when no entry shows it: the "STUN only" row
        // has an empty user in its entry, yet user() returns the name from the reply.
        if (withSuccess) {
            const auto set = ready.at(0).at(0).value<radov::IceServers>();
            QCOMPARE(set.user(), QStringLiteral("1700000000:velmora"));
            QCOMPARE(set.key(), QStringLiteral("c2VjcmV0"));
        }
    }

    // Within the lifetime the cached set is announced at once and nothing is sent.
    void cachedWithinLifetime()
    {
        QVERIFY(startServer(answer(200, credentials(3600))));
        StunTurnManager manager;
        manager.setRequestTimeout(kStunTurnAnsweredTimeoutMs);
        QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
        manager.loadServers();
        QVERIFY(ready.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(readyAt(ready, 0).withSuccess, true);

        // Replies are children of the QNetworkAccessManager that made them, so an unchanged number
        // of children shows that the second load created no request.
        QNetworkAccessManager *access =
            NetworkAccessManagerFactory::instance()->getNetworkAccessManager(&manager)->accessManager();
        // The first reply may still be waiting for its deletion, so the number is compared with
        // this earlier one and not with zero.
        const int replies = access->findChildren<QNetworkReply *>().size();
        manager.loadServers();
        // No wait here: the cached set has to be announced before loadServers() returns. As no
        // event loop runs in between, the first reply cannot disappear and hide a new one in the
        // count.
        QCOMPARE(ready.size(), 2);
        QCOMPARE(access->findChildren<QNetworkReply *>().size(), replies);
        QCOMPARE(readyAt(ready, 1).entries, readyAt(ready, 0).entries);
        QCOMPARE(readyAt(ready, 1).withSuccess, true);
        QVERIFY(m_server.waitForRequests(1));
        QCOMPARE(m_server.requests().size(), 1);
    }

    void fallback_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hang");
        QTest::addColumn<QString>("stunUrl");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("logged");
        const QStringList one{"urls=" + kFallback + " user= password="};
        // Qt reports no network error for 204, so only the manager's own warning is logged. For
        // 500 the network error is logged first, and the order of the two lines is compared.
        QTest::newRow("204") << 204 << false << kFallback << one
                             << QStringList{"[StunTurn Manager] Using default stun/turn server (code 204 )"};
        QTest::newRow("500") << 500 << false << kFallback << one
                             << QStringList{"Network Reply error InternalServerError",
                                            "[StunTurn Manager] Using default stun/turn server (code 500 )"};
        // The empty part between the two commas is skipped, and the two remaining addresses share
        // one entry.
        QTest::newRow("several fallback URLs")
            << 503 << false << "stun:127.0.0.1:19302,,stun:127.0.0.1:3478"
            << QStringList{"urls=stun:127.0.0.1:19302,stun:127.0.0.1:3478 user= password="}
            << QStringList{"Network Reply error ServiceUnavailableError",
                           "[StunTurn Manager] Using default stun/turn server (code 503 )"};
        // The request ends through the time-out here, so the status of the row plays no part and
        // no warning with a code is expected.
        QTest::newRow("hangs past the time-out") << 200 << true << kFallback << one
                                                 << QStringList{"Network Reply error OperationCanceledError"};
    }

    // Failures give the fallback set, reported as failure, and are not cached.
    void fallback()
    {
        QFETCH(int, status);
        QFETCH(bool, hang);
        QFETCH(QString, stunUrl);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, logged);
        QVERIFY(config()->writeSettingForKey(QStringLiteral("stunturn/stunurl"), stunUrl));
        QVERIFY(startServer({.status = status, .body = R"({"message": "unavailable"})", .hang = hang}));
        StunTurnManager manager;
        // The hanging row keeps the manager's own time-out because the elapsed time is checked
        // against it below.
        if (!hang)
            manager.setRequestTimeout(kStunTurnAnsweredTimeoutMs);
        QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
        QElapsedTimer elapsed;
        // Started before the request, so the measured time includes the whole time-out.
        elapsed.start();
        manager.loadServers();
        QVERIFY(ready.wait(testsupport::kEventTimeoutMs));
        // The time-out is 5000 ms on a coarse timer, which may fire up to 5 % early.
        if (hang)
            QVERIFY2(elapsed.elapsed() >= 4750, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(ready.size(), 1);
        QCOMPARE(readyAt(ready, 0).entries, entries);
        QCOMPARE(readyAt(ready, 0).withSuccess, false);
        QCOMPARE(warnings(), logged);
        // A cached fallback set would be announced inside loadServers(), and the wait would then
        // fail. The hanging row leaves this out, as it would have to sit through a second
        // time-out.
        if (!hang) {
            manager.loadServers();
            QVERIFY(ready.wait(testsupport::kEventTimeoutMs));
            QCOMPARE(readyAt(ready, 1).withSuccess, false);
            QVERIFY(m_server.waitForRequests(2));
        }
    }

    // A service address written differently from QUrl's own form still reaches the handler.
    void serviceAddressInOtherWriting()
    {
        QVERIFY(startServer(answer(200, credentials(3600)), QStringLiteral("HTTPS://127.0.0.1:%1")));
        StunTurnManager manager;
        manager.setRequestTimeout(kStunTurnAnsweredTimeoutMs);
        QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
        manager.loadServers();
        QVERIFY(ready.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(readyAt(ready, 0).withSuccess, true);
        // value(0) yields an empty request when none was recorded, so the comparison fails where
        // at(0) would be out of range.
        QCOMPARE(QString::fromUtf8(m_server.requests().value(0).path), kRoute);
    }
};

// Creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestStunTurnManager)
#include "tst_stunturnmanager.moc"
