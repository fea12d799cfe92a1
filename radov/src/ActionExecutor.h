#pragma once

#include "radov/src/ExecutorThread.h"

#include <QList>

namespace radov {

class ActionExecutorFactory;
class Peer;
class PeerAction;

// A call's action thread: queued track actions wait until the call wakes the thread, which
// then hands them to the peer as one batch (so a burst of changes makes one offer) and
// destroys them. Made and deleted through ActionExecutorFactory; the call's is joinable.
class ActionExecutor : public ExecutorThread
{
public:
    // The peer that receives the batches; without one a batch is destroyed unseen.
    void setPeer(Peer *peer);
    // Takes ownership. The action waits for wakeUp().
    void addAction(PeerAction *action);
    void wakeUp();
    // Destroys the pending actions unseen; a batch being handed over is finished first.
    void flush();

    void setJoinable(bool joinable);

private:
    friend class ActionExecutorFactory;

    explicit ActionExecutor(bool joinable);
    ~ActionExecutor() override;

    // A stop lets the peer see one last batch, empty or not.
    void loop(std::unique_lock<std::mutex> &lock) override;
    void handOverBatch();

    QList<PeerAction *> m_pending;
    Peer *m_peer = nullptr;
    // Set by wakeUp() only, so actions never leave early on a spurious wake-up.
    bool m_wakeRequested = false;
};

} // namespace radov
