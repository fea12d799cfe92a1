// The media reconnection series of a participant: retries 0, 3000 and 5000 ms after the
// failures that trigger them, a recovery wait after each, giving up at the fourth
// failure or when a wait runs out; removal silent and final; failures held while
// disabled. The timelines run with shortened delays; the shipped ones are checked as
// the timers are scheduled.

#include "client/connection/DisconnectionManager.h"
#include "client/connection/WebRTCReconnectionManager.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/Waits.h"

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

    // A wait that runs out gives up; the next failure starts a new series.
    void expiredWaitGivesUp()
    {
        Rig rig;
        rig.manager.addSession(QStringLiteral("me"));
        QVERIFY(rig.events.waitFor(QStringLiteral("finished:me")));
        QCOMPARE(rig.events.names, (QStringList{"retry:me", "finished:me"}));
        QVERIFY(!rig.manager.containsSession(QStringLiteral("me")));

        rig.manager.addSession(QStringLiteral("me"));
        QCOMPARE(rig.manager.scheduledDelay(QStringLiteral("me")), kDelays[0]);
        rig.manager.clearSessions();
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
