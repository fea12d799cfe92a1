/*
 * Runs library calls that may block on a detached thread each, while the caller waits for a
 * bounded time. close() wraps a connection into such a job and run() starts it; counts shared
 * under one mutex tell how many jobs are under way and how many outlasted their caller's wait. One
 * condition variable serves both run() and awaitAll(), and a change of the left-behind count is
 * announced on the instance's thread.
 */
#include "radov/src/PeerCloser.h"

#include "radov/src/AsyncWithTimeout.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace radov {

namespace {

// One close: whether it has ended, and whether its caller stopped waiting for it.
struct Job
{
    // Both flags are touched only under Shared::mutex. The job is held by a shared_ptr because its
    // thread may outlive the run() that started it.
    bool ended = false;
    bool leftBehind = false;
};

} // namespace

struct PeerCloser::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    int pending = 0;
    int leftBehind = 0;
};

PeerCloser::Shared &PeerCloser::shared()
{
    // Never destroyed: a close left behind may end during the process's exit.
    static Shared *state = new Shared;
    return *state;
}

PeerCloser *PeerCloser::instance()
{
    // Never destroyed, for the same reason; it lives on the application's thread, where
    // its announcements are delivered.
    static PeerCloser *closer = [] {
        auto *made = new PeerCloser;
        if (QCoreApplication *application = QCoreApplication::instance())
            made->moveToThread(application->thread());
        return made;
    }();
    return closer;
}

bool PeerCloser::close(rtc::scoped_refptr<webrtc::PeerConnectionInterface> connection, std::shared_ptr<void> keep,
                       int waitMs, const QString &name)
{
    return run(
        [connection = std::move(connection)]() mutable {
            if (connection)
                connection->Close();
            // Dropped on the job's thread, because letting the last reference go may have to wait
            // for the library just as Close() does.
            connection = nullptr;
        },
        std::move(keep), waitMs, name);
}

bool PeerCloser::run(std::function<void()> work, std::shared_ptr<void> keep, int waitMs, const QString &name)
{
    Shared &state = shared();
    auto job = std::make_shared<Job>();
    bool held = false;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        ++state.pending;
        // Read before this job can be left behind itself, so it tells of earlier jobs: with
        // leftBehind at 1 the work still starts, but run() returns false at once.
        held = state.leftBehind > 0;
    }
    QElapsedTimer started;
    started.start();
    std::thread([this, work = std::move(work), keep = std::move(keep), job, name, started]() mutable {
        pthread_setname_np(pthread_self(), "PeerClose");
        work();
        // What the work held goes here, where the library may still be waited for.
        work = nullptr;
        keep.reset();
        Shared &state = shared();
        bool wasLeftBehind = false;
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            // Flags and counts change under one lock, so a job ending just as its wait runs out is
            // either seen as ended by run() or finds leftBehind set here. The count thus goes up
            // and down exactly once for it.
            job->ended = true;
            --state.pending;
            wasLeftBehind = job->leftBehind;
            if (wasLeftBehind)
                --state.leftBehind;
        }
        state.changed.notify_all();
        if (wasLeftBehind) {
            qInfo().noquote() << name << "left behind has ended after" << started.elapsed() << "ms";
            announce();
        }
    }).detach();

    // A job nobody waits for counts in pending but not in leftBehind, however long it takes; false
    // here does not mean that it failed.
    if (waitMs <= 0 || held)
        return false;
    std::unique_lock<std::mutex> lock(state.mutex);
    if (state.changed.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return job->ended; }))
        return true;
    job->leftBehind = true;
    ++state.leftBehind;
    lock.unlock();
    qWarning().noquote() << name << "has not ended within" << waitMs
                         << "ms: it is left behind; the media library starts no other call until it ends";
    announce();
    return false;
}

bool libraryHeld()
{
    return PeerCloser::instance()->leftBehind() > 0;
}

int PeerCloser::pending() const
{
    Shared &state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.pending;
}

int PeerCloser::leftBehind() const
{
    Shared &state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.leftBehind;
}

bool PeerCloser::awaitAll(int waitMs) const
{
    Shared &state = shared();
    std::unique_lock<std::mutex> lock(state.mutex);
    return state.changed.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return state.pending == 0; });
}

void PeerCloser::announce()
{
    // The count is read at delivery, not when the change happened, so two quick changes may both
    // report the later value.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT leftBehindChanged(leftBehind()); }, Qt::QueuedConnection);
}

} // namespace radov
