#pragma once

// For the WebRTC wrapper's own sources: the adapters derive from WebRTC interfaces.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "api/data_channel_interface.h"
#include "api/jsep.h"
#include "api/peer_connection_interface.h"
#include "api/set_local_description_observer_interface.h"
#include "api/set_remote_description_observer_interface.h"

namespace radov {

// Counts the library's references and the creator's, and frees the adapter with the
// last one: a request still pending in the library may call back after its creator has
// gone, so the adapter outlives the creator until then.
class RefCountedAdapter
{
public:
    void addReference() const;
    // True when this was the last reference.
    bool dropReference() const;

protected:
    virtual ~RefCountedAdapter() = default;

private:
    mutable std::atomic<int32_t> m_references{0};
};

// The outcome of creating an offer or an answer, as Qt signals (emitted on the library's
// signalling thread, so receivers on other threads get them queued).
class CreateSDPObserver : public QObject, public webrtc::CreateSessionDescriptionObserver, private RefCountedAdapter
{
    Q_OBJECT

public:
    explicit CreateSDPObserver(QObject *parent = nullptr);

    // Takes the description: serialises it, emits it and deletes it.
    void OnSuccess(webrtc::SessionDescriptionInterface *description) override;
    void OnFailure(webrtc::RTCError error) override;
    void AddRef() const override;
    rtc::RefCountReleaseStatus Release() const override;

Q_SIGNALS:
    void success(const QString &type, const QString &sdp);
    void failure(const QString &error);
};

class SetLocalDescriptionObserver : public QObject,
                                    public webrtc::SetLocalDescriptionObserverInterface,
                                    private RefCountedAdapter
{
    Q_OBJECT

public:
    explicit SetLocalDescriptionObserver(QObject *parent = nullptr);

    void OnSetLocalDescriptionComplete(webrtc::RTCError error) override;
    void AddRef() const override;
    rtc::RefCountReleaseStatus Release() const override;

Q_SIGNALS:
    void success();
    void failure(const QString &error);
};

class SetRemoteDescriptionObserver : public QObject,
                                     public webrtc::SetRemoteDescriptionObserverInterface,
                                     private RefCountedAdapter
{
    Q_OBJECT

public:
    explicit SetRemoteDescriptionObserver(QObject *parent = nullptr);

    void OnSetRemoteDescriptionComplete(webrtc::RTCError error) override;
    void AddRef() const override;
    rtc::RefCountReleaseStatus Release() const override;

Q_SIGNALS:
    void success();
    void failure(const QString &error);
};

// A data channel's state changes, messages and sent amounts, as Qt signals. Owned by
// its receiver, which unregisters it from the channel before deleting it.
class DataChannelObserver : public QObject, public webrtc::DataChannelObserver
{
    Q_OBJECT

public:
    explicit DataChannelObserver(QObject *parent = nullptr);

    void OnStateChange() override;
    // An empty message is not handed on.
    void OnMessage(const webrtc::DataBuffer &buffer) override;
    // The library's value as it is: the bytes just sent.
    void OnBufferedAmountChange(uint64_t sentDataSize) override;

Q_SIGNALS:
    void stateChanged();
    void message(const QByteArray &bytes);
    void bufferedAmountChanged(const uint64_t &sentDataSize);
};

// The observer a peer connection is made with: it hands each report to the peer until
// detach(). The connection may outlive its peer (a close the library holds is left
// behind); what it reports after that reaches no one.
class PeerObserverRelay : public webrtc::PeerConnectionObserver
{
public:
    explicit PeerObserverRelay(webrtc::PeerConnectionObserver *peer);

    // Waits for a report under way, then hands on none.
    void detach();

    void OnSignalingChange(webrtc::PeerConnectionInterface::SignalingState state) override;
    void OnAddStream(rtc::scoped_refptr<webrtc::MediaStreamInterface> stream) override;
    void OnRemoveStream(rtc::scoped_refptr<webrtc::MediaStreamInterface> stream) override;
    void OnDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> channel) override;
    void OnRenegotiationNeeded() override;
    void OnIceSelectedCandidatePairChanged(const cricket::CandidatePairChangeEvent &event) override;
    void OnIceConnectionChange(webrtc::PeerConnectionInterface::IceConnectionState state) override;
    void OnConnectionChange(webrtc::PeerConnectionInterface::PeerConnectionState state) override;
    void OnIceGatheringChange(webrtc::PeerConnectionInterface::IceGatheringState state) override;
    void OnIceCandidate(const webrtc::IceCandidateInterface *candidate) override;
    void OnIceCandidatesRemoved(const std::vector<cricket::Candidate> &candidates) override;
    void OnIceConnectionReceivingChange(bool receiving) override;
    void OnTrack(rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiver) override;
    void OnRemoveTrack(rtc::scoped_refptr<webrtc::RtpReceiverInterface> receiver) override;

private:
    template<typename Report>
    void forward(Report report)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (m_peer)
            report(m_peer);
    }

    // Recursive: a report may lead the library to another on the same thread.
    std::recursive_mutex m_mutex;
    webrtc::PeerConnectionObserver *m_peer;
};

} // namespace radov
