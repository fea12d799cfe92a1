/*
 * Exercises the wrapper around QNetworkAccessManager, and the factory that hands wrappers out,
 * against a local HTTPS stub and a local proxy. A typical case registers a recording handler for a
 * URL, sends a GET for it, and waits until the handler has filled a Completion or the reply has
 * gone. The factory keeps one wrapper per owner object, so the fresh owner made in init() gives
 * every case a clean wrapper, and cleanup() releases it. Stored proxy credentials and the message
 * log outlive a case and are reset in init(). The remaining cases cover certificates, release with
 * requests pending, and direct calls of the wrapper's slots.
 */
#include "client/config/SettingsManager.h"
#include "client/network/NetworkAccessManager.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TinyProxy.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using corvane::NetworkAccessManager;
using corvane::NetworkAccessManagerFactory;
using testsupport::HttpsStubServer;

namespace {

// The time-out of requests that the stub answers, or that a test ends itself: longer than
// any answer takes on a loaded machine, so that it never decides a case.
constexpr int kAnsweredTimeoutMs = 60000;

// What a completion handler saw.
struct Completion
{
    // A count, so that a handler run twice is noticed. While it is 0 the other fields hold their
    // defaults, and error then reads as NoError although nothing has completed.
    int calls = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QUrl url;
};

NetworkAccessManager::Callback recorder(Completion *completion)
{
    // Captures the Completion by pointer, so it has to live as long as a reply can still reach
    // this handler. A test may overwrite it in place between two requests without registering
    // again.
    return [completion](QNetworkReply *reply) {
        ++completion->calls;
        completion->error = reply->error();
        // Stays 0 when no HTTP answer came, as the attribute is then not set.
        completion->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An aborted reply is closed and cannot be read, so its body is recorded as empty.
        completion->body = reply->isOpen() ? reply->readAll() : QByteArray();
        // After a redirect this is the final URL, not the one requested.
        completion->url = reply->url();
        // Once a handler is called, disposing of the reply is its job. deleteLater() is used
        // because the reply is still delivering its signal at this point.
        reply->deleteLater();
    };
}

// As the user's proxy settings store them (the password enciphered).
void storeProxyCredentials(const QString &user, const QString &password)
{
    corvane::SettingsManager::instance()->setProxyUser(user);
    corvane::SettingsManager::instance()->setProxyPassword(password);
}

} // namespace

class TestNetworkAccessManager : public QObject
{
    Q_OBJECT

private:
    // The temporary folders are members so that they last for the whole run, as settings and store
    // are read and written in them by every case.
    QTemporaryDir m_settings;
    QTemporaryDir m_data;
    configtest::ResourceFolder m_resources;
    testsupport::TinyProxy m_proxy;
    testsupport::MessageLog m_log;

    // The warnings logged since the last clear, without the emitting function's signature.
    QStringList warnings() const { return testsupport::MessageLog::withoutSignature(m_log.texts(QtWarningMsg)); }

    // One owner per case, so that every case has a wrapper of its own.
    std::unique_ptr<QObject> m_owner;

    NetworkAccessManager *wrapper()
    {
        // Asks the factory each time instead of keeping a pointer, so calls within a case reach
        // the same wrapper, and a new one is made if the old one has been released or reset.
        return NetworkAccessManagerFactory::instance()->getNetworkAccessManager(m_owner.get());
    }

