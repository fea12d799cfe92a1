#pragma once

// For the WebRTC wrapper's own sources: the peer is the observer of its WebRTC
// connection, so this header names WebRTC types.

#include "radov/src/IceServers.h"
#include "radov/src/PeerConfig.h"
#include "radov/src/TrackConfig.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <source_location>
#include <vector>

#include "api/peer_connection_interface.h"

namespace cricket {
class BasicPortAllocator;
}

namespace rtc {
class Thread;
}

namespace radov {

class CreateSDPObserver;
class PeerAction;
class PeerObserverRelay;
class ProxyConfig;
class SetLocalDescriptionObserver;
class SetRemoteDescriptionObserver;
class StatsCollectorCallback;
class VideoCapturerListenerImpl;

// One queued change of a local track, waiting for the end of a negotiation.
struct TrackTask
{
    enum Kind : int32_t {
        add = 0,
        remove = 1,
    };

    TrackConfig config;
    // The stream id given with an add; null for a removal.
    QString streamId;
    int32_t kind = add;
};

// The WebRTC peer connection of one call: its local and remote tracks, offers and
// answers with the client's SDP rewriting, ICE candidates, the data channel and per-track
// statistics. Made and owned by the call, which talks to it through its signals.
//
// Threads: the negotiation state (the flags, queued track changes and stored candidates)
// is only ever touched on the library's signalling thread, where the library calls every
// observer operation. Operations called from the call's thread or action thread that
// read or change it are run there (waiting at most kAsyncTimeoutMs), so each one is one
// step as the library's notifications see it. The track lists and statistics callbacks,
// which the call's thread also reads, are guarded by a lock that is never held while the
// library is called or a signal is emitted.
class Peer : public QObject, public webrtc::PeerConnectionObserver
{
    Q_OBJECT

public:
    enum State : int32_t {
        Idle = 0,
        New = 1,
        Completed = 2,
        Connecting = 3,
        Connected = 4,
        Disconnected = 5,
        Failed = 6,
        Closed = 7,
    };
    Q_ENUM(State)

    Peer(const PeerConfig &config, const IceServers &servers, QObject *parent = nullptr);
    ~Peer() override;

    // Removes every local track, stops every transceiver, drops the statistics and the
    // track lists and closes the connection.
    virtual void close();
    virtual State state() const;
    virtual void setState(const State &state);
    // The peer's own account of its link's losses, in ms of clockMs(): when the present
    // loss began (the first Disconnected or Failed since the link was last up), and when
    // the last loss ended; -1 for none. Taken as the library reports, not as a queued
    // announcement reaches another thread.
    struct Loss
    {
        qint64 since = -1;
        qint64 endedAt = -1;
    };
    Loss loss() const;
    static bool isLoss(State state) { return state == Disconnected || state == Failed; }
    // Which link the library's reports are about: 0 for the first, one more each time the
    // link of an ICE restart begins to be checked. The library checks the restarted link
    // from the moment the restart's offer is the local description (new credentials and
    // candidates, paired with the far end's candidates at once, before its answer): its
    // link begins then when the peer is not Failed, else at the first report after it that
    // is not Failed (the restarted link's checks bring the peer out of Failed before it
    // can fail anew). So a Failed of a higher generation than the one read as a restart
    // was asked for is the restarted link's own, while a Failed of the same generation is
    // the old link's, however late it is taken.
    int linkGeneration() const;
    // The offer of an ICE restart is the local description now (on the library's
    // signalling thread: the peer calls it itself; a test that plays the library may too).
    void restartApplied();
    // The monotonic clock of loss(), in ms.
    static qint64 clockMs();
    // Starts the call from the offering side: the data channel it creates starts the
    // first negotiation.
    virtual void call();

    PeerConfig config() const;

    // Local tracks. A change that arrives while a negotiation is under way waits for its
    // end and is then carried out with an offer of its own.
    // Applies a batch of changes in order, skipping null entries, with one offer when any
    // of them changed a track. The actions stay the caller's.
    virtual void actions(QList<PeerAction *> actions);
    bool addTrack(const TrackConfig &config, const QString &streamId);
    bool removeTrack(const TrackConfig &config);
    void addTrackWithOffer(const QList<TrackConfig> &configs, const QString &streamId);
    void removeTrackWithOffer(const QList<TrackConfig> &configs);
    void restartIce();
    // Switch a track on or off without renegotiation.
    void pauseTrack(const TrackConfig &config, const PeerConfig::TrackCourse &course);
    void resumeTrack(const TrackConfig &config, const PeerConfig::TrackCourse &course);
    bool hasTrack(const PeerConfig::TrackCourse &course, const TrackConfig &config);
    bool hasActiveTracks(const PeerConfig::TrackCourse &course) const;
    bool isSignalingStable() const;
    // The far end's ids of the track it announced under id.
    void setTrackUuid(const QString &id, const QString &uuid, const QString &mediaStreamId);
    // Renderers of remote video tracks.
    void addSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    void removeSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    // Puts the selected camera on every local camera track's sender, or takes it off.
    void changeDevice();
    void removeDevice();

