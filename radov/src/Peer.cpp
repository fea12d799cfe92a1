// The peer connection itself: construction, state, closing, the data channel, and the
// offer/answer half with the client's SDP rewriting. Tracks and statistics are in
// PeerTracks.cpp, ICE and the negotiation rules in PeerNegotiation.cpp.

#include "radov/src/Peer.h"

#include "radov/src/BasicPacketSocketFactoryWithProxy.h"
#include "radov/src/Common.h"
#include "radov/src/PeerCloser.h"
#include "radov/src/PeerInternal.h"
#include "radov/src/PeerObservers.h"
#include "radov/src/Proxy.h"
#include "radov/src/ProxyConfig.h"
#include "radov/src/SdpRewriting.h"
#include "radov/src/StatsCollectorCallback.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/VideoCapturerListenerImpl.h"

#include "p2p/client/basic_port_allocator.h"

#include <QDebug>
#include <QMetaEnum>

#include <chrono>

namespace radov {

namespace {

webrtc::PeerConnectionInterface::RTCConfiguration rtcConfiguration(const IceServers &servers)
{
    webrtc::PeerConnectionInterface::RTCConfiguration configuration;
    for (const IceServer &server : servers.servers()) {
        webrtc::PeerConnectionInterface::IceServer entry;
        entry.urls = server.urls;
        entry.username = server.username;
        entry.password = server.password;
        configuration.servers.push_back(entry);
    }
    configuration.sdp_semantics = webrtc::SdpSemantics::kUnifiedPlan;
    configuration.ice_candidate_pool_size = 2;
    return configuration;
}

using Description = std::shared_ptr<std::unique_ptr<webrtc::SessionDescriptionInterface>>;

// The description of an SDP text, in a holder a posted task can take it from; null (with
// the parse error logged) when the text or its type does not parse.
Description parseDescription(const QString &type, const QString &sdp)
{
    const absl::optional<webrtc::SdpType> sdpType = webrtc::SdpTypeFromString(type.toStdString());
    if (!sdpType) {
        qWarning() << "Unknown SDP type" << type;
        return nullptr;
    }
    webrtc::SdpParseError error;
    std::unique_ptr<webrtc::SessionDescriptionInterface> description =
        webrtc::CreateSessionDescription(*sdpType, sdp.toStdString(), &error);
    if (!description) {
        qWarning() << "Error creating SDP in line" << QString::fromStdString(error.line) << ":"
                   << QString::fromStdString(error.description);
        return nullptr;
    }
    return std::make_shared<std::unique_ptr<webrtc::SessionDescriptionInterface>>(std::move(description));
}

// Whether a local or remote description of this kind may be applied in the signalling
// state; logs the discard otherwise. Offers go out from stable or with our own offer out
// (local) and come in at stable or over the far end's earlier offer (remote); answers
// follow the other side's offer.
bool applicable(webrtc::SdpType kind, int32_t state, bool local)
{
    using Interface = webrtc::PeerConnectionInterface;
    const char *side = local ? "Local" : "Remote";
    switch (kind) {
    case webrtc::SdpType::kOffer:
        if (state == Interface::kStable || state == (local ? Interface::kHaveLocalOffer : Interface::kHaveRemoteOffer))
            return true;
        qWarning().noquote() << "Call state is" << state << QStringLiteral("Discarding %1 Offer SDP.").arg(QLatin1String(side));
        return false;
    case webrtc::SdpType::kAnswer:
        if (local ? (state == Interface::kHaveLocalPrAnswer || state == Interface::kHaveRemoteOffer)
                  : (state == Interface::kHaveLocalOffer || state == Interface::kHaveRemotePrAnswer))
            return true;
        qWarning().noquote() << "Call state is" << state << QStringLiteral("Discarding %1 Answer SDP.").arg(QLatin1String(side));
        return false;
    default:
        break;
    }
    qWarning().noquote() << QStringLiteral("Discarding %1 SDP as it's not an Offer or an Answer.").arg(QLatin1String(side));
    return false;
}

} // namespace

QString stateName(Peer::State state)
{
    return QString::fromLatin1(QMetaEnum::fromType<Peer::State>().valueToKey(state));
}

Peer::Peer(const PeerConfig &config, const IceServers &servers, QObject *parent)
    : QObject(parent)
    , peerConfig(config)
    , createSdpObserver(new CreateSDPObserver())
    , setLocalObserver(new SetLocalDescriptionObserver())
    , setRemoteObserver(new SetRemoteDescriptionObserver())
    , m_relay(std::make_shared<PeerObserverRelay>(this))
{
    // stateChanged crosses threads with its state.
    qRegisterMetaType<radov::Peer::State>();
    webrtc::PeerConnectionDependencies dependencies(m_relay.get());
    dependencies.allocator = configureProxy(Proxy::instance()->config());
    peerConnection = WebRTCCore::instance()->createPeer(rtcConfiguration(servers), std::move(dependencies));

    capturerListener = new VideoCapturerListenerImpl(this);

    connect(setLocalObserver.get(), &SetLocalDescriptionObserver::success, this, &Peer::onSetLocalDescriptionSuccess);
    connect(setLocalObserver.get(), &SetLocalDescriptionObserver::failure, this, &Peer::onSetLocalDescriptionFailure);
    connect(setRemoteObserver.get(), &SetRemoteDescriptionObserver::success, this,
            &Peer::onSetRemoteDescriptionSuccess);
    connect(setRemoteObserver.get(), &SetRemoteDescriptionObserver::failure, this,
            &Peer::onSetRemoteDescriptionFailure);
    connect(createSdpObserver.get(), &CreateSDPObserver::success, this, &Peer::onCreateSDPSuccess);
    connect(createSdpObserver.get(), &CreateSDPObserver::failure, this, &Peer::onCreateSDPFailure);
    connect(capturerListener, &VideoCapturerListenerImpl::capturerError, this, &Peer::trackError);
    connect(capturerListener, &VideoCapturerListenerImpl::resolutionChanged, this, &Peer::resolutionChanged);
}

Peer::~Peer()
{
    disconnect(this, nullptr, nullptr, nullptr);
    // A close already under way may hold the signalling thread: the tracks are not asked
    // for again.
    if (!m_closeStarted)
        close();
    // From here on nothing posted earlier touches the peer, and no report of the library
    // reaches it. Closing the connection (a no-op when it is closed) waits for the
    // signalling thread to finish what it is running; the library calls no observer
    // operation after it. It is waited for only so long: a close that the library holds
    // is left behind, with the relay it may still report to.
    *m_alive = false;
    m_relay->detach();
    if (peerConnection)
        PeerCloser::instance()->close(std::exchange(peerConnection, nullptr), m_relay, PeerCloser::kCloseWaitMs,
                                      closeName());
    qDeleteAll(appliedCandidates);
    appliedCandidates.clear();
    qDeleteAll(storedCandidates);
    storedCandidates.clear();
    // The sources are shared with other calls and outlive this peer.
    WebRTCCore::instance()->forgetCapturerListener(capturerListener);
    delete capturerListener;
    capturerListener = nullptr;
    // The observers live on while a request still pending in the library holds them;
    // what they report then reaches no one.
    createSdpObserver->disconnect(this);
    setLocalObserver->disconnect(this);
    setRemoteObserver->disconnect(this);
}

bool Peer::isSignalingThread() const
{
    rtc::Thread *thread = rtc::Thread::Current();
    return thread && WebRTCCore::instance()->isInitialized() && thread == WebRTCCore::instance()->signalingThread();
}

// State

Peer::State Peer::state() const
{
    return currentState;
}

void Peer::setState(const State &state)
{
    const qint64 now = clockMs();
    State old;
    // The restarted link's generation when this report begins it.
    int generation = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        old = currentState.exchange(state);
        if (isLoss(state) && !isLoss(old)) {
            m_loss.since = now;
            m_loss.endedAt = -1;
        } else if (!isLoss(state) && isLoss(old)) {
            m_loss.endedAt = now;
        }
        if (m_restartedLinkAwaited && state != Failed) {
            m_restartedLinkAwaited = false;
            generation = ++m_linkGeneration;
        }
    }
    qDebug() << "Old state: " << stateName(old) << ", new state: " << stateName(state);
    if (generation >= 0)
        qInfo().noquote() << "The link of the ICE restart is checked from" << stateName(state) << "on (generation"
                          << generation << ")";
    if (old != state)
        Q_EMIT stateChanged(state);
}

