/*
 * Wraps one WebRTC peer connection and turns its asynchronous negotiation into blocking steps.
 * negotiate() drives two peers from the calling thread: each step starts an operation, then waits
 * on an event that a callback sets. The calling thread must therefore not be the one that delivers
 * the callbacks. Remote tracks and the connection state are written by callbacks and read by the
 * test, so a mutex guards both.
 */
#include "tests/support/webrtc/DirectPeer.h"

#include "radov/src/BasicPacketSocketFactoryWithProxy.h"
#include "radov/src/WebRTCCore.h"

#include "api/jsep.h"
#include "api/set_local_description_observer_interface.h"
#include "api/set_remote_description_observer_interface.h"
#include "p2p/client/basic_port_allocator.h"

#include <chrono>

namespace testsupport {

namespace {

// The limit of each single wait, not of a negotiation: setLocal() may take three times 20 seconds
// and setRemote() once, so negotiate(), which runs both for each peer, may take up to 160 seconds
// before it fails.
const webrtc::TimeDelta kStepLimit = webrtc::TimeDelta::Seconds(20);

class CreateObserver : public webrtc::CreateSessionDescriptionObserver
{
public:
    void OnSuccess(webrtc::SessionDescriptionInterface *description) override
    {
        // The callback hands over ownership of the raw pointer. The result is stored before the
        // event is set, since the waiting thread reads it as soon as it wakes.
        result.reset(description);
        done.Set();
    }
    void OnFailure(webrtc::RTCError error) override
    {
        // result stays null, which is how setLocal() tells a failure from a success after the same
        // event.
        message = error.message();
        done.Set();
    }

    std::unique_ptr<webrtc::SessionDescriptionInterface> result;
    std::string message;
    rtc::Event done;
};

// The end of setting a description, waited for by the test thread.
struct Completion
{
    void finish(const webrtc::RTCError &error)
    {
        ok = error.ok();
        message = error.message();
        done.Set();
    }

    bool ok = false;
    std::string message;
    rtc::Event done;
};

class SetLocalObserver : public webrtc::SetLocalDescriptionObserverInterface, public Completion
{
public:
    void OnSetLocalDescriptionComplete(webrtc::RTCError error) override { finish(error); }
};

class SetRemoteObserver : public webrtc::SetRemoteDescriptionObserverInterface, public Completion
{
public:
    void OnSetRemoteDescriptionComplete(webrtc::RTCError error) override { finish(error); }
};

void fail(std::string *error, const std::string &text)
{
    if (error)
        *error = text;
}

} // namespace

DirectPeer::DirectPeer()
{
    radov::WebRTCCore *core = radov::WebRTCCore::instance();
    // Without an initialised core m_connection stays null: connection() returns null, negotiate()
    // reports "no peer connection" and close() does nothing.
    if (!core->isInitialized())
        return;
    webrtc::PeerConnectionInterface::RTCConfiguration configuration;
    configuration.sdp_semantics = webrtc::SdpSemantics::kUnifiedPlan;
    // UDP alone: loopback needs nothing more, and gathering ends sooner.
    configuration.tcp_candidate_policy = webrtc::PeerConnectionInterface::kTcpCandidatePolicyDisabled;
    // This object is the observer and is held by plain pointer, so it must outlive the
    // connection's use of it; the destructor sees to that through close().
    webrtc::PeerConnectionDependencies dependencies(this);
    dependencies.allocator = std::make_unique<cricket::BasicPortAllocator>(core->networkManager(), core->socketFactory());
    m_connection = core->createPeer(configuration, std::move(dependencies));
}

DirectPeer::~DirectPeer()
{
    close();
}

webrtc::PeerConnectionInterface *DirectPeer::connection() const
{
    return m_connection.get();
}

void DirectPeer::close()
{
    if (!m_connection)
        return;
    // Called without the mutex: a callback that runs during Close() takes it too, and both threads
    // would wait for each other. Once Close() returns the observer is no longer used.
    m_connection->Close();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_remoteTracks.clear();
    }
    m_connection = nullptr;
}

