/*
 * Scripts a local stub server with canned answers and checks it from both ends: what a real
 * QNetworkAccessManager receives and what the server recorded. The table-driven case starts a
 * fresh server for each row, plays the row's exchanges one at a time, then compares the recorded
 * requests with them in the same order. The other cases cover answers held open until released and
 * routes replaced while the server runs. They all send through one manager and wait for replies
 * with the same bounded wait.
 */
#include "tests/support/HttpsStubServer.h"
#include "tests/support/TestPaths.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

using testsupport::HttpsStubServer;
using Answer = HttpsStubServer::Answer;
using Options = HttpsStubServer::Options;
using Route = HttpsStubServer::Route;

namespace {

// One request sent to the server and what must come back.
struct Exchange
{
    QByteArray method;
    QString path;
    QByteArray sent = {};
    int status = 200;
    QByteArray received = {};
    // A header the answer must carry, when a name is given.
    QPair<QByteArray, QByteArray> header = {};
};

using Exchanges = QList<Exchange>;

// The length is given because the bytes hold a zero: built from the literal alone, the array would
// end after 8 bytes instead of 11.
const QByteArray binary("\x89PNG\r\n\x1a\n\x00\xff\xfe", 11);

} // namespace

// Lets these types be QTest columns and be read back with QFETCH. The macro specialises a Qt
// template, so it has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(Options)
Q_DECLARE_METATYPE(Exchanges)

