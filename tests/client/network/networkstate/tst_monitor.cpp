/*
 * Runs a network monitor against a local HTTPS stub server and a reachability report set by hand,
 * then compares its announcements, request counts and log lines with the expected ones. The
 * backend loader, installed once for the whole run, makes a fresh fake backend while a monitor is
 * being built, so the initial report has to be chosen before makeMonitor(). Checks end only when
 * the event loop runs; spies attached right after construction therefore miss nothing. Reports
 * pushed through the fake backend, in contrast, take effect before the call returns.
 */
#include "client/network/networkstate/Monitor.h"
#include "client/network/networkstate/Observer.h"
#include "client/network/networkstate/ObserverFactory.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/Waits.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QtTest>

#include <memory>

using networkstate::Monitor;
using networkstate::Observer;
using networkstate::ObserverFactory;
using platform::reachability::Backend;
using testsupport::HttpsStubServer;
using Reachability = Backend::Reachability;

namespace {

// A reachability report that the test sets.
class FakeBackend : public Backend
{
public:
    explicit FakeBackend(Reachability reachability)
        : m_reachability(reachability)
    {
    }

    Reachability reachability() const override { return m_reachability; }

    void set(Reachability reachability)
    {
        if (reachability == m_reachability)
            return;
        // Stored before the signal, so a slot that calls reachability() during the announcement
        // reads the new value.
        m_reachability = reachability;
        Q_EMIT reachabilityChanged(reachability);
    }

private:
    Reachability m_reachability;
};

// Held until released, then answered with code.
HttpsStubServer::Answer hanging(int code = 200)
{
    // The code is sent only after release(), so a test can change the network state while the
    // check is still open.
    HttpsStubServer::Answer answer;
    answer.status = code;
    answer.hang = true;
    return answer;
}

HttpsStubServer::Answer status(int code)
{
    HttpsStubServer::Answer answer;
    answer.status = code;
    answer.contentType.clear();
    return answer;
}

// Needed in every monitor: without it the constructor refuses the configuration, as
// incompleteArguments() shows.
const QString kApCheckUrl = QStringLiteral("https://127.0.0.1:9/info.json");

} // namespace

// Lets QVariant hold the list, which addColumn() and QFETCH need for the answers column of
// retries_data().
Q_DECLARE_METATYPE(QList<HttpsStubServer::Answer>)

class TestMonitor : public QObject
{
    Q_OBJECT

    testsupport::MessageLog m_log;
    // The backend the next observer takes (the monitor owns it then).
    QPointer<FakeBackend> m_backend;
    QSslConfiguration m_systemConfiguration;
    // Read by the loader during construction of a monitor; a later change does not reach the
    // existing backend.
    Reachability m_initial = Reachability::Online;
    bool m_withBackend = true;

    // Answers are bound to HEAD on /favicon.ico and the general status is a failing 500, so a
    // check sent with another method or to another path is not meant to pass by accident.
    HttpsStubServer::Options checkServer(const QList<HttpsStubServer::Answer> &answers) const
    {
        HttpsStubServer::Options options;
        options.status = 500;
        options.routes = {{"HEAD", "/favicon.ico", answers}};
        return options;
    }

    // A monitor on the server's check URL, with quick retries (step ms) and, unless
    // given, no repeated check within the test.
    std::unique_ptr<Monitor> makeMonitor(const HttpsStubServer &server, int timeoutMs = 15000, int stepMs = 50,
                                         int recheckMs = 600000)
    {
        auto monitor = std::make_unique<Monitor>(server.url(QStringLiteral("/favicon.ico")), timeoutMs, kApCheckUrl);
        if (auto *observer = monitor->findChild<Observer *>()) {
            // The first check may already be under way, but its result needs the event loop, so
            // both intervals are in place before the first retry or repeat is planned.
            observer->setRetryStep(stepMs);
            observer->setRecheckInterval(recheckMs);
        }
        return monitor;
    }

    // The Internet states the observer announced so far.
    static QList<bool> announced(const QSignalSpy &spy)
    {
        QList<bool> states;
        for (const QList<QVariant> &arguments : spy)
            states << arguments.at(0).toBool();
        return states;
    }

