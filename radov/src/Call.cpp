/*
 * Runs one call by joining a Peer, the signalling and a DataChannelManager. What the peer produces
 * (descriptions, candidates, track ids) goes out through the signalling, and what the signalling
 * receives for this call's id is applied to the peer. Track changes, ICE restarts and the close
 * after a hang-up are queued with an action executor and run as a batch, while pausing a track or
 * adding a sink goes straight to the peer. The call's state follows the peer's through
 * changeState(), except that a lost link is first waited out. A hang-up tells the far end before
 * the peer closes, with a deadline for the signalling.
 */
#include "radov/src/Call.h"

#include "radov/src/ActionExecutor.h"
#include "radov/src/ActionExecutorFactory.h"
#include "radov/src/CaptureSource.h"
#include "radov/src/CaptureSourcesManager.h"
#include "radov/src/DataChannelManager.h"
#include "radov/src/Peer.h"
#include "radov/src/PeerAction.h"
#include "radov/src/SignalingInterface.h"

#include <QDebug>
#include <QMetaEnum>

#include <algorithm>
#include <utility>

namespace radov {

namespace {

const char *const kNoSignaling = "Not SignalingInterface implementation setted.";
const char *const kNoPeer = "Peer connection is NULL";
const char *const kNotForMe = "The message is not for me. Discarding it";
const char *const kNoManager = "DataChannelManager is NULL";

// State must be known to Qt's meta-object system (Q_ENUM). A value without a name gives an empty
// string.
template<typename State>
QString stateName(State state)
{
    return QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(state));
}

} // namespace

// While changeState() is emitting, a slot may drop the last reference to the call. Deleting it
// there would leave changeState() to finish on a freed object, so the deletion then waits for the
// event loop.
void CallDeleter::release(Call *call)
{
    if (!call)
        return;
    if (call->m_emitting > 0)
        call->deleteLater();
    else
        delete call;
}

Call::Call(const QUuid &id, const IceServers &servers, QObject *parent)
    : QObject(parent)
    , m_id(id)
{
    m_peer = new Peer(PeerConfig(), servers, this);
    connectPeer(true);

    m_dataChannelManager = new DataChannelManager();
    connectDataChannelManager();
    qRegisterMetaType<Call::DataChannelError>("DataChannelError");

    // Single shot and restarted by each queued action: a batch leaves kActionDelayMs after the
    // last addition, so changes made in quick succession go to the peer together.
    m_actionTimer.setSingleShot(true);
    connect(&m_actionTimer, &QTimer::timeout, this, &Call::doActions);

    // Borrowed from the factory, and given back to it in the destructor rather than deleted.
    m_actionExecutor = ActionExecutorFactory::instance()->createActionExecutor(true);
    m_actionExecutor->setPeer(m_peer);

    connect(&m_remoteStatsTimer, &QTimer::timeout, this, &Call::getRemoteStatsTimer);
    m_remoteStatsTimer.start(kRemoteStatsIntervalMs);

    // Deadlines: a coarse timer may fire 5 % early.
    m_hangUpHandOver.setSingleShot(true);
    m_hangUpHandOver.setTimerType(Qt::PreciseTimer);
    // Fires only if onHangUpHandedOver() has not stopped it. The far end may then not know of the
    // hang-up, but the peer must not stay open for that.
    connect(&m_hangUpHandOver, &QTimer::timeout, this, [this] {
        const QByteArray why = "the signalling did not hand the hang-up to its transport within "
            + QByteArray::number(kHangUpHandOverMs) + " ms";
        closeAfterHangUp(why.constData());
    });
    m_lossGrace.setSingleShot(true);
    m_lossGrace.setTimerType(Qt::PreciseTimer);
    connect(&m_lossGrace, &QTimer::timeout, this, &Call::onLossGraceOver);
}

// The order matters. The executor goes first, so that no queued action reaches the peer during the
// teardown. The signalling is disconnected before the close, so that no message can act on a
// half-destroyed call. close() still needs the peer and the manager, which therefore go last.
Call::~Call()
{
    if (m_actionExecutor) {
        // Queued actions are dropped, not run.
        m_actionExecutor->flush();
        ActionExecutorFactory::instance()->deleteActionExecutor(m_actionExecutor);
        m_actionExecutor = nullptr;
    }
    setSignaling({});
    close("the call object is destroyed");
    if (m_dataChannelManager) {
        disconnect(m_dataChannelManager, nullptr, this, nullptr);
        delete m_dataChannelManager;
        m_dataChannelManager = nullptr;
    }
    if (m_peer) {
        disconnect(m_peer, nullptr, this, nullptr);
        m_peer->deleteLater();
    }
    disconnect(&m_remoteStatsTimer, nullptr, this, nullptr);
}

