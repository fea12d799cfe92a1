#include "radov/src/Call.h"

#include "radov/src/ActionExecutor.h"
#include "radov/src/ActionExecutorFactory.h"
#include "radov/src/CaptureSource.h"
#include "radov/src/CaptureSourcesManager.h"
#include "radov/src/Peer.h"
#include "radov/src/PeerAction.h"
#include "radov/src/SignalingInterface.h"

#include <QDebug>
#include <QMetaEnum>

namespace radov {

namespace {

const char *const kNoSignaling = "Not SignalingInterface implementation setted.";
const char *const kNoPeer = "Peer connection is NULL";
const char *const kNotForMe = "The message is not for me. Discarding it";

QString stateName(Call::State state)
{
    return QString::fromLatin1(QMetaEnum::fromType<Call::State>().valueToKey(state));
}

} // namespace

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

    m_actionTimer.setSingleShot(true);
    connect(&m_actionTimer, &QTimer::timeout, this, &Call::doActions);

    m_actionExecutor = ActionExecutorFactory::instance()->createActionExecutor(true);
    m_actionExecutor->setPeer(m_peer);

    connect(&m_remoteStatsTimer, &QTimer::timeout, this, &Call::getRemoteStatsTimer);
    m_remoteStatsTimer.start(kRemoteStatsIntervalMs);
}

Call::~Call()
{
    if (m_actionExecutor) {
        // Queued actions are dropped, not run.
        m_actionExecutor->flush();
        ActionExecutorFactory::instance()->deleteActionExecutor(m_actionExecutor);
        m_actionExecutor = nullptr;
    }
    setSignaling({});
    close();
    if (m_peer) {
        disconnect(m_peer, nullptr, this, nullptr);
        m_peer->deleteLater();
    }
    disconnect(&m_remoteStatsTimer, nullptr, this, nullptr);
}

void Call::connectPeer(bool withForwardedSignals)
{
    connect(m_peer, &Peer::stateChanged, this, &Call::onPeerStateChanged);
    connect(m_peer, &Peer::sdpCreated, this, &Call::onSdpCreated);
    connect(m_peer, &Peer::iceAdded, this, &Call::onIceAdded);
    connect(m_peer, &Peer::remoteTrackAdded, this, &Call::onRemoteTrackAdded);
    connect(m_peer, &Peer::remoteTrackRemoved, this, &Call::onRemoteTrackRemoved);
    connect(m_peer, &Peer::localTrackAdded, this, &Call::onLocalTrackAdded);
    connect(m_peer, &Peer::localTrackRemoved, this, &Call::onLocalTrackRemoved);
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

void Call::setState(const State &state)
{
    if (state < First || state > Last)
        return;
    changeState(state);
}

void Call::changeState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    ++m_emitting;
    Q_EMIT stateChanged();
    --m_emitting;
}

bool Call::isCallActive() const
{
    return m_state == Created || m_state == Connecting || m_state == Connected;
}

bool Call::hasSignaling() const
{
    return !m_signaling.isNull();
}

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
}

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
}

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

void Call::hangUp()
{
    if (m_signaling)
        m_signaling->hangUp(m_id);
    if (!m_peer) {
        qWarning() << kNoPeer;
        changeState(Disconnected);
        return;
    }
    if (isCallActive()) {
        m_actionTimer.stop();
        queueAction(new PeerAction(PeerAction::CLOSE, TrackConfig(), QString()));
        changeState(Disconnecting);
        return;
    }
    qDebug() << Q_FUNC_INFO << "Not adding CLOSE action as call is not active." << "Current state:"
             << stateName(m_state);
    if (m_state != Disconnecting)
        changeState(Disconnected);
}

void Call::close()
{
    if (!m_peer) {
        qWarning() << kNoPeer;
        changeState(Disconnected);
        return;
    }
    if (isCallActive()) {
        changeState(Disconnecting);
        m_peer->close();
        return;
    }
    qDebug() << "No close peer because it is not in a call or it was closed previously. Current state:"
             << stateName(m_state);
    if (m_state != Disconnecting)
        changeState(Disconnected);
}

void Call::reconnect()
{
    if (!m_peer)
        return;
    qDebug() << "Trying to reconnect peer for call id:" << m_id;
    changeState(Connecting);
    queueAction(new PeerAction(PeerAction::RECONNECT, TrackConfig(), QString()));
}

void Call::queueAction(PeerAction *action)
{
    if (!m_actionExecutor) {
        delete action;
        return;
    }
    m_actionExecutor->addAction(action);
    m_actionTimer.start(kActionDelayMs);
}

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

void Call::getRemoteStatsTimer()
{
    if (m_peer)
        m_peer->getRemoteStats();
}

Peer *Call::peer() const
{
    return m_peer;
}

void Call::setPeer(Peer *peer)
{
    if (m_peer) {
        disconnect(m_peer, nullptr, this, nullptr);
        m_peer->deleteLater();
    }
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

bool Call::isForMe(const QUuid &callId) const
{
    if (callId == m_id)
        return true;
    qWarning() << kNotForMe;
    return false;
}

void Call::onPeerStateChanged()
{
    Peer *peer = checkedPeer();
    if (!peer)
        return;
    switch (peer->state()) {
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
        changeState(Failed);
        break;
    case Peer::Closed:
        changeState(Disconnected);
        break;
    }
}

void Call::onSdpCreated(const QString &type, const QString &sdp)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    m_signaling->sdp(m_id, type, sdp);
}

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

void Call::onHangUpReceived(const QUuid &callId)
{
    if (!isForMe(callId))
        return;
    close();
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
    m_actionTimer.stop();
    for (const TrackConfig &track : tracks) {
        qDebug() << "track: " << track.id() << int(track.type());
        m_actionExecutor->addAction(new PeerAction(PeerAction::ADD, track, m_id.toString()));
    }
    m_actionTimer.start(kActionDelayMs);
}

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

} // namespace radov