    // Waits until the handler has run (or the reply has gone without one).
    static bool waitFor(const Completion &completion, QNetworkReply *reply)
    {
        // The QPointer turns null when the reply is deleted, which ends the wait in cases without
        // a handler. A true result therefore does not prove that the handler ran, and callers
        // check the Completion as well. The wait gives false only on time-out.
        QPointer<QNetworkReply> watched(reply);
        return QTest::qWaitFor([&] { return completion.calls > 0 || !watched; }, testsupport::kEventTimeoutMs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(m_data.isValid());
        QVERIFY(m_resources.isValid());
        // Organization name and settings path come before anything reads or writes settings, so
        // that all of it lands in the temporary folder and not in the user's own.
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTests"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        // The machine store holds the serial under which the proxy password is enciphered.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        // The asset has to be in place before use() switches to the folder.
        QVERIFY(m_resources.placeAsset(QStringLiteral("config.json"), "{}"));
        m_resources.use();
        // Opened only after XDG_DATA_HOME points to the temporary folder.
        configtest::openMachineStore();
        // Wrappers handed out afterwards trust the stub's certificate. untrustedServer replaces
        // this on its own wrapper to see the check fail.
        NetworkAccessManagerFactory::instance()->setSslConfiguration(HttpsStubServer::trustingConfiguration());
        // The only credentials this proxy accepts; the rows of proxyChallenge are built around
        // them.
        QVERIFY(m_proxy.start(QStringLiteral("alice"), QStringLiteral("s3cret")));
        m_log.start();
    }

    void cleanupTestCase()
    {
        m_log.stop();
    }

    void init()
    {
        m_owner = std::make_unique<QObject>();
        // Clears what the previous case stored. The log is cleared last, so that nothing logged by
        // this step counts as a warning of the case.
        storeProxyCredentials(QString(), QString());
        m_log.clear();
    }

    void cleanup()
    {
        // Released while the owner still exists, because the owner is the key by which the factory
        // finds the wrapper.
        NetworkAccessManagerFactory::instance()->deleteNetworkAccessManager(m_owner.get());
        m_owner.reset();
    }

    void completion_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hang");
        // In milliseconds; 0 means that the request has no time-out at all.
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("answered before its time-out") << 200 << false << kAnsweredTimeoutMs << int(QNetworkReply::NoError)
                                                      << QByteArray("hello") << QStringList{};
        QTest::newRow("without time-out") << 200 << false << 0 << int(QNetworkReply::NoError) << QByteArray("hello")
                                          << QStringList{};
        // The body of an error answer still reaches the handler, together with the error.
        QTest::newRow("error status") << 500 << false << kAnsweredTimeoutMs << int(QNetworkReply::InternalServerError)
                                      << QByteArray("hello")
                                      << QStringList{"Network Reply error InternalServerError"};
        // The stub never answers, so the wrapper ends the request after 300 ms. That shows as a
        // cancelled operation, not as a time-out error, and the body is empty although the stub
        // was given one.
        QTest::newRow("hangs past its time-out") << 200 << true << 300 << int(QNetworkReply::OperationCanceledError)
                                                 << QByteArray()
                                                 << QStringList{"Network Reply error OperationCanceledError"};
    }

    void completion()
    {
        QFETCH(int, status);
        QFETCH(bool, hang);
        QFETCH(int, timeout);
        QFETCH(int, error);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, logged);
        HttpsStubServer server;
        QVERIFY(server.start({.status = status, .body = "hello", .hang = hang}));