// True for the peer made in the constructor, false for one given to setPeer(), whose signalling,
// track error and resolution signals are not passed on. The reports reach the call's listeners
// either way, through a slot or signal to signal.
void Call::connectPeer(bool withForwardedSignals)
{
    // With the state it announced: a step of the set-up that the peer has already gone
    // past when the queued call arrives is still taken (onPeerStateChanged).
    connect(m_peer, &Peer::stateChanged, this, [this](Peer::State state) { onPeerStateChanged(state); });
    connect(m_peer, &Peer::sdpCreated, this, &Call::onSdpCreated);
    connect(m_peer, &Peer::iceAdded, this, &Call::onIceAdded);
    connect(m_peer, &Peer::remoteTrackAdded, this, &Call::onRemoteTrackAdded);
    connect(m_peer, &Peer::remoteTrackRemoved, this, &Call::onRemoteTrackRemoved);
    connect(m_peer, &Peer::localTrackAdded, this, &Call::onLocalTrackAdded);
    connect(m_peer, &Peer::localTrackRemoved, this, &Call::onLocalTrackRemoved);
    connect(m_peer, &Peer::dataChannelAdded, this, &Call::onDataChannelAdded);
    if (withForwardedSignals) {
        connect(m_peer, &Peer::localReportCompleted, this, &Call::onLocalReportCompleted);
        connect(m_peer, &Peer::remoteReportCompleted, this, &Call::onRemoteReportCompleted);
        connect(m_peer, &Peer::signalingChanged, this, &Call::signalingChanged);
        connect(m_peer, &Peer::trackError, this, &Call::trackError);
        connect(m_peer, &Peer::resolutionChanged, this, &Call::resolutionChanged);
    } else {
        connect(m_peer, &Peer::localReportCompleted, this, &Call::localReportCompleted);
        connect(m_peer, &Peer::remoteReportCompleted, this, &Call::remoteReportCompleted);
    }
}

QUuid Call::id() const
{
    return m_id;
}

Call::State Call::state() const
{
    return m_state;
}

// A value outside First..Last is ignored without a message.
void Call::setState(const State &state)
{
    if (state < First || state > Last)
        return;
    changeState(state, "set from outside");
}

// The one place that changes m_state. Setting the present state again does nothing and emits
// nothing, so callers need not check first. cause is logged for the ending states only and may be
// null.
void Call::changeState(State state, const char *cause)
{
    if (state == m_state)
        return;
    // The call is over, so there is no close left for the hang-up deadline to force.
    if (state == Disconnected)
        m_hangUpHandOver.stop();
    // A retry is over once the link is back or the call ends.
    if (state == Connected || state == Disconnecting || state == Disconnected || state == Failed)
        m_reconnecting = false;
    if (state == Disconnecting || state == Disconnected || state == Failed) {
        // A loss being waited out ends with the call: nothing fails it afterwards.
        cancelLossGrace();
        qInfo().noquote() << "Call" << m_id.toString(QUuid::WithoutBraces) << stateName(m_state) << "->"
                          << stateName(state) << "-" << (cause ? cause : "");
    }
    // Stored before the signal, so that a slot asking for state() sees the new one. m_emitting is
    // a counter because a slot may change the state again: it then goes 1, 2, 1, 0, and
    // CallDeleter holds back until the outermost emission is done.
    m_state = state;
    ++m_emitting;
    Q_EMIT stateChanged();
    --m_emitting;
}

// The states in which ending the call includes closing the peer. Idle and Failed do not count, so
// a call that ends from there goes to Disconnected without a close; Disconnecting does not count
// because a close is already under way.
bool Call::isCallActive() const
{
    return m_state == Created || m_state == Connecting || m_state == Connected;
}

bool Call::hasSignaling() const
{
    return !m_signaling.isNull();
}

// Replaces the signalling; null is allowed and cuts the call off from it. The old one is
// disconnected first, since others may keep it alive and it would go on driving this call.
void Call::setSignaling(const QSharedPointer<SignalingInterface> &signaling)
{
    disconnectSignaling();
    m_signaling = signaling;
    connectSignaling();
}

void Call::connectSignaling()
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    SignalingInterface *signaling = m_signaling.data();
    connect(signaling, &SignalingInterface::iceReceived, this, &Call::onIceReceived);
    connect(signaling, &SignalingInterface::sdpReceived, this, &Call::onSdpReceived);
    connect(signaling, &SignalingInterface::hangUpReceived, this, &Call::onHangUpReceived);
    connect(signaling, &SignalingInterface::acceptCallReceived, this, &Call::onAcceptCallReceived);
    connect(signaling, &SignalingInterface::trackUuidReceived, this, &Call::onTrackUuidReceived);
    connect(signaling, &SignalingInterface::acceptFileReceived, this, &Call::onAcceptFileReceived);
    connect(signaling, &SignalingInterface::rejectFileReceived, this, &Call::onRejectFileReceived);
    connect(signaling, &SignalingInterface::cancelSendFileReceived, this, &Call::onCancelSendFileReceived);
    connect(signaling, &SignalingInterface::cancelReceiveFileReceived, this, &Call::onCancelReceiveFileReceived);
    connect(signaling, &SignalingInterface::hangUpHandedOver, this, &Call::onHangUpHandedOver);
}

// Mirrors connectSignaling() pair by pair. A signal added there must be added here too, or a
// replaced signalling object still reaches the call through it.
void Call::disconnectSignaling()
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    SignalingInterface *signaling = m_signaling.data();
    disconnect(signaling, &SignalingInterface::iceReceived, this, &Call::onIceReceived);
    disconnect(signaling, &SignalingInterface::sdpReceived, this, &Call::onSdpReceived);
    disconnect(signaling, &SignalingInterface::hangUpReceived, this, &Call::onHangUpReceived);
    disconnect(signaling, &SignalingInterface::acceptCallReceived, this, &Call::onAcceptCallReceived);
    disconnect(signaling, &SignalingInterface::trackUuidReceived, this, &Call::onTrackUuidReceived);
    disconnect(signaling, &SignalingInterface::acceptFileReceived, this, &Call::onAcceptFileReceived);
    disconnect(signaling, &SignalingInterface::rejectFileReceived, this, &Call::onRejectFileReceived);
    disconnect(signaling, &SignalingInterface::cancelSendFileReceived, this, &Call::onCancelSendFileReceived);
    disconnect(signaling, &SignalingInterface::cancelReceiveFileReceived, this,
               &Call::onCancelReceiveFileReceived);
    disconnect(signaling, &SignalingInterface::hangUpHandedOver, this, &Call::onHangUpHandedOver);
}