    // Signalling input from the far end.
    void setSessionDescription(const QString &type, const QString &sdp);
    void addIceCandidate(const QString &sdpMid, int sdpMLineIndex, const QString &candidate);
    rtc::scoped_refptr<webrtc::DataChannelInterface> dataChannel() const;

    // Statistics, asked for without waiting: each report arrives later as
    // localReportCompleted or remoteReportCompleted.
    void getLocalStats();
    void getRemoteStats();

    // The SDP rewriting, with the core's current settings.
    QString preferredCodec(const QString &sdp) const;
    QString setMaxBitrate(const QString &sdp) const;

    // Library look-ups by WebRTC track id.
    rtc::scoped_refptr<webrtc::RtpTransceiverInterface> getTransceiver(const QString &uuid);
    rtc::scoped_refptr<webrtc::RtpSenderInterface> getSender(const QString &uuid);
    rtc::scoped_refptr<webrtc::RtpReceiverInterface> getReceiver(const QString &uuid);
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> getSenderTrack(const QString &uuid);
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> getReceiverTrack(const QString &uuid);
    std::vector<rtc::scoped_refptr<webrtc::RtpTransceiverInterface>> peerGetTransceivers();
    std::vector<rtc::scoped_refptr<webrtc::RtpSenderInterface>> peerGetSenders();
    std::vector<rtc::scoped_refptr<webrtc::RtpReceiverInterface>> peerGetReceivers();

