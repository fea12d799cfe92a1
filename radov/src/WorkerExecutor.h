#pragma once

#include "radov/src/ExecutorThread.h"

#include <deque>
#include <functional>

namespace radov {

class WorkerExecutorFactory;

// A thread of its own that runs queued tasks one at a time, in the order queued. Made and
// deleted through WorkerExecutorFactory. A joinable executor is deleted by its owner, which
// waits for the queued tasks; a self-deleting one is only stopped and frees itself on its
// thread once the queue is drained, after which the owner must not touch it.
class WorkerExecutor : public ExecutorThread
{
public:
    using Task = std::function<void()>;

    // From any thread, also from a task of this executor.
    void add_work(Task task);
    // Drops the queued tasks unrun; a running task goes on.
    void flush();

private:
    friend class WorkerExecutorFactory;

    explicit WorkerExecutor(bool joinable);
    ~WorkerExecutor() override;

    // Tasks still queued at a stop, and those they queue, run before the loop ends.
    void loop(std::unique_lock<std::mutex> &lock) override;

    std::deque<Task> m_tasks;
};

} // namespace radov
