/*
 * Exercises the sign-in client end to end against a local HTTPS stub server, and its token check
 * against tokens signed in the test process itself. A request test gives the stub a canned reply,
 * calls a CredentialsManager, waits for a signal or a warning, then compares signals, log lines
 * and, in several tests, the request the stub received. A token test needs no server:
 * parseUserInfo answers directly, so the texts and warnings are compared at once. Settings, server
 * and log are shared by the whole run. initTestCase prepares them, init empties the log before
 * every row, and cleanup stops the server, so a row's expected warnings must be the complete list.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/network/NetworkAccessManager.h"
#include "client/network/signin/CredentialsManager.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/client/network/signin/TestTokens.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using corvane::AppConfigurationManager;
using corvane::NetworkAccessManagerFactory;
using corvane::credentials::CredentialsManager;
using corvane::credentials::SessionInfo;
using corvane::credentials::UserInfo;
using signintest::base64Url;
using signintest::kUser;
using testsupport::HttpsStubServer;

namespace {

// The token key: 64 bytes, kept as Base64 in the store.
const QByteArray kKey = QByteArray::fromHex("8f1c2d3e4a5b6c7d8e9fa0b1c2d3e4f5061728394a5b6c7d8e9fa0b1c2d3e4f5"
                                            "00112233445566778899aabbccddeeff0f1e2d3c4b5a69788796a5b4c3d2e1f0");
// Taken from the client's own constant, so the tokens minted here keep passing the issuer check if
// that text changes. The tests therefore do not pin the text itself.
const QString kIssuer = CredentialsManager::AUTHORIZATION_ISSUER;

// The default key is the one initTestCase puts in the settings, so a token minted with both
// defaults passes the signature check. Rows that need a refusal pass another algorithm or key.
QString mint(const QJsonObject &payload, const QByteArray &algorithm = "HS512", const QByteArray &key = kKey)
{
    return signintest::signedToken(payload, key, algorithm);
}

// Whole seconds since the epoch, the unit that the iat, nbf and exp claims use.
qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// fromSecsSinceEpoch gives local time, and this format carries no zone. Second 0 is
// 1970-01-01T00:00:00 on a machine set to UTC and another text elsewhere, so expected log lines
// have to be computed with this helper and not written out.
QString localDate(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// The order email, name, avatar, id is shared with kSignedIn, kNobody and the expected lists in
// the data tables; change them together.
QStringList userTexts(const UserInfo &user)
{
    return {user.email, user.name, user.avatarUrl, user.userId};
}

// kUser is an inline variable whose definition comes earlier through the include, so it is
// initialised before this list reads it.
const QStringList kSignedIn{kUser.value("email").toString(), kUser.value("name").toString(),
                            kUser.value("avatar_url").toString(), kUser.value("user_id").toString()};
// Four empty texts, not an empty list: a refused token still yields a UserInfo. In the reply
// tables an empty list means something else, that no signal is expected. Qt compares a null
// QString equal to an empty one, so either matches here.
const QStringList kNobody{"", "", "", ""};

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot with a _data twin once
// for every row of its table. Members are destroyed in reverse order, so the log and the server go
// before the environment.
class TestCredentialsManager : public QObject
{
    Q_OBJECT

private:
    // Set up once for the whole run. Settings written by one slot remain for the next, which is
    // how the key stored in initTestCase reaches the token tests.
    configtest::PrivateMachine m_machine;
    HttpsStubServer m_server;
    testsupport::MessageLog m_log;

    static AppConfigurationManager *config() { return AppConfigurationManager::instance(); }

    // Warnings of this client, without the request wrapper's lines and without the
    // signature that the reply handlers' lines begin with.
    QStringList warnings() const
    {
        // Lines that name neither class are kept as they are, so an unexpected warning from
        // elsewhere makes the comparison fail and does not vanish.
        QStringList ours;
        for (const QString &text : m_log.texts(QtWarningMsg)) {
            if (text.contains(QLatin1String("NetworkAccessManager::")))
                continue;
            // withoutSignature works on a list, so the one line goes in as a list and comes out as
            // its first element.
            ours.append(text.contains(QLatin1String("CredentialsManager::"))
                            ? testsupport::MessageLog::withoutSignature({text}).constFirst()
                            : text);
        }
        return ours;
    }

    // The user read from the token and the warnings logged; a "~" line is matched as a
    // pattern.
    void checkToken(const QString &token, const QStringList &user, const QStringList &logged)
    {
        // A failed check inside this helper returns from the helper, not from the calling slot.
        // Both callers use it as their last statement, so nothing runs on after a failure.
        CredentialsManager manager;
        QCOMPARE(userTexts(manager.parseUserInfo(token)), user);
        const QStringList got = warnings();
        // The sizes have to be compared before the loop, which indexes got by the positions of
        // logged. With four expected lines and three logged ones, got.at(3) would be out of range.
        QCOMPARE(got.size(), logged.size());
        for (int i = 0; i < logged.size(); ++i) {
            // mid(1) drops the "~" marker. A pattern matches anywhere in the line unless it is
            // anchored, which is why the date pattern in the tables starts with ^ and ends with $.
            if (logged.at(i).startsWith(QLatin1Char('~')))
                QVERIFY2(QRegularExpression(logged.at(i).mid(1)).match(got.at(i)).hasMatch(), qPrintable(got.at(i)));
            else
                QCOMPARE(got.at(i), logged.at(i));
        }
    }

    bool useEdition(const QByteArray &app)
    {
        // The app object is wrapped as the "app" member of the file. The && keeps the
        // configuration from being loaded again when the file could not be placed.
        return m_machine.resources().placeAsset(QStringLiteral("config.json"), "{\"app\": " + app + "}") && config()->loadConfigFile();
    }

    bool startServer(const HttpsStubServer::Options &options)
    {
        // The server has to be up before its address is asked for and stored. The address is taken
        // with an empty path because the client adds its own, such as /api/sessions.
        return m_server.start(options)
            && config()->writeSettingForKey(QStringLiteral("rest/authhost"), m_server.url(QString()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The environment comes first, since the edition file and the settings below are written
        // into it.
        QVERIFY(m_machine.setUp());
        QVERIFY(useEdition(R"({"flavour": "Velmora", "release": "vanilla", "versionName": "3.4.0", "buildNumber": "512"})"));
        QVERIFY(config()->writeSettingForKey(QStringLiteral("auth/signaturekey"), QString::fromLatin1(kKey.toBase64())));
        // Set on the shared factory before the first manager exists. The client's TLS connections
        // have to accept the stub's certificate, or the reply tests would see connection errors in
        // place of the statuses they ask for.
        NetworkAccessManagerFactory::instance()->setSslConfiguration(HttpsStubServer::trustingConfiguration());
        m_log.start(true);
    }

    void cleanupTestCase() { m_log.stop(); }

    // Qt Test calls this before every row, not only once for a slot. Without it, the warnings of
    // one row would count in the next, and the waits that end on a warning would end at once.
    void init() { m_log.clear(); }

    // Also runs when a check has failed and the slot returned early, so the next startServer does
    // not meet a server left running. It runs after slots that started none, too.
    void cleanup() { m_server.stop(); }

    void sessionRequest_data()
    {
        // An empty region stands for none. The editions leave out the version members, which
        // sessionRequest adds to all of them.
        QTest::addColumn<QByteArray>("edition");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<QByteArray>("provider");
        QTest::newRow("vanilla, no region") << QByteArray(R"({"flavour": "Velmora", "release": "vanilla"})") << ""
                                            << "vanilla" << QByteArray("GOOGLE");
        QTest::newRow("quorral, region") << QByteArray(R"({"flavour": "Velmora", "release": "quorral"})") << "EU"
                                         << "quorral" << QByteArray("GOOGLE");
        // The vanilla test holds for every Velmora edition but quorral, and comes first.
        QTest::newRow("mardell is named vanilla") << QByteArray(R"({"flavour": "Velmora", "release": "mardell"})")
                                                  << "" << "vanilla" << QByteArray("GOOGLE");
        // The flavour outweighs the release: the release is vanilla here, yet the request has to
        // name daveno, and the provider changes with it.
        QTest::newRow("Daveno") << QByteArray(R"({"flavour": "Daveno", "release": "vanilla"})") << "US" << "daveno"
                                << QByteArray("DAVENO");
    }

    // A POST with the OAuth token, edition, platform, version and consent, and the
    // region only when there is one.
    void sessionRequest()
    {
        QFETCH(QByteArray, edition);
        QFETCH(QString, region);
        QFETCH(QString, flavour);
        QFETCH(QByteArray, provider);
        // Inserts before the closing brace, at index size() - 1, so {"release": "x"} becomes
        // {"release": "x", "versionName": "3.4.0", "buildNumber": "512"}. The inserted text starts
        // with a comma, so a row's edition must have at least one member and end exactly with its
        // brace.
        edition.insert(edition.size() - 1, R"(, "versionName": "3.4.0", "buildNumber": "512")");
        // Nothing puts the former edition back, so the slots after this one run with the edition
        // of the last row.
        QVERIFY(useEdition(edition));
        QVERIFY(startServer({.status = 200, .body = "{}"}));
        CredentialsManager manager;
        QVERIFY(manager.createSession(QStringLiteral("ya29.access"), region));
        // createSession returns before the request has gone out, so the stub has to be waited for
        // before its first request is read.
        QVERIFY(m_server.waitForRequests(1));

        const HttpsStubServer::Request request = m_server.requests().at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/api/sessions"));
        // Narrows the comparison to the headers the client sets itself. Those the HTTP layer adds,
        // such as Host, are left out.
        const QList<QByteArray> ours{"accept", "Content-Type", "x-oauth-provider"};
        QCOMPARE(request.headersAmong(ours), ours);
        QCOMPARE(request.header("accept"), QByteArray("application/json"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.header("x-oauth-provider"), provider);
        // None of the values sent holds a space, so one could come only from indented JSON.
        QVERIFY(!request.body.contains(' '));
        QJsonObject expected{{"oauth_token", "ya29.access"},
                             {"client_flavour", flavour},
                             {"client_platform", "linux"},
                             {"client_version", "3.4.0.512"},
                             {"user_registration_consent", true}};
        // The objects are compared whole, so a region sent as an empty text, or any further
        // member, would fail the rows without a region.
        if (!region.isEmpty())
            expected.insert("region", region);
        // Comparing parsed objects leaves the order of the members open.
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), expected);
    }

    void sessionReply_data()
    {
        // The session and error columns are independent. For 201, or for 200 with an empty object,
        // neither signal comes and the log line is the sole trace.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("session"); // the four user texts and the token; empty: no session
        QTest::addColumn<int>("error");           // -1: no error signal
        QTest::addColumn<QStringList>("logged");
        // toJson() without an argument indents its output, and "extra" is a member the client does
        // not use, so this row also shows that neither layout nor unknown members matter.
        const QByteArray full =
            QJsonDocument(QJsonObject{{"user_details", kUser}, {"velmora_token", "jwt.token.here"}, {"extra", 1}}).toJson();
        // "jwt.token.here" cannot be decoded, yet it makes a session: at this point the token's
        // form is checked, three parts of Base64url letters, and not its signature or claims.
        QTest::newRow("200") << 200 << full << (kSignedIn + QStringList{"jwt.token.here"}) << -1 << QStringList{};
        // Missing user details do not prevent a session. The signal comes with four empty texts as
        // long as the token is well formed.
        QTest::newRow("200 without user details")
            << 200 << QByteArray(R"({"velmora_token": "jwt.token.here"})")
            << QStringList{"", "", "", "", "jwt.token.here"} << -1 << QStringList{};
        QTest::newRow("200 with an empty object") << 200 << QByteArray("{}") << QStringList{} << -1
                                                  << QStringList{"FATAL: Cannot parse reply."};
        // A token the check at start would refuse is not stored, and nobody is signed in.
        const QStringList refusedToken{"Error reading velmora token: invalid token supplied"};
        // Three parts, as required, but the first is a letter outside the Base64url alphabet.
        QTest::newRow("200 with a token holding a letter beyond ASCII")
            << 200 << QJsonDocument(QJsonObject{{"user_details", kUser}, {"velmora_token", "\u00e9.a.a"}}).toJson()
            << QStringList{} << -1 << refusedToken;
        QTest::newRow("200 with a token of two parts")
            << 200 << QJsonDocument(QJsonObject{{"user_details", kUser}, {"velmora_token", "jwt.token"}}).toJson()
            << QStringList{} << -1 << refusedToken;
        // Unlike the empty object above, this one has user details, so it gets as far as the token
        // check and is refused there.
        QTest::newRow("200 without a token") << 200 << QJsonDocument(QJsonObject{{"user_details", kUser}}).toJson()
                                             << QStringList{} << -1 << refusedToken;
        QTest::newRow("200 with an array") << 200 << QByteArray("[1, 2]") << QStringList{} << -1
                                           << QStringList{"FATAL: Cannot parse reply."};
        QTest::newRow("502") << 502 << QByteArray("{}") << QStringList{} << 502
                             << QStringList{"Calling the Google endpoint failed"};
        // An empty body replaces the status's own log line, but the error signal still carries
        // 502.
        QTest::newRow("502 without body") << 502 << QByteArray() << QStringList{} << 502
                                          << QStringList{"FATAL: Cannot read the body of reply"};
        QTest::newRow("400") << 400 << QByteArray("{}") << QStringList{} << 400
                             << QStringList{"Bad request, token not present or is not an string"};
        // 201 is no HTTP error, so no error signal comes, but 200 is the one status that makes a
        // session.
        QTest::newRow("201") << 201 << QByteArray("{}") << QStringList{} << -1
                             << QStringList{"Error in request with unknown code: 201"};
        QTest::newRow("503") << 503 << QByteArray("down") << QStringList{} << 503
                             << QStringList{"Error in request with unknown code: 503"};
    }

    void sessionReply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, session);
        QFETCH(int, error);
        QFETCH(QStringList, logged);
        QVERIFY(startServer({.status = status, .body = body}));
        CredentialsManager manager;
        // The spies have to exist before the call, since a QSignalSpy records only what is emitted
        // after it was made.
        QSignalSpy finished(&manager, &CredentialsManager::createSessionFinished);
        QSignalSpy failed(&manager, &CredentialsManager::createSessionError);
        QVERIFY(manager.createSession(QStringLiteral("ya29.access"), QString()));
        // Every outcome either signals or logs.
        QTRY_VERIFY(finished.size() + failed.size() > 0 || !warnings().isEmpty());
        // The wait above ends at the first signal or warning. One more pass of the event loop lets
        // anything still queued, such as a second signal, reach the counts below.
        QTest::qWait(0);
        QCOMPARE(finished.size(), session.isEmpty() ? 0 : 1);
        if (!session.isEmpty()) {
            const auto info = finished.at(0).at(0).value<SessionInfo>();
            // The token comes last, matching the order of the session column.
            QCOMPARE((QStringList{info.email, info.name, info.avatarUrl, info.userId, info.velmoraToken}), session);
        }
        QCOMPARE(failed.size(), error < 0 ? 0 : 1);
        if (error >= 0)
            QCOMPARE(failed.at(0).at(0).toInt(), error);
        QCOMPARE(warnings(), logged);
    }

    // No answer at all (nothing listening): an error without a status.
    void sessionServiceUnreachable()
    {
        // Listening lets the system pick a free port, and closing gives it up again, so the client
        // is refused a connection there.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        // Written directly because startServer would store the address of a running stub.
        QVERIFY(config()->writeSettingForKey(QStringLiteral("rest/authhost"), QStringLiteral("https://127.0.0.1:%1").arg(port)));
        CredentialsManager manager;
        QSignalSpy failed(&manager, &CredentialsManager::createSessionError);
        QVERIFY(manager.createSession(QStringLiteral("ya29.access"), QStringLiteral("EU")));
        // wait() counts only signals that arrive while it runs, so this relies on createSession
        // reporting the failure later, from the event loop.
        QVERIFY(failed.wait());
        // 0 means that no HTTP status arrived, as the connection failed before any reply.
        QCOMPARE(failed.at(0).at(0).toInt(), 0);
        QCOMPARE(warnings(), QStringList{"FATAL: Cannot read the body of reply"});
    }

    void activationReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("activated");
        QTest::addColumn<int>("error");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("204") << 204 << true << -1 << QStringList{};
        // For activation 204 is the success, and 200 is merely an unknown code: it is logged,
        // without either signal.
        QTest::newRow("200") << 200 << false << -1 << QStringList{"Error in request with unknown code: 200"};
        QTest::newRow("400") << 400 << false << 400 << QStringList{"Bad request, Authorization not present"};
        QTest::newRow("404") << 404 << false << 404 << QStringList{"User not found"};
        QTest::newRow("500") << 500 << false << 500 << QStringList{"Error in request with unknown code: 500"};
    }

    // A PUT of "{}" with the bearer token.
    void activationReply()
    {
        QFETCH(int, status);
        QFETCH(bool, activated);
        QFETCH(int, error);
        QFETCH(QStringList, logged);
        // HTTP allows no body in a 204 reply. The other rows send an empty object so that there is
        // a body to read.
        QVERIFY(startServer({.status = status, .body = status == 204 ? QByteArray() : QByteArray("{}")}));
        CredentialsManager manager;
        QSignalSpy finished(&manager, &CredentialsManager::activateUserFinished);
        QSignalSpy failed(&manager, &CredentialsManager::activateUserError);
        QVERIFY(manager.activateSession(QStringLiteral("jwt.token.here")));
        QTRY_VERIFY(finished.size() + failed.size() > 0 || !warnings().isEmpty());
        QTest::qWait(0);
        QCOMPARE(finished.size(), activated ? 1 : 0);
        QCOMPARE(failed.size(), error < 0 ? 0 : 1);
        if (error >= 0)
            QCOMPARE(failed.at(0).at(0).toInt(), error);
        QCOMPARE(warnings(), logged);

        // No wait is needed here: the signal or warning awaited above came from a reply, so the
        // stub has already received the request.
        const HttpsStubServer::Request request = m_server.requests().at(0);
        QCOMPARE(request.method, QByteArray("PUT"));
        QCOMPARE(request.path, QByteArray("/api/session-activations"));
        QCOMPARE(request.body, QByteArray("{}"));
        const QList<QByteArray> ours{"accept", "authorization"};
        QCOMPARE(request.headersAmong(ours), ours);
        QCOMPARE(request.header("accept"), QByteArray("application/json"));
        QCOMPARE(request.header("authorization"), QByteArray("Bearer jwt.token.here"));
    }

    void currentUserReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("user"); // empty: no user signal
        QTest::addColumn<int>("error");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("200") << 200 << QJsonDocument(QJsonObject{{"user_details", kUser}}).toJson() << kSignedIn << -1
                             << QStringList{};
        // A number is not converted to text: 7 gives an empty name, not "7". The two absent
        // members are empty as well, and the user is still signalled.
        QTest::newRow("200 with a number for the name")
            << 200 << QByteArray(R"({"user_details": {"email": "a@b.example", "name": 7}})")
            << QStringList{"a@b.example", "", "", ""} << -1 << QStringList{};
        QTest::newRow("200 with an empty object") << 200 << QByteArray("{}") << QStringList{} << -1
                                                  << QStringList{"FATAL: Cannot parse reply."};
        // Differs from createSession, where an empty body still brings the error signal: here
        // there is only the log line. The next row adds a body, and the signal comes with 404.
        QTest::newRow("404 without body") << 404 << QByteArray() << QStringList{} << -1
                                          << QStringList{"FATAL: Cannot read the body of reply"};
        QTest::newRow("404") << 404 << QByteArray("{}") << QStringList{} << 404 << QStringList{"User not found"};
        QTest::newRow("400") << 400 << QByteArray("{}") << QStringList{} << 400
                             << QStringList{"Bad request, Authorization not present"};
    }

    // A GET with the bearer token.
    void currentUserReply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, user);
        QFETCH(int, error);
        QFETCH(QStringList, logged);
        QVERIFY(startServer({.status = status, .body = body}));
        CredentialsManager manager;
        QSignalSpy finished(&manager, &CredentialsManager::getUserInfoFinished);
        QSignalSpy failed(&manager, &CredentialsManager::getUserInfoError);
        QVERIFY(manager.getUserInfo(QStringLiteral("jwt.token.here")));
        QTRY_VERIFY(finished.size() + failed.size() > 0 || !warnings().isEmpty());
        QTest::qWait(0);
        // The list is tested, not its texts: four empty texts would still mean that one signal is
        // expected.
        QCOMPARE(finished.size(), user.isEmpty() ? 0 : 1);
        if (!user.isEmpty())
            QCOMPARE(userTexts(finished.at(0).at(0).value<UserInfo>()), user);
        QCOMPARE(failed.size(), error < 0 ? 0 : 1);
        if (error >= 0)
            QCOMPARE(failed.at(0).at(0).toInt(), error);
        QCOMPARE(warnings(), logged);

        const HttpsStubServer::Request request = m_server.requests().at(0);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, QByteArray("/api/current-user"));
        QCOMPARE(request.header("authorization"), QByteArray("Bearer jwt.token.here"));
    }

    // Without a token nothing is sent and nothing is signalled.
    void emptyTokens()
    {
        // The server runs so that a request sent by mistake would have somewhere to arrive and be
        // counted.
        QVERIFY(startServer({}));
        CredentialsManager manager;
        QSignalSpy sessionError(&manager, &CredentialsManager::createSessionError);
        QVERIFY(!manager.createSession(QString(), QStringLiteral("EU")));
        QVERIFY(!manager.activateSession(QString()));
        QVERIFY(!manager.getUserInfo(QString()));
        // One line for each call, in order. createSession takes the Google token, the other two
        // the velmora token, hence the two wordings.
        QCOMPARE(warnings(), (QStringList{"Empty google token to check", "Empty velmora token to check",
                                          "Empty velmora token to check"}));
        // Lets the event loop run once, so that a queued error signal would be counted.
        QTest::qWait(0);
        QCOMPARE(sessionError.size(), 0);
        QCOMPARE(m_server.requests().size(), 0);
    }

    void userToken_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QStringList>("logged"); // a "~" line is matched as a pattern

        // Read once so that the claims and the expected dates agree. The whole table is built
        // before its first row runs, so the margins have to outlast the run: 60 seconds back for
        // iat and nbf, an hour ahead for exp.
        const qint64 t = now();
        const QJsonObject valid{{"iss", kIssuer}, {"iat", t - 60}, {"nbf", t - 60}, {"exp", t + 3600}, {"zeltr-ud", kUser}};
        // Works on a copy of valid, removing first and inserting afterwards, so a key named in
        // both ends up present. Changing exp and removing iat and nbf leaves iss, exp and the user
        // claim.
        const auto with = [&valid](const QJsonObject &changes, const QStringList &removed = {}) {
            QJsonObject payload = valid;
            for (const QString &key : removed)
                payload.remove(key);
            for (auto it = changes.begin(); it != changes.end(); ++it)
                payload.insert(it.key(), it.value());
            return payload;
        };
        // The client logs the moment of its own check, which the table cannot know, so the form of
        // the date alone is matched. The quotes belong to the line.
        const QString currentDate = QStringLiteral("~^Current date: \"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\"$");
        // Dates taken from claims are known beforehand and are compared exactly, in local time.
        const auto date = [](const char *label, qint64 seconds) {
            return QStringLiteral("%1 \"%2\"").arg(QLatin1String(label), localDate(seconds));
        };

        QTest::newRow("valid") << mint(valid) << kSignedIn << QStringList{};
        // Time claims are optional: an absent one is not checked, while one that is present has to
        // hold.
        QTest::newRow("valid without time claims") << mint(with({}, {"iat", "nbf", "exp"})) << kSignedIn << QStringList{};
        // A missing user claim is no failure. The texts equal those of a refused token, and only
        // the absence of a warning tells the two apart.
        QTest::newRow("valid without the user claim") << mint(with({}, {"zeltr-ud"})) << kNobody << QStringList{};
        QTest::newRow("user claim missing members")
            << mint(with({{"zeltr-ud", QJsonObject{{"email", "ada@school.example"}, {"user_id", 1815}}}}))
            << QStringList{"ada@school.example", "", "", ""} << QStringList{};
        QTest::newRow("expired") << mint(with({{"exp", t - 10}})) << kNobody
                                 << QStringList{"Error verifying velmora token: token expired", currentDate,
                                                date("Token issued at:", t - 60), date("Token not valid before:", t - 60),
                                                date("Token expiration:", t - 10)};
        // Only the times the token carries are logged, so the lines for iat and nbf drop out with
        // their claims.
        QTest::newRow("expired, only exp") << mint(with({{"exp", t - 10}}, {"iat", "nbf"})) << kNobody
                                           << QStringList{"Error verifying velmora token: token expired", currentDate,
                                                          date("Token expiration:", t - 10)};
        // An iat ahead of the clock is refused under the same "token expired" text, though exp is
        // still an hour away. The date lines show which claim was at fault.
        QTest::newRow("issued in the future") << mint(with({{"iat", t + 600}}, {"nbf"})) << kNobody
                                              << QStringList{"Error verifying velmora token: token expired", currentDate,
                                                             date("Token issued at:", t + 600),
                                                             date("Token expiration:", t + 3600)};
        QTest::newRow("not valid yet") << mint(with({{"nbf", t + 600}}, {"iat", "exp"})) << kNobody
                                       << QStringList{"Error verifying velmora token: token expired", currentDate,
                                                      date("Token not valid before:", t + 600)};
        // Signed correctly with the stored key, so the algorithm named in the header is the sole
        // reason for the refusal.
        QTest::newRow("HS256") << mint(valid, "HS256") << kNobody
                               << QStringList{"Error verifying velmora token: wrong algorithm"};
        // Ends with a dot, so the token still has three parts, the last of them empty. That gets
        // it past the check of the form and on to the algorithm check.
        const QByteArray unsignedToken =
            base64Url(R"({"alg":"none","typ":"JWT"})") + '.' + base64Url(QJsonDocument(valid).toJson(QJsonDocument::Compact)) + '.';
        QTest::newRow("unsigned (alg none)") << QString::fromLatin1(unsignedToken) << kNobody
                                             << QStringList{"Error verifying velmora token: wrong algorithm"};
        QTest::newRow("other issuer") << mint(with({{"iss", "another-signin-service"}})) << kNobody
                                      << QStringList{"Error verifying velmora token: claim value does not match expected value"};
        // The issuer is compared with regard to case. The row relies on the issuer holding at
        // least one lower-case letter, or toUpper() would change nothing.
        QTest::newRow("issuer in other case") << mint(with({{"iss", kIssuer.toUpper()}})) << kNobody
                                              << QStringList{"Error verifying velmora token: claim value does not match expected value"};
        // An issuer that is missing, not text or simply different gives three different messages,
        // so this row, the next and the ones above are not interchangeable.
        QTest::newRow("no issuer") << mint(with({}, {"iss"})) << kNobody
                                   << QStringList{"Error verifying velmora token: decoded JWT is missing required claim(s)"};
        QTest::newRow("issuer not text") << mint(with({{"iss", 22}})) << kNobody
                                         << QStringList{"Error verifying velmora token: claim type does not match expected type"};
        // The other key has 64 bytes like the real one, so the two differ in content and not in
        // length.
        QTest::newRow("signed with another key") << mint(valid, "HS512", QByteArray(64, 'k')) << kNobody
                                                 << QStringList{"Error reading velmora token: invalid signature"};
        const QString good = mint(valid);
        // Keeps the header and signature of a good token and swaps the payload between them. The
        // signature covers header and payload together, so it no longer fits.
        const QString forged = good.section('.', 0, 0) + '.'
            + QString::fromLatin1(base64Url(QJsonDocument(with({{"zeltr-ud", QJsonObject{{"email", "eve@x.example"}}}}))
                                                .toJson(QJsonDocument::Compact)))
            + '.' + good.section('.', 2, 2);
        QTest::newRow("payload changed after signing") << forged << kNobody
                                                       << QStringList{"Error reading velmora token: invalid signature"};
        // section(0, 1) keeps header and payload. The signature is empty as in the unsigned token,
        // but the header names HS512, and the refusal is a different one.
        QTest::newRow("no signature") << good.section('.', 0, 1) + '.' << kNobody
                                      << QStringList{"Error reading velmora token: invalid token supplied"};
        QTest::newRow("not three parts") << "abc.def" << kNobody
                                         << QStringList{"Error reading velmora token: invalid token supplied"};
        // Only three parts of the Base64url alphabet, unpadded, reach the token library.
        const QStringList notCompact{"Error reading velmora token: invalid token supplied"};
        QTest::newRow("letter beyond ASCII") << QString::fromUtf8("\xc3\xa9.a.a") << kNobody << notCompact;
        // section('.', 1) returns everything after the first dot, so the foreign letter lands at
        // the front of the payload and the token still has three parts.
        QTest::newRow("letter beyond ASCII in the payload")
            << good.section('.', 0, 0) + QString::fromUtf8(".e\xc3\xbf") + good.section('.', 1) << kNobody << notCompact;
        // Such a letter takes two UTF-16 units in a QString, and neither half may pass as a letter
        // of the alphabet.
        QTest::newRow("letter beyond the basic plane in the signature")
            << good + QString::fromUtf8("\xf0\x9f\x94\x91") << kNobody << notCompact;
        // + and / belong to standard Base64; the URL alphabet has - and _ in their place.
        QTest::newRow("standard Base64 alphabet") << good.section('.', 0, 0) + ".ab+/." + good.section('.', 2, 2)
                                                  << kNobody << notCompact;
        QTest::newRow("padded") << good.section('.', 0, 1) + "=." + good.section('.', 2, 2) << kNobody << notCompact;
        QTest::newRow("four parts") << good + ".abc" << kNobody << notCompact;
        // unsignedToken already ends with a dot, so adding a.b makes four parts.
        QTest::newRow("unsigned with a dot in the signature part") << QString::fromLatin1(unsignedToken) + "a.b"
                                                                   << kNobody << notCompact;
        // In a regular expression, $ also matches just before a final line feed, so this row holds
        // the check to the true end of the text.
        QTest::newRow("line feed at the end") << good + "\n" << kNobody << notCompact;
        // Three empty parts satisfy the check of the form, so the refusal comes later, when the
        // empty header is parsed as JSON.
        QTest::newRow("dots only") << ".." << kNobody << QStringList{"Error reading velmora token: json parse failed"};
        QTest::newRow("parts not JSON") << "abc.def.ghi" << kNobody
                                        << QStringList{"Error reading velmora token: json parse failed"};
        QTest::newRow("empty") << "" << kNobody << QStringList{"Empty velmora token to check"};
    }

    // The token is verified locally; every failure gives four empty texts and a warning.
    void userToken()
    {
        QFETCH(QString, token);
        QFETCH(QStringList, user);
        QFETCH(QStringList, logged);
        checkToken(token, user, logged);
    }

    void timeClaims_data()
    {
        // Kept as raw text because a QJsonObject would write the numbers in its own way: 4e9 or a
        // trailing .0 would not reach the token as spelled here.
        QTest::addColumn<QByteArray>("claims"); // JSON members, numbers exactly as the token carries them
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QStringList>("logged");

        // An hour ahead, so rows that add this exp to a bad nbf or iat are refused for that claim
        // and not for their age.
        const QByteArray later = QByteArray::number(now() + 3600);
        const QString currentDate = QStringLiteral("~^Current date: \"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\"$");
        const QStringList refused{"Error verifying velmora token: claim type does not match expected type"};
        QTest::newRow("exp -1") << QByteArray("\"exp\":-1") << kNobody << refused;
        // Fits an unsigned 64-bit integer but would turn into -1 as a signed one.
        QTest::newRow("exp 2^64-1") << QByteArray("\"exp\":18446744073709551615") << kNobody << refused;
        // The first whole number a double cannot hold. Rounded, it becomes 9007199254740992, which
        // is accepted further down, so the refusal shows that the value is judged before any
        // rounding.
        QTest::newRow("exp 2^53+1") << QByteArray("\"exp\":9007199254740993") << kNobody << refused;
        // A whole number to a double, but far beyond 64 bits, where C++ leaves the conversion to
        // an integer undefined.
        QTest::newRow("exp 1e300") << QByteArray("\"exp\":1e300") << kNobody << refused;
        QTest::newRow("exp with a fraction") << "\"exp\":" + later + ".5" << kNobody << refused;
        QTest::newRow("exp as text") << "\"exp\":\"" + later + '"' << kNobody << refused;
        // A null claim counts as present with the wrong type, unlike an absent one, which is
        // simply skipped.
        QTest::newRow("exp null") << QByteArray("\"exp\":null") << kNobody << refused;
        QTest::newRow("exp true") << QByteArray("\"exp\":true") << kNobody << refused;
        QTest::newRow("nbf -1") << QByteArray("\"nbf\":-1,\"exp\":") + later << kNobody << refused;
        QTest::newRow("nbf 1e300") << QByteArray("\"nbf\":1e300") << kNobody << refused;
        QTest::newRow("iat -1") << QByteArray("\"iat\":-1,\"exp\":") + later << kNobody << refused;
        QTest::newRow("iat 1e300") << QByteArray("\"iat\":1e300") << kNobody << refused;
        QTest::newRow("iat 2^64-1") << QByteArray("\"iat\":18446744073709551615") << kNobody << refused;

        // The upper bound itself is still allowed.
        QTest::newRow("exp 2^53") << QByteArray("\"exp\":9007199254740992") << kSignedIn << QStringList{};
        QTest::newRow("exp a whole number with a fraction part") << "\"exp\":" + later + ".0" << kSignedIn
                                                                 << QStringList{};
        // 4000000000 seconds lies in the year 2096, so the token counts as unexpired until then.
        // This row and the one above show that the value counts, not its spelling.
        QTest::newRow("exp a whole number with an exponent") << QByteArray("\"exp\":4e9") << kSignedIn << QStringList{};
        // 0 is the lower bound and allowed; for iat and nbf it is simply long past.
        QTest::newRow("iat and nbf 0") << "\"iat\":0,\"nbf\":0,\"exp\":" + later << kSignedIn << QStringList{};
        // In range, so it passes the type check and is then refused as expired, with its date
        // logged. The token has no iat or nbf, hence no lines for them.
        QTest::newRow("exp 0") << QByteArray("\"exp\":0") << kNobody
                               << QStringList{"Error verifying velmora token: token expired", currentDate,
                                              QStringLiteral("Token expiration: \"%1\"").arg(localDate(0))};
    }

    // Time claims are integers from 0 to 2^53; any other value is refused before it is
    // converted, also for the log of an expired token's times.
    void timeClaims()
    {
        QFETCH(QByteArray, claims);
        QFETCH(QStringList, user);
        QFETCH(QStringList, logged);
        // Put together as text, giving {"iss":"...","zeltr-ud":{...},"exp":-1} for the first row.
        // The issuer goes in without JSON escaping, so it must not hold a quote or a backslash.
        const QByteArray payload = "{\"iss\":\"" + kIssuer.toUtf8() + "\",\"zeltr-ud\":"
            + QJsonDocument(kUser).toJson(QJsonDocument::Compact) + ',' + claims + '}';
        // A QByteArray selects the signedToken overload that signs the text untouched; the one for
        // objects would write the numbers anew.
        checkToken(signintest::signedToken(payload, kKey), user, logged);
    }
};

// Creates a QCoreApplication, whose event loop the network replies and the waiting macros need,
// without requiring a display. The .moc include below has to stay, as Q_OBJECT is used in a source
// file and not in a header.
QTEST_GUILESS_MAIN(TestCredentialsManager)
#include "tst_credentialsmanager.moc"