Peer::Loss Peer::loss() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loss;
}

int Peer::linkGeneration() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_linkGeneration;
}

void Peer::restartApplied()
{
    int generation = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_restartedLinkAwaited = currentState == Failed;
        if (!m_restartedLinkAwaited)
            generation = ++m_linkGeneration;
    }
    if (generation < 0)
        qInfo().noquote() << "The ICE restart's offer is applied while the peer is Failed: its link begins with the"
                          << "next report that is not Failed";
    else
        qInfo().noquote() << "The ICE restart's offer is applied: its link is checked from" << stateName(currentState)
                          << "on (generation" << generation << ")";
}

qint64 Peer::clockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

PeerConfig Peer::config() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return peerConfig;
}

// Closing

void Peer::close()
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (currentState == Closed) {
        qDebug() << "PeerConnection was closed previously. Current state:" << stateName(currentState);
        return;
    }
    onSignalingThread([this] { closeNow(); });
}

void Peer::closeNow()
{
    negotiationEnabled = false;
    offerPending = false;
    offerInProgress = false;
    pendingTrackTasks.clear();
    for (const auto &transceiver : peerGetTransceivers()) {
        if (rtc::scoped_refptr<webrtc::RtpSenderInterface> sender = transceiver->sender())
            peerConnection->RemoveTrackOrError(sender);
        transceiver->StopStandard();
    }
    removeStats();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        peerConfig.clear();
    }
    peerClose();
}

