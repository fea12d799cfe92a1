/*
 * Runs the discovery client against a local HTTPS stub and checks both sides of the exchange: the
 * request as the stub received it, and the signals, records and warnings that come out of it.
 * Set-up writes the signing key to the configuration and makes the factory's connections trust the
 * stub. A case then starts the stub, which also points the configured host at its port, creates a
 * Service, calls it and waits on a signal spy. The message log is shared by all cases and cleared
 * before each one, since warnings are compared as exact lists.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"
#include "client/network/DiscoveryService.h"
#include "client/network/NetworkAccessManager.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using corvane::AppConfigurationManager;
using corvane::NetworkAccessManagerFactory;
using corvane::discovery::MachineInfo;
using corvane::discovery::Service;
using testsupport::HttpsStubServer;

namespace {

// Written to the configuration by initTestCase and used again by checkSigned to recompute the
// signature, so both sides sign with the same key.
const QString kDiscoverySharedKey = QStringLiteral("0E5C7A92-4B1D-4F3A-9C86-D27E1B5A3F04");
// The exact path of a PUT, and the prefix of a GET, which adds branding, role and maximum age.
const QByteArray kMembers = "/orpheal/rest/v2/velmora/brindle/members";

QByteArray members(const QJsonArray &array)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("members"), array}}).toJson(QJsonDocument::Compact);
}

// The two times differ on purpose: "ts" is 10:20:30.123 and "last_seen_ts" is 10:20:31.456, so
// memberFields can tell which of them was read.
QJsonObject member(const QString &id, const QString &name, const QString &meetingId)
{
    return {{"member_id", id},           {"room_name", name}, {"branding", "Velmora"}, {"meeting_id", meetingId},
            {"role", "teacher"},         {"server_id", "s1"}, {"id", "publisher"},      {"ts", "2024-05-01T10:20:30.123Z"},
            {"last_seen_ts", "2024-05-01T10:20:31.456Z"}};
}

// Member records as "memberId|name|branding|meetingId|role".
QStringList describeMachines(const QList<MachineInfo> &infos)
{
    QStringList rows;
    // Empty fields keep their separators, so a record with nothing in it becomes "||||" and one
    // with only a name "|Half|||".
    for (const MachineInfo &info : infos)
        rows.append(QStringList{info.memberId, info.name, info.branding, info.meetingId, info.role}.join(QLatin1Char('|')));
    return rows;
}

QList<MachineInfo> listAt(const QSignalSpy &spy, int index)
{
    // Each spy entry is the argument list of one emission, and the machines are its first
    // argument. The index must be below spy.size(), so callers wait for the signal first.
    return spy.at(index).at(0).value<QList<MachineInfo>>();
}

// A record with every text field filled, so that a test can clear one field and know that this
// field alone causes a refusal.
MachineInfo room()
{
    MachineInfo info;
    info.memberId = QStringLiteral("m-7");
    info.name = QStringLiteral("Room 7");
    info.branding = QStringLiteral("Velmora");
    info.meetingId = QStringLiteral("123456789");
    info.role = QStringLiteral("teacher");
    info.lastSeen = QDateTime::currentDateTimeUtc();
    return info;
}

} // namespace

class TestDiscoveryService : public QObject
{
    Q_OBJECT

private:
    configtest::PrivateMachine m_machine;
    HttpsStubServer m_server;
    testsupport::MessageLog m_log;

    // Texts without the signature of the logging function, so that expected lists hold only the
    // message itself.
    QStringList warnings() const { return testsupport::MessageLog::withoutSignature(m_log.texts(QtWarningMsg)); }

    static AppConfigurationManager *config() { return AppConfigurationManager::instance(); }

    bool startServer(const HttpsStubServer::Options &options)
    {
        return m_server.start(options)
            && config()->writeSettingForKey(QStringLiteral("rest/discoveryhost"),
                                            QStringLiteral("https://127.0.0.1:%1").arg(m_server.port()));
    }

    // A failing check returns from this function only, not from the test that called it;
    // listingRequest therefore asks currentTestFailed() afterwards.
    static void checkSigned(const HttpsStubServer::Request &request)
    {
        const QList<QByteArray> ours{"Content-Type", "x-rnd-token", "x-rnd-token-signature"};
        QCOMPARE(request.headersAmong(ours), ours);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        const QByteArray token = request.header("x-rnd-token");
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]{20}$")).match(QString::fromLatin1(token)).hasMatch(),
                 token.constData());
        // The signature is the HMAC-SHA1 of the token text, keyed with the shared key, in Base64.
        // QMessageAuthenticationCode::hash takes the message first and the key second; swapping
        // them gives a different digest.
        QCOMPARE(request.header("x-rnd-token-signature"),
                 QMessageAuthenticationCode::hash(token, kDiscoverySharedKey.toLatin1(), QCryptographicHash::Sha1).toBase64());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the first use of config(), because the next line already writes a setting.
        QVERIFY(m_machine.setUp());
        QVERIFY(config()->writeSettingForKey(QStringLiteral("discovery/sharedkey"), kDiscoverySharedKey));
        NetworkAccessManagerFactory::instance()->setSslConfiguration(HttpsStubServer::trustingConfiguration());
        m_log.start(true);
    }

    void cleanupTestCase() { m_log.stop(); }

    // QtTest runs this before every data row as well as every plain test, so a warning from one
    // row cannot fail the next.
    void init() { m_log.clear(); }

    // Runs even when a check has ended the test early, so each case can start the one shared stub
    // anew.
    void cleanup() { m_server.stop(); }

    void listingRequest_data()
    {
        QTest::addColumn<QString>("branding");
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("age");
        QTest::addColumn<QByteArray>("target");
        // Only the role changes case on its way into the path: "Teacher" becomes "teacher", while
        // the branding "DaVeNo" in the next row stays as given.
        QTest::newRow("role in capitals sent in lower case")
            << "Velmora" << "Teacher" << 180 << kMembers + "/Velmora/teacher?maxMemberAgeSeconds=180";
        QTest::newRow("branding unchanged") << "DaVeNo" << "ANY" << 60 << kMembers + "/DaVeNo/any?maxMemberAgeSeconds=60";
    }

    // A GET of the branding and role, signed afresh for every request.
    void listingRequest()
    {
        QFETCH(QString, branding);
        QFETCH(QString, role);
        QFETCH(int, age);
        QFETCH(QByteArray, target);
        QVERIFY(startServer({.routes = {{.method = "GET", .path = target, .answers = {{.body = members({})}}}}}));
        Service service;
        QSignalSpy received(&service, &Service::machineInfoListReceived);
        // Two identical calls back to back, before either is awaited: both replies belong to the
        // same URL and each must still give its own signal.
        QVERIFY(service.getMachineInfos(branding, role, age));
        QVERIFY(service.getMachineInfos(branding, role, age));
        QTRY_COMPARE(received.size(), 2);

        const QList<HttpsStubServer::Request> requests = m_server.requests();
        QCOMPARE(requests.size(), 2);
        for (const HttpsStubServer::Request &request : requests) {
            QCOMPARE(request.method, QByteArray("GET"));
            QCOMPARE(request.path, target);
            checkSigned(request);
            // Stops at the first badly signed request, as checkSigned cannot end this test by
            // itself.
            if (QTest::currentTestFailed())
                return;
        }
        // A token kept from one request to the next would make these equal.
        QVERIFY(requests.at(0).header("x-rnd-token") != requests.at(1).header("x-rnd-token"));
        QCOMPARE(warnings(), QStringList());
    }

    void listingAnswer_data()
    {
        // "rows" holds the expected records in the form of describeMachines, and "logged" the
        // exact warnings in the order they appear.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("logged");
        const QStringList none;
        QTest::newRow("two members")
            << 200 << members({member("m-1", "Room 1", "111"), member("m-2", "Room 2", "222")})
            << QStringList{"m-1|Room 1|Velmora|111|teacher", "m-2|Room 2|Velmora|222|teacher"} << none;
        // The list is not filtered by isValid(): the record with only a name and the one made from
        // the number 5 are delivered too, in their original places.
        QTest::newRow("a number among the members reads as an empty record")
            << 200 << members({member("m-1", "Room 1", "111"), QJsonObject{{"room_name", "Half"}}, 5})
            << QStringList{"m-1|Room 1|Velmora|111|teacher", "|Half|||", "||||"} << none;
        // Text that does not parse gives an empty list and no warning, and so does a "members"
        // value that is an object instead of an array.
        QTest::newRow("body not JSON") << 200 << QByteArray("members: none") << QStringList{} << none;
        QTest::newRow("no members array") << 200 << QByteArray(R"({"members": {"m-1": {}}})") << QStringList{} << none;
        // Statuses 400 and 401 leave just the network layer's warning, whereas 500 adds one from
        // discovery.
        QTest::newRow("400") << 400 << QByteArray("{}") << QStringList{}
                             << QStringList{"Network Reply error ProtocolInvalidOperationError"};
        QTest::newRow("401") << 401 << QByteArray("{}") << QStringList{}
                             << QStringList{"Network Reply error AuthenticationRequiredError"};
        // The body holds a well-formed member, which must not be delivered, because the status
        // decides before the content does.
        QTest::newRow("500 with members") << 500 << members({member("m-1", "Room 1", "111")}) << QStringList{}
                                          << QStringList{"Network Reply error InternalServerError",
                                                         "[Discovery] Unknown response"};
        // A 204 is no error to the network layer, so only discovery's own warning appears.
        QTest::newRow("204") << 204 << QByteArray() << QStringList{} << QStringList{"[Discovery] Unknown response"};
    }

    // Every answer ends in one list: the members of a 200, else empty.
    void listingAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, logged);
        QVERIFY(startServer({.status = status, .body = body}));
        Service service;
        QSignalSpy received(&service, &Service::machineInfoListReceived);
        QVERIFY(service.getMachineInfos(QStringLiteral("Velmora"), QStringLiteral("teacher"), 180));
        QVERIFY(received.wait());
        // wait() returns at the first signal. One more turn of the event loop gives a second one
        // the chance to arrive and fail the count below.
        QTest::qWait(0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(describeMachines(listAt(received, 0)), rows);
        QCOMPARE(warnings(), logged);
    }

    // Member ids and last-seen times are read; other keys are ignored.
    void memberFields()
    {
        const MachineInfo info = MachineInfo::fromJson(member("m-1", "Room 1", "111"));
        QCOMPARE(info.memberId, QStringLiteral("m-1"));
        // This is the value of "last_seen_ts", read as UTC with its milliseconds, not that of
        // "ts".
        QCOMPARE(info.lastSeen, QDateTime(QDate(2024, 5, 1), QTime(10, 20, 31, 456), Qt::UTC));
        QVERIFY(info.isValid());
        // A time that cannot be parsed yields an invalid QDateTime.
        QVERIFY(!MachineInfo::fromJson({{"last_seen_ts", "yesterday"}}).lastSeen.isValid());
        // Clears the role in a copy of a valid record, so the role alone makes the difference.
        MachineInfo noRole = info;
        noRole.role.clear();
        QVERIFY(!noRole.isValid());
    }

    // Nothing listening: no HTTP status, an empty list.
    void registryUnreachable()
    {
        // Listening briefly lets the system pick a free port. The number is read before close(),
        // since serverPort() gives 0 afterwards, and a connection to the closed port is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QVERIFY(config()->writeSettingForKey(QStringLiteral("rest/discoveryhost"),
                                             QStringLiteral("https://127.0.0.1:%1").arg(port)));
        Service service;
        QSignalSpy received(&service, &Service::machineInfoListReceived);
        QVERIFY(service.getMachineInfos(QStringLiteral("Velmora"), QStringLiteral("any"), 180));
        QVERIFY(received.wait());
        QCOMPARE(listAt(received, 0).size(), 0);
        // The network layer logs first, then discovery with Qt's error text. The extra parentheses
        // keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(warnings(), (QStringList{"Network Reply error ConnectionRefusedError",
                                          "[Discovery] Error while requesting Connection refused"}));
    }

    void refusedArguments_data()
    {
        QTest::addColumn<QString>("branding");
        QTest::addColumn<QString>("role");
        QTest::newRow("no branding") << "" << "teacher";
        QTest::newRow("no role") << "Velmora" << "";
    }

    // Without a filter nothing is sent and nothing is signalled.
    void refusedArguments()
    {
        QFETCH(QString, branding);
        QFETCH(QString, role);
        // The stub runs although no request is expected from the refused call, so that one sent by
        // mistake would be counted.
        QVERIFY(startServer({}));
        Service service;
        QSignalSpy received(&service, &Service::machineInfoListReceived);
        QVERIFY(!service.getMachineInfos(branding, role, 180));
        QCOMPARE(warnings(), QStringList{"[Discovery] Filter needed to get data about receivers."});
        // A later request is the first the registry sees.
        QVERIFY(service.getMachineInfos(QStringLiteral("Velmora"), QStringLiteral("any"), 180));
        // Waiting for the valid request gives anything from the refused call time to show: it
        // would raise one of the two counts below to 2.
        QVERIFY(received.wait());
        QCOMPARE(received.size(), 1);
        QCOMPARE(m_server.requests().size(), 1);
    }

    void publish_data()
    {
        // "result" is the argument of publishMachineInfoFinished. The call itself returns true in
        // all three rows, as the request does go out.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("result");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("401") << 401 << false;
        QTest::newRow("500") << 500 << false;
    }

    // A signed PUT of the record with "ts" and the client's discovery id, never the
    // registry's own fields.
    void publish()
    {
        QFETCH(int, status);
        QFETCH(bool, result);
        QVERIFY(startServer({.routes = {{.method = "PUT", .path = kMembers, .answers = {{.status = status}}}}}));
        Service service;
        QSignalSpy finished(&service, &Service::publishMachineInfoFinished);
        // One millisecond of slack for the lower bound of the "ts" check below.
        const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
        QVERIFY(service.publishMachineInfo(room()));
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(0).at(0).toBool(), result);

        // value(0) gives a default request if none arrived, so the checks fail instead of reading
        // past the end of the list.
        const HttpsStubServer::Request request = m_server.requests().value(0);
        QCOMPARE(request.method, QByteArray("PUT"));
        QCOMPARE(request.path, kMembers);
        checkSigned(request);
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // QJsonObject::keys() is sorted, so the expected names are in alphabetical order. The
        // member id and the last-seen time must not be among them.
        QCOMPARE(body.keys(), (QStringList{"branding", "id", "meeting_id", "role", "room_name", "ts"}));
        QCOMPARE(body.value("room_name").toString(), QStringLiteral("Room 7"));
        QCOMPARE(body.value("branding").toString(), QStringLiteral("Velmora"));
        QCOMPARE(body.value("meeting_id").toString(), QStringLiteral("123456789"));
        QCOMPARE(body.value("role").toString(), QStringLiteral("teacher"));
        QCOMPARE(body.value("id").toString(), corvane::SettingsManager::instance()->discoveryServiceId());
        // Two empty ids would pass the comparison above, so the id must also have content.
        QVERIFY(!body.value("id").toString().isEmpty());
        const QString ts = body.value("ts").toString();
        // Exactly three digits of milliseconds and a final Z, as in 2024-05-01T10:20:30.123Z.
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)")).match(ts).hasMatch(),
                 qPrintable(ts));
        const QDateTime sent = QDateTime::fromString(ts, Qt::ISODateWithMs);
        QVERIFY(sent >= before && sent <= QDateTime::currentDateTimeUtc());
    }

    void publishRefused()
    {
        QVERIFY(startServer({}));
        Service service;
        QSignalSpy finished(&service, &Service::publishMachineInfoFinished);
        MachineInfo info = room();
        // One empty field is enough for a refusal: the call returns false and logs a warning.
        info.meetingId.clear();
        QVERIFY(!service.publishMachineInfo(info));
        QCOMPARE(warnings(), QStringList{"[Discovery] Cannot publish with empty data."});
        // Lets the event loop run once, so that a signal or request still pending could show up in
        // the counts.
        QTest::qWait(0);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(m_server.requests().size(), 0);
    }
};

// Runs under a QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestDiscoveryService)
#include "tst_discoveryservice.moc"
