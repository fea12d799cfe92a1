#pragma once

#include "radov/src/IceServers.h"
#include "radov/src/PeerConfig.h"
#include "radov/src/TrackConfig.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QMap>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace rtc {
template<typename VideoFrameT>
class VideoSinkInterface;
}

namespace webrtc {
class VideoFrame;
}

namespace radov {

class ActionExecutor;
class DataChannelManager;
class Peer;
class PeerAction;
class SignalingInterface;

// One WebRTC call with one remote party: its peer connection and action thread, and the
// application's signalling interface through which every message to and from the far end
// goes. Both ends use the same call id; each incoming message names it and a call drops
// what is not addressed to it. Track changes are queued and handed to the peer in one
// batch 150 ms after the last one, so a burst of changes makes one offer.
//
// Lives on the thread that creates it (the main thread); the peer's signals arrive queued.
class Call : public QObject
{
    Q_OBJECT

public:
    enum State : int32_t {
        Idle = 0,
        Created = 1,
        Connecting = 2,
        Connected = 3,
        Disconnecting = 4,
        Disconnected = 5,
        Failed = 6,
        Closed = 7,
        First = Idle,
        Last = Closed,
    };
    Q_ENUM(State)

    // The data channel's failures, numbered as the data-channel manager numbers them.
    enum DataChannelError : int32_t {
        NoError = 0,
        SendDataError = 1,
        ReadFileError = 2,
        WriteFileError = 3,
        InvalidSizeError = 4,
        UnknownError = 5,
    };
    Q_ENUM(DataChannelError)

    // How long track and connection changes wait for more before they go as one batch.
    static constexpr int kActionDelayMs = 150;
    static constexpr int kRemoteStatsIntervalMs = 1000;
    // How long a peer connection that has lost its link may take to come back by itself
    // before the call fails, counted from the peer's own first report of the loss. The
    // library says Disconnected once its checks have gone unanswered for some seconds and
    // goes on checking; it may say Failed at once after it (under load anywhere from 0 to
    // 7 s later) and still come back; a stalled Wi-Fi link is back within one to three
    // seconds. The grace keeps such a call, and ends one whose picture has been frozen for
    // some 10 s, longer than a user waits.
    static constexpr int kLossGraceMs = 5000;
    // How long a hang-up waits for the signalling to hand the message to its transport
    // before the peer connection closes all the same (a link that is down or a server
    // that takes nothing).
    static constexpr int kHangUpHandOverMs = 1000;

    Call(const QUuid &id, const IceServers &servers, QObject *parent = nullptr);
    ~Call() override;

    QUuid id() const;
    State state() const;
    // Values above Last and the current state are ignored.
    void setState(const State &state);
    bool isCallActive() const;

    bool hasSignaling() const;
    void setSignaling(const QSharedPointer<SignalingInterface> &signaling);
    void connectSignaling();
    void disconnectSignaling();

    void callUp();
    void accept();
    // Tells the far end, and closes the peer with the track changes queued before once the
    // signalling has handed the message to its transport; the call then reaches
    // Disconnected.
    void hangUp();
    // Detaches the data channel and closes the peer at once.
    void close();
    // Closes the peer connection now and deletes the peer, with its sockets: the library's
    // threads are about to stop. The call ends Disconnected and has no peer from here on.
    void release();
    // Restarts ICE and renegotiates, in any state. Until the call is Connected again or
    // ends, the peer's reports of the link as it was before the restart do not fail it
    // (the loss that led here may reach the call only now, and the old link goes on to
    // fail until the restart is applied), nor does Disconnected while the restarted
    // link is checked. The restarted link's own Failed fails the call: its checks failed,
    // and the owner decides on the next retry. The owner bounds the retry.
    void reconnect();
    // Replaces kLossGraceMs from the next loss on; 0 fails the call at the loss (its
    // owner reconnects it then, rather than waiting). Tests shorten it.
    void setLossGrace(int ms);

    void getLocalStats();
    void getRemoteStats();

    Peer *peer() const;
    // Replaces the peer, which the call then owns (null leaves it without one).
    void setPeer(Peer *peer);
    DataChannelManager *dataChannelManager() const;
    // Replaces the data-channel manager, which the call then owns (null: none).
    void setDataChannelManager(DataChannelManager *manager);

