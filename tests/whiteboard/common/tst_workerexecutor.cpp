/*
 * Pins down how a worker executor orders, flushes and finishes its jobs, and how the factory hands
 * executors out again. Jobs run on a thread other than the test's, so the tests steer them with
 * promises instead of sleeps: one promise reports that a job has reached a point, another holds it
 * there. Waiting for a job queued last also shows that everything before it has been dealt with,
 * because jobs run in order.
 */
#include "whiteboard/common/WorkerExecutor.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <set>

// Picture loading relies on these: jobs in order, one at a time, a flush that keeps the
// running job, and executors reused from the pool rather than leaked or shared.
class TestWorkerExecutor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsJobsInOrderOnOneThread()
    {
        WorkerExecutor executor;
        std::mutex mutex;
        std::vector<int> order;
        std::set<std::thread::id> threads;
        std::atomic<int> running{0};
        std::atomic<bool> overlapped{false};
        std::promise<void> finished;
        for (int i = 1; i <= 3; ++i) {
            executor.add_work([&, i] {
                // fetch_add returns the count before the increment: a job running alone sees 0,
                // while one that starts during another sees 1 and records the overlap.
                if (running.fetch_add(1) != 0)
                    overlapped = true;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    order.push_back(i);
                    threads.insert(std::this_thread::get_id());
                }
                running.fetch_sub(1);
                if (i == 3)
                    finished.set_value();
            });
        }
        // Job 3 sets the promise as its last step, after leaving the lock, so the results can be
        // read below without the mutex.
        finished.get_future().wait();
        QCOMPARE(order, std::vector<int>({1, 2, 3}));
        QCOMPARE(threads.size(), size_t(1));
        QVERIFY(threads.count(std::this_thread::get_id()) == 0);
        QVERIFY(!overlapped);
    }

    void flushKeepsTheRunningJob()
    {
        WorkerExecutor executor;
        std::promise<void> secondStarted, releaseSecond, fourthRan;
        std::atomic<bool> secondFinished{false}, thirdRan{false};
        executor.add_work([] {});
        executor.add_work([&] {
            secondStarted.set_value();
            releaseSecond.get_future().wait();
            secondFinished = true;
        });
        executor.add_work([&] { thirdRan = true; });
        // The flush must come while the second job is running and the third is still queued;
        // without this wait the second could be flushed as well.
        secondStarted.get_future().wait();
        executor.flushActions();
        releaseSecond.set_value();
        executor.add_work([&] { fourthRan.set_value(); });
        fourthRan.get_future().wait();
        // The fourth job was queued after the flush and has run, so a third job still in the queue
        // would have run before it.
        QVERIFY(secondFinished);
        QVERIFY(!thirdRan);
    }

    void flushFromInsideAJob()
    {
        WorkerExecutor executor;
        std::promise<void> gate, flushed, done;
        std::atomic<bool> thirdRan{false};
        // Holds the worker until the third job is queued; otherwise the second could flush an
        // empty queue and the third would run after all.
        executor.add_work([&] { gate.get_future().wait(); });
        executor.add_work([&] {
            // Called on the worker's own thread, so a flush that waited for the running job to end
            // would never return.
            executor.flushActions();
            flushed.set_value();
        });
        executor.add_work([&] { thirdRan = true; });
        gate.set_value();
        // The last job is added only after the flush is over, or it could be discarded too and the
        // wait for it would hang.
        flushed.get_future().wait();
        executor.add_work([&] { done.set_value(); });
        done.get_future().wait();
        QVERIFY(!thirdRan);
    }

    void destructorRunsTheQueue()
    {
        std::promise<void> firstStarted, releaseFirst;
        std::vector<int> ran;
        {
            WorkerExecutor executor;
            executor.add_work([&] {
                firstStarted.set_value();
                releaseFirst.get_future().wait();
                ran.push_back(1);
            });
            executor.add_work([&] { ran.push_back(2); });
            executor.add_work([&] { ran.push_back(3); });
            firstStarted.get_future().wait();
            // Stops while job 1 is blocked and jobs 2 and 3 are queued. The release comes
            // afterwards, so stop() must return without waiting for the running job. Leaving the
            // block then destroys the executor, and only after that is the unguarded vector read.
            executor.stop();
            releaseFirst.set_value();
        }
        QCOMPARE(ran, std::vector<int>({1, 2, 3}));
    }

    void poolHandsOutOldestFirst()
    {
        WorkerExecutorFactory pool;
        std::vector<WorkerExecutor *> taken;
        for (int i = 0; i < 6; ++i)
            taken.push_back(pool.createWorkerExecutor());
        QCOMPARE(std::set<WorkerExecutor *>(taken.begin(), taken.end()).size(), size_t(6));

        // Storing null must leave the pool unchanged: a queued null would come out first in the
        // loop below, in place of the first executor.
        pool.storeWorkerExecutor(nullptr);
        for (WorkerExecutor *executor : taken)
            pool.storeWorkerExecutor(executor);
        // Six back in the pool, in the order they were stored; the seventh is new.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(pool.createWorkerExecutor(), taken.at(i));
        WorkerExecutor *extra = pool.createWorkerExecutor();
        // All six earlier executors are still alive, so a new one can't share an address with any
        // of them.
        QVERIFY(std::find(taken.begin(), taken.end(), extra) == taken.end());

        std::promise<void> ran;
        extra->add_work([&] { ran.set_value(); });
        ran.get_future().wait();
        pool.deleteWorkerExecutor(extra);
        pool.deleteWorkerExecutor(nullptr);
        for (WorkerExecutor *executor : taken)
            pool.storeWorkerExecutor(executor);
    }
};

QTEST_APPLESS_MAIN(TestWorkerExecutor)
#include "tst_workerexecutor.moc"
