/*
 * Checks the order, flushing, stopping and deletion of the plain (detached) and the joinable
 * WorkerExecutor. A Gate holds the worker inside its first task while the test queues, flushes or
 * deletes; opening it lets the worker go on, and a Record shows what ran and on which thread.
 * Tasks hold references to locals of the test, so a case waits for the worker before it returns.
 * The end of a worker is seen through its log message, which the observer turns into a release of
 * g_stoppingWorker.
 */
#include "client/config/WorkerExecutor.h"
#include "tests/support/MessageLog.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using corvane::WorkerExecutor;
using corvane::WorkerExecutorFactory;
using corvane::WorkerExecutorJoinable;

namespace {

// Upper limit for each wait, so that a worker that hangs gives a failed check instead of a test
// that never ends.
constexpr std::chrono::seconds kWait(10);

// A counting semaphore of the standard library's primitives, which thread checkers
// understand (Qt's own are not instrumented).
class Semaphore
{
public:
    // Notifies under the lock: the waiter may destroy the semaphore once it wakes.
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_count;
        // Wakes all waiters, since they may ask for different amounts and a single one woken might
        // not have enough yet.
        m_condition.notify_all();
    }

    // Takes all n or nothing: after a timeout it returns false and the count is unchanged. The
    // condition is checked again on each wake-up, so spurious ones do no harm.
    bool tryAcquire(int n = 1, std::chrono::seconds timeout = kWait)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_condition.wait_for(lock, timeout, [&] { return m_count >= n; }))
            return false;
        m_count -= n;
        return true;
    }

    // A snapshot, conclusive only when whoever releases has finished or is known to be held back.
    int available()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }

    void reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_count = 0;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    int m_count = 0;
};

// The worker's last words: a plain executor's thread ends right after them.
Semaphore g_stoppingWorker;

// What the tasks of a case did, from any thread.
struct Record
{
    std::mutex mutex;
    QStringList ran;
    std::vector<std::thread::id> threads;
    std::atomic<int> active{0};
    // Once set it stays set, so a single overlap anywhere in the case is still visible at the end.
    std::atomic<bool> overlapped{false};

    void run(const QString &name)
    {
        // Counted before the lock is taken. Inside it the tasks would be serialised by the mutex
        // and an overlap could never show; here a second task arriving early sees 2.
        if (++active != 1)
            overlapped = true;
        std::lock_guard<std::mutex> lock(mutex);
        ran.append(name);
        threads.push_back(std::this_thread::get_id());
        --active;
    }

    // Returns a copy made under the lock, as the worker may still be appending.
    QStringList names()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return ran;
    }

    std::vector<std::thread::id> threadIds()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return threads;
    }
};

// A task that says it started, then waits until the test lets it finish.
struct Gate
{
    Semaphore started;
    Semaphore open;
    std::atomic<bool> finished{false};

    // The task keeps pointers to the gate and the record, so both must live until it has run.
    WorkerExecutor::Task task(Record *record, const QString &name)
    {
        return [this, record, name] {
            started.release();
            // The result is ignored on purpose: if the test never opens the gate, the task still
            // ends after the timeout and does not block the worker for good.
            open.tryAcquire(1, kWait);
            record->run(name);
            // Set last, so a true value means that the task's entry is already in the record.
            finished = true;
        };
    }
};

// Executors that tell when they are stopped and destroyed (no member is touched after
// the base stop(), as a plain executor may be gone by then).
template <typename Base>
class Observed : public Base
{
public:
    // The observations go to objects owned by the test, since the executor itself is gone when
    // they are read.
    Observed(Semaphore *stopped, Semaphore *destroyed, std::thread::id *destroyedOn)
        : m_stopped(stopped)
        , m_destroyed(destroyed)
        , m_destroyedOn(destroyedOn)
    {
    }

    // Runs before the destructor of Base, so the release says that destruction has begun, not that
    // the base part is finished.
    ~Observed() override
    {
        *m_destroyedOn = std::this_thread::get_id();
        m_destroyed->release();
    }

    void stop() override
    {
        // Copied to a local first, because after Base::stop() reading the member could touch a
        // deleted object.
        Semaphore *stopped = m_stopped;
        Base::stop();
        stopped->release();
    }

private:
    Semaphore *m_stopped;
    Semaphore *m_destroyed;
    std::thread::id *m_destroyedOn;
};

} // namespace

