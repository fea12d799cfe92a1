#pragma once

#include <QList>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace radov {

class ActionExecutorFactory;
class Peer;
class PeerAction;

// A call's action thread: queued track actions wait until the call wakes the thread, which
// then hands them to the peer as one batch (so a burst of changes makes one offer) and
// destroys them. Made and deleted through ActionExecutorFactory; the call's is joinable.
class ActionExecutor
{
public:
    ActionExecutor(const ActionExecutor &) = delete;
    ActionExecutor &operator=(const ActionExecutor &) = delete;

    // The peer that receives the batches; without one a batch is destroyed unseen.
    void setPeer(Peer *peer);
    // Takes ownership. The action waits for wakeUp().
    void addAction(PeerAction *action);
    void wakeUp();
    // Destroys the pending actions unseen; a batch being handed over is finished first.
    void flush();
    void stop();

    bool joinable() const;
    void setJoinable(bool joinable);

private:
    friend class ActionExecutorFactory;

    explicit ActionExecutor(bool joinable);
    ~ActionExecutor();

    void run();
    void handOverBatch();

    bool m_running = true;
    std::thread m_thread;
    QList<PeerAction *> m_pending;
    std::condition_variable m_condition;
    mutable std::mutex m_mutex;
    bool m_joinable;
    Peer *m_peer = nullptr;
    // Set by wakeUp() only, so actions never leave early on a spurious wake-up.
    bool m_wakeRequested = false;
};

} // namespace radov