// Only announces the call. The peer starts when the far end's acceptance comes back, in
// onAcceptCallReceived().
void Call::callUp()
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    m_signaling->callUp(m_id);
}

void Call::accept()
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    m_signaling->acceptCall(m_id);
}

// Ends the call from this side. An active call goes to Disconnecting here, and its peer closes
// later in closeAfterHangUp(), which is reached by the signalling's notice, by the deadline, or at
// once when there is no signalling. The peer's Closed report then makes it Disconnected.
void Call::hangUp()
{
    // Transfers end now, not with the peer: nothing is left half written.
    detachDataChannel();
    // Taken before the signalling is told, because that call can come back into this object and
    // change what the test would give.
    const bool closes = m_peer && isCallActive();
    if (closes) {
        // The peer closes once the far end has been told: a receiver that sees the media
        // link close first takes the end for a loss. The signalling may hand the message
        // to its transport at once, within hangUp(), or later.
        m_actionTimer.stop();
        // Started before hangUp() on the signalling: onHangUpHandedOver() ignores a notice while
        // this timer is not running, so one given within that call would be lost if the start came
        // after it.
        if (m_signaling)
            m_hangUpHandOver.start(kHangUpHandOverMs);
    }
    // Sent for an inactive call too, so that the far end hears of the end of a call that had
    // failed here.
    if (m_signaling)
        m_signaling->hangUp(m_id);
    if (!m_peer) {
        qWarning() << kNoPeer;
        changeState(Disconnected, "hung up, without a peer connection");
        return;
    }
    if (closes) {
        if (!m_signaling)
            closeAfterHangUp("the call has no signalling");
        changeState(Disconnecting, "hung up here; the peer connection closes once the far end has been told");
        return;
    }
    qDebug() << Q_FUNC_INFO << "Not adding CLOSE action as call is not active." << "Current state:"
             << stateName(m_state);
    // A second hang-up during Disconnecting leaves the state alone; the close in progress
    // completes it. From Idle or Failed there is no close to wait for.
    if (m_state != Disconnecting)
        changeState(Disconnected, "hung up here while not active");
}

// The running deadline marks a hang-up that is still waiting for its notice. Later or repeated
// notices find it stopped and are dropped, so the peer's close is not queued twice.
void Call::onHangUpHandedOver(const QUuid &callId, bool taken)
{
    if (callId != m_id || !m_hangUpHandOver.isActive())
        return;
    closeAfterHangUp(taken ? nullptr : "the signalling's transport did not take the hang-up");
}

// notTold gives the reason why the far end may not know, for the log, and is null when it was
// told; the peer closes in both cases.
void Call::closeAfterHangUp(const char *notTold)
{
    m_hangUpHandOver.stop();
    if (notTold)
        qInfo().noquote() << "Call" << m_id.toString(QUuid::WithoutBraces) << stateName(m_state) << "-"
                          << QByteArray(notTold) + ": the peer connection closes all the same";
    if (!m_peer)
        return;
    // Nothing that could follow a close is worth waiting for: the batch goes now, with any
    // track change queued before it. The end of the call is what a leave, and the
    // program's end, wait for.
    queueAction(new PeerAction(PeerAction::CLOSE, TrackConfig(), QString()));
    // queueAction() has just started the batch timer. It is stopped so that the executor is woken
    // now, and not a second time after the delay.
    m_actionTimer.stop();
    doActions();
}

void Call::close()
{
    close("closed here");
}

// Closes the peer without telling the far end: for a hang-up that came from there, a close by the
// program, and the destructor. An active call becomes Disconnecting here and Disconnected when the
// peer reports Closed; without a peer, or when not active, there is no report to wait for and it
// becomes Disconnected at once.
void Call::close(const char *cause)
{
    detachDataChannel();
    if (!m_peer) {
        qWarning() << kNoPeer;
        changeState(Disconnected, cause);
        return;
    }
    if (isCallActive()) {
        // Set before the peer is closed, so that its Closed report finds a call that is already
        // ending.
        changeState(Disconnecting, cause);
        m_peer->close();
        return;
    }
    qDebug() << "No close peer because it is not in a call or it was closed previously. Current state:"
             << stateName(m_state);
    if (m_state != Disconnecting)
        changeState(Disconnected, cause);
}

// Ends the call at once, with no event loop needed afterwards. The data channel and the executor
// let go of the peer before it is deleted, and its signals are cut so that none reaches the call.
// From then on m_peer is null, which the other methods check for.
void Call::release()
{
    detachDataChannel();
    m_actionTimer.stop();
    m_hangUpHandOver.stop();
    if (m_actionExecutor) {
        m_actionExecutor->flush();
        // Waits for a batch the executor's thread is handing to the peer.
        m_actionExecutor->setPeer(nullptr);
    }
    if (m_peer) {
        disconnect(m_peer, nullptr, this, nullptr);
        // Not deleteLater: no event loop may turn before the library stops.
        delete m_peer;
        m_peer = nullptr;
    }
    changeState(Disconnected, "released with the library");
}

