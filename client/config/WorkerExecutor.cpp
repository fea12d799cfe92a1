#include "client/config/WorkerExecutor.h"

#include <QDebug>

#include <utility>

namespace corvane {

WorkerExecutor::~WorkerExecutor()
{
    shutDown();
}

void WorkerExecutor::shutDown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_running = false;
    }
    m_condition.notify_all();
    if (!m_thread.joinable())
        return;
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

void WorkerExecutor::add_work(Task task)
{
    startThread();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped) {
            qWarning() << Q_FUNC_INFO << "the executor is stopped; the task is dropped";
            return;
        }
        m_queue.push_back(std::move(task));
    }
    m_condition.notify_one();
}

void WorkerExecutor::flush()
{
    dropQueued();
    m_condition.notify_one();
}

void WorkerExecutor::startThread()
{
    // Under the lock, so that two first calls cannot both start a thread.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running || m_stopped)
        return;
    m_running = true;
    m_thread = std::thread(&WorkerExecutor::run, this);
}

void WorkerExecutor::stop()
{
    // Notified under the lock: once it is released the detached loop may delete this.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped)
        return;
    m_stopped = true;
    if (m_thread.joinable()) {
        m_thread.detach();
        m_deletesItself = true;
    }
    m_running = false;
    m_condition.notify_one();
}

bool WorkerExecutor::nextTask(Task *task)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_condition.wait(lock, [this] { return !m_running || !m_queue.empty(); });
    if (m_queue.empty())
        return false;
    *task = std::move(m_queue.front());
    m_queue.pop_front();
    return true;
}

void WorkerExecutor::dropQueued()
{
    // Declared before the lock, so the tasks are destroyed after it is released.
    std::deque<Task> dropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_queue);
}

void WorkerExecutor::run()
{
    do {
        Task task;
        // A task taken after stop() is dropped.
        if (nextTask(&task) && m_running)
            task();
    } while (m_running);

    dropQueued();
    bool deletesItself = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        deletesItself = m_deletesItself;
    }
    if (deletesItself)
        delete this;
    qDebug() << Q_FUNC_INFO << "Stopping Worker";
}

WorkerExecutorJoinable::~WorkerExecutorJoinable()
{
    // Joined here, before the derived part goes, as the thread runs this class's loop.
    shutDown();
}

void WorkerExecutorJoinable::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_running = false;
    }
    m_condition.notify_one();
}

void WorkerExecutorJoinable::startThread()
{
    WorkerExecutor::startThread();
}

void WorkerExecutorJoinable::run()
{
    do {
        Task task;
        // A task taken from the queue always runs, also when stop() came meanwhile.
        if (nextTask(&task))
            task();
    } while (m_running);

    dropQueued();
    qDebug() << Q_FUNC_INFO << "Stopping Worker";
}

WorkerExecutorFactory *WorkerExecutorFactory::instance()
{
    static WorkerExecutorFactory factory;
    return &factory;
}

WorkerExecutor *WorkerExecutorFactory::createWorkerExecutor(bool joinable)
{
    if (joinable)
        return new WorkerExecutorJoinable();
    return new WorkerExecutor();
}

void WorkerExecutorFactory::deleteWorkerExecutor(WorkerExecutor *executor)
{
    if (!executor)
        return;
    if (auto *joinable = dynamic_cast<WorkerExecutorJoinable *>(executor)) {
        joinable->stop();
        if (joinable->m_thread.joinable())
            joinable->m_thread.join();
        delete joinable;
        return;
    }
    bool started = false;
    {
        std::lock_guard<std::mutex> lock(executor->m_mutex);
        started = executor->m_running || executor->m_thread.joinable();
    }
    executor->stop();
    // A thread that never ran cannot delete its executor.
    if (!started)
        delete executor;
}

} // namespace corvane