    // File transfer: offers, answers and cancellations go through the signalling, the
    // bytes over the data channel. Returns the file id, or a null id without signalling.
    QUuid sendFile(const QUrl &url, const QUuid &fileId);
    void acceptFile(const QUuid &callId, const QUuid &fileId);
    void rejectFile(const QUuid &callId, const QUuid &fileId);
    // A null id: every file.
    void cancelSendFile(const QUuid &fileId);
    void cancelReceiveFile(const QUuid &fileId);
    void setDownloadPath(const QString &path);
    QString downloadPath() const;
    void setDownloadName(const QString &name);
    QString downloadName() const;
    void sendRawData(const QByteArray &data);
    void sendText(const QString &text);

    // Local tracks, queued for the next batch. A screen or window track whose source is
    // gone refuses the whole request with trackError().
    void addTrack(const TrackConfig &track);
    void addTrack(const QList<TrackConfig> &tracks);
    void removeTrack(const TrackConfig &track);
    void removeTrack(const QList<TrackConfig> &tracks);
    static bool isTrackSourceAvailable(const TrackConfig &track);

    // Renderers of a remote video track.
    void addSource(const TrackConfig &track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    void removeSource(const TrackConfig &track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);

    bool hasLocalTrack(const TrackConfig &track) const;
    bool hasRemoteTrack(const TrackConfig &track) const;
    bool hasActiveLocalTracks() const;
    bool hasActiveRemoteTracks() const;
    // Stable signalling and, with any active track, Connected.
    bool isReadyToChangePresenter() const;
    // The selected camera onto the camera sender, or off it, without renegotiation.
    void changeDevice();
    void removeDevice();
    TrackConfig getLocalTrack(const QString &id) const;
    TrackConfig getRemoteTrack(const QString &id) const;
    void setTrackUuid(const QString &id, const QString &uuid, const QString &mediaStreamId);
    void enableTrack(const TrackConfig &track, const PeerConfig::TrackCourse &course, const bool enable);

Q_SIGNALS:
    void stateChanged();
    void localTrackAdded(const QString &id);
    void localTrackRemoved(const QString &id);
    void remoteTrackAdded(const QString &id);
    void remoteTrackRemoved(const QString &id);
    void localReportCompleted(const QString &descriptor, const QString &report);
    void remoteReportCompleted(const QString &descriptor, const QString &report);
    void dataChannelMessage(const QString &data);
    void dataChannelRawData(const QByteArray &data);
    void dataChannelError(radov::Call::DataChannelError error);
    void sendFileCompleted(const QUuid &fileId);
    void sendFileProgress(const QUuid &fileId, uint sentBytes, uint totalBytes);
    void sendFileCanceled(const QUuid &fileId);
    void sendFileRejected(const QUuid &fileId);
    void receiveFileCompleted(const QUuid &fileId);
    void receiveFileProgress(const QUuid &fileId, uint sentBytes, uint totalBytes, const QString &fileName);
    void receiveFileCanceled(const QUuid &fileId);
    void fileReceived(const QUuid &fileId, const QUrl &fileUrl);
    void signalingChanged();
    void trackError();
    void resolutionChanged(const QSize &size);

public Q_SLOTS:
    void onSdpCreated(const QString &type, const QString &sdp);
    void onIceAdded(const QString &sdp_mid, const int &sdp_mline_index, const QString &sdp);
    void onIceReceived(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &ice);
    void onSdpReceived(const QUuid &callId, const QString &type, const QString &sdp);
    void onHangUpReceived(const QUuid &callId);
    void onAcceptCallReceived(const QUuid &callId);
    void onTrackUuidReceived(const QUuid &callId, const QString &id, const QString &uuid,
                             const QString &mediaStreamId);
    void onLocalTrackAdded(const QString &id, const QString &uuid, const QString &mediaStreamId);
    void onLocalTrackRemoved(const QString &id, const QString &uuid);
    void onDataChannelAdded();
    void onDataChannelError();
    void onFileReceived(const QUuid &fileId, const QUrl &fileUrl);
    void onAcceptFileReceived(const QUuid &callId, const QUuid &fileId);
    void onRejectFileReceived(const QUuid &callId, const QUuid &fileId);
    void onCancelSendFileReceived(const QUuid &callId, const QUuid &fileId);
    void onCancelReceiveFileReceived(const QUuid &callId, const QUuid &fileId);
    void onHangUpHandedOver(const QUuid &callId, bool taken);
    void onRemoteTrackRemoved(const QString &id, const QString &trackType);
    void onRemoteTrackAdded(const QString &id, const QString &trackType);
    void onLocalReportCompleted(const QString &descriptor, const QString &report);
    void onRemoteReportCompleted(const QString &descriptor, const QString &report);

private Q_SLOTS:
    void doActions();
    void getRemoteStatsTimer();

private:
    friend class CallDeleter;

    // Stores and announces the state; an end of the call (Disconnecting, Disconnected,
    // Failed) is logged at info level with its cause.
    void changeState(State state, const char *cause = nullptr);
    // Closes the peer with the queued track changes before, now that the far end has been
    // told of the hang-up (or cannot be: why not, when notTold).
    void closeAfterHangUp(const char *notTold = nullptr);
    // close(), with the cause its end is logged with.
    void close(const char *cause);
    // A change the peer announced (a Peer::State): the call follows the peer's state as
    // it is now, after a step of the set-up that the peer has passed meanwhile.
    void onPeerStateChanged(int announced);
    // The call state for a Peer::State.
    void followPeerState(int peerState);
    // A peer that lost its link (Disconnected or Failed) may get it back by itself: the
    // call keeps its state until the grace, counted from the peer's report, is over, and
    // fails when the peer is still without its link then.
    void startLossGrace(int peerState);
    // The peer got its link back within the grace, for the state given: logged with the
    // loss's length as the peer saw it.
    void endLossGrace(int peerState);
    void cancelLossGrace();
    void onLossGraceOver();
    // A loss report while the call reconnects: the restarted link's own Failed fails the
    // call; any other is logged once per retry, nothing more.
    void lossWhileReconnecting(int peerState);
    void connectPeer(bool withForwardedSignals);
    void connectDataChannelManager();
    // Ends every transfer at once (a partial received file is removed) by taking the
    // channel from the manager.
    void detachDataChannel();
    DataChannelManager *checkedManager() const;
    void removeFile(const QUuid &fileId);
    // The shared part of cancelSendFile and cancelReceiveFile: the messages and the map.
    bool cancelFiles(const QUuid &fileId, bool sending);
    // Hands the action to the executor and (re)starts the batch timer.
    void queueAction(PeerAction *action);
    bool canQueue() const;
    bool isForMe(const QUuid &callId) const;
    Peer *checkedPeer() const;

    QUuid m_id;
    Peer *m_peer = nullptr;
    QSharedPointer<SignalingInterface> m_signaling;
    State m_state = Idle;
    DataChannelManager *m_dataChannelManager = nullptr;
    // Outgoing and incoming files alike.
    QMap<QUuid, QUrl> m_files;
    QTimer m_actionTimer;
    ActionExecutor *m_actionExecutor = nullptr;
    QTimer m_remoteStatsTimer;
    // Runs while a hang-up waits for the signalling's transport to take it.
    QTimer m_hangUpHandOver;
    QTimer m_lossGrace;
    int m_lossGraceMs = kLossGraceMs;
    // When the loss being waited out began, in Peer::clockMs(); -1 when none is.
    qint64 m_lossSince = -1;
    // From reconnect() until the call is Connected or ends.
    bool m_reconnecting = false;
    // The peer's link generation when the present retry was asked for: a Failed of a later
    // one is the restarted link's.
    int m_retryGeneration = 0;
    // Whether the present retry has logged a loss report it holds.
    bool m_lossHeldLogged = false;
    // Above zero while stateChanged is being emitted: a last reference released by a
    // receiver then defers the deletion to the event loop.
    int m_emitting = 0;
};

// Deletes a call at once, or later when it is in the middle of its own stateChanged
// emission. The deleter of every shared pointer to a call.
class CallDeleter
{
public:
    static void release(Call *call);
};

} // namespace radov