void Peer::peerClose()
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    peerConnection->Close();
}

std::vector<rtc::scoped_refptr<webrtc::RtpTransceiverInterface>> Peer::peerGetTransceivers()
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return {};
    }
    return peerConnection->GetTransceivers();
}

webrtc::RTCError Peer::peerStopTransceiver(const rtc::scoped_refptr<webrtc::RtpTransceiverInterface> &transceiver)
{
    return transceiver->StopStandard();
}

void Peer::peerStopTransceiver(const rtc::scoped_refptr<webrtc::RtpTransceiverInterface> &transceiver,
                               const std::function<void(webrtc::RTCError)> &done)
{
    if (!peerConnection) {
        qWarning() << "peerStopTransceiver() PeerConnection is NULL";
        if (done)
            done(webrtc::RTCError(webrtc::RTCErrorType::INVALID_STATE));
        return;
    }
    webrtc::RTCError result = transceiver->StopStandard();
    if (done)
        done(std::move(result));
}

// Starting the call and the data channel

void Peer::call()
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    onSignalingThread([this] { peerCreateDataChannel(); });
}

void Peer::peerCreateDataChannel()
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (dataChannel()) {
        qWarning() << "DataChannel already created";
        return;
    }
    auto created = peerConnection->CreateDataChannelOrError("dataChannel", nullptr);
    if (!created.ok()) {
        qWarning() << "Error creating data channel";
        close();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        channel = created.MoveValue();
    }
    Q_EMIT dataChannelAdded();
}

rtc::scoped_refptr<webrtc::DataChannelInterface> Peer::dataChannel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return channel;
}

void Peer::OnDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> received)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (received == channel)
            received = nullptr;
        else
            channel = received;
    }
    if (!received) {
        qWarning() << "The received DataChannel is the same as we have. Do nothing";
        return;
    }
    Q_EMIT dataChannelAdded();
}

std::unique_ptr<cricket::BasicPortAllocator> Peer::configureProxy(const ProxyConfig &config)
{
    // Every connection gathers over the core's network manager and shared socket factory
    // (the library's own default allocator would use a network manager of its own, which
    // the core's settings do not reach). The factory tunnels the client TCP sockets made
    // from now on through this peer's proxy; without one they go direct again, so a
    // proxy switched off is not used by later peers.
    WebRTCCore *core = WebRTCCore::instance();
    rtc::NetworkManager *networkManager = core->isInitialized() ? core->networkManager() : nullptr;
    BasicPacketSocketFactoryWithProxy *socketFactory = core->isInitialized() ? core->socketFactory() : nullptr;
    if (!networkManager || !socketFactory) {
        qWarning() << peerConfig.id()
                   << "ERROR : BasicNetworkManager or BasicPacketSocketFactory is NULL, we can not configure any proxy";
        return nullptr;
    }
    auto allocator = std::make_unique<cricket::BasicPortAllocator>(networkManager, socketFactory);
    if (config.type() == ProxyConfig::NONE)
        socketFactory->setProxyInfo(rtc::ProxyInfo(), std::string());
    else
        socketFactory->setProxyInfo(BasicPacketSocketFactoryWithProxy::proxyInfoFromConfig(config),
                                    config.agent().toStdString());
    return allocator;
}

// Offers and answers

void Peer::peerCreateOffer()
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    offerInProgress = true;
    peerConnection->CreateOffer(createSdpObserver.get(), webrtc::PeerConnectionInterface::RTCOfferAnswerOptions());
}

