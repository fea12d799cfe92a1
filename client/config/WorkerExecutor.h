#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace corvane {

class WorkerExecutorFactory;

// One background thread that runs queued tasks one at a time, in queue order. The
// thread starts with the first add_work(). Release executors through
// WorkerExecutorFactory::deleteWorkerExecutor(): a plain executor then ends on its own
// thread and deletes itself there once its running task has finished; queued tasks
// are dropped.
class WorkerExecutor
{
public:
    using Task = std::function<void()>;

    WorkerExecutor() = default;
    WorkerExecutor(const WorkerExecutor &) = delete;
    WorkerExecutor &operator=(const WorkerExecutor &) = delete;
    // Stops the thread and waits for it when it still runs (an owner deleting an
    // executor itself); queued tasks are dropped.
    virtual ~WorkerExecutor();

    // Any thread may queue work once the first call has started the thread; tasks may
    // queue further work on their own executor. Work queued after stop() is dropped.
    void add_work(Task task);
    // Drops the queued tasks that have not started; a running task finishes.
    void flush();

    // Lets the thread end: a running task finishes, no queued task starts.
    virtual void stop();
    virtual void startThread();

protected:
    virtual void run();

    // Waits for the next task or the end; false once the loop is to end.
    bool nextTask(Task *task);
    // Drops what is still queued (outside the lock, as tasks may own anything).
    void dropQueued();
    void shutDown();

    std::atomic<bool> m_running{false};
    std::thread m_thread;
    std::deque<Task> m_queue;
    std::condition_variable m_condition;
    std::mutex m_mutex;
    // Set by stop(): the thread is never started again.
    bool m_stopped = false;
    // Set when stop() detached the thread: the loop deletes the executor when it ends.
    bool m_deletesItself = false;

    friend class WorkerExecutorFactory;
};

// The variant whose thread its owner joins: after stop() at most the one task already
// taken from the queue still runs.
class WorkerExecutorJoinable : public WorkerExecutor
{
public:
    WorkerExecutorJoinable() = default;
    ~WorkerExecutorJoinable() override;

    void stop() override;
    void startThread() override;

protected:
    void run() override;
};

class WorkerExecutorFactory
{
public:
    static WorkerExecutorFactory *instance();

    // Not started until its first add_work().
    WorkerExecutor *createWorkerExecutor(bool joinable);
    // Stops the executor. A joinable one is joined and deleted before this returns; a
    // plain one returns at once and deletes itself when its running task has ended.
    void deleteWorkerExecutor(WorkerExecutor *executor);
};

} // namespace corvane