    // Sinks are attached on the library's worker thread; the callback gets the result.
    // An attachment that the worker thread does not start within the limit is given up
    // for good: it never happens later.
    void videoTrackAddSink(webrtc::VideoTrackInterface *track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    void videoTrackAddSink(webrtc::VideoTrackInterface *track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink,
                           const std::function<void(webrtc::RTCError)> &callback);
    void videoTrackRemoveSink(webrtc::VideoTrackInterface *track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    void videoTrackRemoveSink(webrtc::VideoTrackInterface *track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink,
                              const std::function<void(webrtc::RTCError)> &callback);

    // The library's observer operations, on its signalling thread.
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

    static State peerState(const webrtc::PeerConnectionInterface::IceConnectionState &state, State current);
    static State peerState(const webrtc::PeerConnectionInterface::PeerConnectionState &state);

Q_SIGNALS:
    // Carries the state it announces: a receiver on another thread that read state()
    // later could miss a step (Connecting when Connected follows at once).
    void stateChanged(radov::Peer::State state);
    void sdpCreated(const QString &type, const QString &sdp);
    void iceAdded(const QString &sdp_mid, const int &sdp_mline_index, const QString &sdp);
    void remoteTrackAdded(const QString &id, const QString &trackType);
    void remoteTrackRemoved(const QString &id, const QString &trackType);
    void localTrackAdded(const QString &radovId, const QString &trackId, QString webrtcId);
    void localTrackRemoved(const QString &radovId, QString webrtcId);
    void localReportCompleted(const QString &descriptor, const QString &report);
    void remoteReportCompleted(const QString &descriptor, const QString &report);
    void dataChannelAdded();
    void signalingChanged();
    void trackError();
    void resolutionChanged(const QSize &size);

protected:
    // Hands one remote candidate to the connection (a seam for tests).
    virtual bool peerAddIceCandidate(const webrtc::IceCandidateInterface *candidate);
    void peerCreateOffer();
    void peerCreateAnswer();
    void peerClose();
    void peerCreateDataChannel();
    webrtc::RTCError peerStopTransceiver(const rtc::scoped_refptr<webrtc::RtpTransceiverInterface> &transceiver);
    void peerStopTransceiver(const rtc::scoped_refptr<webrtc::RtpTransceiverInterface> &transceiver,
                             const std::function<void(webrtc::RTCError)> &done);
    bool mediaTrackSetEnabled(const rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> &track, bool enabled);
    bool setNetworkPriority(const rtc::scoped_refptr<webrtc::RtpSenderInterface> sender,
                            const webrtc::Priority priority);
    void addStatsForTrack(const PeerConfig::TrackCourse &course, const TrackConfig &config);
    void removeStatsForTrack(const PeerConfig::TrackCourse &course, const TrackConfig &config);
    void removeStats();
    void peerGetStats(const rtc::scoped_refptr<webrtc::RtpSenderInterface> &sender,
                      const rtc::scoped_refptr<webrtc::RTCStatsCollectorCallback> &callback);
    void peerGetStats(const rtc::scoped_refptr<webrtc::RtpReceiverInterface> &receiver,
                      const rtc::scoped_refptr<webrtc::RTCStatsCollectorCallback> &callback);
    // The port allocator of a new connection, over the core's network manager and
    // shared socket factory, whose client TCP sockets from now on take this proxy (none
    // for NONE); null without them.
    std::unique_ptr<cricket::BasicPortAllocator> configureProxy(const ProxyConfig &config);

private Q_SLOTS:
    void onCreateSDPSuccess(const QString &type, const QString &sdp);
    void onCreateSDPFailure(const QString &error);
    void onSetLocalDescriptionSuccess();
    void onSetLocalDescriptionFailure(const QString &error);
    void onSetRemoteDescriptionSuccess();
    void onSetRemoteDescriptionFailure(const QString &error);

private:
    using StatsCallbacks = QMap<QString, rtc::scoped_refptr<StatsCollectorCallback>>;

    // Runs work on the signalling thread and waits for it (at once when called there);
    // returns fallback when it does not run in time or the peer is going. where names the
    // wait should the work come back after it.
    template<typename Work, typename Result>
    Result onSignalingThread(Work work, Result fallback, std::source_location where = std::source_location::current());
    template<typename Work>
    void onSignalingThread(Work work, std::source_location where = std::source_location::current());
    bool isSignalingThread() const;

    // The bodies of the operations above, on the signalling thread.
    void closeNow();
    void closeAfterFailure(const char *what, const QString &error);
    // The connection as the log names its close.
    QString closeName() const;
    bool addTrackNow(const TrackConfig &config, const QString &streamId);
    bool removeTrackNow(const TrackConfig &config);
    bool changeTracksWithOffer(const QList<TrackConfig> &configs, const QString &streamId, TrackTask::Kind kind);
    bool negotiationUnderWay() const;
    void queueTrackTask(const TrackConfig &config, const QString &streamId, TrackTask::Kind kind);
    void setTrackEnabled(const TrackConfig &config, const PeerConfig::TrackCourse &course, bool enabled);
    void setTrackEnabledNow(const TrackConfig &config, const PeerConfig::TrackCourse &course, bool enabled);
    void changeSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink, bool add);
    void replaceCameraTracks(bool withNewTrack);
    void replaceCameraTracksNow(bool withNewTrack);
    // Posts the gathering of a course's statistics to the signalling thread.
    void requestStats(PeerConfig::TrackCourse course);
    void collectStats(PeerConfig::TrackCourse course);
    // After a return to stable: an owed offer, else the queued track changes until one
    // makes an offer, else the stored candidates.
    void scheduleStableWork();
    void doStableWork();
    void applyStoredCandidates();
    StatsCallbacks &statsCallbacks(const PeerConfig::TrackCourse &course);

    PeerConfig peerConfig;
    rtc::scoped_refptr<webrtc::PeerConnectionInterface> peerConnection;
    std::atomic<State> currentState{Idle};
    // Signalling thread only.
    bool negotiationEnabled = true;
    bool offerPending = false;
    std::atomic<bool> localTracksChanged{false};
    std::atomic<uint32_t> remoteVideoBitrate{0};
    std::atomic<bool> offerInProgress{false};
    QList<TrackTask> pendingTrackTasks;
    QList<webrtc::IceCandidateInterface *> appliedCandidates;
    QList<webrtc::IceCandidateInterface *> storedCandidates;
    rtc::scoped_refptr<CreateSDPObserver> createSdpObserver;
    rtc::scoped_refptr<SetLocalDescriptionObserver> setLocalObserver;
    rtc::scoped_refptr<SetRemoteDescriptionObserver> setRemoteObserver;
    rtc::scoped_refptr<webrtc::DataChannelInterface> channel;
    StatsCallbacks localStatsCallbacks;
    StatsCallbacks remoteStatsCallbacks;
    std::atomic<int32_t> signalingState{webrtc::PeerConnectionInterface::kStable};
    // A request for statistics is waiting for the signalling thread.
    std::atomic<bool> localStatsPending{false};
    std::atomic<bool> remoteStatsPending{false};
    VideoCapturerListenerImpl *capturerListener = nullptr;

    // Written with the state.
    Loss m_loss;
    int m_linkGeneration = 0;
    // A restart was applied while the peer was Failed: its link begins with the next
    // report that is not Failed.
    bool m_restartedLinkAwaited = false;
    // Signalling thread only: an ICE restart was asked for, its offer not yet applied.
    bool restartAsked = false;
    // Guards peerConfig, channel, the statistics callbacks, m_loss and the link generation.
    mutable std::mutex m_mutex;
    // Cleared when the peer goes: work it posted that has not started yet does nothing.
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
    // The connection's observer, which hands its reports to this peer while it lives: the
    // connection may outlive the peer when its close is left behind.
    std::shared_ptr<PeerObserverRelay> m_relay;
    // The connection's close has begun away from the caller (a description step failed).
    std::atomic<bool> m_closeStarted{false};
};

} // namespace radov