// The stub HTTP(S) server that the REST suites script.
class TestHttpsStub : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_manager;
    QTemporaryDir m_dir;

    // Starts the request and returns without waiting, so several can be open at once, as the held
    // answer needs. The caller owns the reply and passes it to finish() before reading it.
    std::unique_ptr<QNetworkReply> send(const HttpsStubServer &server, const QByteArray &method, const QString &path,
                                        const QByteArray &body = {})
    {
        QNetworkRequest request{QUrl(server.url(path))};
        request.setSslConfiguration(HttpsStubServer::trustingConfiguration());
        // Redirects are left to the test: a followed one would hide the 302 and its Location
        // header, and add a request to the server's record.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Bodies such as "[1]" go out under this type too; the type sent is not compared, only the
        // body.
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/x-www-form-urlencoded"));
        // Sent through head() so that Qt expects no body, even where Content-Length announces 5
        // bytes.
        if (method == "HEAD")
            return std::unique_ptr<QNetworkReply>(m_manager.head(request));
        if (method == "GET")
            return std::unique_ptr<QNetworkReply>(m_manager.get(request));
        // POST and PUT both come here, with or without a body, so the method reaches the server
        // exactly as the row spells it.
        return std::unique_ptr<QNetworkReply>(m_manager.sendCustomRequest(request, method, body));
    }

    // True once the reply has ended, even with an HTTP error or a failed connection; status()
    // tells these apart. The state is checked first because a finished signal emitted earlier
    // would never reach the new spy, and the wait would run to its limit.
    static bool finish(QNetworkReply *reply)
    {
        return reply->isFinished() || QSignalSpy(reply, &QNetworkReply::finished).wait(testsupport::kEventTimeoutMs);
    }

    // Gives 0 when no HTTP answer came, which matches no expected status.
    static int status(QNetworkReply *reply)
    {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(testsupport::writeFile(m_dir.filePath(QStringLiteral("picture.png")), binary));
    }

    void answers_data()
    {
        QTest::addColumn<Options>("options");
        QTest::addColumn<Exchanges>("exchanges");
        const QString picture = m_dir.filePath(QStringLiteral("picture.png"));
        const QString missing = m_dir.filePath(QStringLiteral("none"));

        QTest::newRow("default answer")
            << Options{.status = 201, .body = "hello", .contentType = "text/plain"}
            << Exchanges{{"GET", "/a", {}, 201, "hello", {"Content-Type", "text/plain"}},
                         {"POST", "/b", "x=1", 201, "hello"}};
        // A 204 answer has no content, so the scripted body must not reach the client.
        QTest::newRow("default without content")
            << Options{.status = 204, .body = "ignored"} << Exchanges{{"GET", "/a", {}, 204, {}}};
        // "/old" has both a redirect and a route answering 500: the 302 shows that the redirect
        // wins. "/new" has neither, so it gets the default answer.
        QTest::newRow("redirect before routes")
            << Options{.redirects = {{QStringLiteral("/old"), QStringLiteral("/new")}},
                       .routes = {{.path = "/old", .answers = {{.status = 500}}}}}
            << Exchanges{{"GET", "/old", {}, 302, {}, {"Location", "/new"}}, {"GET", "/new", {}, 200, {}}};
        // A route path without a query matches whatever the query, so "/info?lang=en" is answered
        // like "/info". PUT fits the path but neither method, and "/info/more" is longer than the
        // path, so both fall to the 404 default.
        QTest::newRow("routes by method and path")
            << Options{.status = 404,
                       .routes = {{.method = "GET", .path = "/info", .answers = {{.body = "{\"v\":2}"}}},
                                  {.method = "POST", .path = "/info", .answers = {{.status = 201}}}}}
            << Exchanges{{"GET", "/info", {}, 200, "{\"v\":2}", {"Content-Type", "application/json"}},
                         {"GET", "/info?lang=en", {}, 200, "{\"v\":2}"},
                         {"POST", "/info", "a=1&b=%20", 201, {}},
                         {"PUT", "/info", "a", 404, {}},
                         {"GET", "/info/more", {}, 404, {}}};
        // Once the route's path has a query, the whole target must match: another query, or none,
        // gets the default.
        QTest::newRow("route with a query")
            << Options{.status = 404, .routes = {{.path = "/q?x=1", .answers = {{.body = "one"}}}}}
            << Exchanges{{"GET", "/q?x=1", {}, 200, "one"}, {"GET", "/q?x=2", {}, 404, {}}, {"GET", "/q", {}, 404, {}}};
        QTest::newRow("prefix route")
            << Options{.status = 404, .routes = {{.path = "/files/", .answers = {{.body = "f"}}, .prefix = true}}}
            << Exchanges{{"GET", "/files/a/b?c", {}, 200, "f"}, {"GET", "/filesx", {}, 404, {}}};
        // The GET between the POSTs matches no route and must not use up an answer: the POSTs
        // still get 500, then "ok", then "ok" again.
        QTest::newRow("answers in turn, the last repeating")
            << Options{.routes = {{.method = "POST",
                                   .path = "/batch",
                                   .answers = {{.status = 500}, {.status = 200, .body = "ok"}}}}}
            << Exchanges{{"POST", "/batch", "[1]", 500, {}},
                         {"GET", "/batch", {}, 200, {}},
                         {"POST", "/batch", "[2]", 200, "ok"},
                         {"POST", "/batch", "[3]", 200, "ok"}};
        // A body file that can't be read becomes a 500 whose body names the path, so a wrong path
        // shows up in the failing suite.
        QTest::newRow("body from a file")
            << Options{.routes = {{.path = "/p.png", .answers = {{.contentType = "image/png", .bodyFile = picture}}},
                                  {.path = "/gone", .answers = {{.bodyFile = missing}}}}}
            << Exchanges{{"GET", "/p.png", {}, 200, binary, {"Content-Type", "image/png"}},
                         {"GET", "/gone", {}, 500, "stub: cannot read " + missing.toUtf8()}};
        // The zero byte travels both ways here, in the request and in the answer. The first answer
        // closes its connection, so the GET after it also shows that the server accepts a new one.
        QTest::newRow("binary body and extra headers")
            << Options{.routes = {{.path = "/b",
                                   .answers = {{.body = binary,
                                                .contentType = {},
                                                .headers = {{"X-Trace", "7"}},
                                                .close = true}}}}}
            << Exchanges{{"POST", "/b", binary, 200, binary, {"X-Trace", "7"}},
                         {"GET", "/b", {}, 200, binary, {"Connection", "close"}}};
        QTest::newRow("HEAD carries the length only")
            << Options{.routes = {{.method = "HEAD", .path = "/", .answers = {{.body = "12345"}}}}}
            << Exchanges{{"HEAD", "/", {}, 200, {}, {"Content-Length", "5"}}};
        // The body must be recorded as sent: "%2F" stays encoded and is not turned into "/".
        QTest::newRow("plain HTTP")
            << Options{.routes = {{.path = "/token", .answers = {{.body = "t"}}}}, .plainHttp = true}
            << Exchanges{{"POST", "/token", "grant_type=code&code=a%2Fb", 200, "t"}};
    }

    // Every exchange in order; the server records each request with its body.
    void answers()
    {
        QFETCH(Options, options);
        QFETCH(Exchanges, exchanges);
        HttpsStubServer server;
        QVERIFY(server.start(options));
        QVERIFY(server.url(QStringLiteral("/")).startsWith(options.plainHttp ? "http://" : "https://"));

        for (const Exchange &exchange : exchanges) {
            const auto reply = send(server, exchange.method, exchange.path, exchange.sent);
            QVERIFY(finish(reply.get()));
            QCOMPARE(status(reply.get()), exchange.status);
            QCOMPARE(reply->readAll(), exchange.received);
            if (!exchange.header.first.isEmpty())
                QCOMPARE(reply->rawHeader(exchange.header.first), exchange.header.second);
        }

        // Comparing the counts first keeps the indexing below in range, and catches a request that
        // was repeated or lost.
        const QList<HttpsStubServer::Request> requests = server.requests();
        QCOMPARE(requests.size(), exchanges.size());
        for (int i = 0; i < requests.size(); ++i) {
            QCOMPARE(requests.at(i).method, exchanges.at(i).method);
            // The recorded path includes the query, as in "/info?lang=en".
            QCOMPARE(requests.at(i).path, exchanges.at(i).path.toUtf8());
            QCOMPARE(requests.at(i).body, exchanges.at(i).sent);
        }
    }

    // A held answer stays open while other requests are answered (after their delay),
    // and goes once released.
    void heldAnswer()
    {
        HttpsStubServer server;
        // Answers are used in order of arrival: the first POST gets the held 500, the second gets
        // "late" after 300 ms.
        const Route batch{.path = "/batch", .answers = {{.status = 500, .hang = true}, {.body = "late", .delayMs = 300}}};
        QVERIFY(server.start({.routes = {batch}}));
        // Nothing is held yet, so there is nothing to let go.
        QCOMPARE(server.release(), 0);
        const auto held = send(server, "POST", QStringLiteral("/batch"), "first");
        // The first request must have arrived before the second is sent. On separate connections
        // the second could otherwise overtake it and take the held answer.
        QVERIFY(server.waitForRequests(1));

        QElapsedTimer timer;
        // Started before the request is sent, so the measured time can't be shorter than the
        // server's delay.
        timer.start();
        const auto delayed = send(server, "POST", QStringLiteral("/batch"), "second");
        QVERIFY(finish(delayed.get()));
        QVERIFY(timer.elapsed() >= 300);
        QCOMPARE(delayed->readAll(), QByteArray("late"));
        QVERIFY(!held->isFinished());

        // The result counts the answers let go, here the single held one, which then arrives with
        // its own status.
        QCOMPARE(server.release(), 1);
        QVERIFY(finish(held.get()));
        QCOMPARE(status(held.get()), 500);
        QCOMPARE(server.requests().at(0).body, QByteArray("first"));
    }

    // Routes replaced while running answer from their first answer again.
    void replacedRoutes()
    {
        const Route route{.path = "/a", .answers = {{.status = 503}, {.status = 200}}};
        HttpsStubServer server;
        QVERIFY(server.start({.routes = {route}}));
        for (int expected : {503, 200}) {
            const auto reply = send(server, "GET", QStringLiteral("/a"));
            QVERIFY(finish(reply.get()));
            QCOMPARE(status(reply.get()), expected);
        }
        // The same route is set again. Had its place in the answers been kept, "/a" would repeat
        // the last one, 200, instead of starting over at 503.
        QVERIFY(server.setRoutes({route, {.path = "/b", .answers = {{.status = 404}}}}));
        for (const auto &[path, expected] : {std::pair{"/a", 503}, std::pair{"/b", 404}}) {
            const auto reply = send(server, "GET", QString::fromLatin1(path));
            QVERIFY(finish(reply.get()));
            QCOMPARE(status(reply.get()), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestHttpsStub)
#include "tst_httpsstub.moc"
