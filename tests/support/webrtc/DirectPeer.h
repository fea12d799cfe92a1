#pragma once

#include "api/peer_connection_interface.h"
#include "rtc_base/event.h"

#include <QList>

#include <mutex>
#include <string>

namespace testsupport {

// One peer connection made through the WebRTC core (its network manager and socket
// factory), for tests that join two in one process: negotiate() trades the offer and
// the answer directly, each with its candidates (gathering finishes first, so nothing
// trickles). Remote tracks are kept as they arrive. Close (or destroy) every DirectPeer
// before the core is deinitialised.
class DirectPeer : public webrtc::PeerConnectionObserver
{
public:
    DirectPeer();
    ~DirectPeer() override;

    DirectPeer(const DirectPeer &) = delete;
    DirectPeer &operator=(const DirectPeer &) = delete;

    // Null when the core refused to make one.
    webrtc::PeerConnectionInterface *connection() const;
    // Closes the connection and lets go of it (and of its senders and receivers).
    void close();

    // Offer from offerer, answer from answerer; false (with the reason in error) when a
    // step fails or does not finish within a few seconds.
    static bool negotiate(DirectPeer &offerer, DirectPeer &answerer, std::string *error = nullptr);

    QList<rtc::scoped_refptr<webrtc::MediaStreamTrackInterface>> remoteTracks() const;
    webrtc::PeerConnectionInterface::PeerConnectionState connectionState() const;

    void OnSignalingChange(webrtc::PeerConnectionInterface::SignalingState) override {}
    void OnDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface>) override {}
    void OnIceGatheringChange(webrtc::PeerConnectionInterface::IceGatheringState state) override;
    void OnIceCandidate(const webrtc::IceCandidateInterface *) override {}
    void OnConnectionChange(webrtc::PeerConnectionInterface::PeerConnectionState state) override;
    void OnTrack(rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiver) override;

private:
    bool setLocal(bool offer, std::string *error);
    bool setRemote(std::unique_ptr<webrtc::SessionDescriptionInterface> description, std::string *error);

    rtc::scoped_refptr<webrtc::PeerConnectionInterface> m_connection;
    rtc::Event m_gatheringComplete;
    mutable std::mutex m_mutex;
    QList<rtc::scoped_refptr<webrtc::MediaStreamTrackInterface>> m_remoteTracks;
    webrtc::PeerConnectionInterface::PeerConnectionState m_state =
        webrtc::PeerConnectionInterface::PeerConnectionState::kNew;
};

} // namespace testsupport
