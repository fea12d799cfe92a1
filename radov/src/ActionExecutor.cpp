#include "radov/src/ActionExecutor.h"

#include "radov/src/GuardedCall.h"
#include "radov/src/Peer.h"
#include "radov/src/PeerAction.h"

#include <QDebug>

namespace radov {

ActionExecutor::ActionExecutor(bool joinable)
    : m_joinable(joinable)
{
    qDebug().nospace() << "joinable: " << joinable;
    m_thread = std::thread(&ActionExecutor::run, this);
}

ActionExecutor::~ActionExecutor()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_running = false;
            m_condition.notify_one();
        }
        m_thread.join();
    }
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

void ActionExecutor::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_joinable && m_thread.joinable())
        m_thread.detach();
    m_running = false;
    m_condition.notify_one();
    // Nothing here touches the executor once the lock is released: a self-deleting one
    // may be gone by then.
}

bool ActionExecutor::joinable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_joinable;
}

void ActionExecutor::setJoinable(bool joinable)
{
    qDebug() << joinable;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_joinable = joinable;
}

void ActionExecutor::handOverBatch()
{
    if (m_peer)
        guardedCall("Handing actions to the peer", [this] { m_peer->actions(m_pending); });
    qDeleteAll(m_pending);
    m_pending.clear();
}

void ActionExecutor::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_condition.wait(lock, [this] { return !m_running || m_wakeRequested; });
        m_wakeRequested = false;
        // A stop lets the peer see one last batch, empty or not. The lock is held
        // throughout, so actions added meanwhile make the next batch.
        if (!m_running || !m_pending.isEmpty())
            handOverBatch();
        if (!m_running)
            break;
    }
    const bool selfDeleting = !m_joinable;
    lock.unlock();
    if (selfDeleting)
        delete this;
}

} // namespace radov