class TestWorkerExecutor : public QObject
{
    Q_OBJECT

private:
    testsupport::MessageLog m_log;

private Q_SLOTS:
    void initTestCase()
    {
        m_log.setObserver([](const testsupport::MessageLog::Message &message) {
            // The tests depend on this exact ending; if the executor's message changes, each wait
            // for g_stoppingWorker times out.
            if (message.text.endsWith(QLatin1String("Stopping Worker")))
                g_stoppingWorker.release();
        });
        m_log.start();
    }

    void init()
    {
        // A message left over from the previous row would otherwise satisfy this row's wait too
        // early.
        g_stoppingWorker.reset();
    }

    void orderOnOneThread_data()
    {
        QTest::addColumn<bool>("joinable");
        QTest::newRow("plain") << false;
        QTest::newRow("joinable") << true;
    }

    // Tasks queued while the first runs, from two threads and from a task, run one at
    // a time in queue order on one thread that is not the caller's.
    void orderOnOneThread()
    {
        QFETCH(bool, joinable);
        WorkerExecutor *executor = WorkerExecutorFactory::instance()->createWorkerExecutor(joinable);
        // The factory must return the joinable type exactly when it is asked for.
        QCOMPARE(dynamic_cast<WorkerExecutorJoinable *>(executor) != nullptr, joinable);
        Record record;
        Gate gate;
        Semaphore done;
        QStringList expected{QStringLiteral("gate")};
        executor->add_work(gate.task(&record, QStringLiteral("gate")));
        // From here on the worker is inside the gate task, so everything added below is certain to
        // be queued.
        QVERIFY(gate.started.tryAcquire(1, kWait));
        for (int i = 0; i < 50; ++i) {
            const QString name = QString::number(i);
            expected.append(name);
            executor->add_work([&record, name] { record.run(name); });
        }
        std::thread other([&] { executor->add_work([&record] { record.run(QStringLiteral("other thread")); }); });
        // Joined before the next task is added; otherwise the place of "other thread" in the queue
        // would be left to chance.
        other.join();
        expected.append(QStringLiteral("other thread"));
        executor->add_work([&] {
            record.run(QStringLiteral("queues more"));
            // Called from inside a running task, so the queue has to accept work while its worker
            // is busy.
            executor->add_work([&] {
                record.run(QStringLiteral("queued by a task"));
                done.release();
            });
        });
        expected << QStringLiteral("queues more") << QStringLiteral("queued by a task");
        gate.open.release();
        // Released by the last task, so all 54 have run: the gate, the 50 numbered ones, the one
        // from the other thread and the final two.
        QVERIFY(done.tryAcquire(1, kWait));

        QCOMPARE(record.names(), expected);
        QVERIFY(!record.overlapped);
        const std::vector<std::thread::id> threads = record.threadIds();
        for (const std::thread::id &id : threads)
            QVERIFY(id == threads.front());
        QVERIFY(threads.front() != std::this_thread::get_id());

        WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
        // Deleting a plain executor does not wait for its thread, so the case waits for the
        // message before its locals go away.
        QVERIFY(g_stoppingWorker.tryAcquire(1, kWait));
    }

    void flushWhileRunning_data()
    {
        orderOnOneThread_data();
    }

    void flushWhileRunning()
    {
        QFETCH(bool, joinable);
        WorkerExecutor *executor = WorkerExecutorFactory::instance()->createWorkerExecutor(joinable);
        Record record;
        Gate gate;
        Semaphore done;
        executor->add_work(gate.task(&record, QStringLiteral("running")));
        QVERIFY(gate.started.tryAcquire(1, kWait));
        executor->add_work([&] { record.run(QStringLiteral("queued 1")); });
        executor->add_work([&] { record.run(QStringLiteral("queued 2")); });
        // Drops the two queued tasks but leaves the running one alone, and the executor goes on
        // taking work.
        executor->flush();
        gate.open.release();
        // Whether the worker is still busy or already idle at this point, the task must run.
        executor->add_work([&] {
            record.run(QStringLiteral("after flush"));
            done.release();
        });
        QVERIFY(done.tryAcquire(1, kWait));
        QCOMPARE(record.names(), (QStringList{"running", "after flush"}));

        WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
        QVERIFY(g_stoppingWorker.tryAcquire(1, kWait));
    }

