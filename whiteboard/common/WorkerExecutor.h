#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// One job thread of the whiteboard with a first-in-first-out queue: jobs run one at a
// time, in the order they were added, each exactly once. Jobs may queue further jobs on
// their own executor. Reaching GUI objects from a job takes a queued call.
class WorkerExecutor
{
public:
    WorkerExecutor();
    // Stops the loop and waits for the thread, which first runs every job still queued.
    ~WorkerExecutor();

    WorkerExecutor(const WorkerExecutor &) = delete;
    WorkerExecutor &operator=(const WorkerExecutor &) = delete;

    void add_work(std::function<void()> job);
    // Drops every queued job that has not started; a running job goes on.
    void flushActions();
    // Lets the loop end after the running job; does not wait.
    void stop();

private:
    void run();

    bool m_running = true;
    std::thread m_thread;
    std::vector<std::function<void()>> m_queue;
    std::condition_variable m_wakeUp;
    std::mutex m_mutex;
};

// The pool that hands executors out and takes them back, so that threads are reused
// rather than started for every picture. The process-wide pool is never torn down:
// its idle threads end with the process, so exit never waits for one.
class WorkerExecutorFactory
{
public:
    static WorkerExecutorFactory *instance();

    // Starts five executors. A pool made apart from instance() (tests) deletes its
    // pooled executors when destroyed.
    WorkerExecutorFactory();
    ~WorkerExecutorFactory();

    WorkerExecutorFactory(const WorkerExecutorFactory &) = delete;
    WorkerExecutorFactory &operator=(const WorkerExecutorFactory &) = delete;

    // The executor stored longest ago, or a new one when the pool is empty. The caller
    // owns it until it hands it back.
    WorkerExecutor *createWorkerExecutor();
    // Puts an executor (its queue untouched) at the end of the pool; null is ignored.
    void storeWorkerExecutor(WorkerExecutor *executor);
    // Stops and destroys an executor, running what it still has queued; null is ignored.
    void deleteWorkerExecutor(WorkerExecutor *executor);

private:
    std::mutex m_mutex;
    std::vector<WorkerExecutor *> m_pool;
};
