/*
 * Exercises the two queue threads: worker executors that run closures, and action executors that
 * hand batches of peer actions to a peer. Tests hold a running task or batch at a semaphore to fix
 * what is still queued, then flush, stop or delete the executor and look at what ran. An executor
 * created with true is joined by its deletion, so results can be read right afterwards; one
 * created with false frees itself, and the tests wait for the process's thread count to fall back.
 * RecordingPeer stands in for the peer and keeps each batch as text.
 */
#include "radov/src/ActionExecutor.h"
#include "radov/src/ActionExecutorFactory.h"
#include "radov/src/Peer.h"
#include "radov/src/PeerAction.h"
#include "radov/src/WorkerExecutor.h"
#include "radov/src/WorkerExecutorFactory.h"
#include "tests/support/MessageLog.h"
#include "tests/support/Waits.h"

#include <QDir>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

using namespace radov;

namespace {

// Linux lists one directory per thread of the process here, so the count shows when a thread that
// nobody joins has really ended.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Counts the tasks that were destroyed, run or not, through a capture.
struct Tracked
{
    // Copying is disabled, so each object counts once. Tasks hold it through a shared pointer, and
    // the count rises when the last copy of the closure is gone.
    explicit Tracked(std::atomic<int> *destroyed)
        : destroyed(destroyed)
    {
    }
    Tracked(const Tracked &) = delete;
    ~Tracked() { ++*destroyed; }
    std::atomic<int> *destroyed;
};

// A peer that records each batch as "type:track" entries, on the thread that hands it over.
class RecordingPeer : public Peer
{
public:
    RecordingPeer()
        : Peer(PeerConfig(), IceServers())
    {
    }

    void actions(QList<PeerAction *> actions) override
    {
        QStringList batch;
        for (PeerAction *action : actions)
            batch << QStringLiteral("%1:%2").arg(int(action->type())).arg(action->track().id());
        // Signals that a batch has arrived before it is recorded, so a test woken by this still
        // has to poll recorded() for the text.
        entered.release();
        // Waits before taking the mutex, which keeps recorded() usable while a batch is held.
        if (holdBatches)
            gate.acquire();
        std::lock_guard<std::mutex> lock(mutex);
        batches << batch.join(QLatin1Char(' '));
        // Set under the same lock as the batch: once recorded() has shown the entry, the thread id
        // can be read.
        thread = std::this_thread::get_id();
        // Thrown after recording, so a failing batch still appears in the list; unwinding releases
        // the lock.
        if (throwing)
            throw std::runtime_error("peer failed");
    }

    QStringList recorded()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return batches;
    }

    std::atomic<bool> holdBatches{false};
    std::atomic<bool> throwing{false};
    QSemaphore entered;
    QSemaphore gate;
    std::mutex mutex;
    QStringList batches;
    std::thread::id thread;
};

// Allocates an action that the caller passes on to an executor. The peer above does not delete
// what it is given. The id also decides the track type and is empty for actions without a track.
PeerAction *action(PeerAction::PeerActionType type, const QString &id)
{
    return new PeerAction(type, TrackConfig(TrackConfig::toTrackType(id), id), QStringLiteral("{call}"));
}

} // namespace

