/*
 * Runs a real Emitter against a local stub collector and checks how stored events are batched,
 * sent again, dropped or kept. A case typically fills the shared event store, starts the stub and
 * then an emitter on its URL. The emitter's own thread reads rows, posts them and reports each
 * outcome to a callback that fills Results. Because that happens on another thread, the cases poll
 * with a time-out before they compare, and init() gives each one an empty store and an empty list
 * of results.
 */
#include "platform/tracker/Emitter.h"
#include "platform/tracker/Protocol.h"
#include "tests/analytics/AnalyticsTestSupport.h"
#include "tests/platform/tracker/MemoryStores.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>
#include <mutex>

using testsupport::HttpsStubServer;
using testsupport::MemoryEventStore;
using Answer = HttpsStubServer::Answer;
using Route = HttpsStubServer::Route;
using Result = tracker::EmitterConfiguration::RequestResult;

namespace {

// The size is that of the value under "k", not of the whole event, whose JSON adds more. Different
// sizes also let a case tell events apart in a request.
tracker::Payload payloadOfSize(int bytes)
{
    tracker::Payload payload;
    payload.add("k", std::string(std::size_t(bytes), 'x'));
    return payload;
}

QList<int> repeated(int count, int value)
{
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values.append(value);
    return values;
}

// A body that isn't JSON or has no "data" array counts as 0, since each of these Qt calls falls
// back to an empty value.
int eventsIn(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toArray().size();
}

// What the emitter reports after each request, gathered from its thread.
class Results
{
public:
    void add(const Result &result)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_results.append(result);
    }
    // Returns a copy made under the lock, so the test can go through it while the emitter's thread
    // adds more.
    QList<int> statuses() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QList<int> statuses;
        for (const Result &result : m_results)
            statuses.append(result.status);
        return statuses;
    }

private:
    mutable std::mutex m_mutex;
    QList<Result> m_results;
};

// The answers are meant for successive requests in their order; a default Answer is a 200.
HttpsStubServer::Options collector(const QList<Answer> &answers, bool plainHttp = true)
{
    HttpsStubServer::Options options;
    options.plainHttp = plainHttp;
    options.routes = {Route{"POST", tracker::protocol::post_path, answers}};
    return options;
}

} // namespace

class TestEmitter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<tracker::Emitter> emitter(const QString &url, const QString &caFile = {})
    {
        tracker::NetworkConfiguration network(url.toStdString());
        network.set_ca_file(caFile.toStdString());
        tracker::EmitterConfiguration config(m_store);
        // The first row of requestLimits relies on this number.
        config.set_batch_size(500);
        // Short delays, so that cases which need a second attempt get it well within their
        // time-out.
        config.set_retry_delays(50, 200);
        // The callback holds its own reference and not this object's member, so a late report
        // still goes to the list of the case that made the emitter, even after init() has replaced
        // m_results.
        auto results = m_results;
        config.set_request_callback([results](const Result &result) { results->add(result); });
        return std::make_unique<tracker::Emitter>(network, config);
    }

    std::shared_ptr<MemoryEventStore> m_store;
    std::shared_ptr<Results> m_results;

