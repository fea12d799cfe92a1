#pragma once

#include "client/connection/ReceiverIdentityCheck.h"
#include "client/connection/SessionSignaling.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QVariantList>

class PermissionsRequesterLinux;
class ShapeModel;

namespace radov {
class TrackConfig;
}

namespace corvane {
class LocalAudio;
class LocalCamera;
class Session;
class SourceManager;
class WebRTCReconnectionManager;
class WebRTCSession;
} // namespace corvane

namespace corvane::remotecontrol {
class RemoteControlController;
class RemoteControlManager;
} // namespace corvane::remotecontrol

namespace corvane::client {
class Limitations;
class Meeting;
} // namespace corvane::client

namespace corvane::client {

// The one meeting the local user is in or is joining, owned by the Client. It owns the
// local participant's signalling and its session (a WebRTC session, or a lobby session
// while the user waits in a lobby), turns the receiver's participant list into sessions,
// maps the local session's status to its own, reports join errors, reacts to link losses
// and leaves. Inside the meeting it carries the user's actions (presenting, invitations,
// split view and grid, lobby admission, preview, remote control, whiteboard and local
// media) and the in-meeting messages about them. The meeting model, the limitations and
// the local camera and audio are process-wide objects it drives but does not own.
//
// Main thread only.
class Connection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(corvane::Session *session READ session NOTIFY sessionChanged)
    Q_PROPERTY(corvane::client::Meeting *meeting READ meeting NOTIFY meetingChanged)
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY reconnectingChanged)
    Q_PROPERTY(corvane::SourceManager *sourceManager READ sourceManager NOTIFY sourceManagerChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool localOutputEnabled READ localOutputEnabled WRITE setLocalOutputEnabled NOTIFY
                   localOutputEnabledChanged)
    Q_PROPERTY(bool invited READ invited WRITE setInvited NOTIFY invitedChanged)
    Q_PROPERTY(corvane::client::Limitations *limitations READ limitations NOTIFY limitationsChanged)
    Q_PROPERTY(corvane::remotecontrol::RemoteControlController *remoteControlController READ
                   remoteControlController NOTIFY remoteControlControllerChanged)
    // The user's word on a room display whose certificate changed, while a join waits for it.
    Q_PROPERTY(corvane::client::ReceiverIdentityCheck *receiverIdentity READ receiverIdentity CONSTANT)

