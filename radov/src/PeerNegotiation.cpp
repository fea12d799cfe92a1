// The peer's negotiation rules and ICE: what the library's notifications do, on its
// signalling thread.

#include "radov/src/Common.h"
#include "radov/src/PeerInternal.h"

#include "api/candidate.h"
#include "p2p/base/port.h"

#include <QDebug>

#include <utility>

namespace radov {

void Peer::OnSignalingChange(webrtc::PeerConnectionInterface::SignalingState state)
{
    qDebug() << "New state: " << Common::toString(state);
    // Set before the switch because doStableWork() reads it, and may run within this very call
    // when there is no current thread.
    signalingState = state;
    switch (state) {
    case webrtc::PeerConnectionInterface::kStable:
        remoteVideoBitrate = 0;
        localTracksChanged = false;
        // Must be cleared before the stable work is scheduled: doStableWork() returns at once
        // while it is set.
        offerInProgress = false;
        scheduleStableWork();
        break;
    // restartAsked is read and cleared in one step, so one request is reported once, even if
    // further offers follow.
    case webrtc::PeerConnectionInterface::kHaveLocalOffer:
        // Every offer made after the restart was asked for carries its new credentials.
        if (std::exchange(restartAsked, false))
            restartApplied();
        break;
    case webrtc::PeerConnectionInterface::kHaveRemoteOffer:
        if (peerConnection) {
            qDebug() << "Creating answer.";
            peerCreateAnswer();
        }
        break;
    case webrtc::PeerConnectionInterface::kClosed:
        // What waits for a stable state is dropped with the connection. A stable task already
        // posted does no harm to this, as it returns on finding the state closed.
        restartAsked = false;
        negotiationEnabled = false;
        offerPending = false;
        offerInProgress = false;
        qDebug() << "Will clear pending track tasks. Current size: " << pendingTrackTasks.size();
        pendingTrackTasks.clear();
        qDebug() << "Pending track tasks size: " << pendingTrackTasks.size();
        break;
    default:
        break;
    }
    Q_EMIT signalingChanged();
}

void Peer::scheduleStableWork()
{
    // The library reports the state in the middle of applying a description: the work
    // that changes tracks or asks for an offer runs right after that, as a task of its own.
    rtc::Thread *thread = rtc::Thread::Current();
    // Without a current rtc thread there is no queue to post to, so the work runs inside the
    // notification.
    if (!thread) {
        doStableWork();
        return;
    }
    // The task holds its own copy of alive, because the peer may be gone when it runs; the flag
    // must be checked before any member is touched.
    thread->PostTask([this, alive = m_alive] {
        if (*alive)
            doStableWork();
    });
}

// Works off what waited for a stable state, at most one offer per pass: a pending offer first,
// then queued track changes, then stored candidates. With an offer pending and two changes that
// each need one, the first pass makes the offer, the second replays the first change and the third
// the second; the fourth applies the candidates and enables negotiation.
void Peer::doStableWork()
{
    // Something started a negotiation meanwhile; its own stable state comes back here.
    if (signalingState != webrtc::PeerConnectionInterface::kStable || offerInProgress)
        return;
    if (offerPending) {
        qDebug() << "Creating offer.";
        offerPending = false;
        peerCreateOffer();
        return;
    }
    // A replayed change that makes no offer brings no new stable state, so the next one
    // follows at once.
    while (!pendingTrackTasks.isEmpty()) {
        // Taken off the list before it is replayed, so the pass that follows its offer continues
        // with the next change.
        const TrackTask task = pendingTrackTasks.takeFirst();
        const QList<TrackConfig> configs{task.config};
        if (changeTracksWithOffer(configs, task.streamId, TrackTask::Kind(task.kind)))
            return;
    }
    applyStoredCandidates();
    // While this is false, OnRenegotiationNeeded() drops requests without noting them, so it is
    // set here only once no offer, track change or stored candidate is left to handle.
    negotiationEnabled = true;
}

void Peer::applyStoredCandidates()
{
    // The pointers are owned by the list they stand in. They are taken out first, then either
    // deleted, when there is no connection, or moved to appliedCandidates, so none is owned twice.
    const QList<webrtc::IceCandidateInterface *> stored = storedCandidates;
    storedCandidates.clear();
    if (!peerConnection) {
        qDeleteAll(stored);
        return;
    }
    for (webrtc::IceCandidateInterface *candidate : stored) {
        if (!candidate)
            continue;
        appliedCandidates.append(candidate);
        peerAddIceCandidate(candidate);
    }
}

void Peer::OnRenegotiationNeeded()
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (!negotiationEnabled)
        return;
    if (signalingState == webrtc::PeerConnectionInterface::kStable
        || signalingState == webrtc::PeerConnectionInterface::kClosed) {
        qDebug() << "Creating offer.";
        peerCreateOffer();
        return;
    }
    // An exchange is under way, so the request is only noted. Several requests before the next
    // stable state collapse into the single offer that doStableWork() makes.
    offerPending = true;
}

void Peer::OnAddStream(rtc::scoped_refptr<webrtc::MediaStreamInterface> stream)
{
    Q_UNUSED(stream)
}

void Peer::OnRemoveStream(rtc::scoped_refptr<webrtc::MediaStreamInterface> stream)
{
    Q_UNUSED(stream)
}

