/*
 * Runs queued jobs on one thread per executor and keeps idle executors in a pool. add_work and
 * stop change the shared state under the mutex and wake run, which takes one job at a time and
 * calls it with the lock released, so a job may itself call add_work. After stop the thread
 * empties the queue before it ends, and the destructor joins it.
 */
#include "whiteboard/common/WorkerExecutor.h"

WorkerExecutor::WorkerExecutor()
{
    // Started once every member exists: the loop takes the lock at once.
    m_thread = std::thread(&WorkerExecutor::run, this);
}

WorkerExecutor::~WorkerExecutor()
{
    stop();
    if (m_thread.joinable())
        m_thread.join();
    std::vector<std::function<void()>>().swap(m_queue);
}

void WorkerExecutor::add_work(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_wakeUp.notify_one();
}

void WorkerExecutor::flushActions()
{
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_queue);
    }
    // Dropped jobs are destroyed outside the lock: what they captured may be anything.
}

void WorkerExecutor::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_wakeUp.notify_one();
}

void WorkerExecutor::run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate covers spurious wake-ups and a job or stop that came before the wait
            // began, whose notify nobody heard.
            m_wakeUp.wait(lock, [this] { return !m_running || !m_queue.empty(); });
            if (!m_queue.empty()) {
                job = std::move(m_queue.front());
                m_queue.erase(m_queue.begin());
            }
        }
        if (job)
            job();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running)
            break;
    }
    // Jobs added before the stop still run, in order.
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Checked afresh after each job, so jobs queued by these last jobs run too before the
            // thread ends.
            if (m_queue.empty()) {
                std::vector<std::function<void()>>().swap(m_queue);
                return;
            }
            job = std::move(m_queue.front());
            m_queue.erase(m_queue.begin());
        }
        job();
    }
}

WorkerExecutorFactory *WorkerExecutorFactory::instance()
{
    // Deliberately never destroyed: joining pooled threads at exit could wait on a job.
    static WorkerExecutorFactory *const factory = new WorkerExecutorFactory;
    return factory;
}

WorkerExecutorFactory::WorkerExecutorFactory()
{
    for (int i = 0; i < 5; ++i)
        m_pool.push_back(new WorkerExecutor);
}

WorkerExecutorFactory::~WorkerExecutorFactory()
{
    for (WorkerExecutor *executor : m_pool)
        delete executor;
}

WorkerExecutor *WorkerExecutorFactory::createWorkerExecutor()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pool.empty()) {
            WorkerExecutor *executor = m_pool.front();
            m_pool.erase(m_pool.begin());
            return executor;
        }
    }
    // Built outside the lock, so starting a thread holds up no other user of the pool.
    return new WorkerExecutor;
}

void WorkerExecutorFactory::storeWorkerExecutor(WorkerExecutor *executor)
{
    if (!executor)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pool.push_back(executor);
}

void WorkerExecutorFactory::deleteWorkerExecutor(WorkerExecutor *executor)
{
    if (!executor)
        return;
    executor->stop();
    // Waits for the thread to finish its queue, so it must not be called from one of this
    // executor's own jobs; flushActions beforehand shortens the wait.
    delete executor;
}