    // Joined: deleting returns once the running task has ended; the queued ones do not
    // run (at most the one already taken would).
    void deleteJoinable()
    {
        Semaphore stopped;
        Semaphore destroyed;
        std::thread::id destroyedOn;
        // Created directly, since the factory would not return the observed type.
        auto *executor = new Observed<WorkerExecutorJoinable>(&stopped, &destroyed, &destroyedOn);
        Record record;
        Gate gate;
        executor->add_work(gate.task(&record, QStringLiteral("running")));
        QVERIFY(gate.started.tryAcquire(1, kWait));
        for (const QString &name : {QStringLiteral("queued 1"), QStringLiteral("queued 2"), QStringLiteral("queued 3")})
            executor->add_work([&record, name] { record.run(name); });

        std::atomic<bool> finishedFirst{false};
        std::thread::id ownerId;
        // Deleting blocks until the running task ends, and that task waits for the gate, so it
        // needs a thread other than the one that opens the gate.
        std::thread owner([&] {
            ownerId = std::this_thread::get_id();
            WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
            // Read right after deletion returns: true only if deletion really waited for the task.
            finishedFirst = gate.finished.load();
        });
        // The gate opens only after stop() has returned, so the worker finds itself stopped when
        // the running task ends. This also means that stop() does not itself wait for that task.
        QVERIFY(stopped.tryAcquire(1, kWait));
        gate.open.release();
        owner.join();
        QVERIFY(finishedFirst);
        QCOMPARE(destroyed.available(), 1);
        // The joinable executor is destroyed on the deleting thread. Reading ownerId without a
        // lock is fine after the join.
        QVERIFY(destroyedOn == ownerId);
        QVERIFY(record.names().size() <= 2);
        QCOMPARE(record.names().value(0), QStringLiteral("running"));
        QVERIFY(g_stoppingWorker.tryAcquire(1, kWait));
    }

    // Detached: deleting returns at once; the running task ends, no queued task starts,
    // and the executor deletes itself on its own thread.
    void deletePlain()
    {
        Semaphore stopped;
        Semaphore destroyed;
        std::thread::id destroyedOn;
        auto *executor = new Observed<WorkerExecutor>(&stopped, &destroyed, &destroyedOn);
        Record record;
        Gate gate;
        // Once the test gives up its own pointer, the first queued task is the sole owner, so the
        // weak pointer tells whether that task was destroyed.
        auto token = std::make_shared<int>(1);
        std::weak_ptr<int> queuedState = token;
        executor->add_work(gate.task(&record, QStringLiteral("running")));
        QVERIFY(gate.started.tryAcquire(1, kWait));
        executor->add_work([&record, token] { record.run(QStringLiteral("queued 1")); });
        executor->add_work([&record] { record.run(QStringLiteral("queued 2")); });
        token.reset();

        WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
        // The gate is still closed, so deletion has returned without waiting and the executor must
        // still exist.
        QVERIFY(!gate.finished);
        QCOMPARE(destroyed.available(), 0);
        gate.open.release();
        QVERIFY(destroyed.tryAcquire(1, kWait));
        // Waited for as well, because the release of destroyed comes before the base destructor
        // has run.
        QVERIFY(g_stoppingWorker.tryAcquire(1, kWait));
        QVERIFY(destroyedOn != std::this_thread::get_id());
        QCOMPARE(record.names(), QStringList{"running"});
        // The dropped task has to be destroyed along with what it captured, not merely left unrun.
        QVERIFY(queuedState.expired());
    }

    // Nobody does these; they must neither crash nor leak.
    void neverStartedAndStopped_data()
    {
        orderOnOneThread_data();
    }

    void neverStartedAndStopped()
    {
        QFETCH(bool, joinable);
        // First case: deleted without ever getting a task.
        WorkerExecutorFactory::instance()->deleteWorkerExecutor(
            WorkerExecutorFactory::instance()->createWorkerExecutor(joinable));

        WorkerExecutor *executor = WorkerExecutorFactory::instance()->createWorkerExecutor(joinable);
        // Second case: stopped before any task, then given one and deleted although it is already
        // stopped.
        executor->stop();
        Record record;
        executor->add_work([&record] { record.run(QStringLiteral("after stop")); });
        // The refusal is logged within add_work() itself, so it is the latest message as soon as
        // the call returns.
        QVERIFY(m_log.texts().constLast().endsWith(QLatin1String("the executor is stopped; the task is dropped")));
        WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
        QVERIFY(record.names().isEmpty());
        // No worker announced its end in either case, which fits that no task was ever accepted.
        QCOMPARE(g_stoppingWorker.available(), 0);
    }
};

// The tests need no windows, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestWorkerExecutor)
#include "tst_workerexecutor.moc"