    QStringList debugLines() const { return m_log.texts(QtDebugMsg); }

private Q_SLOTS:
    void initTestCase()
    {
        m_systemConfiguration = QSslConfiguration::defaultConfiguration();
        // The check server's certificate is the test CA's.
        QSslConfiguration::setDefaultConfiguration(HttpsStubServer::trustingConfiguration());
        ObserverFactory::setBackendLoader([this]() -> std::unique_ptr<Backend> {
            if (!m_withBackend)
                return nullptr;
            auto backend = std::make_unique<FakeBackend>(m_initial);
            // A plain look at an object that the caller will own: the QPointer turns null when the
            // backend is destroyed.
            m_backend = backend.get();
            return backend;
        });
    }

    // The loader captured this, so it is dropped before the test object goes.
    void cleanupTestCase() { ObserverFactory::setBackendLoader(nullptr); }

    void init()
    {
        m_initial = Reachability::Online;
        m_withBackend = true;
        // Recording starts before the monitor exists, so warnings from its constructor are caught.
        m_log.start();
    }

    void cleanup()
    {
        m_log.stop();
        // A failed QVERIFY leaves the test at once, so the trusting default is put back here and
        // not at the end of untrustedServer().
        QSslConfiguration::setDefaultConfiguration(HttpsStubServer::trustingConfiguration());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void incompleteArguments_data()
    {
        QTest::addColumn<QString>("netCheckUrl");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QString>("apCheckUrl");
        QTest::newRow("no check URL") << "" << 15000 << kApCheckUrl;
        QTest::newRow("time-out 0") << "https://127.0.0.1:9/favicon.ico" << 0 << kApCheckUrl;
        QTest::newRow("no access-point URL") << "https://127.0.0.1:9/favicon.ico" << 15000 << "";
        QTest::newRow("defaults") << "" << 0 << "";
    }

    void incompleteArguments()
    {
        QFETCH(QString, netCheckUrl);
        QFETCH(int, timeout);
        QFETCH(QString, apCheckUrl);
        Monitor monitor(netCheckUrl, timeout, apCheckUrl);
        QCOMPARE(m_log.texts(QtWarningMsg), QStringList{"We can't configure the network monitor."});
        QVERIFY(!monitor.findChild<networkstate::ObserverInterface *>());
        QVERIFY(!monitor.online());
        QVERIFY(!monitor.internet());
        QVERIFY(!monitor.accessPoint());
        QVERIFY(monitor.networks().isEmpty());
        // There is no observer to pass the request on to; the call has to return without one.
        monitor.checkAPConnection();
    }

    // What the checks announce, and how many requests it takes.
    void retries_data()
    {
        QTest::addColumn<QList<HttpsStubServer::Answer>>("answers");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QList<bool>>("states");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("logged");
        // The texts count in whole seconds although makeMonitor() uses a step of 50 ms, so they
        // name the number of steps and not the time waited.
        const QStringList retried{"Next try in 1 seconds.", "Next try in 2 seconds.", "Next try in 3 seconds."};
        QTest::newRow("first check passes") << QList<HttpsStubServer::Answer>{status(200)} << 15000
                                            << QList<bool>{true} << 1 << QStringList{};
        // Three retries follow the first check: 500, 503 and 404 fail, the fourth request gets
        // 200, and only the pass is announced.
        QTest::newRow("three failures, then a pass")
            << QList<HttpsStubServer::Answer>{status(500), status(503), status(404), status(200)} << 15000
            << QList<bool>{true} << 4 << retried;
        // One check plus three retries make four requests; after the last failure the error is
        // announced once and no fourth retry is logged.
        QTest::newRow("four 404s") << QList<HttpsStubServer::Answer>{status(404)} << 15000 << QList<bool>{false} << 4
                                   << retried + QStringList{"Notifying Internet error after 3 tries."};
        QTest::newRow("a check past its time-out fails")
            << QList<HttpsStubServer::Answer>{hanging(), status(200)} << 2000 << QList<bool>{true} << 2
            << QStringList{"Next try in 1 seconds."};
    }

    void retries()
    {
        QFETCH(QList<HttpsStubServer::Answer>, answers);
        QFETCH(int, timeout);
        QFETCH(QList<bool>, states);
        QFETCH(int, requests);
        QFETCH(QStringList, logged);
        HttpsStubServer server;
        QVERIFY(server.start(checkServer(answers)));
        auto monitor = makeMonitor(server, timeout);
        QSignalSpy internetChanged(monitor.get(), &Monitor::internetChanged);
        QSignalSpy announcements(monitor->findChild<Observer *>(), &Observer::inetConnectionChanged);
        QVERIFY(monitor->online());
        QTRY_COMPARE_WITH_TIMEOUT(announcements.size(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(announced(announcements), states);
        // The repeat interval of 600000 ms keeps further checks out of this count.
        QCOMPARE(server.requests().size(), requests);
        QCOMPARE(monitor->internet(), states.constLast());
        // The monitor starts without Internet: a first result of false is announced by the
        // observer but changes nothing in the monitor.
        QCOMPARE(internetChanged.size(), states.constLast() ? 1 : 0);
        QStringList retryLines;
        for (const QString &line : debugLines()) {
            if (line.startsWith(QLatin1String("Next try")) || line.startsWith(QLatin1String("Notifying")))
                retryLines << line;
        }
        QCOMPARE(retryLines, logged);
        // A final pass is the only request that did not fail: 4 requests with a pass give 3
        // failures, 4 requests without one give 4.
        const int failures = requests - (states.constLast() ? 1 : 0);
        QCOMPARE(debugLines().filter(QStringLiteral("Failed: ")).size(), failures);
    }

    // Every announcement is followed by another check (8 s in the client).
    void repeatedChecks()
    {
        HttpsStubServer server;
        QVERIFY(server.start(checkServer({status(200), status(404)})));
        // The 200 is announced first; after 100 ms the 404 starts a series of retries with a step
        // of 20 ms, and only its end is announced as false.
        auto monitor = makeMonitor(server, 15000, 20, 100);
        QSignalSpy announcements(monitor->findChild<Observer *>(), &Observer::inetConnectionChanged);
        QTRY_COMPARE_WITH_TIMEOUT(announcements.size(), 2, testsupport::kEventTimeoutMs);
        QCOMPARE(announced(announcements), (QList<bool>{true, false}));
        QVERIFY(!monitor->internet());
        // A third announcement proves that checks go on after a failure as well as after a pass.
        QTRY_COMPARE_WITH_TIMEOUT(announcements.size(), 3, testsupport::kEventTimeoutMs);
        QCOMPARE(Observer::RECHECK_INTERVAL_MS, 8000);
        QCOMPARE(Observer::RETRY_STEP_MS, 1000);
    }

    // The check verifies the server's certificate: a server the system does not trust
    // is no Internet.
    void untrustedServer()
    {
        HttpsStubServer server;
        QVERIFY(server.start(checkServer({status(200)})));
        // Has to happen before the monitor is made, or its check could start with the test CA
        // trusted.
        QSslConfiguration::setDefaultConfiguration(m_systemConfiguration);
        auto monitor = makeMonitor(server);
        QSignalSpy announcements(monitor->findChild<Observer *>(), &Observer::inetConnectionChanged);
        QTRY_COMPARE_WITH_TIMEOUT(announcements.size(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(announced(announcements), QList<bool>{false});
        // The handshake fails before any HTTP is sent, so no request is recorded, however many
        // tries were made.
        QCOMPARE(server.requests().size(), 0);
        QVERIFY(!debugLines().filter(QStringLiteral("SslHandshakeFailedError")).isEmpty());
    }

    // Only an online report counts as online; nothing is checked before it.
    void reachability_data()
    {
        QTest::addColumn<Reachability>("reachability");
        QTest::newRow("unknown") << Reachability::Unknown;
        QTest::newRow("disconnected") << Reachability::Disconnected;
        QTest::newRow("local") << Reachability::Local;
        QTest::newRow("site") << Reachability::Site;
    }

    void reachability()
    {
        QFETCH(Reachability, reachability);
        HttpsStubServer server;
        QVERIFY(server.start(checkServer({status(200)})));
        m_initial = reachability;
        auto monitor = makeMonitor(server);
        QSignalSpy onlineChanged(monitor.get(), &Monitor::onlineChanged);
        QVERIFY(!monitor->online());
        QVERIFY(!monitor->internet());
        m_backend->set(Reachability::Online);
        QCOMPARE(onlineChanged.size(), 1);
        QVERIFY(monitor->online());
        QTRY_VERIFY_WITH_TIMEOUT(monitor->internet(), testsupport::kEventTimeoutMs);
        // One request in all: had a check been sent before the online report, there would be two.
        QCOMPARE(server.requests().size(), 1);
    }

    // Leaving the network announces no Internet at once, pending check or not; a check
    // that then fails is not retried.
    void goingOffline()
    {
        HttpsStubServer server;
        QVERIFY(server.start(checkServer({status(200), hanging(503)})));
        auto monitor = makeMonitor(server, 15000, 50, 200);
        auto *observer = monitor->findChild<Observer *>();
        QSignalSpy announcements(observer, &Observer::inetConnectionChanged);
        QTRY_VERIFY_WITH_TIMEOUT(monitor->internet(), testsupport::kEventTimeoutMs);
        QVERIFY(server.waitForRequests(2, testsupport::kEventTimeoutMs));
        // Attached only now, so the changes from the first pass are not counted.
        QSignalSpy onlineChanged(monitor.get(), &Monitor::onlineChanged);
        QSignalSpy internetChanged(monitor.get(), &Monitor::internetChanged);
        m_backend->set(Reachability::Disconnected);
        QCOMPARE(announced(announcements), (QList<bool>{true, false}));
        QVERIFY(!monitor->internet());
        QVERIFY(!monitor->online());
        QCOMPARE(internetChanged.size(), 1);
        QCOMPARE(onlineChanged.size(), 1);
        // The pending check fails now: no retry while offline.
        QCOMPARE(server.release(), 1);
        // The log line marks the moment when the released 503 has been handled; only after it does
        // the unchanged list of announcements mean anything.
        QTRY_VERIFY_WITH_TIMEOUT(debugLines().contains(QStringLiteral("Not online, aborting retries.")), testsupport::kEventTimeoutMs);
        QCOMPARE(announced(announcements), (QList<bool>{true, false}));
    }

    // Back online while an older check is pending: that check is aborted and counts as a
    // failure; the new check decides.
    void backOnlineWithPendingCheck()
    {
        HttpsStubServer server;
        QVERIFY(server.start(checkServer({hanging(), status(200)})));
        // The retry of the aborted check comes after the new check has ended.
        auto monitor = makeMonitor(server, 15000, 5000);
        QSignalSpy announcements(monitor->findChild<Observer *>(), &Observer::inetConnectionChanged);
        QVERIFY(server.waitForRequests(1, testsupport::kEventTimeoutMs));
        m_backend->set(Reachability::Disconnected);
        m_backend->set(Reachability::Online);
        QCOMPARE(m_log.texts(QtWarningMsg).filter(QStringLiteral("Aborting current connection check.")).size(), 1);
        QCOMPARE(debugLines().filter(QStringLiteral("OperationCanceledError")).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(monitor->internet(), testsupport::kEventTimeoutMs);
        // The false comes from the disconnected report and the true from the new check; the
        // aborted one adds nothing.
        QCOMPARE(announced(announcements), (QList<bool>{false, true}));
    }

    // Without a reachability backend the machine counts as online and the checks decide.
    void withoutBackend()
    {
        HttpsStubServer server;
        QVERIFY(server.start(checkServer({status(200)})));
        m_withBackend = false;
        auto monitor = makeMonitor(server);
        QVERIFY(monitor->online());
        QTRY_VERIFY_WITH_TIMEOUT(monitor->internet(), testsupport::kEventTimeoutMs);
        QCOMPARE(m_log.texts(QtWarningMsg).size(), 1);
        QVERIFY(m_log.texts(QtWarningMsg).constFirst().contains(QStringLiteral("No reachability backend")));
        QVERIFY(!monitor->accessPoint());
        QVERIFY(monitor->networks().isEmpty());
    }

    // Deleting the monitor from inside its own announcement.
    void deletedByListener()
    {
        HttpsStubServer server;
        QVERIFY(server.start(checkServer({status(404)})));
        // release() gives up ownership, since the listener deletes the monitor itself; a
        // unique_ptr would delete it a second time.
        auto *monitor = makeMonitor(server, 15000, 10).release();
        QPointer<Monitor> watched(monitor);
        // The observer is a child of the monitor and dies while it is still emitting, so it must
        // not touch its members after the signal.
        connect(monitor->findChild<Observer *>(), &Observer::inetConnectionChanged, monitor,
                [monitor] { delete monitor; });
        QTRY_VERIFY_WITH_TIMEOUT(!watched, testsupport::kEventTimeoutMs);
    }
};

QTEST_GUILESS_MAIN(TestMonitor)
#include "tst_monitor.moc"