// Starts a retry from whatever state the call is in, and does nothing without a peer. The restart
// itself waits for the batch timer, while the state becomes Connecting right away.
void Call::reconnect()
{
    if (!m_peer)
        return;
    qDebug() << "Trying to reconnect peer for call id:" << m_id;
    qInfo().noquote() << "Call" << m_id.toString(QUuid::WithoutBraces) << stateName(m_state)
                      << "- reconnecting: ICE restarts with the next batch";
    // The loss that led here is the retry's now: no grace fails the call meanwhile.
    cancelLossGrace();
    // Set before the state changes, so that a loss reported from here on goes to
    // lossWhileReconnecting() and not to a new grace.
    m_reconnecting = true;
    // Tells the old link from the restarted one. If this is 3, a Failed at generation 3 belongs to
    // the old link and is waited out, while one at generation 4 ends the retry.
    m_retryGeneration = m_peer->linkGeneration();
    m_lossHeldLogged = false;
    changeState(Connecting);
    queueAction(new PeerAction(PeerAction::RECONNECT, TrackConfig(), QString()));
}

// Used when the next loss begins; a grace already running keeps its deadline. With 0 or less a
// loss fails the call at once.
void Call::setLossGrace(int ms)
{
    m_lossGraceMs = ms;
}

// Takes over the action, and deletes it when there is no executor to hand it to. Each call starts
// the delay anew.
void Call::queueAction(PeerAction *action)
{
    if (!m_actionExecutor) {
        delete action;
        return;
    }
    m_actionExecutor->addAction(action);
    m_actionTimer.start(kActionDelayMs);
}

// Only wakes the executor, whose own thread hands the batch to the peer; the actions are not done
// when this returns.
void Call::doActions()
{
    if (m_actionExecutor)
        m_actionExecutor->wakeUp();
}

void Call::getLocalStats()
{
    if (Peer *peer = checkedPeer())
        peer->getLocalStats();
}

void Call::getRemoteStats()
{
    if (Peer *peer = checkedPeer())
        peer->getRemoteStats();
}

// Unlike getRemoteStats() it stays silent without a peer, as the timer keeps running after
// release() and would log a warning at each tick.
void Call::getRemoteStatsTimer()
{
    if (m_peer)
        m_peer->getRemoteStats();
}

Peer *Call::peer() const
{
    return m_peer;
}

// Takes ownership of peer, which may be null but must not be the present one, since that is
// scheduled for deletion here. The executor is switched as well, so actions still queued go to the
// new peer.
void Call::setPeer(Peer *peer)
{
    if (m_peer) {
        disconnect(m_peer, nullptr, this, nullptr);
        m_peer->deleteLater();
    }
    // A loss being waited out was the old peer's.
    cancelLossGrace();
    m_peer = peer;
    if (m_actionExecutor)
        m_actionExecutor->setPeer(peer);
    if (m_peer) {
        m_peer->setParent(this);
        connectPeer(false);
    }
}

Peer *Call::checkedPeer() const
{
    if (!m_peer)
        qWarning() << kNoPeer;
    return m_peer;
}

// The gate for messages from the signalling, which carry the id of the call they belong to. The
// handlers for received messages ask here first; onHangUpHandedOver() compares the id itself,
// without a warning.
bool Call::isForMe(const QUuid &callId) const
{
    if (callId == m_id)
        return true;
    qWarning() << kNotForMe;
    return false;
}

void Call::onPeerStateChanged(int announced)
{
    Peer *peer = checkedPeer();
    if (!peer)
        return;
    // An ended call stays ended: a peer that was not closed with it (a call hung up
    // after it failed) and comes back does not make it Connected again.
    if (m_state == Disconnected) {
        qDebug() << "The call has ended; the peer's state" << stateName(peer->state()) << "is not followed";
        return;
    }
    // The peer announces its states on the library's thread; by the time one arrives here
    // the peer may have moved on, and the announcement of where it is now is queued
    // behind. The call acts on the peer's state as it is: a loss the peer has already
    // recovered from (Disconnected, then Connected again under load) must not fail the
    // call and end the meeting. A step of the set-up that was passed meanwhile is still
    // taken first, so that Connecting is not skipped on the way to Connected.
    const Peer::State current = peer->state();
    // If Connecting is announced and the peer is Connected by now, the call takes both steps in
    // order. If Disconnected is announced and the peer is Connected again, only Connected is
    // followed and the loss leaves no trace.
    if (announced != current && (announced == Peer::New || announced == Peer::Connecting))
        followPeerState(announced);
    followPeerState(current);
}

void Call::followPeerState(int peerState)
{
    // Any state that is not a loss ends the wait, Connecting and Closed included. Completed is
    // passed over here as it is below: it changes neither the grace nor the call's state.
    if (!Peer::isLoss(static_cast<Peer::State>(peerState)) && peerState != Peer::Completed)
        endLossGrace(peerState);
    switch (static_cast<Peer::State>(peerState)) {
    case Peer::Idle:
        changeState(Idle);
        break;
    case Peer::New:
        changeState(Created);
        break;
    case Peer::Completed:
        qWarning() << "We never should receive this state change";
        break;
    case Peer::Connecting:
        changeState(Connecting);
        break;
    case Peer::Connected:
        changeState(Connected);
        break;
    case Peer::Disconnected:
    case Peer::Failed:
        // A loss does not change the call's state by itself. During a retry the old link is
        // expected to be down; otherwise the call gets its grace.
        if (m_reconnecting)
            lossWhileReconnecting(peerState);
        else
            startLossGrace(peerState);
        break;
    case Peer::Closed:
        changeState(Disconnected, "the peer connection reported Closed");
        break;
    }
}

