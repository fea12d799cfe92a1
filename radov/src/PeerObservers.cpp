/*
 * Turns the WebRTC library's callbacks into Qt signals and passes a peer connection's reports on
 * to a peer that may go away before the connection does. The observers for creating and setting
 * descriptions are reference counted: the library holds them through AddRef() and Release(), and
 * they delete themselves with the last reference. Their results leave as a success or failure
 * signal carrying copies of the text, so receivers need nothing from the library afterwards. The
 * data channel observer is not counted and belongs to its receiver. The relay shares one pointer
 * between its handlers and detach(), guarded by a mutex, and detach() has to come before the peer
 * is destroyed.
 */
#include "radov/src/PeerObservers.h"

#include <QDebug>

namespace radov {

namespace {

// Decodes the library's text as UTF-8 into a QString of its own, which stays valid after the error
// object has gone.
QString message(const webrtc::RTCError &error)
{
    return QString::fromUtf8(error.message());
}

// The end of setting a description: success, or the warning and failure with the
// library's message.
template<typename Observer>
void report(Observer *observer, const webrtc::RTCError &error, const char *function)
{
    // One template serves both set-description observers because each declares success() without
    // arguments and failure() with a string. Each call emits exactly one of the two.
    if (error.ok()) {
        Q_EMIT observer->success();
        return;
    }
    const QString text = message(error);
    qWarning() << function << text;
    Q_EMIT observer->failure(text);
}

} // namespace

void RefCountedAdapter::addReference() const
{
    // The count starts at 0, so a new adapter belongs to nobody until its first AddRef(). The
    // counter is mutable because the library's AddRef() and Release() are const.
    m_references.fetch_add(1);
}

bool RefCountedAdapter::dropReference() const
{
    // fetch_sub() returns the value before the subtraction, so 1 means the count has just reached
    // 0. With two references, the first drop sees 2 and returns false, the second sees 1 and
    // returns true; just one caller can see that 1, so the adapter is deleted once.
    return m_references.fetch_sub(1) == 1;
}

// Each adapter frees itself through its most derived type.
#define RADOV_REFERENCE_COUNTING(Class)                                                                                \
    void Class::AddRef() const                                                                                         \
    {                                                                                                                  \
        addReference();                                                                                                \
    }                                                                                                                  \
    rtc::RefCountReleaseStatus Class::Release() const                                                                  \
    {                                                                                                                  \
        if (!dropReference())                                                                                          \
            return rtc::RefCountReleaseStatus::kOtherRefsRemained;                                                     \
        delete this;                                                                                                   \
        return rtc::RefCountReleaseStatus::kDroppedLastRef;                                                            \
    }

// Because Release() ends in "delete this", these adapters must be created with new, and nothing
// may use a member after the delete; what Release() returns there is a constant.
RADOV_REFERENCE_COUNTING(CreateSDPObserver)
RADOV_REFERENCE_COUNTING(SetLocalDescriptionObserver)
RADOV_REFERENCE_COUNTING(SetRemoteDescriptionObserver)

#undef RADOV_REFERENCE_COUNTING

CreateSDPObserver::CreateSDPObserver(QObject *parent)
    : QObject(parent)
{
}

void CreateSDPObserver::OnSuccess(webrtc::SessionDescriptionInterface *description)
{
    // A null description ends here with a log line, and neither success nor failure is emitted.
    if (!description) {
        qDebug() << "The SessionDescription is NULL";
        return;
    }
    // Takes ownership at once, so the description is freed on every way out, after the signal has
    // been emitted. The signal carries strings, not the description.
    std::unique_ptr<webrtc::SessionDescriptionInterface> owned(description);
    std::string text;
    owned->ToString(&text);
    const QString type = QString::fromStdString(std::string(webrtc::SdpTypeToString(owned->GetType())));
    const QString sdp = QString::fromStdString(text);
    qDebug() << type << ":" << sdp;
    Q_EMIT success(type, sdp);
}

void CreateSDPObserver::OnFailure(webrtc::RTCError error)
{
    const QString text = message(error);
    qDebug() << Q_FUNC_INFO << text;
    Q_EMIT failure(text);
}

SetLocalDescriptionObserver::SetLocalDescriptionObserver(QObject *parent)
    : QObject(parent)
{
}

void SetLocalDescriptionObserver::OnSetLocalDescriptionComplete(webrtc::RTCError error)
{
    // Q_FUNC_INFO is expanded here rather than inside report(), so the warning names this callback
    // and not the shared helper.
    report(this, error, Q_FUNC_INFO);
}

SetRemoteDescriptionObserver::SetRemoteDescriptionObserver(QObject *parent)
    : QObject(parent)
{
}

void SetRemoteDescriptionObserver::OnSetRemoteDescriptionComplete(webrtc::RTCError error)
{
    report(this, error, Q_FUNC_INFO);
}

DataChannelObserver::DataChannelObserver(QObject *parent)
    : QObject(parent)
{
}

void DataChannelObserver::OnStateChange()
{
    // The signal carries no state; a receiver has to ask the channel for the current one, which
    // may have moved on by the time a queued signal arrives.
    Q_EMIT stateChanged();
}

void DataChannelObserver::OnMessage(const webrtc::DataBuffer &buffer)
{
    if (buffer.size() == 0) {
        qDebug() << "The DataBuffer is empty";
        return;
    }
    // This QByteArray constructor copies the bytes, so a queued receiver can still read them after
    // the library has released its buffer. The buffer's text or binary flag is not passed on.
    Q_EMIT message(QByteArray(buffer.data.data<char>(), int(buffer.size())));
}

void DataChannelObserver::OnBufferedAmountChange(uint64_t sentDataSize)
{
    Q_EMIT bufferedAmountChanged(sentDataSize);
}

// Keeps a plain pointer without owning the peer, so detach() must run before the peer's memory is
// freed.
PeerObserverRelay::PeerObserverRelay(webrtc::PeerConnectionObserver *peer)
    : m_peer(peer)
{
}

void PeerObserverRelay::detach()
{
    // forward() holds the same mutex while the peer handles a report, so once this returns no
    // other thread is inside the peer through the relay. Called from within a report on the same
    // thread, it does not block, because the mutex is recursive.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_peer = nullptr;
}

void PeerObserverRelay::OnSignalingChange(webrtc::PeerConnectionInterface::SignalingState state)
{
    // Capturing by reference is enough here and in the handlers below: forward() runs the lambda
    // before it returns, or drops it when the peer is detached.
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnSignalingChange(state); });
}