// Remote candidates

void Peer::addIceCandidate(const QString &sdpMid, int sdpMLineIndex, const QString &candidate)
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    webrtc::SdpParseError error;
    // Parsing happens on the caller's thread; a malformed candidate gives null with the reason in
    // error and never reaches the signalling thread.
    webrtc::IceCandidateInterface *parsed =
        webrtc::CreateIceCandidate(sdpMid.toStdString(), sdpMLineIndex, candidate.toStdString(), &error);
    if (!parsed) {
        qWarning() << "Error creating and IceCandidate in the line" << QString::fromStdString(error.line) << ":"
                   << QString::fromStdString(error.description);
        return;
    }
    // The unique_ptr frees the candidate if the task never runs, for instance because there is no
    // signalling thread; the shared_ptr around it keeps the lambda copyable.
    auto owned = std::make_shared<std::unique_ptr<webrtc::IceCandidateInterface>>(parsed);
    onSignalingThread([this, owned] {
        // From here the candidate belongs to whichever of the two lists it is appended to.
        webrtc::IceCandidateInterface *candidate = owned->release();
        // Candidates stored earlier go first, so they are applied in the order they came.
        if (signalingState != webrtc::PeerConnectionInterface::kStable || !storedCandidates.isEmpty()) {
            // Say c1 is stored and c2 is next in the thread's queue when the stable state is
            // reported: doStableWork() is posted behind c2, which then finds the state stable but
            // c1 still listed, and is stored after it.
            qDebug() << "Storing ice we don't have a remote SDP";
            storedCandidates.append(candidate);
            return;
        }
        appliedCandidates.append(candidate);
        peerAddIceCandidate(candidate);
    });
}

bool Peer::peerAddIceCandidate(const webrtc::IceCandidateInterface *candidate)
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return false;
    }
    // The library reads the candidate without taking ownership, which stays with the caller's
    // list.
    return peerConnection->AddIceCandidate(candidate);
}

// Local candidates

void Peer::OnIceCandidate(const webrtc::IceCandidateInterface *candidate)
{
    if (!candidate) {
        qWarning() << "Received a NULL IceCandidate";
        return;
    }
    std::string text;
    candidate->ToString(&text);
    Q_EMIT iceAdded(QString::fromStdString(candidate->sdp_mid()), candidate->sdp_mline_index(),
                    QString::fromStdString(text));
}

void Peer::OnIceGatheringChange(webrtc::PeerConnectionInterface::IceGatheringState state)
{
    qDebug() << Common::toString(state);
    // The end of gathering travels through the same signal as a candidate; receivers tell it by
    // the index -1 and the empty strings.
    if (state == webrtc::PeerConnectionInterface::kIceGatheringComplete)
        Q_EMIT iceAdded(QString(), -1, QString());
}

void Peer::OnIceCandidatesRemoved(const std::vector<cricket::Candidate> &candidates)
{
    if (candidates.empty())
        qWarning() << "Received an empty IceCandidates vector";
}

void Peer::OnIceConnectionReceivingChange(bool receiving)
{
    qDebug() << (receiving ? "true" : "false");
}

void Peer::OnIceSelectedCandidatePairChanged(const cricket::CandidatePairChangeEvent &event)
{
    qDebug() << "[ICE] Selected candidate pair changed:";
    qDebug() << "___Local: " << QString::fromStdString(event.selected_candidate_pair.local_candidate().ToString());
    qDebug() << "___Remote: " << QString::fromStdString(event.selected_candidate_pair.remote_candidate().ToString());
}

// The peer's state

Peer::State Peer::peerState(const webrtc::PeerConnectionInterface::IceConnectionState &state, State current)
{
    // With current at Connected, kIceConnectionDisconnected gives Connected back, while
    // kIceConnectionNew gives New whatever current was.
    return state == webrtc::PeerConnectionInterface::kIceConnectionNew ? New : current;
}

Peer::State Peer::peerState(const webrtc::PeerConnectionInterface::PeerConnectionState &state)
{
    using Library = webrtc::PeerConnectionInterface::PeerConnectionState;
    switch (state) {
    case Library::kConnected:
        return Connected;
    case Library::kDisconnected:
        return Disconnected;
    case Library::kFailed:
        return Failed;
    case Library::kClosed:
        return Closed;
    // Both share the return after the switch, so a connection that the library still calls new is
    // reported as Connecting, not New.
    case Library::kNew:
    case Library::kConnecting:
        break;
    }
    return Connecting;
}

// Both at info level: a loss of the link shows in the log with what the peer made of it
// (only the peer-connection state moves the peer beyond New).
void Peer::OnIceConnectionChange(webrtc::PeerConnectionInterface::IceConnectionState state)
{
    const State mapped = peerState(state, currentState);
    qInfo().noquote() << Common::toString(state) << "- the peer stays" << stateName(mapped);
    setState(mapped);
}

void Peer::OnConnectionChange(webrtc::PeerConnectionInterface::PeerConnectionState state)
{
    const State mapped = peerState(state);
    qInfo().noquote() << Common::toString(state) << "- the peer becomes" << stateName(mapped);
    setState(mapped);
}

} // namespace radov