        Completion completion;
        const QString url = server.url(QStringLiteral("/item"));
        // Registered before the request is sent, so the handler is in place whenever the reply
        // finishes.
        wrapper()->addCallback(url, recorder(&completion));
        QNetworkReply *reply = wrapper()->get(QNetworkRequest(QUrl(url)), timeout);
        QVERIFY(reply);
        // A positive time-out arms one timer of the wrapper.
        QCOMPARE(wrapper()->findChildren<QTimer *>().size(), timeout > 0 ? 1 : 0);
        QVERIFY(waitFor(completion, reply));
        QCOMPARE(completion.calls, 1);
        QCOMPARE(int(completion.error), error);
        QCOMPARE(completion.body, body);
        QCOMPARE(warnings(), logged);
        // The timer of a finished reply goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(wrapper()->findChildren<QTimer *>().size(), 0);
    }

    void handlerLookup_data()
    {
        // The %1 in both URLs stands for the stub's port, known only once it runs. "registered" is
        // the text given to addCallback and "requested" the URL of the GET.
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QString>("finalPath");
        QTest::newRow("same text") << "https://127.0.0.1:%1/a" << "https://127.0.0.1:%1/a" << true << "/a";
        // This row and the next three differ only in spelling, such as capitals or "/b/../a" for
        // "/a", and must still find the handler.
        QTest::newRow("scheme in capitals") << "HTTPS://127.0.0.1:%1/a" << "https://127.0.0.1:%1/a" << true << "/a";
        QTest::newRow("host in capitals") << "https://LOCALHOST:%1/a" << "https://localhost:%1/a" << true << "/a";
        QTest::newRow("dot segments") << "https://127.0.0.1:%1/b/../a" << "https://127.0.0.1:%1/a" << true << "/a";
        // Only the lookup tidies the path. The request itself goes out as written, so the reply's
        // URL keeps "/./a".
        QTest::newRow("requested with dot segments") << "https://127.0.0.1:%1/a" << "https://127.0.0.1:%1/./a"
                                                     << true << "/./a";
        // The reply ends at "/new" but belongs to the handler for "/old": the lookup goes by the
        // URL first requested.
        QTest::newRow("redirected reply") << "https://127.0.0.1:%1/old" << "https://127.0.0.1:%1/old" << true
                                          << "/new";
        QTest::newRow("other path") << "https://127.0.0.1:%1/b" << "https://127.0.0.1:%1/a" << false << "";
        // The query is part of the key, so x=1 and x=2 are two different URLs.
        QTest::newRow("other query") << "https://127.0.0.1:%1/a?x=1" << "https://127.0.0.1:%1/a?x=2" << false << "";
    }

    void handlerLookup()
    {
        QFETCH(QString, registered);
        QFETCH(QString, requested);
        QFETCH(bool, reached);
        QFETCH(QString, finalPath);
        HttpsStubServer server;
        QVERIFY(server.start({.redirects = {{QStringLiteral("/old"), QStringLiteral("/new")}}}));

        Completion completion;
        wrapper()->addCallback(registered.arg(server.port()), recorder(&completion));
        QNetworkReply *reply = wrapper()->get(QNetworkRequest(QUrl(requested.arg(server.port()))), kAnsweredTimeoutMs);
        QPointer<QNetworkReply> watched(reply);
        QVERIFY(waitFor(completion, reply));
        if (reached) {
            QCOMPARE(completion.calls, 1);
            QCOMPARE(int(completion.error), int(QNetworkReply::NoError));
            QCOMPARE(completion.status, 200);
            QCOMPARE(completion.url.path(), finalPath);
        } else {
            // Nobody to hand it to: the wrapper disposes of it.
            QCOMPARE(completion.calls, 0);
            // waitFor has ended because the reply was deleted, which shows that it does not linger
            // when no handler takes it.
            QVERIFY(!watched);
        }
    }

    // One handler per URL: the last one registered receives every reply for it, and it
    // stays registered after it has run.
    void sharedHandler()
    {
        HttpsStubServer server;
        QVERIFY(server.start());
        const QString url = server.url(QStringLiteral("/a"));
        Completion first;
        Completion second;
        wrapper()->addCallback(url, recorder(&first));
        wrapper()->addCallback(url, recorder(&second));
        // Two requests for the same URL are under way together, and both must reach the one
        // handler registered last.
        wrapper()->get(QNetworkRequest(QUrl(url)), kAnsweredTimeoutMs);
        wrapper()->get(QNetworkRequest(QUrl(url)), kAnsweredTimeoutMs);
        QVERIFY(QTest::qWaitFor([&] { return second.calls == 2; }, testsupport::kEventTimeoutMs));
        // Sent after the handler has already run twice, which shows that running does not
        // unregister it.
        wrapper()->get(QNetworkRequest(QUrl(url)), kAnsweredTimeoutMs);
        QVERIFY(QTest::qWaitFor([&] { return second.calls == 3; }, testsupport::kEventTimeoutMs));
        // The second registration replaced the first instead of adding to it.
        QCOMPARE(first.calls, 0);
    }

    void proxyChallenge_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("error");
        QTest::addColumn<QStringList>("logged");
        // The arguments passed to the proxy callback, one entry per call: false when no
        // credentials had been offered before, and an empty list when the callback must not be
        // called.
        QTest::addColumn<QList<bool>>("told");
        QTest::newRow("stored credentials accepted") << "alice" << "s3cret" << int(QNetworkReply::NoError)
                                                     << QStringList{} << QList<bool>{};
        QTest::newRow("nothing stored")
            << "" << "" << int(QNetworkReply::ProxyAuthenticationRequiredError)
            << QStringList{"Proxy authentication info is not set up.",
                           "Network Reply error ProxyAuthenticationRequiredError"}
            << QList<bool>{false};
        // A user name alone is treated like no credentials at all.
        QTest::newRow("no password stored")
            << "alice" << "" << int(QNetworkReply::ProxyAuthenticationRequiredError)
            << QStringList{"Proxy authentication info is not set up.",
                           "Network Reply error ProxyAuthenticationRequiredError"}
            << QList<bool>{false};
        // tinyproxy refuses wrong credentials with a 401 and closes the connection; Qt
        // reports that as a failed exchange with the proxy, without a second challenge.
        QTest::newRow("refused") << "alice" << "wrong" << int(QNetworkReply::UnknownNetworkError)
                                 << QStringList{"Network Reply error UnknownNetworkError"} << QList<bool>{};
    }

    void proxyChallenge()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, error);
        QFETCH(QStringList, logged);
        QFETCH(QList<bool>, told);
        HttpsStubServer server;
        QVERIFY(server.start());
        storeProxyCredentials(user, password);
        // What is offered to the proxy is the password, not its stored form.
        if (!password.isEmpty())
            QVERIFY(QSettings().value(QStringLiteral("proxy-password")).toString() != password);
        // Set on the Qt manager inside the wrapper, so it affects this case only; the next one
        // gets a new wrapper.
        wrapper()->accessManager()->setProxy(m_proxy.proxy());
        QList<bool> calls;
        // Registered before the request, because the challenge arrives while the request is
        // running.
        wrapper()->setProxyAuthenticationRequiredCallback([&calls](bool attempted) { calls.append(attempted); });

        Completion completion;
        const QString url = server.url(QStringLiteral("/via-proxy"));
        wrapper()->addCallback(url, recorder(&completion));
        QVERIFY(waitFor(completion, wrapper()->get(QNetworkRequest(QUrl(url)), kAnsweredTimeoutMs)));
        QCOMPARE(int(completion.error), error);
        QCOMPARE(warnings(), logged);
        QCOMPARE(calls, told);
        // The proxy decides first: without its consent the request never gets as far as the stub.
        QCOMPARE(server.requests().size(), error == QNetworkReply::NoError ? 1 : 0);
    }

    // Credentials refused once do not keep later requests from offering corrected ones.
    void proxyCredentialsCorrected()
    {
        HttpsStubServer server;
        QVERIFY(server.start());
        wrapper()->accessManager()->setProxy(m_proxy.proxy());
        Completion completion;
        const QString url = server.url(QStringLiteral("/via-proxy"));
        wrapper()->addCallback(url, recorder(&completion));

        // Both requests use the same wrapper, URL and handler; only the stored password changes
        // between them.
        storeProxyCredentials(QStringLiteral("alice"), QStringLiteral("wrong"));
        QVERIFY(waitFor(completion, wrapper()->get(QNetworkRequest(QUrl(url)), kAnsweredTimeoutMs)));
        QCOMPARE(int(completion.error), int(QNetworkReply::UnknownNetworkError));

        storeProxyCredentials(QStringLiteral("alice"), QStringLiteral("s3cret"));
        // waitFor returns at once if calls is above 0, so the record of the first request has to
        // be wiped. Assigning in place keeps the handler's pointer valid.
        completion = Completion();
        // Drops the warning of the refused attempt, so the list compared at the end belongs to the
        // second request alone.
        m_log.clear();
        QVERIFY(waitFor(completion, wrapper()->get(QNetworkRequest(QUrl(url)), kAnsweredTimeoutMs)));
        QCOMPARE(int(completion.error), int(QNetworkReply::NoError));
        QCOMPARE(completion.status, 200);
        QCOMPARE(warnings(), QStringList{});
    }

    // Certificates are checked: a server that the configuration does not trust fails.
    void untrustedServer()
    {
        HttpsStubServer server;
        QVERIFY(server.start());
        // Qt's default configuration does not know the stub's certificate. It replaces, on this
        // wrapper only, the one the factory handed out.
        wrapper()->setSslConfiguration(QSslConfiguration::defaultConfiguration());
        Completion completion;
        const QString url = server.url(QStringLiteral("/a"));
        wrapper()->addCallback(url, recorder(&completion));
        QVERIFY(waitFor(completion, wrapper()->get(QNetworkRequest(QUrl(url)), kAnsweredTimeoutMs)));
        QCOMPARE(int(completion.error), int(QNetworkReply::SslHandshakeFailedError));
        const QStringList logged = warnings();
        // How many SSL errors are reported is left open: at least one must come first, and the
        // failed reply must be logged last.
        QVERIFY2(logged.size() >= 2 && logged.first().startsWith(QStringLiteral("SSL error ")),
                 qPrintable(logged.join(QLatin1Char('\n'))));
        QCOMPARE(logged.last(), QStringLiteral("Network Reply error SslHandshakeFailedError"));
        // The handshake fails before any HTTP is sent, so the stub sees no request.
        QCOMPARE(server.requests().size(), 0);
    }

    // Releasing a wrapper with requests in flight calls no handler.
    void releasedInFlight()
    {
        HttpsStubServer server;
        QVERIFY(server.start({.hang = true}));
        Completion completion;
        const QString url = server.url(QStringLiteral("/a"));
        wrapper()->addCallback(url, recorder(&completion));
        QPointer<QNetworkReply> reply = wrapper()->get(QNetworkRequest(QUrl(url)), kAnsweredTimeoutMs);
        // The request must have arrived at the stub, or the release would not meet one in flight.
        QVERIFY(server.waitForRequests(1));
        NetworkAccessManagerFactory::instance()->deleteNetworkAccessManager(m_owner.get());
        // No event loop has run since the release, so the reply was deleted within that call and
        // not later.
        QVERIFY(!reply);
        // Gives a completion that might still be queued the chance to arrive before the count is
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(completion.calls, 0);
    }

    // The factory's reset aborts what is pending (handlers see the cancellation), then
    // deletes the wrappers; an owner deleted without releasing its wrapper leaves no
    // stale entry behind.
    void factoryReset()
    {
        HttpsStubServer server;
        QVERIFY(server.start({.hang = true}));
        Completion completion;
        const QString url = server.url(QStringLiteral("/a"));
        QPointer<NetworkAccessManager> kept = wrapper();
        kept->addCallback(url, recorder(&completion));
        // No time-out, so nothing but the reset can end this request.
        kept->get(QNetworkRequest(QUrl(url)), 0);
        QVERIFY(server.waitForRequests(1));

        auto forgetful = std::make_unique<QObject>();
        QPointer<NetworkAccessManager> orphan =
            NetworkAccessManagerFactory::instance()->getNetworkAccessManager(forgetful.get());
        // Deleting the owner takes its wrapper with it at once, and the reset below must then cope
        // with that wrapper being gone.
        forgetful.reset();
        QVERIFY(!orphan);

        NetworkAccessManagerFactory::instance()->reset();
        // The handler has run by the time reset() returns, without a turn of the event loop.
        // Releasing a single wrapper differs: it calls no handler.
        QCOMPARE(completion.calls, 1);
        QCOMPARE(int(completion.error), int(QNetworkReply::OperationCanceledError));
        QVERIFY(!kept);
        // The factory stays usable after a reset and makes a new wrapper for the same owner.
        QVERIFY(wrapper() != nullptr);
    }

    // A proxy that asks again within one request has refused what was offered.
    void repeatedChallenge()
    {
        // Calls the slot directly, since the real proxy closes the connection instead of asking
        // twice. No request starts in between, so the calls count as challenges within one
        // request.
        storeProxyCredentials(QStringLiteral("alice"), QStringLiteral("s3cret"));
        QList<bool> calls;
        wrapper()->setProxyAuthenticationRequiredCallback([&calls](bool attempted) { calls.append(attempted); });
        const QNetworkProxy proxy = m_proxy.proxy();
        // Each call gets a fresh authenticator, so whatever it holds afterwards was filled in by
        // that call.
        QAuthenticator first;
        wrapper()->onProxyAuthenticationRequired(proxy, &first);
        QCOMPARE(first.user(), QStringLiteral("alice"));
        QCOMPARE(first.password(), QStringLiteral("s3cret"));
        QAuthenticator second;
        wrapper()->onProxyAuthenticationRequired(proxy, &second);
        // Left empty on the second challenge: the same credentials are not offered again, and the
        // callback gets true because an attempt was made.
        QVERIFY(second.user().isEmpty());
        QCOMPARE(warnings(), QStringList{"Incorrect user or password."});
        QCOMPARE(calls, QList<bool>{true});

        // The user clears the credentials: told that an attempt was made.
        storeProxyCredentials(QString(), QString());
        QAuthenticator third;
        wrapper()->onProxyAuthenticationRequired(proxy, &third);
        // Nothing is stored any more, yet the callback again gets true, because the earlier
        // attempt is still remembered. In proxyChallenge, where nothing had been offered, it gets
        // false.
        QCOMPARE(calls, (QList<bool>{true, true}));

        // After a reset the stored credentials are offered again.
        storeProxyCredentials(QStringLiteral("alice"), QStringLiteral("s3cret"));
        // Forgets the attempt. Without this the fourth challenge would count as another repeat and
        // the authenticator would stay empty.
        wrapper()->resetProxyAuthentication();
        QAuthenticator fourth;
        wrapper()->onProxyAuthenticationRequired(proxy, &fourth);
        QCOMPARE(fourth.user(), QStringLiteral("alice"));
    }

    void missingArguments()
    {
        // Each slot must cope with a null pointer by logging one warning, and the list below also
        // fixes their order.
        wrapper()->onFinished(nullptr);
        wrapper()->onSslErrors(nullptr, {});
        wrapper()->onProxyAuthenticationRequired(QNetworkProxy(), nullptr);
        QCOMPARE(warnings(), (QStringList{"QNetworkReply is NULL", "QNetworkReply is NULL", "QAuthenticator is NULL"}));
    }
};

QTEST_GUILESS_MAIN(TestNetworkAccessManager)
#include "tst_networkaccessmanager.moc"
