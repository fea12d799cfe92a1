/*
 * Gathers track actions from callers and passes them in batches to a peer on the executor's own
 * thread. Queue, peer and wake flag share one mutex, which the loop gives up only while it waits.
 */
#include "radov/src/ActionExecutor.h"

#include "radov/src/GuardedCall.h"
#include "radov/src/Peer.h"
#include "radov/src/PeerAction.h"

#include <QDebug>

namespace radov {

ActionExecutor::ActionExecutor(bool joinable)
    : ExecutorThread(joinable)
{
    qDebug().nospace() << "joinable: " << joinable;
    start();
}

ActionExecutor::~ActionExecutor()
{
    // The queue is destroyed below without the lock, so the loop must be over by then.
    finish();
    // Actions queued after the last pass.
    qDeleteAll(m_pending);
}

void ActionExecutor::setPeer(Peer *peer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_peer = peer;
}

void ActionExecutor::addAction(PeerAction *action)
{
    qDebug().nospace() << "Adding action " << int(action->type()) << " for track " << action->track().id();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.append(action);
}

void ActionExecutor::wakeUp()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wakeRequested = true;
    m_condition.notify_one();
}

void ActionExecutor::flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    qDeleteAll(m_pending);
    m_pending.clear();
}

void ActionExecutor::setJoinable(bool joinable)
{
    qDebug() << joinable;
    ExecutorThread::setJoinable(joinable);
}

void ActionExecutor::handOverBatch()
{
    // Runs with the mutex held: the peer must not call addAction(), wakeUp() or flush() from
    // within actions().
    if (m_peer)
        guardedCall("Handing actions to the peer", [this] { m_peer->actions(m_pending); });
    qDeleteAll(m_pending);
    m_pending.clear();
}

void ActionExecutor::loop(std::unique_lock<std::mutex> &lock)
{
    for (;;) {
        // A wake-up given before the thread waits here is not lost, as the flag stays set; three
        // such calls make one pass.
        m_condition.wait(lock, [this] { return !m_running || m_wakeRequested; });
        m_wakeRequested = false;
        // The lock is held throughout, so actions added meanwhile make the next batch.
        if (!m_running || !m_pending.isEmpty())
            handOverBatch();
        if (!m_running)
            return;
    }
}

} // namespace radov
