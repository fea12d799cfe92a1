/*
 * Runs a subclass's loop on a thread of its own and settles who deletes the executor. A joinable
 * one is deleted by its owner after finish() has joined the thread; any other is detached by
 * stop() and deletes itself when the loop ends. The mutex guards both flags.
 */
#include "radov/src/ExecutorThread.h"

namespace radov {

ExecutorThread::ExecutorThread(bool joinable)
    : m_joinable(joinable)
{
}

ExecutorThread::~ExecutorThread() = default;

void ExecutorThread::release(ExecutorThread *executor)
{
    // Read before stop(), after which a self-deleting executor may already be gone.
    const bool joinable = executor->joinable();
    executor->stop();
    if (joinable)
        delete executor;
}

void ExecutorThread::start()
{
    m_thread = std::thread(&ExecutorThread::run, this);
}

void ExecutorThread::finish()
{
    // A self-deleting executor's thread was detached before it could end, so only a
    // joinable one is waited for.
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        m_condition.notify_one();
    }
    m_thread.join();
}

void ExecutorThread::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_joinable && m_thread.joinable())
        m_thread.detach();
    m_running = false;
    m_condition.notify_one();
}

bool ExecutorThread::joinable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_joinable;
}

void ExecutorThread::setJoinable(bool joinable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_joinable = joinable;
}

void ExecutorThread::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    loop(lock);
    const bool selfDeleting = !m_joinable;
    // Unlocked first, because the mutex is destroyed with the object.
    lock.unlock();
    if (selfDeleting)
        delete this;
}

} // namespace radov