public:
    enum Status {
        Idle = 0,
        Disconnected = 1,
        Connecting = 2,
        Connected = 3,
        Disconnecting = 4,
        Reconnecting = 5,
        Initialized = 6,
        Failed = 7,
        Closed = 8
    };
    Q_ENUM(Status)

    // The join error codes of connectionError. 15 (no answer in time, a lobby join that
    // failed) and 20 (leaving the lobby failed) have no name and are emitted all the
    // same, as is any other refusal reason the receiver gives.
    enum SignalingError {
        MeetingFull = 0,
        BadPin = 1,
        DuplicatedUId = 2,
        LoginAsTeacherNotAllowed = 3,
        BadStateOfReceiver = 10,
        InitializationFailed = 11,
        SocketError = 12,
        BadMeetingId = 13,
        UnknownError = 14,
        LoginAsTeacherNotSupported = 16,
        LoginAsTeacherModeratorModeEnabled = 17,
        JoinLobbyNotAvailable = 19,
        LoginAsTeacherModeratorModeDisabled = 21,
        TeacherWithOldReceiverModeratorIsOff = 22,
        TeacherWithOldReceiverModeratorIsOn = 23,
        TeacherInLobbyNotSupportedYet = 24,
        // The client's own: the media library did not finish closing the last call, and
        // no call can be made until it does.
        CallNotClosed = 100,
    };
    Q_ENUM(SignalingError)

    // The two maximum screen-capture sizes.
    static const QSize k720P_SIZE;
    static const QSize k1080P_SIZE;

    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    // -- Join, status and leave ----------------------------------------------------------
    Status status() const { return m_status; }
    // Stores and signals a change; the local session drives it. Public so that the
    // shell's tests can play a status.
    void setStatus(Status status);

    // Starts joining the meeting with that id; nothing while a join is under way.
    void connectWithID(const QString &meetingId);
    // Leaves the meeting: the local session's close ends it through Disconnecting and
    // Disconnected in Idle; without a local session it ends there at once. The cause is
    // logged at info level; without one the user asked.
    void disconnectMeeting(const char *cause = nullptr);

    void setOAuthUserId(const QString &userId);
    QString oauthUserId() const { return m_oauthUserId; }
    // The id of the meeting being joined or joined last.
    QString meetingId() const;

    Session *session() const { return m_session; }
    Meeting *meeting() const { return m_meeting; }
    Limitations *limitations() const { return m_limitations; }
    SourceManager *sourceManager() const { return m_sourceManager; }
    remotecontrol::RemoteControlController *remoteControlController() const;
    bool reconnecting() const { return m_reconnecting; }
    ReceiverIdentityCheck *receiverIdentity() { return &m_receiverIdentity; }
    // While the signalling link is re-established no media reconnection starts.
    void setReconnecting(bool on);

    // For tests: the local participant's signalling and the media reconnection series.
    SessionSignaling *signaling() { return &m_signaling; }
    WebRTCReconnectionManager *reconnectionManager() const { return m_reconnectionManager; }

    // -- In-meeting actions, invoked from QML --------------------------------------------
    Q_INVOKABLE void startPresent();
    Q_INVOKABLE void stopPresent();
    Q_INVOKABLE void acceptInvitation();
    Q_INVOKABLE void rejectInvitation();
    // Teacher actions on another participant.
    Q_INVOKABLE void inviteToPresent(const QString &uid);
    Q_INVOKABLE void stopPresentAttendee(const QString &uid);
    Q_INVOKABLE void disconnectClient(const QString &uid);
    Q_INVOKABLE void leaveSplitView();
    Q_INVOKABLE void openGridView();
    Q_INVOKABLE void closeGridView();
    Q_INVOKABLE void inviteClientToGrid(const QString &uid);
    Q_INVOKABLE void removeClientFromGrid(const QString &uid);
    Q_INVOKABLE void maximizeClientInGrid(const QString &uid);
    Q_INVOKABLE void minimizeClientInGrid(const QString &uid);
    Q_INVOKABLE void clearWhiteboard();
    Q_INVOKABLE void setScreenEnabled(bool enable);
    Q_INVOKABLE void setCamEnabled(bool enable);
    Q_INVOKABLE void setOutputEnabled(bool enable);
    Q_INVOKABLE bool isCapturerActive() const { return false; }

    // The microphone: turning it on asks for the permission first.
    bool inputEnabled() const;
    void setInputEnabled(bool enable);
    // The computer's speakers.
    bool localOutputEnabled() const;
    // Signals only on a change (twice: directly and through the meeting).
    void setLocalOutputEnabled(bool enabled);
    // The speakers follow the system's mute state: muted turns them off, unmuted on.
    void updateLocalOutputEnable(bool muted);
    bool invited() const { return m_invited; }
    void setInvited(bool invited);

    void setTracksEnabled(const QList<radov::TrackConfig> &tracks, bool enable);
    // The presenter view flag of the local session once it is connected.
    void processSessionConnected();

public Q_SLOTS:
    // The Client's joinedMeeting and exitedMeeting: they time the meeting in analytics.
    void onJoinedMeeting();
    void onExitedMeeting();

    // Platform hooks that nothing on this desktop raises; they act when invoked.
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onRequestMediaProjectionAccepted();
    void onRequestMediaProjectionRejected();

Q_SIGNALS:
    void inputEnabledChanged();
    void localOutputEnabledChanged();
    void invitedChanged();
    void statusChanged();
    void sessionChanged();
    void meetingChanged();
    void reconnectingChanged();
    void sourceManagerChanged();
    void limitationsChanged();
    void connectionError(corvane::client::Connection::SignalingError errorCode);
    void replayKitClientStarted();
    void screenRecordingPermissionNotGranted();
    void remoteControlControllerChanged();

