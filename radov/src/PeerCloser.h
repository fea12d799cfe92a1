#pragma once

// For the WebRTC wrapper's own sources: closes peer connections, and lets their data
// channels go, away from the caller's thread. The library's close stops the connection's
// media on its own threads and waits for them, an encoder among them; when one of those
// never comes back, neither does the close, nor any call that needs the signalling thread
// after it. So such calls run on a thread of their own, and the caller waits only for a
// bound: one that has not ended then is left behind, and ends whenever the library lets it.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "api/peer_connection_interface.h"

namespace radov {

class PeerCloser : public QObject
{
    Q_OBJECT

public:
    // How long the thread that lets a connection go waits for its close.
    static constexpr int kCloseWaitMs = 3000;

    static PeerCloser *instance();

    // Runs work on a thread of its own, then lets keep go (what the library may still
    // call until work has ended lives until then). Waits at most waitMs (0: not at all;
    // not at all either while another is left behind: the library is held); true when it
    // ended within it. Once a wait has run out, the work counts as left behind until it
    // ends. name says what it is in the log ("the close of ...").
    bool run(std::function<void()> work, std::shared_ptr<void> keep, int waitMs, const QString &name);
    // Closes the connection and drops this reference to it (its last, as a rule: the
    // library then destroys it on its signalling thread), as run() does.
    bool close(rtc::scoped_refptr<webrtc::PeerConnectionInterface> connection, std::shared_ptr<void> keep,
               int waitMs, const QString &name);
    // Work started and not ended.
    int pending() const;
    // Work left behind and not ended: the library's signalling thread is held by it, so
    // no call can be started and the library's threads cannot be stopped.
    int leftBehind() const;
    // Waits at most waitMs for all work under way to end; whether it all did.
    bool awaitAll(int waitMs) const;

Q_SIGNALS:
    // On the thread of the instance, whenever leftBehind() has changed.
    void leftBehindChanged(int count);

private:
    PeerCloser() = default;
    struct Shared;
    static Shared &shared();
    void announce();
};

} // namespace radov