void Call::startLossGrace(int peerState)
{
    // A loss already being waited out keeps its start; a failed call has nothing to wait for.
    if (m_lossSince >= 0 || m_state == Failed)
        return;
    const QString peerName = stateName(static_cast<Peer::State>(peerState));
    const qint64 now = Peer::clockMs();
    // The peer's own record of when the loss began; without one, the loss counts from now.
    const qint64 since = m_peer && m_peer->loss().since >= 0 ? m_peer->loss().since : now;
    if (m_lossGraceMs <= 0) {
        const QByteArray cause = "the peer connection reported " + peerName.toLatin1() + " "
            + QByteArray::number(now - since) + " ms ago";
        changeState(Failed, cause.constData());
        return;
    }
    // The notice may reach this thread well after the peer's report: the grace runs from
    // the report.
    qInfo().noquote() << "Call" << m_id.toString(QUuid::WithoutBraces) << stateName(m_state)
                      << "- the peer connection reported" << peerName << now - since
                      << "ms ago; the call fails unless it is back within" << m_lossGraceMs << "ms of that";
    m_lossSince = since;
    // With a grace of 5000 ms and a report that is 300 ms old, the timer runs 4700 ms. If the
    // notice took longer than the grace, the difference is negative and is raised to 0, so that
    // the timer fires at the next turn of the event loop.
    m_lossGrace.start(int(std::max<qint64>(0, since + m_lossGraceMs - now)));
}

// Logs how long the link was away and drops the wait. The call's state is left to the caller. Does
// nothing when no loss is being waited out.
void Call::endLossGrace(int peerState)
{
    if (m_lossSince < 0)
        return;
    const Peer::Loss loss = m_peer ? m_peer->loss() : Peer::Loss();
    // The recorded end counts only if it belongs to this loss. For a loss since 1000, an end at
    // 1400 gives 400 ms; an end at 200 is from an earlier loss, and the present time is used
    // instead.
    const qint64 end = loss.endedAt >= m_lossSince ? loss.endedAt : Peer::clockMs();
    qInfo().noquote() << "Call" << m_id.toString(QUuid::WithoutBraces) << stateName(m_state)
                      << "- the peer connection was without its link for" << end - m_lossSince << "ms and is"
                      << stateName(static_cast<Peer::State>(peerState)) << "now";
    cancelLossGrace();
}

// The timer and the mark go together: with the mark left set, startLossGrace() would take the next
// loss for one already being waited out and never start its timer.
void Call::cancelLossGrace()
{
    m_lossGrace.stop();
    m_lossSince = -1;
}

void Call::onLossGraceOver()
{
    // What the peer is now decides, not what it was when the grace began. One that has
    // just got its link back has its announcement on the way, which the call follows.
    const Peer::State now = m_peer ? m_peer->state() : Peer::Idle;
    if (!Peer::isLoss(now)) {
        endLossGrace(now);
        return;
    }
    // Put together before cancelLossGrace(), which resets m_lossSince to -1 and would spoil the
    // duration.
    const QByteArray cause = "the peer connection has been without its link (" + stateName(now).toLatin1()
        + ") for " + QByteArray::number(Peer::clockMs() - m_lossSince) + " ms";
    cancelLossGrace();
    changeState(Failed, cause.constData());
}

// Decides whether a loss during a retry ends it. Only Failed can, and only when the link
// generation has moved past the one stored by reconnect() and the peer is still Failed now. Any
// other loss leaves the call as it is.
void Call::lossWhileReconnecting(int peerState)
{
    // The generation first: one read after the restarted link began, with the peer Failed
    // after it, is a Failed of that link.
    const int generation = m_peer ? m_peer->linkGeneration() : m_retryGeneration;
    if (peerState == Peer::Failed && generation > m_retryGeneration && m_peer->state() == Peer::Failed) {
        changeState(Failed, "the link of the ICE restart reported Failed: its own checks failed");
        return;
    }
    // Said once per retry; reconnect() clears the flag for the next one.
    if (std::exchange(m_lossHeldLogged, true))
        return;
    qInfo().noquote() << "Call" << m_id.toString(QUuid::WithoutBraces) << stateName(m_state)
                      << "- the peer connection reports" << stateName(static_cast<Peer::State>(peerState))
                      << "while it reconnects (the link before the ICE restart, or the restarted one being"
                      << "checked): the call stays" << stateName(m_state)
                      << "until the link is back, the restarted link fails or the retry is given up";
}

void Call::onSdpCreated(const QString &type, const QString &sdp)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    m_signaling->sdp(m_id, type, sdp);
}

// The peer gives the media id before the line index, the signalling takes the index first.
// onIceReceived() swaps them back on the way in.
void Call::onIceAdded(const QString &sdp_mid, const int &sdp_mline_index, const QString &sdp)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    m_signaling->ice(m_id, sdp_mline_index, sdp_mid, sdp);
}

void Call::onIceReceived(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &ice)
{
    if (!isForMe(callId))
        return;
    if (Peer *peer = checkedPeer())
        peer->addIceCandidate(sdpMid, sdpMLineIndex, ice);
}

void Call::onSdpReceived(const QUuid &callId, const QString &type, const QString &sdp)
{
    if (!isForMe(callId))
        return;
    if (Peer *peer = checkedPeer())
        peer->setSessionDescription(type, sdp);
}

// Closes without calling the signalling's hangUp(), so the two ends do not answer each other's
// hang-ups.
void Call::onHangUpReceived(const QUuid &callId)
{
    if (!isForMe(callId))
        return;
    close("hang-up received from the far end");
}

void Call::onAcceptCallReceived(const QUuid &callId)
{
    if (!isForMe(callId))
        return;
    if (Peer *peer = checkedPeer())
        peer->call();
}

void Call::onTrackUuidReceived(const QUuid &callId, const QString &id, const QString &uuid,
                               const QString &mediaStreamId)
{
    if (!isForMe(callId))
        return;
    if (Peer *peer = checkedPeer())
        peer->setTrackUuid(id, uuid, mediaStreamId);
}