private Q_SLOTS:
    // -- Join road (the signalling's answers) --------------------------------------------
    void onConnecting(corvane::client::SessionSignaling::ConnectionType type);
    void onXmppMeetingAvailable(const QString &receiverJid, const QString &clientJid, int lobbySize,
                                const QString &meetingUuid);
    void onWebsocketConnected(const QString &state);
    void onConnected(const QJsonObject &message);
    void onReconnecting();
    // Tells the user, once, that a call's close is left behind, when the join form is back.
    void tellCallNotClosed();
    void onConnectionError(int code);
    void onReceiverCertificateChanged(const QString &address, const QString &pinnedFingerprint,
                                      const QString &presentedFingerprint);
    void onReceiverIdentityTrusted(const QString &address, const QString &fingerprint);
    void onReceiverIdentityCancelled();
    void onCapabilitiesReceived(const QJsonObject &message);
    void onLobbyJoined(const QString &meetingId);
    void onLobbyExited(const QString &meetingId);
    void onLobbyDropped(const QString &meetingId, const QString &method);
    void onMeetingError(int errorCode, const QString &errorType, const QString &errorMessage);
    void onUserConnected(const QJsonObject &node);
    void onStatusChanged();
    void onReconnectAllowChanged();
    void onWebRTCReconnectionTimerFinished(const QString &uid);
    void onWebRTCReconnectionRetryTimerFinished(const QString &uid);
    void onMicPermissionRequested(bool granted);

    // -- Presenter role, split view, grid and lobby --------------------------------------
    void onPresentInvitation();
    void onPresentInvitationRemoved();
    void onPresenterInvitationReceived();
    void onPresenterInvitationRejected();
    void onPresenterChangeAD();
    void onMeRemovedFromPresenter();
    void onPresenterChangeFromOtherToMe();
    void onMeetingStatusChanged();
    void onPresentationMessage(const QString &id, const QString &message, const QString &meetingId,
                               const QString &quality, const bool &shareAudio, const QList<QVariantList> &userList);
    void onResultPresentationMessage(const QString &id, const QString &message, const QString &meetingId,
                                     const QString &quality, const bool &shareAudio,
                                     const QList<QVariantList> &userList);
    void onPresentationModeMessage(const QString &id, const bool &value);
    void onSplitViewChanged();
    void onLobbyUserAdd(const QString &uid, const QString &name);
    void onLobbyUserRemove(const QString &uid, const QString &name);

    // -- Preview, remote control, whiteboard ---------------------------------------------
    void onPreviewScreenAllowChanged();
    void onReceiverPreviewScreenAction(const QString &uid, const bool &isApproved);
    void onModeratorPreviewScreen(const QJsonObject &message);
    void onRemoteControlAllowChanged();
    void onBeginRemoteControlResponse(const QJsonObject &message);
    void onEndRemoteControlResponse(const QJsonObject &message);
    void onRemoteControlFinished(const QJsonObject &message);
    void onWhiteboardCleared(const QString &origin_id, const QString &target_id);
    void onShapeReceived(const ShapeModel *shape);
    void onWhiteboardShapeAdded(const ShapeModel *shape);

    // -- Local media ---------------------------------------------------------------------
    void onMeetingLocalOutputEnabledChanged();
    void onScreenEnabledChanged();
    void onCamEnabledChanged();
    void onOutputEnabledChanged();
    void onCameraDeviceChanged();
    void onSourceManagerSelectedScreenSize(const QSize &size);
    void onSizeChanged();
    void onViewADChanged();
    void onLocalTrackAdded(const QString &id);
    void onTrackError();

private:
    // The JSON node that describes the local participant to the receiver.
    QJsonObject generateNode() const;
    void createSession(bool webSocket);
    void createLobbySession();
    // The local session's signals and set-up shared by both kinds.
    void attachLocalSession(WebRTCSession *session, bool lobby);
    void setCaptureParameters();
    void removeSession();
    void closeSession(const char *cause);
    // The meeting ended without the user: the link (the receiver's "disconnect" about
    // this client, or the signalling link lost for good).
    void endMeeting(const char *cause);
    // The microphone on or off, once the permission (if any) is granted.
    void enableInput(bool on);
    // The local speakers turned on again after sharing the computer's sound.
    void restoreSystemAudio();
    // The target of a teacher action, or null after the warning.
    Session *teacherTarget(const QString &uid) const;
    // The sender presentation messages must come from.
    QString expectedPresentationSender() const;
    // Whether a message about meetingId is about the meeting joined; logged when not.
    bool isCurrentMeeting(const char *logPrefix, const QString &meetingId) const;

    SessionSignaling m_signaling;
    ReceiverIdentityCheck m_receiverIdentity;
    Meeting *m_meeting = nullptr;
    Limitations *m_limitations = nullptr;
    LocalCamera *m_localCamera = nullptr;
    LocalAudio *m_localAudio = nullptr;
    SourceManager *m_sourceManager = nullptr;
    Session *m_session = nullptr;
    Status m_status = Idle;
    QString m_uid;
    QString m_lobbyReceiverJid;
    QString m_meetingUuid;
    QString m_oauthUserId;
    QString m_streamId;
    bool m_acceptingInvitation = false;
    bool m_reconnecting = false;
    // A leave was asked for and the local session is closing for it.
    bool m_leaving = false;
    // The user was told that a call's close is left behind (until it ends).
    bool m_callNotClosedTold = false;
    bool m_invited = false;
    SessionSignaling::ConnectionType m_connectionType = SessionSignaling::ConnectionTypeXmpp;
    QSharedPointer<remotecontrol::RemoteControlManager> m_remoteControlManager;
    QSharedPointer<remotecontrol::RemoteControlController> m_remoteControlController;
    WebRTCReconnectionManager *m_reconnectionManager = nullptr;
    PermissionsRequesterLinux *m_permissionsRequester = nullptr;
};

} // namespace corvane::client
