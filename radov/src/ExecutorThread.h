#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace radov {

// The thread of an executor and its life: running from construction until stop(), then
// either joined by the owner that deletes the executor (joinable) or detached, in which
// case the thread deletes the executor itself once its loop has ended (self-deleting).
// The mutex guards the running flag, the joinable flag and the derived class's queue.
class ExecutorThread
{
public:
    ExecutorThread(const ExecutorThread &) = delete;
    ExecutorThread &operator=(const ExecutorThread &) = delete;

    // Lets the loop end after its last pass. Touches nothing once the lock is released:
    // a self-deleting executor may be gone by then.
    void stop();

    bool joinable() const;
    void setJoinable(bool joinable);

protected:
    explicit ExecutorThread(bool joinable);
    virtual ~ExecutorThread();

    // What the factories' deletes do: stops the executor and destroys a joinable one,
    // which waits for its last pass; a self-deleting one frees itself.
    static void release(ExecutorThread *executor);

    // Called last by the derived constructor, once every member the loop reads exists.
    void start();
    // Called first by the derived destructor, while the members the loop reads still
    // exist: stops and joins a thread that is still joinable.
    void finish();

    // The derived loop, entered with the lock held; it returns once stopped and drained.
    virtual void loop(std::unique_lock<std::mutex> &lock) = 0;

    bool m_running = true;
    std::condition_variable m_condition;
    mutable std::mutex m_mutex;

private:
    void run();

    std::thread m_thread;
    bool m_joinable;
};

} // namespace radov