void Call::onLocalReportCompleted(const QString &descriptor, const QString &report)
{
    Q_EMIT localReportCompleted(descriptor, report);
}

void Call::onRemoteReportCompleted(const QString &descriptor, const QString &report)
{
    Q_EMIT remoteReportCompleted(descriptor, report);
}

// Tracks.

bool Call::canQueue() const
{
    if (!m_peer) {
        qWarning() << kNoPeer;
        return false;
    }
    if (!m_actionExecutor) {
        qWarning() << "ActionWorker is NULL";
        return false;
    }
    return true;
}

// A source that is not there is reported by trackError() at once, and nothing is queued. Otherwise
// the track is added later by the executor, so it does not exist yet when this returns.
void Call::addTrack(const TrackConfig &track)
{
    if (!canQueue())
        return;
    if (!isTrackSourceAvailable(track)) {
        Q_EMIT trackError();
        return;
    }
    m_actionTimer.stop();
    queueAction(new PeerAction(PeerAction::ADD, track, m_id.toString()));
}

// All or nothing: the sources are checked before the first track is queued, so one closed window
// among three tracks means that none is added.
void Call::addTrack(const QList<TrackConfig> &tracks)
{
    if (!canQueue())
        return;
    for (const TrackConfig &track : tracks) {
        if (!isTrackSourceAvailable(track)) {
            Q_EMIT trackError();
            return;
        }
    }
    // The timer is held while the list goes in, so that the changes leave as one batch. Even an
    // empty list starts it again below, and with it whatever was queued before.
    m_actionTimer.stop();
    for (const TrackConfig &track : tracks) {
        qDebug() << "track: " << track.id() << int(track.type());
        m_actionExecutor->addAction(new PeerAction(PeerAction::ADD, track, m_id.toString()));
    }
    m_actionTimer.start(kActionDelayMs);
}

// No check of the source here, unlike in addTrack(): the track of a window that has been closed
// must still be removable.
void Call::removeTrack(const TrackConfig &track)
{
    if (!canQueue())
        return;
    m_actionTimer.stop();
    queueAction(new PeerAction(PeerAction::REMOVE, track, QString()));
}

void Call::removeTrack(const QList<TrackConfig> &tracks)
{
    if (!canQueue())
        return;
    m_actionTimer.stop();
    for (const TrackConfig &track : tracks) {
        qDebug() << "track: " << track.id() << int(track.type());
        m_actionExecutor->addAction(new PeerAction(PeerAction::REMOVE, track, QString()));
    }
    m_actionTimer.start(kActionDelayMs);
}

// Only screens and windows are looked up, because they can vanish between the user's choice and
// this call. Other types pass unchecked.
bool Call::isTrackSourceAvailable(const TrackConfig &track)
{
    switch (track.type()) {
    case TrackConfig::screen:
        return CaptureSourcesManager::monitors().contains(track.screenId());
    case TrackConfig::window:
        return CaptureSourcesManager::windows().contains(track.windowId());
    default:
        return true;
    }
}

void Call::onLocalTrackAdded(const QString &id, const QString &uuid, const QString &mediaStreamId)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    // The far end is sent the ids before local listeners hear of the track. Without signalling
    // neither happens.
    m_signaling->trackUuid(m_id, id, uuid, mediaStreamId);
    Q_EMIT localTrackAdded(id);
}

void Call::onLocalTrackRemoved(const QString &id, const QString &uuid)
{
    Q_UNUSED(uuid)
    Q_EMIT localTrackRemoved(id);
}

void Call::onRemoteTrackAdded(const QString &id, const QString &trackType)
{
    Q_UNUSED(trackType)
    // The new track's report need not wait for the timer.
    if (m_peer)
        m_peer->getRemoteStats();
    Q_EMIT remoteTrackAdded(id);
}

void Call::onRemoteTrackRemoved(const QString &id, const QString &trackType)
{
    Q_UNUSED(trackType)
    Q_EMIT remoteTrackRemoved(id);
}

void Call::addSource(const TrackConfig &track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    if (Peer *peer = checkedPeer())
        peer->addSink(track, sink);
}

void Call::removeSource(const TrackConfig &track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    if (Peer *peer = checkedPeer())
        peer->removeSink(track, sink);
}

bool Call::hasLocalTrack(const TrackConfig &track) const
{
    Peer *peer = checkedPeer();
    return peer && peer->hasTrack(PeerConfig::local, track);
}

bool Call::hasRemoteTrack(const TrackConfig &track) const
{
    Peer *peer = checkedPeer();
    return peer && peer->hasTrack(PeerConfig::remote, track);
}

bool Call::hasActiveLocalTracks() const
{
    Peer *peer = checkedPeer();
    return peer && peer->hasActiveTracks(PeerConfig::local);
}

bool Call::hasActiveRemoteTracks() const
{
    Peer *peer = checkedPeer();
    return peer && peer->hasActiveTracks(PeerConfig::remote);
}

// Negotiation has to be at rest in every case. With no active track in either direction the call's
// state does not matter; as soon as one side has media, the call must be Connected.
bool Call::isReadyToChangePresenter() const
{
    Peer *peer = checkedPeer();
    if (!peer || !peer->isSignalingStable())
        return false;
    if (!hasActiveLocalTracks() && !hasActiveRemoteTracks())
        return true;
    return m_state == Connected;
}

void Call::changeDevice()
{
    if (Peer *peer = checkedPeer())
        peer->changeDevice();
}

void Call::removeDevice()
{
    if (Peer *peer = checkedPeer())
        peer->removeDevice();
}