void Peer::peerCreateAnswer()
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    peerConnection->CreateAnswer(createSdpObserver.get(), webrtc::PeerConnectionInterface::RTCOfferAnswerOptions());
}

QString Peer::preferredCodec(const QString &sdp) const
{
    if (!WebRTCCore::instance()->forceH264()) {
        qDebug() << "We don't preferred H264 codec";
        return sdp;
    }
    return sdp::preferH264(sdp);
}

QString Peer::setMaxBitrate(const QString &sdp) const
{
    const webrtc::DesktopSize size = WebRTCCore::instance()->maxDesktopSize();
    uint32_t bitrate = remoteVideoBitrate;
    if (bitrate == 0)
        bitrate = sdp::videoBandwidthKbps(size.width(), size.height(), int(WebRTCCore::instance()->maxScreenCaptureFPS()));
    qInfo() << Q_FUNC_INFO << "size:" << size.width() << "x" << size.height() << "bitrate:" << bitrate;
    const QString modified = sdp::rewriteBandwidth(sdp, bitrate);
    qDebug() << Q_FUNC_INFO << "modified:" << modified;
    return modified;
}

void Peer::onCreateSDPSuccess(const QString &type, const QString &sdp)
{
    qDebug() << "Type: " << type;
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    auto shared = parseDescription(type, setMaxBitrate(preferredCodec(sdp)));
    if (!shared)
        return;
    // The state check and the request are one step for the signalling thread.
    onSignalingThread([this, shared] {
        if (!applicable((*shared)->GetType(), signalingState, true))
            return;
        peerConnection->SetLocalDescription(std::move(*shared), setLocalObserver);
    });
}

void Peer::onSetLocalDescriptionSuccess()
{
    if (!peerConnection)
        return;
    // Read where the description lives, so it cannot change under the reading.
    const auto applied = onSignalingThread(
        [this] {
            const webrtc::SessionDescriptionInterface *description = peerConnection->local_description();
            if (!description)
                return std::pair<QString, QString>();
            std::string text;
            description->ToString(&text);
            return std::make_pair(QString::fromStdString(description->type()), QString::fromStdString(text));
        },
        std::pair<QString, QString>());
    if (applied.first.isEmpty())
        return;
    Q_EMIT sdpCreated(applied.first, applied.second);
}

void Peer::onSetRemoteDescriptionSuccess()
{
}

QString Peer::closeName() const
{
    return QStringLiteral("The close of peer connection 0x%1").arg(quintptr(this), 0, 16);
}

// Nothing is retried: the call sees the connection close.
void Peer::closeAfterFailure(const char *what, const QString &error)
{
    qWarning() << what << error;
    if (peerConnection) {
        qInfo().noquote() << "Closing the peer: a description step failed in signalling state"
                          << Common::toString(webrtc::PeerConnectionInterface::SignalingState(signalingState.load()))
                          << "-" << what << error;
        // Not waited for on this thread: the library's close waits for the connection's
        // media threads, and an encoder that never comes back would hold it for good. The
        // peer reports Closed as the close goes.
        if (!m_closeStarted.exchange(true))
            PeerCloser::instance()->close(peerConnection, nullptr, 0, closeName());
    }
}

void Peer::onCreateSDPFailure(const QString &error)
{
    closeAfterFailure("Error creating SDP:", error);
}

void Peer::onSetLocalDescriptionFailure(const QString &error)
{
    closeAfterFailure("Error setting Local description:", error);
}

void Peer::onSetRemoteDescriptionFailure(const QString &error)
{
    closeAfterFailure("Error setting Remote description:", error);
}

void Peer::setSessionDescription(const QString &type, const QString &sdp)
{
    qDebug() << "Type: " << type;
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    auto shared = parseDescription(type, sdp);
    if (!shared)
        return;
    onSignalingThread([this, shared, sdp] {
        const webrtc::SdpType kind = (*shared)->GetType();
        if (!applicable(kind, signalingState, false))
            return;
        // The far end's video bandwidth goes into the answer to this offer; 0 leaves it
        // to the local limits, also when an earlier offer of this exchange gave one.
        if (kind == webrtc::SdpType::kOffer) {
            if (const std::optional<uint32_t> bandwidth = sdp::remoteVideoBandwidthKbps(sdp))
                remoteVideoBitrate = *bandwidth;
        }
        peerConnection->SetRemoteDescription(std::move(*shared), setRemoteObserver);
    });
}

} // namespace radov
