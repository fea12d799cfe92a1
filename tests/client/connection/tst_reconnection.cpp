// The media reconnection series of a participant: retries 0, 3000 and 5000 ms after the
// failures that trigger them, a recovery wait after each that a new failure ends, giving
// up at the fourth failure or when a wait runs out with no new failure; removal silent
// and final; failures held while disabled. The timelines run with shortened delays; the
// shipped ones are checked as the timers are scheduled.

#include "client/connection/DisconnectionManager.h"
#include "client/connection/WebRTCReconnectionManager.h"
#include "tests/support/MessageLog.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/Waits.h"

#include <QElapsedTimer>
#include <QtTest>

using corvane::DisconnectionManager;
using corvane::WebRTCReconnectionManager;

namespace {

// Short and distinct, so that a scheduled delay tells which retry it is.
constexpr std::array<int, 3> kDelays{5, 30, 50};
constexpr int kWaitMs = 80;
// Only a limit against a hang.
constexpr int kLimitMs = 10000;

// What the manager emitted, as "retry:<uid>" and "finished:<uid>", in order.
class Events : public QObject
{
public:
    explicit Events(WebRTCReconnectionManager *manager)
    {
        connect(manager, &WebRTCReconnectionManager::retryTimerFinished, this,
                [this](const QString &uid) { names.append(QStringLiteral("retry:") + uid); });
        connect(manager, &WebRTCReconnectionManager::timerFinished, this,
                [this](const QString &uid) { names.append(QStringLiteral("finished:") + uid); });
    }

    bool waitFor(const QString &name)
    {
        return QTest::qWaitFor([&] { return names.contains(name); }, kLimitMs);
    }

    QStringList names;
};

struct Rig
{
    // A test that needs the series to outlive the time between two of its steps gives a
    // wait that cannot run out meanwhile (kEventTimeoutMs).
    explicit Rig(int waitMs = kWaitMs) { manager.setDelays(kDelays, waitMs); }

    WebRTCReconnectionManager manager;
    Events events{&manager};
};

} // namespace

class TestReconnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shippedDelays()
    {
        QCOMPARE(WebRTCReconnectionManager::RECONNECTION_DELAYS, (std::array<int, 3>{0, 3000, 5000}));
        QCOMPARE(DisconnectionManager::kWaitMs, 30000);
        WebRTCReconnectionManager manager;
        Events events(&manager);
        QVERIFY(manager.enabled());
        manager.addSession(QStringLiteral("me"));
        QCOMPARE(manager.scheduledDelay(QStringLiteral("me")), 0);
        QVERIFY(events.waitFor(QStringLiteral("retry:me")));
        manager.addSession(QStringLiteral("me"));
        QCOMPARE(manager.scheduledDelay(QStringLiteral("me")), 3000);
        manager.clearSessions();
        QCOMPARE(manager.size(), 0);
    }

    // Three failures each answered by a retry; the fourth gives up at once.
    void fourthFailureGivesUp()
    {
        Rig rig(testsupport::kEventTimeoutMs);
        const QString uid = QStringLiteral("me");
        for (int retry = 0; retry < 3; ++retry) {
            rig.manager.addSession(uid);
            QCOMPARE(rig.manager.scheduledDelay(uid), kDelays[size_t(retry)]);
            // A failure while the retry is scheduled changes nothing.
            rig.manager.addSession(uid);
            QCOMPARE(rig.manager.scheduledDelay(uid), kDelays[size_t(retry)]);
            QTRY_COMPARE_WITH_TIMEOUT(rig.events.names.size(), retry + 1, kLimitMs);
            QVERIFY(!rig.manager.isRunning(uid));
            // Waiting out its recovery time, still in the series.
            QVERIFY(rig.manager.containsSession(uid));
        }
        rig.manager.addSession(uid);
        QCOMPARE(rig.events.names, (QStringList{"retry:me", "retry:me", "retry:me", "finished:me"}));
        QVERIFY(!rig.manager.containsSession(uid));
        QVERIFY(!rig.manager.isRunning(uid));
        QCOMPARE(rig.manager.size(), 0);
    }

    // How each retry of a series ends, one letter per retry: a failure within its wait
    // (F) or its wait running out with no new failure (E). A failure ends the wait, and
    // the next retry follows after its delay (the fourth failure gives up at once); a wait
    // that runs out gives up, after its whole time, whatever retry it follows. The next
    // failure starts a new series.
    void seriesEnds_data()
    {
        QTest::addColumn<QString>("ends");
        QTest::newRow("the first retry's wait runs out") << QStringLiteral("E");
        QTest::newRow("a failure, then a wait that runs out") << QStringLiteral("FE");
        QTest::newRow("two failures, then a wait that runs out") << QStringLiteral("FFE");
        QTest::newRow("three failures and a fourth") << QStringLiteral("FFF");
    }

    void seriesEnds()
    {
        QFETCH(QString, ends);
        const QString uid = QStringLiteral("me");
        QElapsedTimer clock;
        // When each retry began and when the series gave up, in ms of the clock.
        QList<qint64> times;
        Rig rig;
        connect(&rig.manager, &WebRTCReconnectionManager::retryTimerFinished, &rig.manager, [&](const QString &) {
            const bool fails = ends.at(times.size()) == QLatin1Char('F');
            times << clock.elapsed();
            // The wait of this retry starts after this emission; one that is to end in a
            // failure cannot run out first.
            rig.manager.setDelays(kDelays, fails ? testsupport::kEventTimeoutMs : kWaitMs);
            if (fails)
                QMetaObject::invokeMethod(&rig.manager, [&rig, uid] { rig.manager.addSession(uid); },
                                          Qt::QueuedConnection);
        });
        connect(&rig.manager, &WebRTCReconnectionManager::timerFinished, &rig.manager,
                [&](const QString &) { times << clock.elapsed(); });
        clock.start();
        rig.manager.addSession(uid);
        QVERIFY(rig.events.waitFor(QStringLiteral("finished:me")));
        QStringList expected;
        for (int retry = 0; retry < ends.size(); ++retry)
            expected << QStringLiteral("retry:me");
        expected << QStringLiteral("finished:me");
        QCOMPARE(rig.events.names, expected);
        QVERIFY(!rig.manager.containsSession(uid));
        QVERIFY(!rig.manager.isRunning(uid));
        // A wait that ran out lasted its whole time; a failure's next retry came its delay
        // after the retry before.
        for (int retry = 0; retry < ends.size(); ++retry) {
            const qint64 least = ends.at(retry) == QLatin1Char('E') ? kWaitMs
                : retry < 2                                     ? kDelays[size_t(retry + 1)]
                                                                : 0;
            QVERIFY2(times.at(retry + 1) - times.at(retry) >= least,
                     qPrintable(QStringLiteral("retry %1: %2 ms").arg(retry + 1).arg(times.at(retry + 1) - times.at(retry))));
        }

        rig.manager.addSession(uid);
        QCOMPARE(rig.manager.scheduledDelay(uid), kDelays[0]);
        rig.manager.clearSessions();
    }

    // The signalling link down while a retry waits (the manager disabled). A wait that
    // runs out meanwhile gives up. The link back while the wait still runs gives the
    // series a retry at once (the restart offer of the retry may never have reached the
    // far end), and the wait goes on: running out before that retry fires, or after it,
    // it gives up all the same.
    void signallingDownDuringWait_data()
    {
        QTest::addColumn<bool>("backDuringWait");
        QTest::addColumn<bool>("retryBeforeWaitEnds");
        QTest::newRow("the wait runs out while the link is down") << false << false;
        QTest::newRow("the link back, the wait out before the retry") << true << false;
        QTest::newRow("the link back, the retry before the wait is out") << true << true;
    }

    void signallingDownDuringWait()
    {
        QFETCH(bool, backDuringWait);
        QFETCH(bool, retryBeforeWaitEnds);
        const QString uid = QStringLiteral("me");
        Rig rig;
        if (!backDuringWait) {
            connect(&rig.manager, &WebRTCReconnectionManager::retryTimerFinished, &rig.manager,
                    [&rig] { rig.manager.setEnabled(false); });
            rig.manager.addSession(uid);
            QVERIFY(rig.events.waitFor(QStringLiteral("finished:me")));
            QCOMPARE(rig.events.names, (QStringList{"retry:me", "finished:me"}));
            QVERIFY(!rig.manager.containsSession(uid));
            rig.manager.setEnabled(true);
            QVERIFY(!rig.manager.isRunning(uid));
            return;
        }
        // The second retry well after the first one's wait has run out, or well before.
        const int wait = retryBeforeWaitEnds ? 8 * kWaitMs : kWaitMs;
        const int secondDelay = retryBeforeWaitEnds ? kWaitMs / 4 : 4 * kWaitMs;
        rig.manager.setDelays({kDelays[0], secondDelay, secondDelay}, wait);
        QElapsedTimer clock;
        qint64 firstRetry = -1;
        qint64 gaveUp = -1;
        connect(&rig.manager, &WebRTCReconnectionManager::retryTimerFinished, &rig.manager, [&] {
            if (firstRetry >= 0)
                return;
            firstRetry = clock.elapsed();
            // Once the first retry's wait runs.
            QMetaObject::invokeMethod(
                &rig.manager,
                [&rig] {
                    rig.manager.setEnabled(false);
                    rig.manager.setEnabled(true);
                },
                Qt::QueuedConnection);
        });
        connect(&rig.manager, &WebRTCReconnectionManager::timerFinished, &rig.manager,
                [&] { gaveUp = clock.elapsed(); });
        clock.start();
        rig.manager.addSession(uid);
        QVERIFY(rig.events.waitFor(QStringLiteral("finished:me")));
        QCOMPARE(rig.events.names, retryBeforeWaitEnds ? (QStringList{"retry:me", "retry:me", "finished:me"})
                                                       : (QStringList{"retry:me", "finished:me"}));
        // The first retry's wait, not one of the second retry.
        QVERIFY2(gaveUp - firstRetry >= wait, qPrintable(QString::number(gaveUp - firstRetry)));
        QVERIFY(!rig.manager.containsSession(uid));
    }

    // Removal at any stage: nothing more for that uid, while another uid, added at the
    // same time, runs its whole course.
    void removalIsSilentAndFinal_data()
    {
        QTest::addColumn<bool>("afterRetry");
        QTest::addColumn<bool>("clearAll");
        QTest::newRow("remove, retry scheduled") << false << false;
        QTest::newRow("remove, waiting") << true << false;
        QTest::newRow("clear, retry scheduled") << false << true;
        QTest::newRow("clear, waiting") << true << true;
    }

    void removalIsSilentAndFinal()
    {
        QFETCH(bool, afterRetry);
        QFETCH(bool, clearAll);
        Rig rig;
        rig.manager.addSession(QStringLiteral("gone"));
        if (afterRetry)
            QVERIFY(rig.events.waitFor(QStringLiteral("retry:gone")));
        rig.events.names.clear();
        if (clearAll)
            rig.manager.clearSessions();
        else
            rig.manager.removeSession(QStringLiteral("gone"));
        QVERIFY(!rig.manager.containsSession(QStringLiteral("gone")));
        QCOMPARE(rig.events.names, QStringList());

        // The witness: its retry and wait outlast anything "gone" still had.
        rig.manager.addSession(QStringLiteral("witness"));
        QVERIFY(rig.events.waitFor(QStringLiteral("finished:witness")));
        QCOMPARE(rig.events.names, (QStringList{"retry:witness", "finished:witness"}));
    }

    // A listener that ends the series while it is told to reconnect: no wait follows.
    void removedDuringRetry()
    {
        Rig rig;
        connect(&rig.manager, &WebRTCReconnectionManager::retryTimerFinished, &rig.manager,
                [&rig](const QString &uid) {
                    if (uid == QLatin1String("gone"))
                        rig.manager.removeSession(uid);
                });
        rig.manager.addSession(QStringLiteral("gone"));
        QVERIFY(rig.events.waitFor(QStringLiteral("retry:gone")));
        QVERIFY(!rig.manager.containsSession(QStringLiteral("gone")));
        rig.manager.addSession(QStringLiteral("witness"));
        QVERIFY(rig.events.waitFor(QStringLiteral("finished:witness")));
        QVERIFY(!rig.events.names.contains(QStringLiteral("finished:gone")));
    }

    // Failures while disabled are held; enabling schedules the retry at the first delay.
    void heldWhileDisabled()
    {
        Rig rig;
        rig.manager.setEnabled(false);
        rig.manager.addSession(QStringLiteral("me"));
        QVERIFY(rig.manager.containsSession(QStringLiteral("me")));
        QVERIFY(!rig.manager.isRunning(QStringLiteral("me")));
        QCOMPARE(rig.events.names, QStringList());

        rig.manager.setEnabled(true);
        QVERIFY(rig.manager.isRunning(QStringLiteral("me")));
        QCOMPARE(rig.manager.scheduledDelay(QStringLiteral("me")), kDelays[0]);
        QVERIFY(rig.events.waitFor(QStringLiteral("retry:me")));
        rig.manager.clearSessions();
    }

    // A uid whose three retries have run keeps its running wait when the manager is
    // enabled again: no fourth retry, and the wait still gives up.
    void noFourthRetryOnEnable()
    {
        Rig rig(testsupport::kEventTimeoutMs);
        const QString uid = QStringLiteral("me");
        for (int retry = 0; retry < 3; ++retry) {
            // Only the last wait is short, for the test to see it give up; it may do so
            // before the manager is enabled again, which keeps the outcome the same.
            if (retry == 2)
                rig.manager.setDelays(kDelays, kWaitMs);
            rig.manager.addSession(uid);
            QTRY_COMPARE_WITH_TIMEOUT(rig.events.names.count(QStringLiteral("retry:me")), retry + 1, kLimitMs);
        }
        rig.manager.setEnabled(false);
        rig.manager.setEnabled(true);
        QVERIFY(!rig.manager.isRunning(uid));
        QVERIFY(rig.events.waitFor(QStringLiteral("finished:me")));
        QCOMPARE(rig.events.names, (QStringList{"retry:me", "retry:me", "retry:me", "finished:me"}));
    }

    // The plain wait: a uid added again keeps its first timer; removal is silent.
    void disconnectionManager()
    {
        DisconnectionManager manager;
        manager.setWaitInterval(kWaitMs);
        QSignalSpy finished(&manager, &DisconnectionManager::timerFinished);
        manager.addSession(QStringLiteral("a"));
        manager.addSession(QStringLiteral("a"));
        manager.addSession(QStringLiteral("b"));
        QCOMPARE(manager.size(), 2);
        manager.removeSession(QStringLiteral("b"));
        QVERIFY(!manager.containsSession(QStringLiteral("b")));
        QVERIFY(finished.wait(kLimitMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("a"));
        QCOMPARE(manager.size(), 0);

        manager.addSession(QStringLiteral("c"));
        manager.clearSessions();
        QCOMPARE(manager.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestReconnection)
#include "tst_reconnection.moc"
