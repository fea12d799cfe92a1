/*
 * Runs queued tasks on the executor's thread: add_work appends one and wakes loop, which takes
 * them singly and runs each with the mutex released.
 */
#include "radov/src/WorkerExecutor.h"

#include "radov/src/GuardedCall.h"

namespace radov {

WorkerExecutor::WorkerExecutor(bool joinable)
    : ExecutorThread(joinable)
{
    start();
}

WorkerExecutor::~WorkerExecutor()
{
    // Done here and not in the base class, because loop still uses m_tasks.
    finish();
}

void WorkerExecutor::add_work(Task task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
    m_condition.notify_one();
}

void WorkerExecutor::flush()
{
    std::deque<Task> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_tasks);
        m_condition.notify_one();
    }
    // Destroyed outside the lock: a task's captures may queue work as they go.
}

void WorkerExecutor::loop(std::unique_lock<std::mutex> &lock)
{
    for (;;) {
        m_condition.wait(lock, [this] { return !m_running || !m_tasks.empty(); });
        if (m_tasks.empty())
            return;
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        if (task)
            guardedCall("A queued task", task);
        // Frees the captures before relocking, since they may queue work.
        task = nullptr;
        lock.lock();
    }
}

} // namespace radov