TrackConfig Call::getLocalTrack(const QString &id) const
{
    qDebug() << "Call: Looking for local track" << id;
    // Without a peer the caller gets a default TrackConfig, so the result has to be checked before
    // it is used.
    if (!m_peer) {
        qWarning() << "Call: Local Track not found" << id;
        return TrackConfig();
    }
    return m_peer->config().findTrackById(PeerConfig::local, id);
}

TrackConfig Call::getRemoteTrack(const QString &id) const
{
    qDebug() << "Call: Looking for remote track" << id;
    if (!m_peer) {
        qWarning() << "Call: Remote Track not found" << id;
        return TrackConfig();
    }
    return m_peer->config().findTrackById(PeerConfig::remote, id);
}

void Call::setTrackUuid(const QString &id, const QString &uuid, const QString &mediaStreamId)
{
    if (Peer *peer = checkedPeer())
        peer->setTrackUuid(id, uuid, mediaStreamId);
}

// Acts on the peer at once, not through the queue. It can therefore overtake an addTrack() of the
// same track that is still waiting for its batch.
void Call::enableTrack(const TrackConfig &track, const PeerConfig::TrackCourse &course, const bool enable)
{
    if (!m_peer) {
        qWarning() << Q_FUNC_INFO << "Peer is NULL";
        return;
    }
    if (enable)
        m_peer->resumeTrack(track, course);
    else
        m_peer->pauseTrack(track, course);
}

// Data channel and file transfer.

void Call::connectDataChannelManager()
{
    // The manager must not be null here. Most signals pass straight on to the call's own; errors
    // and received files go through slots, which check the code and record the file.
    DataChannelManager *manager = m_dataChannelManager;
    connect(manager, &DataChannelManager::message, this, &Call::dataChannelMessage);
    connect(manager, &DataChannelManager::rawData, this, &Call::dataChannelRawData);
    connect(manager, &DataChannelManager::error, this, &Call::onDataChannelError);
    connect(manager, &DataChannelManager::sendFileCompleted, this, &Call::sendFileCompleted);
    connect(manager, &DataChannelManager::sendFileProgress, this, &Call::sendFileProgress);
    connect(manager, &DataChannelManager::sendFileCanceled, this, &Call::sendFileCanceled);
    connect(manager, &DataChannelManager::receiveFileCompleted, this, &Call::receiveFileCompleted);
    connect(manager, &DataChannelManager::receiveFileProgress, this, &Call::receiveFileProgress);
    connect(manager, &DataChannelManager::receiveFileCanceled, this, &Call::receiveFileCanceled);
    connect(manager, &DataChannelManager::fileReceived, this, &Call::onFileReceived);
}

DataChannelManager *Call::dataChannelManager() const
{
    return m_dataChannelManager;
}

// Takes ownership: the manager is deleted when it is replaced or with the call. Null is allowed,
// and the file and data methods then log a warning.
void Call::setDataChannelManager(DataChannelManager *manager)
{
    if (m_dataChannelManager) {
        disconnect(m_dataChannelManager, nullptr, this, nullptr);
        m_dataChannelManager->deleteLater();
    }
    m_dataChannelManager = manager;
    if (m_dataChannelManager)
        connectDataChannelManager();
}

DataChannelManager *Call::checkedManager() const
{
    if (!m_dataChannelManager)
        qWarning() << kNoManager;
    return m_dataChannelManager;
}

// The first step of hangUp(), close() and release(): the manager must not go on using a channel
// whose peer is about to close or be deleted.
void Call::detachDataChannel()
{
    if (m_dataChannelManager)
        m_dataChannelManager->setDataChannel(nullptr);
}

void Call::onDataChannelAdded()
{
    DataChannelManager *manager = checkedManager();
    Peer *peer = checkedPeer();
    // The channel is read from the peer when the notice is handled, so it is the one the peer has
    // at that time.
    if (manager && peer)
        manager->setDataChannel(peer->dataChannel());
}

void Call::onDataChannelError()
{
    DataChannelManager *manager = checkedManager();
    if (!manager)
        return;
    // Carried over by number, so the manager's error enum and Call::DataChannelError must keep the
    // same values. A number outside NoError..UnknownError is logged but not emitted.
    const int error = int(manager->dataChannelError());
    qDebug() << "DataChannel error:" << error;
    if (error >= NoError && error <= UnknownError)
        Q_EMIT dataChannelError(DataChannelError(error));
}

void Call::removeFile(const QUuid &fileId)
{
    qDebug() << "Files map size: " << m_files.size() << ", removing one element.";
    m_files.remove(fileId);
    qDebug() << "New files map size: " << m_files.size();
}

// Received files share m_files with those offered by sendFile(), under their file id.
void Call::onFileReceived(const QUuid &fileId, const QUrl &fileUrl)
{
    qDebug() << "Files map size: " << m_files.size() << ", inserting new element.";
    m_files.insert(fileId, fileUrl);
    qDebug() << "New files map size: " << m_files.size();
    Q_EMIT fileReceived(fileId, fileUrl);
}

// Only offers the file: its URL is kept in m_files and used when the far end accepts, in
// onAcceptFileReceived(). An id used before gets the new URL. Returns fileId, or a null id when
// there is no signalling and nothing was offered.
QUuid Call::sendFile(const QUrl &url, const QUuid &fileId)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return QUuid();
    }
    qDebug() << "Map of files size: " << m_files.size() << ". Inserting new file " << fileId;
    m_files.insert(fileId, url);
    qDebug() << "Map of files current size: " << m_files.size();
    m_signaling->sendFile(m_id, fileId);
    return fileId;
}

