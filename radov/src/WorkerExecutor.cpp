#include "radov/src/WorkerExecutor.h"

#include "radov/src/GuardedCall.h"

namespace radov {

WorkerExecutor::WorkerExecutor(bool joinable)
    : m_joinable(joinable)
{
    // Started last, once every member it reads exists.
    m_thread = std::thread(&WorkerExecutor::run, this);
}

WorkerExecutor::~WorkerExecutor()
{
    // A self-deleting executor's thread was detached before it could end, so only a
    // joinable one is waited for here.
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_running = false;
            m_condition.notify_one();
        }
        m_thread.join();
    }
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

void WorkerExecutor::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_joinable && m_thread.joinable())
        m_thread.detach();
    m_running = false;
    m_condition.notify_one();
    // Nothing here touches the executor once the lock is released: a self-deleting one
    // may be gone by then.
}

bool WorkerExecutor::joinable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_joinable;
}

void WorkerExecutor::setJoinable(bool joinable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_joinable = joinable;
}

void WorkerExecutor::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_condition.wait(lock, [this] { return !m_running || !m_tasks.empty(); });
        // Stopped with nothing left: what was queued before or during the stop has run.
        if (m_tasks.empty())
            break;
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        if (task)
            guardedCall("A queued task", task);
        task = nullptr;
        lock.lock();
    }
    const bool selfDeleting = !m_joinable;
    lock.unlock();
    if (selfDeleting)
        delete this;
}

} // namespace radov