bool DirectPeer::negotiate(DirectPeer &offerer, DirectPeer &answerer, std::string *error)
{
    if (!offerer.m_connection || !answerer.m_connection) {
        fail(error, "no peer connection");
        return false;
    }
    if (!offerer.setLocal(true, error))
        return false;
    std::string sdp;
    // Read only after setLocal() has seen gathering complete, so the text includes the candidates.
    // Parsing it again gives the other peer a description of its own, as setRemote() takes
    // ownership.
    offerer.m_connection->local_description()->ToString(&sdp);
    auto offer = webrtc::CreateSessionDescription(webrtc::SdpType::kOffer, sdp);
    // The offer has to be set before an answer can be created from it. An offer that does not
    // parse arrives as null and is refused in setRemote().
    if (!answerer.setRemote(std::move(offer), error) || !answerer.setLocal(false, error))
        return false;
    answerer.m_connection->local_description()->ToString(&sdp);
    // True means that both descriptions are set, not that the peers are connected;
    // connectionState() tells that later.
    return offerer.setRemote(webrtc::CreateSessionDescription(webrtc::SdpType::kAnswer, sdp), error);
}

bool DirectPeer::setLocal(bool offer, std::string *error)
{
    // Reference counted, so that a callback arriving after the wait has timed out still finds its
    // observer alive.
    auto created = rtc::make_ref_counted<CreateObserver>();
    const webrtc::PeerConnectionInterface::RTCOfferAnswerOptions options;
    if (offer)
        m_connection->CreateOffer(created.get(), options);
    else
        m_connection->CreateAnswer(created.get(), options);
    if (!created->done.Wait(kStepLimit) || !created->result) {
        fail(error, "creating the description: " + created->message);
        return false;
    }
    auto set = rtc::make_ref_counted<SetLocalObserver>();
    m_connection->SetLocalDescription(std::move(created->result), set);
    if (!set->done.Wait(kStepLimit) || !set->ok) {
        fail(error, "setting the local description: " + set->message);
        return false;
    }
    // The description goes out with every candidate in it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The state decides and the event only wakes the loop, so a signal left from an earlier round
    // does no harm. The deadline is fixed: a wake after 5 seconds leaves 15 to wait.
    while (m_connection->ice_gathering_state() != webrtc::PeerConnectionInterface::kIceGatheringComplete) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            fail(error, "candidates were not gathered");
            return false;
        }
        m_gatheringComplete.Wait(webrtc::TimeDelta::Millis(left.count()));
    }
    return true;
}

bool DirectPeer::setRemote(std::unique_ptr<webrtc::SessionDescriptionInterface> description, std::string *error)
{
    if (!description) {
        fail(error, "the description does not parse");
        return false;
    }
    auto set = rtc::make_ref_counted<SetRemoteObserver>();
    m_connection->SetRemoteDescription(std::move(description), set);
    if (!set->done.Wait(kStepLimit) || !set->ok) {
        fail(error, "setting the remote description: " + set->message);
        return false;
    }
    return true;
}

QList<rtc::scoped_refptr<webrtc::MediaStreamTrackInterface>> DirectPeer::remoteTracks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy holds its own references, so the tracks in it outlive a later close().
    return m_remoteTracks;
}

webrtc::PeerConnectionInterface::PeerConnectionState DirectPeer::connectionState() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

void DirectPeer::OnIceGatheringChange(webrtc::PeerConnectionInterface::IceGatheringState state)
{
    if (state == webrtc::PeerConnectionInterface::kIceGatheringComplete)
        m_gatheringComplete.Set();
}

void DirectPeer::OnConnectionChange(webrtc::PeerConnectionInterface::PeerConnectionState state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = state;
}

void DirectPeer::OnTrack(rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiver)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_remoteTracks.append(transceiver->receiver()->track());
}

} // namespace testsupport