private Q_SLOTS:
    // QtTest calls this before each test function and each of its data rows.
    void init()
    {
        m_store = std::make_shared<MemoryEventStore>();
        m_results = std::make_shared<Results>();
    }

    // libcurl comes with the first post, on the sending thread: a program that has sent
    // nothing yet has not mapped it. First, before any other case posts.
    void libraryLoadedByTheFirstPost()
    {
        QVERIFY2(!testsupport::libraryMapped("libcurl.so"), "libcurl is mapped before anything was made: something links it");
        HttpsStubServer stub;
        QVERIFY(stub.start(collector({Answer{}})));
        auto sender = emitter(stub.url(QString()));
        // Making the emitter must not load the library either; only the post further down may.
        QVERIFY2(!testsupport::libraryMapped("libcurl.so"), "libcurl is mapped by making an emitter");

        m_store->add_event(payloadOfSize(10));
        sender->start();
        QVERIFY(stub.waitForRequests(1));
        QTRY_COMPARE_WITH_TIMEOUT(m_results->statuses(), QList<int>{200}, testsupport::kEventTimeoutMs);
        QVERIFY(testsupport::libraryMapped("libcurl.so"));
    }

    void requestLimits_data()
    {
        QTest::addColumn<QList<int>>("eventSizes");
        QTest::addColumn<QList<int>>("eventsPerRequest");
        // These events are small enough that the count is the limit reached first: 31 bytes each,
        // 32 with the comma, so 500 take about 16000 of the 40000 bytes.
        QTest::newRow("500 events a request") << repeated(1200, 1) << QList<int>{500, 500, 200};
        // An event is {"k":"<1000 bytes>","stm":"<13 digits>"}: 1030 bytes, 1031 with its
        // comma; the envelope around the array takes 89. So 38 fit in 40000 bytes.
        QTest::newRow("40000 bytes a request") << repeated(200, 1000) << QList<int>{38, 38, 38, 38, 38, 10};
        // The large event can't share a request, and the small ones aren't joined around it, as
        // that would change the order.
        QTest::newRow("an event above the limit goes alone") << QList<int>{10, 50000, 10} << QList<int>{1, 1, 1};
    }

    void requestLimits()
    {
        QFETCH(QList<int>, eventSizes);
        QFETCH(QList<int>, eventsPerRequest);
        HttpsStubServer stub;
        QVERIFY(stub.start(collector({Answer{}})));
        // All events are stored before the emitter starts. Added while it runs, they would be
        // split into requests by timing and not by the limits.
        for (const int size : eventSizes)
            m_store->add_event(payloadOfSize(size));
        auto sender = emitter(stub.url(QString()));
        sender->start();

        QVERIFY(stub.waitForRequests(eventsPerRequest.size()));
        // Rows leave the store only once their request is settled, so an empty store means that
        // the last batch has been answered too.
        QTRY_COMPARE_WITH_TIMEOUT(m_store->size(), 0, testsupport::kEventTimeoutMs);
        QList<int> counts;
        for (const HttpsStubServer::Request &request : stub.requests()) {
            QCOMPARE(request.path, QByteArray(tracker::protocol::post_path));
            // A lone event may exceed the limit, so only bodies with several are measured. In the
            // second row 38 events make 38 × 1031 - 1 + 89 = 39266 bytes, while 39 would make
            // 40297.
            if (eventsIn(request.body) > 1)
                QVERIFY2(request.body.size() <= 40000, QByteArray::number(request.body.size()));
            counts.append(eventsIn(request.body));
        }
        QCOMPARE(counts, eventsPerRequest);
    }

    // Events are kept and sent again until the collector takes them, unless it refuses
    // them for good (a 4xx other than 408 and 429): then they go, with one line.
    void collectorAnswers_data()
    {
        QTest::addColumn<int>("firstStatus");
        QTest::addColumn<QList<int>>("statuses");
        // Two statuses mean that the events were kept and sent again; a single one means that the
        // first answer settled them.
        QTest::newRow("500") << 500 << QList<int>{500, 200};
        QTest::newRow("503") << 503 << QList<int>{503, 200};
        QTest::newRow("408") << 408 << QList<int>{408, 200};
        QTest::newRow("429") << 429 << QList<int>{429, 200};
        // A redirect counts as a failure to be tried again: the 302 itself is reported, and the
        // next post goes to the same collector.
        QTest::newRow("302, not followed") << 302 << QList<int>{302, 200};
        QTest::newRow("204") << 204 << QList<int>{204};
        QTest::newRow("400, refused for good") << 400 << QList<int>{400};
        QTest::newRow("404, refused for good") << 404 << QList<int>{404};
        QTest::newRow("413, refused for good") << 413 << QList<int>{413};
    }

    void collectorAnswers()
    {
        QFETCH(int, firstStatus);
        QFETCH(QList<int>, statuses);
        HttpsStubServer stub;
        Answer first;
        first.status = firstStatus;
        QVERIFY(stub.start(collector({first, Answer{}})));
        m_store->add_event(payloadOfSize(5));
        m_store->add_event(payloadOfSize(6));
        // Made before the emitter, so it catches what the sending thread writes from the start
        // and, being destroyed after it, until the end.
        testsupport::CerrCapture errors;
        auto sender = emitter(stub.url(QString()));
        sender->start();

        QTRY_COMPARE_WITH_TIMEOUT(m_results->statuses(), statuses, testsupport::kEventTimeoutMs);
        // Neither the store nor the warning is waited for, so the emitter has to delete the rows
        // and write its line before it reports the status.
        QCOMPARE(m_store->size(), 0);
        // A single status isn't enough: 204 also ends after one request, but with the events taken
        // and no warning.
        const bool refused = statuses == QList<int>{firstStatus} && firstStatus >= 400;
        QCOMPARE(errors.lines(),
                 refused ? QStringList{QStringLiteral("WARN: The collector refused 2 events for good (HTTP %1): they "
                                                      "are dropped.")
                                           .arg(firstStatus)}
                         : QStringList());
        QVERIFY(stub.waitForRequests(statuses.size()));
        const QList<HttpsStubServer::Request> requests = stub.requests();
        QCOMPARE(requests.size(), statuses.size());
        // The same events again, only the time of sending differs.
        const auto withoutSendingTime = [](const QByteArray &body) {
            QJsonObject object = QJsonDocument::fromJson(body).object();
            QJsonArray events = object.value(QStringLiteral("data")).toArray();
            // Going through a non-const QJsonArray yields references to its elements, so assigning
            // to event changes the array although it is declared by value.
            for (auto event : events) {
                QJsonObject fields = event.toObject();
                fields.remove(QStringLiteral("stm"));
                event = fields;
            }
            return events;
        };
        // Rows settled by the first answer have no second request to compare.
        if (requests.size() == 2)
            QCOMPARE(withoutSendingTime(requests.at(1).body), withoutSendingTime(requests.at(0).body));
    }

    // Events refused for good hold back none of those tracked after them.
    void laterEventsAfterARefusedBatch()
    {
        HttpsStubServer stub;
        Answer refused;
        refused.status = 400;
        QVERIFY(stub.start(collector({refused, Answer{}})));
        m_store->add_event(payloadOfSize(5));
        m_store->add_event(payloadOfSize(6));
        testsupport::CerrCapture errors;
        auto sender = emitter(stub.url(QString()));
        sender->start();
        // The first batch must be settled before more is added, or the later events could end up
        // in the refused request.
        QTRY_COMPARE_WITH_TIMEOUT(m_results->statuses(), QList<int>{400}, testsupport::kEventTimeoutMs);
        QCOMPARE(m_store->size(), 0);

        sender->add(payloadOfSize(7));
        sender->add(payloadOfSize(8));
        QTRY_COMPARE_WITH_TIMEOUT(m_store->size(), 0, testsupport::kEventTimeoutMs);
        // A request may have reached the stub before its outcome is reported, so this waits until
        // each request has its status.
        QTRY_COMPARE_WITH_TIMEOUT(m_results->statuses().size(), stub.requests().size(), testsupport::kEventTimeoutMs);
        // The later events only, taken.
        QList<int> sizes;
        // Skips the refused request. The two later events may come in one request or in two, so
        // their sizes are gathered across all that follow.
        for (const HttpsStubServer::Request &request : stub.requests().mid(1)) {
            const QJsonArray events = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("data")).toArray();
            for (const QJsonValue &event : events)
                sizes << event.toObject().value(QStringLiteral("k")).toString().size();
        }
        QCOMPARE(sizes, (QList<int>{7, 8}));
        for (const int status : m_results->statuses().mid(1))
            QCOMPARE(status, 200);
        QCOMPARE(errors.lines().size(), 1);
    }

    void deadCollectorComesBack()
    {
        // Nothing listens on this port yet, so the first attempts fail to connect.
        const quint16 port = testsupport::freeLocalPort();
        m_store->add_event(payloadOfSize(5));
        auto sender = emitter(QStringLiteral("http://127.0.0.1:%1").arg(port));
        sender->start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_results->statuses().isEmpty(), testsupport::kEventTimeoutMs);
        // Status 0 stands for a request that got no HTTP answer.
        QCOMPARE(m_results->statuses().first(), 0);
        QCOMPARE(m_store->size(), 1);

        HttpsStubServer stub;
        HttpsStubServer::Options options = collector({Answer{}});
        // The stub takes the port the emitter is already trying, so the next attempt reaches it
        // without a restart.
        options.port = port;
        QVERIFY(stub.start(options));
        QVERIFY(stub.waitForRequests(1));
        QTRY_COMPARE_WITH_TIMEOUT(m_store->size(), 0, testsupport::kEventTimeoutMs);
        // Only the last status is certain, as the number of failed attempts before it depends on
        // timing.
        QCOMPARE(m_results->statuses().last(), 200);
    }

    void collectorCertificateVerified_data()
    {
        QTest::addColumn<bool>("trustTestCa");
        QTest::newRow("system authorities only") << false;
        QTest::newRow("test authority given") << true;
    }

    void collectorCertificateVerified()
    {
        QFETCH(bool, trustTestCa);
        HttpsStubServer stub;
        // Without plainHttp the stub speaks TLS with a certificate that the emitter has to verify.
        QVERIFY(stub.start(collector({Answer{}}, false)));
        m_store->add_event(payloadOfSize(5));
        auto sender = emitter(stub.url(QString()),
                              trustTestCa ? testsupport::supportFile(QStringLiteral("certs/ca.pem")) : QString());
        sender->start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_results->statuses().isEmpty(), testsupport::kEventTimeoutMs);
        QCOMPARE(m_results->statuses().first(), trustTestCa ? 200 : 0);
        QCOMPARE(m_store->size(), trustTestCa ? 0 : 1);
        // The connection must fail during the handshake, before any event data has been sent.
        if (!trustTestCa)
            QVERIFY(stub.requests().isEmpty());
    }

    // Stopping (as at exit) ends a request the collector holds open, keeping its rows.
    void stopEndsAHeldRequest()
    {
        HttpsStubServer stub;
        Answer held;
        held.hang = true;
        QVERIFY(stub.start(collector({held})));
        auto sender = emitter(stub.url(QString()));
        sender->start();
        sender->add(payloadOfSize(5));
        // Waits until the request is really being held; otherwise stop() might meet an idle
        // emitter and prove nothing.
        QVERIFY(stub.waitForRequests(1));

        sender->stop();
        QVERIFY(!sender->is_running());
        // The request cut off is reported once as 0 and not tried again, and its row stays in the
        // store.
        QCOMPARE(m_results->statuses(), QList<int>{0});
        QCOMPARE(m_store->size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestEmitter)

#include "tst_emitter.moc"