class TestExecutors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tasksRunInOrderOnOneThread()
    {
        WorkerExecutor *executor = WorkerExecutorFactory::instance()->createWorkerExecutor(true);
        std::mutex mutex;
        QList<int> order;
        std::set<std::thread::id> threads;
        for (int task = 0; task < 3; ++task) {
            executor->add_work([&, task] {
                std::lock_guard<std::mutex> lock(mutex);
                order << task;
                threads.insert(std::this_thread::get_id());
            });
        }
        // Deleting a joinable executor waits for what is queued.
        WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
        // Read without the mutex, since the joined thread can no longer write.
        QCOMPARE(order, (QList<int>{0, 1, 2}));
        QCOMPARE(threads.size(), 1);
        QVERIFY(threads.count(std::this_thread::get_id()) == 0);
    }

    void flushDropsWaitingTasks()
    {
        WorkerExecutor *executor = WorkerExecutorFactory::instance()->createWorkerExecutor(true);
        QSemaphore started, gate;
        std::atomic<int> destroyed{0};
        std::atomic<int> ran{0};
        executor->add_work([&] {
            started.release();
            gate.acquire();
            ++ran;
        });
        // Once the first task has started it is out of the queue, so the flush below finds exactly
        // the two waiting ones.
        QVERIFY(started.tryAcquire(1, 5000));
        for (int task = 0; task < 2; ++task) {
            // The local pointer ends with each pass, leaving the queued closure as the only owner.
            auto tracked = std::make_shared<Tracked>(&destroyed);
            executor->add_work([tracked, &ran] { ran += 10; });
        }
        executor->flush();
        // Checked while the first task is still held: flush itself destroys the waiting closures
        // and does not leave them to the worker.
        QCOMPARE(destroyed.load(), 2);
        gate.release();
        executor->add_work([&ran] { ran += 100; });
        WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
        // The held task adds 1 and the one queued after the flush adds 100; a dropped task that
        // ran would have added 10.
        QCOMPARE(ran.load(), 101);
    }

    void joinableDeleteDrainsTheQueue()
    {
        WorkerExecutor *executor = WorkerExecutorFactory::instance()->createWorkerExecutor(true);
        QSemaphore started, gate;
        std::atomic<int> ran{0};
        executor->add_work([&] {
            started.release();
            gate.acquire();
        });
        QVERIFY(started.tryAcquire(1, 5000));
        executor->add_work([&ran] { ++ran; });
        executor->add_work([&ran] { ++ran; });
        // Stopped with both still queued behind the running task.
        executor->stop();
        gate.release();
        WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
        // stop alone does not discard work: both tasks queued before it still run before the
        // deletion returns.
        QCOMPARE(ran.load(), 2);
    }

    void selfDeletingExecutorFreesItselfFromItsTask()
    {
        // Taken before the executor exists, so its own thread is the difference to wait out.
        const int before = threadCount();
        WorkerExecutor *executor = WorkerExecutorFactory::instance()->createWorkerExecutor(false);
        std::atomic<int> ran{0};
        QSemaphore gate;
        executor->add_work([&] {
            // Holds the task until the second one is queued, so the deletion happens with work
            // still waiting.
            gate.acquire();
            WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
            ++ran;
        });
        executor->add_work([&ran] { ran += 10; });
        gate.release();
        // The thread ends only after deleting its executor; the sanitizers see any later touch.
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, testsupport::kEventTimeoutMs);
        // The deleting task goes on to add 1 and the waiting task still adds 10, so the executor
        // has to outlive the call that deletes it.
        QCOMPARE(ran.load(), 11);
    }

    void selfDeletingExecutorStoppedByItsOwner()
    {
        const int before = threadCount();
        WorkerExecutor *executor = WorkerExecutorFactory::instance()->createWorkerExecutor(false);
        std::atomic<int> ran{0};
        executor->add_work([&ran] { ++ran; });
        executor->add_work([&ran] { ++ran; });
        // Called from outside, the deletion does not wait. The thread count has to drop before ran
        // is read or leaves scope.
        WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, testsupport::kEventTimeoutMs);
        QCOMPARE(ran.load(), 2);
    }

    void throwingTaskIsLogged()
    {
        testsupport::MessageLog messages;
        messages.start();
        WorkerExecutor *executor = WorkerExecutorFactory::instance()->createWorkerExecutor(true);
        std::atomic<int> ran{0};
        // A standard exception is logged with its text, anything else with a general one. The
        // third task shows that the thread carries on after both.
        executor->add_work([] { throw std::runtime_error("boom"); });
        executor->add_work([] { throw 42; });
        executor->add_work([&ran] { ++ran; });
        WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
        // Logging stops after the deletion, which has waited for the tasks and so for their
        // warnings.
        messages.stop();
        QCOMPARE(ran.load(), 1);
        QCOMPARE(messages.warnings(),
                 (QStringList{"A queued task threw: boom", "A queued task threw an unknown exception"}));
    }

    void deletingNothing()
    {
        // Expects this message as well as hiding it: Qt Test fails the test if it does not come.
        // Both factories must accept null.
        QTest::ignoreMessage(QtDebugMsg, "No worker executor available");
        WorkerExecutorFactory::instance()->deleteWorkerExecutor(nullptr);
        ActionExecutorFactory::instance()->deleteActionExecutor(nullptr);
    }

    void actionsWaitForWakeUpAndGoAsOneBatch()
    {
        RecordingPeer peer;
        ActionExecutor *executor = ActionExecutorFactory::instance()->createActionExecutor(true);
        executor->setPeer(&peer);
        executor->addAction(action(PeerAction::ADD, QStringLiteral("screen")));
        executor->addAction(action(PeerAction::REMOVE, QStringLiteral("camera")));
        executor->addAction(action(PeerAction::RECONNECT, QString()));
        executor->wakeUp();
        QVERIFY(peer.entered.tryAcquire(1, 5000));
        // One entry with three parts proves a single batch in the order of adding; three separate
        // batches would give three entries.
        QTRY_COMPARE_WITH_TIMEOUT(peer.recorded(), QStringList{"0:screen 1:camera 2:"}, testsupport::kEventTimeoutMs);
        QVERIFY(peer.thread != std::this_thread::get_id());

        // The next batch holds only what came afterwards; a stop makes one last pass.
        executor->addAction(action(PeerAction::CLOSE, QString()));
        ActionExecutorFactory::instance()->deleteActionExecutor(executor);
        QCOMPARE(peer.recorded(), (QStringList{"0:screen 1:camera 2:", "3:"}));
    }

    void flushedActionsNeverReachThePeer()
    {
        RecordingPeer peer;
        ActionExecutor *executor = ActionExecutorFactory::instance()->createActionExecutor(true);
        executor->setPeer(&peer);
        executor->addAction(action(PeerAction::ADD, QStringLiteral("camera")));
        executor->flush();
        // A wake-up with nothing pending goes back to waiting.
        executor->wakeUp();
        ActionExecutorFactory::instance()->deleteActionExecutor(executor);
        // The single empty entry is the last pass made on deletion, which calls the peer even with
        // nothing pending. The wake-up itself adds no entry.
        QCOMPARE(peer.recorded(), QStringList{""});
    }

    void flushWaitsForTheBatchInProgress()
    {
        RecordingPeer peer;
        peer.holdBatches = true;
        ActionExecutor *executor = ActionExecutorFactory::instance()->createActionExecutor(true);
        executor->setPeer(&peer);
        executor->addAction(action(PeerAction::ADD, QStringLiteral("screen")));
        executor->wakeUp();
        QVERIFY(peer.entered.tryAcquire(1, 5000));
        QSemaphore calling;
        std::thread other([&] {
            // Shows only that the other thread is running, not that it already waits in addAction.
            calling.release();
            // Both wait for the batch; the action added then is the one flushed.
            executor->addAction(action(PeerAction::ADD, QStringLiteral("camera")));
            executor->flush();
        });
        QVERIFY(calling.tryAcquire(1, 5000));
        peer.gate.release();
        other.join();
        // Must come before the deletion: the last pass calls the peer again and would otherwise
        // wait at a gate that nobody opens.
        peer.holdBatches = false;
        ActionExecutorFactory::instance()->deleteActionExecutor(executor);
        QCOMPARE(peer.recorded(), (QStringList{"0:screen", ""}));
    }

    void batchesWithoutPeerAreDestroyed()
    {
        ActionExecutor *executor = ActionExecutorFactory::instance()->createActionExecutor(true);
        executor->addAction(action(PeerAction::ADD, QStringLiteral("screen")));
        executor->wakeUp();
        // May join the batch of the wake-up or stay pending until the end; the test holds for
        // both.
        executor->addAction(action(PeerAction::ADD, QStringLiteral("camera")));
        // Whatever is pending at the end is destroyed too: the leak check sees none.
        ActionExecutorFactory::instance()->deleteActionExecutor(executor);
    }

    void throwingPeerIsLogged()
    {
        testsupport::MessageLog messages;
        messages.start();
        RecordingPeer peer;
        peer.throwing = true;
        ActionExecutor *executor = ActionExecutorFactory::instance()->createActionExecutor(true);
        executor->setPeer(&peer);
        executor->addAction(action(PeerAction::ADD, QStringLiteral("screen")));
        executor->wakeUp();
        // The first batch is with the peer by now, so the camera action has to go into a second
        // one.
        QVERIFY(peer.entered.tryAcquire(1, 5000));
        executor->addAction(action(PeerAction::ADD, QStringLiteral("camera")));
        executor->wakeUp();
        ActionExecutorFactory::instance()->deleteActionExecutor(executor);
        messages.stop();
        // Either the wake-up takes the second action and an empty last pass follows, or the last
        // pass takes it, which gives three entries or two. Only the first two are compared.
        QVERIFY(peer.recorded().size() >= 2);
        QCOMPARE(peer.recorded().mid(0, 2), (QStringList{"0:screen", "0:camera"}));
        QVERIFY(messages.warnings().contains(QStringLiteral("Handing actions to the peer threw: peer failed")));
    }

    void selfDeletingActionExecutor()
    {
        const int before = threadCount();
        RecordingPeer peer;
        ActionExecutor *executor = ActionExecutorFactory::instance()->createActionExecutor(false);
        executor->setPeer(&peer);
        executor->addAction(action(PeerAction::REMOVE, QStringLiteral("screen")));
        ActionExecutorFactory::instance()->deleteActionExecutor(executor);
        // The peer is a local object that the executor's thread uses in its last pass, so that
        // thread has to end before the peer does. No wake-up was sent; the last pass delivers the
        // action.
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, testsupport::kEventTimeoutMs);
        QCOMPARE(peer.recorded(), QStringList{"1:screen"});
    }
};

QTEST_GUILESS_MAIN(TestExecutors)
#include "tst_executors.moc"