void Call::acceptFile(const QUuid &callId, const QUuid &fileId)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    if (!isForMe(callId))
        return;
    // The manager stores chunks only of files the call accepted.
    if (m_dataChannelManager)
        m_dataChannelManager->acceptReceiveFile(fileId);
    // Sent after the manager knows the file: the far end may begin to send as soon as it reads
    // this, and chunks of a file not yet accepted would not be stored.
    m_signaling->acceptFile(m_id, fileId);
}

void Call::rejectFile(const QUuid &callId, const QUuid &fileId)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    if (!isForMe(callId))
        return;
    m_signaling->rejectFile(m_id, fileId);
}

void Call::onAcceptFileReceived(const QUuid &callId, const QUuid &fileId)
{
    if (!isForMe(callId))
        return;
    // The far end can only fetch what is in m_files; an id it makes up finds no entry. The entry
    // stays after the sending starts, so that a cancel from either side still finds it.
    if (!m_files.contains(fileId)) {
        qWarning() << "Receive an accept message from a file that we didn't send. Discarding it";
        return;
    }
    if (m_dataChannelManager) {
        m_dataChannelManager->sendFile(fileId, m_files.value(fileId));
        return;
    }
    // Nothing here can send the file, so the far end, which has accepted it and is waiting, is
    // told that it is cancelled.
    qWarning() << kNoManager;
    removeFile(fileId);
    if (m_signaling)
        m_signaling->cancelSendFile(m_id, fileId);
}

void Call::onRejectFileReceived(const QUuid &callId, const QUuid &fileId)
{
    if (!isForMe(callId))
        return;
    if (!m_files.contains(fileId)) {
        qWarning() << "Receive a reject message from a file that we didn't send. Discarding it";
        return;
    }
    removeFile(fileId);
    Q_EMIT sendFileRejected(fileId);
}

// Shared by both cancel methods; sending chooses the message to the far end. A null fileId stands
// for every entry of m_files. False means an unknown id, and the callers then leave the manager
// alone.
bool Call::cancelFiles(const QUuid &fileId, bool sending)
{
    if (!fileId.isNull() && !m_files.contains(fileId)) {
        qWarning() << (sending ? "Trying to cancel the sending for a file that we are not sending"
                               : "Trying to cancel the reception of a file that we are not receiving");
        return false;
    }
    if (!m_signaling)
        return true;
    auto tell = [this, sending](const QUuid &id) {
        if (sending)
            m_signaling->cancelSendFile(m_id, id);
        else
            m_signaling->cancelReceiveFile(m_id, id);
    };
    if (fileId.isNull()) {
        // A copy of the keys, so the loop holds even if telling the far end leads to a change of
        // m_files.
        const QList<QUuid> ids = m_files.keys();
        for (const QUuid &id : ids) {
            qDebug() << "Cancelling all the files";
            tell(id);
        }
        qDebug() << "Map of files size: " << m_files.size() << ". Clearing.";
        m_files.clear();
    } else {
        tell(fileId);
        qDebug() << "Map of files size: " << m_files.size() << ". Removing file " << fileId;
        m_files.remove(fileId);
    }
    qDebug() << "Map of files current size: " << m_files.size();
    return true;
}

// Tells the far end first and then stops the manager. A null id is handed on to the manager as
// well.
void Call::cancelSendFile(const QUuid &fileId)
{
    if (!cancelFiles(fileId, true))
        return;
    if (DataChannelManager *manager = checkedManager())
        manager->cancelSendFile(fileId);
}

void Call::cancelReceiveFile(const QUuid &fileId)
{
    if (!cancelFiles(fileId, false))
        return;
    if (DataChannelManager *manager = checkedManager())
        manager->cancelReceiveFile(fileId);
}

// The directions cross: the far end cancels its sending, so what stops here is a reception. No
// message goes back, which keeps the two sides from cancelling in turn.
void Call::onCancelSendFileReceived(const QUuid &callId, const QUuid &fileId)
{
    if (!isForMe(callId))
        return;
    if (!m_files.contains(fileId)) {
        qWarning() << "Receive a cancel message from a file that we are not receiving. Discarding it";
        return;
    }
    removeFile(fileId);
    if (DataChannelManager *manager = checkedManager())
        manager->cancelReceiveFile(fileId);
}

// The counterpart: the far end no longer wants the file, so the sending stops here.
void Call::onCancelReceiveFileReceived(const QUuid &callId, const QUuid &fileId)
{
    if (!isForMe(callId))
        return;
    if (!m_files.contains(fileId)) {
        qWarning() << "Receive a cancel message from a file that we are not sending. Discarding it";
        return;
    }
    removeFile(fileId);
    if (DataChannelManager *manager = checkedManager())
        manager->cancelSendFile(fileId);
}

void Call::setDownloadPath(const QString &path)
{
    if (DataChannelManager *manager = checkedManager())
        manager->setDownloadPath(path);
}

// Empty when there is no manager, so an empty path does not tell whether one was set.
QString Call::downloadPath() const
{
    DataChannelManager *manager = checkedManager();
    return manager ? manager->downloadPath() : QString();
}

void Call::setDownloadName(const QString &name)
{
    if (DataChannelManager *manager = checkedManager())
        manager->setDownloadName(name);
}

QString Call::downloadName() const
{
    DataChannelManager *manager = checkedManager();
    return manager ? manager->downloadName() : QString();
}

// Handed to the manager directly, past the action queue. Without a manager the data is dropped
// with a warning, not kept for later; sendText() does the same.
void Call::sendRawData(const QByteArray &data)
{
    if (DataChannelManager *manager = checkedManager())
        manager->sendRaw(data);
}

void Call::sendText(const QString &text)
{
    if (DataChannelManager *manager = checkedManager())
        manager->sendText(text);
}

} // namespace radov
