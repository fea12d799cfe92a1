#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace radov {

class WorkerExecutorFactory;

// A thread of its own that runs queued tasks one at a time, in the order queued. Made and
// deleted through WorkerExecutorFactory. A joinable executor is deleted by its owner, which
// waits for the queued tasks; a self-deleting one is only stopped and frees itself on its
// thread once the queue is drained, after which the owner must not touch it.
class WorkerExecutor
{
public:
    using Task = std::function<void()>;

    WorkerExecutor(const WorkerExecutor &) = delete;
    WorkerExecutor &operator=(const WorkerExecutor &) = delete;

    // From any thread, also from a task of this executor.
    void add_work(Task task);
    // Drops the queued tasks unrun; a running task goes on.
    void flush();
    // Tasks still queued run before the thread ends.
    void stop();

    bool joinable() const;
    void setJoinable(bool joinable);

private:
    friend class WorkerExecutorFactory;

    explicit WorkerExecutor(bool joinable);
    ~WorkerExecutor();

    void run();

    bool m_running = true;
    std::thread m_thread;
    std::deque<Task> m_tasks;
    std::condition_variable m_condition;
    mutable std::mutex m_mutex;
    bool m_joinable;
};

} // namespace radov
