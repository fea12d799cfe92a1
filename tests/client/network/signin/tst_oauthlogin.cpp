/*
 * Tests an OAuth sign-in with PKCE against the settings in kSettings and a token endpoint on this
 * machine. enable makes OAuthLogin emit openUrl. The test reads that URL instead of fetching it,
 * plays the browser by calling the loopback redirect address itself, and then expects oAuthToken
 * or oAuthDenied. The tests share the process-wide configuration, which initTestCase fills before
 * the first of them and cleanup repairs after each. They also share the fixed redirect port 8080,
 * so a login object has to be gone, and the port free, before the next test starts its own.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/network/signin/OAuthInfo.h"
#include "client/network/signin/OAuthLogin.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using corvane::AppConfigurationManager;
using corvane::oauth::OAuthInfo;
using corvane::oauth::OAuthLogin;
using testsupport::HttpsStubServer;

namespace {

// The values differ by region and by channel, so a wrong choice in OAuthInfo shows up as a wrong
// string. cleanup also reads this map to restore what signIn overwrites.
const QMap<QString, QString> kSettings{
    {"oauth/daveno/clientid", "signin.partner.example"},
    {"oauth/daveno/eu/secret", "EuSecret0123456789012345678901234567890123456789ab"},
    {"oauth/daveno/us/secret", "UsSecret0123456789012345678901234567890123456789ab"},
    {"oauth/daveno/eu/host", "https://eu.id.partner.example"},
    {"oauth/daveno/us/host", "https://us.id.partner.example"},
    {"oauth/google/released/clientid", "111-released.apps.example"},
    {"oauth/google/released/secret", "released-secret"},
    {"oauth/google/other/clientid", "222-other.apps.example"},
    {"oauth/google/other/secret", "other-secret"},
};

// Works out the S256 challenge independently of the client: SHA-256 over the verifier's
// characters, then URL-safe base64 without padding.
QString challengeOf(const QString &verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString item(const QUrlQuery &query, const QString &key)
{
    // Decodes percent escapes once. A missing key gives an empty string, so a caller that must
    // tell absent from empty has to ask hasQueryItem as well.
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

QUrl openedAt(const QSignalSpy &spy, int index)
{
    // The URL is the first argument of openUrl. The index must be below the spy's size, so callers
    // wait for the signal first.
    return spy.at(index).at(0).toUrl();
}

} // namespace

class TestOAuthLogin : public QObject
{
    Q_OBJECT

private:
    // Has to be set up before the first write to the configuration.
    configtest::PrivateMachine m_machine;
    // Only signIn starts it, on plain HTTP. cleanup stops it, which also covers a test that ended
    // early on a failed check.
    HttpsStubServer m_provider;
    QNetworkAccessManager m_browser;
    testsupport::MessageLog m_log;

    static AppConfigurationManager *config() { return AppConfigurationManager::instance(); }

    // What the browser does at the end of the provider's login: follows the redirect to
    // the loopback address with the given query.
    bool redirect(const QString &path, const QUrlQuery &query)
    {
        // Host and port have to match the redirect_uri that the client announces; only the path
        // differs between providers.
        QUrl url(QStringLiteral("http://127.0.0.1:8080") + path);
        url.setQuery(query);
        QNetworkRequest request(url);
        QNetworkReply *reply = m_browser.get(request);
        // The reply finishes from the event loop, so a spy made after get still sees the signal.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // The order matters: error() means something only once the reply has finished. HTTP error
        // statuses count as errors too, so true means that the client's handler answered the
        // browser with success.
        const bool ok = finished.wait() && reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        return ok;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_machine.setUp());
        for (auto it = kSettings.cbegin(); it != kSettings.cend(); ++it)
            QVERIFY(config()->writeSettingForKey(it.key(), it.value()));
        m_browser.setProxy(QNetworkProxy::NoProxy);
        m_log.start(true);
    }

    void cleanupTestCase() { m_log.stop(); }

    // redirectPortTaken searches the logged warnings, and one left by an earlier test must not
    // satisfy it.
    void init() { m_log.clear(); }

    // Qt Test runs this after each data row, passed or failed. The two keys are the ones signIn
    // rewrites; without the restore, later tests would read the address of a stopped stub.
    void cleanup()
    {
        m_provider.stop();
        for (const char *key : {"oauth/daveno/us/host", "oauth/daveno/us/secret"})
            QVERIFY(config()->writeSettingForKey(key, kSettings.value(key)));
    }

    void clientTable_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("channel");
        // One list holds all six values, so each row names a complete client table instead of
        // single fields.
        QTest::addColumn<QStringList>("expected"); // id, secret, scope, auth, token, redirect
        const QStringList eu{kSettings.value("oauth/daveno/clientid"), kSettings.value("oauth/daveno/eu/secret"),
                             "profile profile.email", "https://eu.id.partner.example/oauth/auth",
                             "https://eu.id.partner.example/api/oauth2/token", "http://127.0.0.1:8080/auth/daveno"};
        const QStringList us{kSettings.value("oauth/daveno/clientid"), kSettings.value("oauth/daveno/us/secret"),
                             "profile profile.email", "https://us.id.partner.example/oauth/auth",
                             "https://us.id.partner.example/api/oauth2/token", "http://127.0.0.1:8080/auth/daveno"};
        const QString scope = "https://www.googleapis.com/auth/userinfo.profile https://www.googleapis.com/auth/userinfo.email";
        const QStringList released{"111-released.apps.example", "released-secret", scope,
                                   "https://accounts.google.com/o/oauth2/auth", "https://oauth2.googleapis.com/token",
                                   "http://127.0.0.1:8080/"};
        const QStringList other{"222-other.apps.example", "other-secret", scope,
                                "https://accounts.google.com/o/oauth2/auth", "https://oauth2.googleapis.com/token",
                                "http://127.0.0.1:8080/"};
        QTest::newRow("Daveno EU") << "Daveno" << "EU" << "released" << eu;
        QTest::newRow("Daveno US") << "Daveno" << "US" << "alpha" << us;
        // Only the exact region "EU" selects the European table. An empty region and "eu" both end
        // at the US host and secret.
        QTest::newRow("Daveno, no region") << "Daveno" << "" << "alpha" << us;
        QTest::newRow("Daveno, region eu in lower case") << "Daveno" << "eu" << "alpha" << us;
        // The provider name is matched with case as well: "daveno" is not "Daveno", so the Google
        // table applies and the region has no effect.
        QTest::newRow("daveno in lower case signs in with Google") << "daveno" << "EU" << "alpha" << other;
        QTest::newRow("released channel") << "Velmora" << "" << "released" << released;
        QTest::newRow("alpha channel") << "Velmora" << "" << "alpha" << other;
        // Only the exact channel "released" selects the released client; "Released" and "alpha"
        // both get the other one.
        QTest::newRow("Released in capitals") << "Velmora" << "" << "Released" << other;
    }

    void clientTable()
    {
        QFETCH(QString, provider);
        QFETCH(QString, region);
        QFETCH(QString, channel);
        QFETCH(QStringList, expected);
        const OAuthInfo info(provider, region, channel);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. Comparing whole lists makes a failure report the index of the first
        // difference.
        QCOMPARE((QStringList{info.clientId(), info.clientSecret(), info.scope(), info.authUrl().toString(),
                              info.tokenUrl().toString(), info.redirectUrl().toString()}),
                 expected);
    }

    void pkceForm()
    {
        const OAuthLogin::PKCE first = OAuthLogin::generatePKCEChallenge();
        const OAuthLogin::PKCE second = OAuthLogin::generatePKCEChallenge();
        for (const OAuthLogin::PKCE &pkce : {first, second}) {
            // 72 characters with eight hyphens is the shape of two lower-case UUIDs of 36
            // characters and four hyphens each. The length also lies within the 43 to 128
            // characters that PKCE allows.
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f-]{72}$")).match(pkce.verifier).hasMatch(),
                     qPrintable(pkce.verifier));
            QCOMPARE(pkce.verifier.count(QLatin1Char('-')), 8);
            // SHA-256 gives 32 bytes, or 256 bits. At 6 bits a character that takes 43 characters,
            // and the single padding sign is dropped.
            QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{43}$")).match(pkce.challenge).hasMatch());
            QCOMPARE(pkce.challenge, challengeOf(pkce.verifier));
            QCOMPARE(pkce.method, QStringLiteral("S256"));
        }
        // A verifier must not repeat between flows, so two calls in a row have to differ.
        QVERIFY(first.verifier != second.verifier);
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("client secret set") << kSettings.value("oauth/daveno/us/secret");
        // An empty secret stands for a client without one; the token request must then leave the
        // parameter out.
        QTest::newRow("public client") << QString();
    }

    // The whole flow against a mock provider: the authorization URL with the S256
    // challenge, the redirect on loopback, the token request with the verifier and the
    // decoded code, and the granted token with the region.
    void signIn()
    {
        QFETCH(QString, secret);
        QVERIFY(config()->writeSettingForKey("oauth/daveno/us/secret", secret));
        // Only the token endpoint needs a route: the authorization page is never fetched, as the
        // test takes its URL from the signal.
        QVERIFY(m_provider.start(
            {.status = 404,
             .routes = {{.method = "POST",
                         .path = "/api/oauth2/token",
                         .answers = {{.body = R"({"access_token": "ya29.access", "token_type": "Bearer", "expires_in": 3599})"}}}},
             .plainHttp = true}));
        // The stub's address must be in the settings before enable, because the URLs of the flow
        // are built from them.
        QVERIFY(config()->writeSettingForKey("oauth/daveno/us/host", m_provider.url(QString())));

        OAuthLogin login;
        QSignalSpy opened(&login, &OAuthLogin::openUrl);
        QSignalSpy token(&login, &OAuthLogin::oAuthToken);
        QSignalSpy denied(&login, &OAuthLogin::oAuthDenied);
        login.enable(QStringLiteral("Daveno"), QStringLiteral("US"), QStringLiteral("alpha"));
        QTRY_COMPARE(opened.size(), 1);

        const QUrl authorization = openedAt(opened, 0);
        QCOMPARE(authorization.adjusted(QUrl::RemoveQuery), QUrl(m_provider.url("/oauth/auth")));
        const QUrlQuery asked(authorization);
        QCOMPARE(item(asked, "response_type"), QStringLiteral("code"));
        QCOMPARE(item(asked, "client_id"), kSettings.value("oauth/daveno/clientid"));
        QCOMPARE(item(asked, "redirect_uri"), QStringLiteral("http://127.0.0.1:8080/auth/daveno"));
        QCOMPARE(item(asked, "scope"), QStringLiteral("profile profile.email"));
        QCOMPARE(item(asked, "code_challenge_method"), QStringLiteral("S256"));
        // Kept to the end of the test: the verifier sent later must hash to this value, and the
        // next flow must not reuse it.
        const QString challenge = item(asked, "code_challenge");
        QCOMPARE(challenge.size(), 43);
        const QString state = item(asked, "state");
        QVERIFY(!state.isEmpty());

        QUrlQuery answer;
        // The code contains a slash and a plus sign on purpose. Encoded it reads 4%2FP7q-x_Y%2Bz;
        // a bare plus could be taken for a space by a form decoder.
        answer.addQueryItem("code", QUrl::toPercentEncoding("4/P7q-x_Y+z"));
        // The state goes back unchanged, as a provider would return it, so that the answer belongs
        // to this request.
        answer.addQueryItem("state", QUrl::toPercentEncoding(state));
        QVERIFY(redirect("/auth/daveno", answer));
        QVERIFY(m_provider.waitForRequests(1));
        QTRY_COMPARE(token.size(), 1);
        QCOMPARE(token.at(0).at(0).toString(), QStringLiteral("ya29.access"));
        QCOMPARE(token.at(0).at(1).toString(), QStringLiteral("US"));
        QCOMPARE(denied.size(), 0);

        const HttpsStubServer::Request request = m_provider.requests().at(0);
        QCOMPARE(request.path, QByteArray("/api/oauth2/token"));
        // The token request carries its fields as a form body, which has the same syntax as a URL
        // query and can be parsed as one.
        const QUrlQuery sent(QString::fromLatin1(request.body));
        QCOMPARE(item(sent, "grant_type"), QStringLiteral("authorization_code"));
        // item decodes once. Had the client passed the code on still encoded, this would read
        // 4%2FP7q-x_Y%2Bz and fail.
        QCOMPARE(item(sent, "code"), QStringLiteral("4/P7q-x_Y+z"));
        QCOMPARE(item(sent, "client_id"), kSettings.value("oauth/daveno/clientid"));
        QCOMPARE(item(sent, "redirect_uri"), QStringLiteral("http://127.0.0.1:8080/auth/daveno"));
        // Both checks are needed: item returns an empty string for a parameter that is absent and
        // for one that is sent empty.
        QCOMPARE(sent.hasQueryItem("client_secret"), !secret.isEmpty());
        QCOMPARE(item(sent, "client_secret"), secret);
        const QString verifier = item(sent, "code_verifier");
        QCOMPARE(verifier.size(), 72);
        // Ties the two halves of PKCE together: the verifier in the token request belongs to the
        // challenge in the opened URL.
        QCOMPARE(challengeOf(verifier), challenge);

        // The grant ended the flow: the next sign-in is a new one, with a new challenge
        // and the region it names.
        login.enable(QStringLiteral("Daveno"), QStringLiteral("EU"), QStringLiteral("alpha"));
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(openedAt(opened, 1).host(), QStringLiteral("eu.id.partner.example"));
        QVERIFY(item(QUrlQuery(openedAt(opened, 1)), "code_challenge") != challenge);
    }

    // A second enable asks again on the same flow: the first call's table and challenge.
    void enableTwice()
    {
        // No redirect arrives here, so the first flow is still open when the second call names
        // another provider and channel.
        OAuthLogin login;
        QSignalSpy opened(&login, &OAuthLogin::openUrl);
        login.enable(QStringLiteral("Daveno"), QStringLiteral("EU"), QStringLiteral("alpha"));
        login.enable(QStringLiteral("Velmora"), QString(), QStringLiteral("released"));
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(openedAt(opened, 1).adjusted(QUrl::RemoveQuery), QUrl("https://eu.id.partner.example/oauth/auth"));
        QCOMPARE(item(QUrlQuery(openedAt(opened, 1)), "code_challenge"),
                 item(QUrlQuery(openedAt(opened, 0)), "code_challenge"));
    }

    // A refusal reaches the user interface; the flow stays for another try.
    void denied()
    {
        OAuthLogin login;
        QSignalSpy opened(&login, &OAuthLogin::openUrl);
        QSignalSpy denied(&login, &OAuthLogin::oAuthDenied);
        QSignalSpy token(&login, &OAuthLogin::oAuthToken);
        login.enable(QStringLiteral("Velmora"), QString(), QStringLiteral("released"));
        QTRY_COMPARE(opened.size(), 1);
        const QUrlQuery asked(openedAt(opened, 0));
        // The Google table redirects to the root path, which is why the answer below goes to "/"
        // and not to /auth/daveno.
        QCOMPARE(item(asked, "redirect_uri"), QStringLiteral("http://127.0.0.1:8080/"));

        QUrlQuery answer;
        answer.addQueryItem("error", "access_denied");
        answer.addQueryItem("state", QUrl::toPercentEncoding(item(asked, "state")));
        QVERIFY(redirect("/", answer));
        QTRY_COMPARE(denied.size(), 1);
        // The provider's error code is handed on word for word.
        QCOMPARE(denied.at(0).at(0).toString(), QStringLiteral("access_denied"));
        QCOMPARE(token.size(), 0);

        login.enable(QStringLiteral("Velmora"), QString(), QStringLiteral("released"));
        QTRY_COMPARE(opened.size(), 2);
        // An equal challenge shows that the refused flow was kept. After a grant, as signIn
        // checks, the challenge is a new one.
        QCOMPARE(item(QUrlQuery(openedAt(opened, 1)), "code_challenge"), item(asked, "code_challenge"));
    }

    // Without the redirect port no sign-in can end: denied at once, with the cause, and
    // disabled.
    void redirectPortTaken()
    {
        OAuthLogin login;
        QSignalSpy opened(&login, &OAuthLogin::openUrl);
        QSignalSpy denied(&login, &OAuthLogin::oAuthDenied);
        {
            // The block limits how long the port is taken: the server closes at its end, and the
            // second enable can then listen.
            QTcpServer taken;
            QVERIFY(taken.listen(QHostAddress::LocalHost, 8080));
            login.enable(QStringLiteral("Velmora"), QString(), QStringLiteral("alpha"));
            // Compared without waiting, since the denial must be emitted before enable returns.
            QCOMPARE(denied.size(), 1);
            // The text after the last colon is Qt's own description of the socket error.
            QCOMPARE(denied.at(0).at(0).toString(),
                     QStringLiteral("redirect address 127.0.0.1:8080 unavailable: The bound address is already in use"));
            QCOMPARE(opened.size(), 0);
            QVERIFY(testsupport::MessageLog::withoutSignature(m_log.warnings())
                        .contains(QStringLiteral("couldn't create oauth reply handler object")));
        }
        login.enable(QStringLiteral("Velmora"), QString(), QStringLiteral("alpha"));
        QTRY_COMPARE(opened.size(), 1);
        // Still one: the count includes the denial from the block above, and the retry on the free
        // port added none.
        QCOMPARE(denied.size(), 1);
    }
};

// The tests need an event loop but no GUI. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestOAuthLogin)
#include "tst_oauthlogin.moc"