void PeerObserverRelay::OnAddStream(rtc::scoped_refptr<webrtc::MediaStreamInterface> stream)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnAddStream(stream); });
}

void PeerObserverRelay::OnRemoveStream(rtc::scoped_refptr<webrtc::MediaStreamInterface> stream)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnRemoveStream(stream); });
}

void PeerObserverRelay::OnDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> channel)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnDataChannel(channel); });
}

void PeerObserverRelay::OnRenegotiationNeeded()
{
    forward([](webrtc::PeerConnectionObserver *peer) { peer->OnRenegotiationNeeded(); });
}

void PeerObserverRelay::OnIceSelectedCandidatePairChanged(const cricket::CandidatePairChangeEvent &event)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnIceSelectedCandidatePairChanged(event); });
}

void PeerObserverRelay::OnIceConnectionChange(webrtc::PeerConnectionInterface::IceConnectionState state)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnIceConnectionChange(state); });
}

void PeerObserverRelay::OnConnectionChange(webrtc::PeerConnectionInterface::PeerConnectionState state)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnConnectionChange(state); });
}

void PeerObserverRelay::OnIceGatheringChange(webrtc::PeerConnectionInterface::IceGatheringState state)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnIceGatheringChange(state); });
}

void PeerObserverRelay::OnIceCandidate(const webrtc::IceCandidateInterface *candidate)
{
    // The raw pointer is handed through within the call; the relay neither copies nor frees the
    // candidate.
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnIceCandidate(candidate); });
}

void PeerObserverRelay::OnIceCandidatesRemoved(const std::vector<cricket::Candidate> &candidates)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnIceCandidatesRemoved(candidates); });
}

void PeerObserverRelay::OnIceConnectionReceivingChange(bool receiving)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnIceConnectionReceivingChange(receiving); });
}

void PeerObserverRelay::OnTrack(rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiver)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnTrack(transceiver); });
}

void PeerObserverRelay::OnRemoveTrack(rtc::scoped_refptr<webrtc::RtpReceiverInterface> receiver)
{
    forward([&](webrtc::PeerConnectionObserver *peer) { peer->OnRemoveTrack(receiver); });
}

} // namespace radov
