#pragma once

#include "xmpp/common/ServiceDefinition.h"
#include "xmpp/iq/commands/DeviceInfoIqs.h"
#include "xmpp/iq/commands/PairingIqs.h"
#include "xmpp/iq/commands/RebootUpdateIqs.h"
#include "xmpp/iq/media/MediaCommandIqs.h"
#include "xmpp/iq/media/MediaItemIqs.h"
#include "xmpp/iq/meetings/XMPPMeetingsManager.h"
#include "xmpp/iq/signaling/XMPPVelmoraSignalingManager.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppLogger.h>
#include <QXmppStanza.h>

#include <functional>

class QXmppMessage;
class QXmppPresence;

namespace corvane {
class FeatureFlagsManager;
}

namespace xmpp::iq {
class XMPPMediaManager;
class AddDeviceRequestManager;
class AddDeviceConfirmationManager;
class RebootManager;
class UpdateManager;
class GetDeviceInfoRequestManager;
class SetDeviceInfoRequestManager;
} // namespace xmpp::iq

namespace xmpp {

// The program's XMPP client: one QXmppClient behind a small surface that checks the
// connection state first. It logs in (TLS required, the server's certificate
// verified), reports the link going up, down, being re-established or refused, sends
// stanzas, re-emits every custom IQ it receives as a typed signal after a type filter,
// and keeps the requests made to the meetings service until their answer, error
// answer, time-out or a logout.
//
// Main thread only.
class XMPPClient : public QObject
{
    Q_OBJECT

public:
    // Fixed width: stateToStr takes any number.
    enum ConnectionState : qint32 {
        Disconnected = 0,
        Connecting = 1,
        Connected = 2,
        Disconnecting = 3,
    };
    Q_ENUM(ConnectionState)

    // The type of a received IQ as the meetings-service signals carry it.
    enum IQType {
        IqError = 0,
        IqGet = 1,
        IqSet = 2,
        IqResult = 3,
        IqUnknown = -1,
    };
    Q_ENUM(IQType)

    // The meetings service's word on a meeting in a receiver-JID answer.
    enum MeetingStatus {
        Ongoing = 0,
        Terminated = 1,
        Expired = 2,
        Offline = 3,
        OtherStatus = 4,
    };
    Q_ENUM(MeetingStatus)

    // The kind of a pending meetings-service request.
    enum MEETING_ACTION {
        CREATE_MEETING = 0,
        TERMINATE_MEETING = 1,
        REQUEST_RECEIVER_JID = 2,
        JOIN_LOBBY = 3,
        EXIT_LOBBY = 4,
        DROP_FROM_LOBBY = 5,
    };
    Q_ENUM(MEETING_ACTION)

    // The meetings service is this prefix followed by the login domain.
    static const QString MEETINGS_SERVICE_PREFIX;
    // How long a meetings-service request waits for its answer.
    static constexpr int REQUEST_TIMEOUT_MS = 10000;
    // Delay before the first attempt to re-establish a lost link; later attempts wait
    // two, four and then six times as long.
    static constexpr int RECONNECTION_DELAY_MS = 10000;

    explicit XMPPClient(QObject *parent = nullptr);
    ~XMPPClient() override;

    // Starts logging in; false (with a warning, nothing changed) when any of the five
    // texts is empty or port is not positive. The outcome arrives later as
    // connected() or loginFail(). A new session: nothing sent in an earlier one goes
    // on its stream.
    bool login(const QString &host, const int &port, const QString &user, const QString &domain,
               const QString &resource, const QString &password);
    // Ends the session: pending meetings-service requests are dropped without a signal
    // and the link is not re-established. False before the first accepted login.
    bool logout();

    // Full and bare JID of the session; empty (with a warning) unless connected.
    QString jid();
    QString bareJid();
    ConnectionState state() const;
    QString stateToStr(const ConnectionState &state) const;
    bool isConnected() const;
    bool isAuthenticated() const;
    // Whether a lost link is reported as a reconnection series (together with the
    // "SIGNALING_RECONNECTION" feature flag).
    void setReconnectEnabled(bool enabled);

    // Certificate authorities trusted for the server's certificate besides the
    // system's; taken at the next login.
    void setCaCertificates(const QList<QSslCertificate> &certificates);
    // Time-out of the meetings-service requests made from now on, in ms.
    void setRequestTimeout(int msec);
    int requestTimeout() const { return m_requestTimeout; }
    // Delay before the first attempt to re-establish a lost link, in ms.
    void setReconnectionDelay(int msec);
    QString meetingsServiceJid() const { return m_meetingsServiceJid; }

    // Hands stanza to the stream; false (with a warning) unless connected. Nothing is
    // queued or retried.
    bool sendPacket(const QXmppStanza &stanza);
    // Writes what the stream's socket holds to the system now, without waiting for the
    // event loop's next turn.
    void flush();
    bool sendMessage(const QString &to, const QString &body);
    // Replaces the extensions of this client's presence by one receiver-status element.
    void updatePresence(const QString &versionTag, const QString &status, const QString &receiverPlatform,
                        const int attendantsConnected);

    // Requests to the meetings service; each returns whether it was sent. A request
    // stays pending even when it could not be sent, and then ends by its time-out.
    bool createMeeting(const QString &apiVersion, const QString &velmoraVersion,
                       const QList<corvane::ServiceDefinition> &services, const QString &branding,
                       const int &lobbySize);
    bool terminateMeeting(const QString &meetingId);
    bool requestReceiverJid(const QString &meetingId);
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name);
    bool exitLobby(const QString &meetingId);
    bool dropFromLobby(const QString &meetingId, const QString &clientJid);

    // Senders of the session-signalling family. Each hands the IQ on as it is: the
    // caller sets its type, id and addresses.
    bool connectToMeeting(const xmpp::iq::ConnectToMeetingIq &iq);
    bool connectionRefused(const xmpp::iq::ConnectionRefusedIq &iq);
    bool connectedToMeeting(const xmpp::iq::ConnectedToMeetingIq &iq);
    bool connectToVelmoraNotification(const xmpp::iq::ConnectToVelmoraNotificationIq &iq);
    bool setScreenSize(const xmpp::iq::SetScreenSizeIq &iq);
    bool disconnectFromMeeting(const xmpp::iq::DisconnectFromMeetingIq &iq);
    bool setTeacher(const xmpp::iq::SetTeacherIq &iq);
    bool setConnectionStatus(const xmpp::iq::SetConnectionStatusIq &iq);
    bool sendClientInfo(const xmpp::iq::ClientInfoIq &iq);
    bool becomeActiveDisplay(const xmpp::iq::BecomeActiveDisplayIq &iq);
    bool becomeActiveDisplayResponse(const xmpp::iq::BecomeActiveDisplayResponseIq &iq);
    bool beginRemoteControl(const xmpp::iq::BeginRemoteControlIq &iq);
    bool beginRemoteControlResponse(const xmpp::iq::BeginRemoteControlResponseIq &iq);
    bool endRemoteControl(const xmpp::iq::EndRemoteControlIq &iq);
    bool endRemoteControlResponse(const xmpp::iq::EndRemoteControlResponseIq &iq);
    bool remoteControlFinished(const xmpp::iq::RemoteControlFinishedIq &iq);
    bool showActiveDisplay(const xmpp::iq::ShowActiveDisplayIq &iq);
    bool activeDisplayCameraStatus(const xmpp::iq::ActiveDisplayCameraStatusIq &iq);
    bool muteScreen(const xmpp::iq::MuteScreenIq &iq);
    bool muteMic(const xmpp::iq::MuteMicIq &iq);
    bool cameraActivated(const xmpp::iq::CameraActivatedIq &iq);
    bool enableFileSharing(const xmpp::iq::EnableFileSharingIq &iq);
    bool shareFile(const xmpp::iq::ShareFileIq &iq);
    bool shareFileResponse(const xmpp::iq::ShareFileResponseIq &iq);
    bool shareFileDownloaded(const xmpp::iq::ShareFileDownloadedIq &iq);
    bool airplayRotate(const xmpp::iq::AirplayRotateIq &iq);
    bool webrtcNegotiation(const xmpp::iq::WebrtcNegotiationIq &iq);
    bool callUp(const xmpp::iq::CallUpIq &iq);
    bool hangUp(const xmpp::iq::HangUpIq &iq);
    bool acceptCall(const xmpp::iq::AcceptCallIq &iq);
    bool trackUuid(const xmpp::iq::TrackUuidIq &iq);
    bool clearDrawings(const xmpp::iq::ClearDrawingsIq &iq);
    bool shareFileCancel(const xmpp::iq::ShareFileCancelIq &iq);
    bool mediaStreamLabel(const xmpp::iq::MediaStreamLabelIq &iq);
    bool sendFile(const xmpp::iq::SendFileIq &iq);
    bool acceptFile(const xmpp::iq::AcceptFileIq &iq);
    bool rejectFile(const xmpp::iq::RejectFileIq &iq);
    bool cancelSendFile(const xmpp::iq::CancelSendFileIq &iq);
    bool cancelReceiveFile(const xmpp::iq::CancelReceiveFileIq &iq);
    bool presentationMode(const xmpp::iq::PresentationModeIq &iq);
    bool presentation(const xmpp::iq::PresentationIq &iq);
    bool resultPresentation(const xmpp::iq::PresentationIq &iq);
    bool getCapabilities(const xmpp::iq::GetCapabilitiesIq &iq);
    bool resultCapabilities(const xmpp::iq::ResultCapabilitiesIq &iq);
    bool clientInfo(const xmpp::iq::ClientInfoIq &iq);
    bool teacherInfo(const xmpp::iq::TeacherInfoIq &iq);
    bool lobbyUserAdd(const xmpp::iq::LobbyUserAddIq &iq);
    bool lobbyUserRemove(const xmpp::iq::LobbyUserRemoveIq &iq);
    bool dropFromLobbyRequest(const xmpp::iq::DropFromLobbyRequestIq &iq);
    bool receiverPreviewScreen(const xmpp::iq::ReceiverPreviewScreenIq &iq);
    bool moderatorPreviewScreen(const xmpp::iq::ModeratorPreviewScreenIq &iq);

    // Senders of the media family. Each hands the IQ on as it is.
    bool mediaList(const xmpp::iq::MediaListIq &iq);
    bool addMedia(const xmpp::iq::AddMediaIq &iq);
    bool backMedia(const xmpp::iq::BackMediaIq &iq);
    bool cancelDownload(const xmpp::iq::CancelDownloadIq &iq);
    bool cancelMedia(const xmpp::iq::CancelMediaIq &iq);
    bool downloadMedia(const xmpp::iq::DownloadMediaIq &iq);
    bool forwardMedia(const xmpp::iq::ForwardMediaIq &iq);
    bool mediaAdded(const xmpp::iq::MediaAddedIq &iq);
    bool mediaError(const xmpp::iq::MediaErrorIq &iq);
    bool muteMedia(const xmpp::iq::MuteMediaIq &iq);
    bool pauseMedia(const xmpp::iq::PauseMediaIq &iq);
    bool playMedia(const xmpp::iq::PlayMediaIq &iq);
    bool removeMedia(const xmpp::iq::RemoveMediaIq &iq);
    bool stopMedia(const xmpp::iq::StopMediaIq &iq);

    // Registers the enums and IQ types that the signals carry. Safe to call again.
    static void registerMetaTypes();

Q_SIGNALS:
    // Connection.
    void connected();
    void loginFail();
    void disconnected();
    void reconnecting();
    void error(QXmppStanza::Error::Condition condition);
    void sslError();
    void messageReceived(QString message);

    // Meetings service.
    void createMeetingError(int errorCode = 0);
    void terminateMeetingError();
    void requestReceiverJidError(int errorCode = 0);
    void joinLobbyError();
    void exitLobbyError();
    void createMeetingReceived(xmpp::XMPPClient::IQType type);
    void meetingCreatedReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString meetingUuid,
                                QString mucJid, QString branding, int lobbySize);
    void terminateMeetingReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void meetingTerminatedReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void requestReceiverJidReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void receiverJidReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString meetingUuid,
                             QString branding, QString receiverJid, xmpp::XMPPClient::MeetingStatus status,
                             QList<corvane::ServiceDefinition> services, int lobbySize);
    void lobbyJoinedReceived(xmpp::XMPPClient::IQType type, const QString &meetingId);
    void lobbyExitedReceived(xmpp::XMPPClient::IQType type, const QString &meetingId);
    void droppedFromLobbyReceived(xmpp::XMPPClient::IQType type, const QString &meetingId,
                                  const QString &method);
    void meetingErrorReceived(xmpp::XMPPClient::IQType type, int errorCode, const QString &errorType,
                              const QString &meetingMessage);
    void dropFromLobbyIqReceived(const xmpp::iq::DropFromLobbyIq &iq);
    void requestLobbyMetaIqReceived(const xmpp::iq::RequestLobbyMetaIq &iq);
    void lobbyMetaIqReceived(const xmpp::iq::LobbyMetaIq &iq);

    // Session-signalling family.
    void connectToMeetingIqReceived(const xmpp::iq::ConnectToMeetingIq &iq);
    void connectionRefusedIqReceived(const xmpp::iq::ConnectionRefusedIq &iq);
    void connectedToMeetingIqReceived(const xmpp::iq::ConnectedToMeetingIq &iq);
    void connectToVelmoraNotificationIqReceived(const xmpp::iq::ConnectToVelmoraNotificationIq &iq);
    void setScreenSizeIqReceived(const xmpp::iq::SetScreenSizeIq &iq);
    void disconnectFromMeetingIqReceived(const xmpp::iq::DisconnectFromMeetingIq &iq);
    void setTeacherIqReceived(const xmpp::iq::SetTeacherIq &iq);
    void setConnectionStatusIqReceived(const xmpp::iq::SetConnectionStatusIq &iq);
    void becomeActiveDisplayIqReceived(const xmpp::iq::BecomeActiveDisplayIq &iq);
    void becomeActiveDisplayResponseIqReceived(const xmpp::iq::BecomeActiveDisplayResponseIq &iq);
    void beginRemoteControlIqReceived(const xmpp::iq::BeginRemoteControlIq &iq);
    void endRemoteControlIqReceived(const xmpp::iq::EndRemoteControlIq &iq);
    void remoteControlFinishedIqReceived(const xmpp::iq::RemoteControlFinishedIq &iq);
    void showActiveDisplayIqReceived(const xmpp::iq::ShowActiveDisplayIq &iq);
    void activeDisplayCameraStatusIqReceived(const xmpp::iq::ActiveDisplayCameraStatusIq &iq);
    void muteScreenIqReceived(const xmpp::iq::MuteScreenIq &iq);
    void muteMicIqReceived(const xmpp::iq::MuteMicIq &iq);
    void cameraActivatedIqReceived(const xmpp::iq::CameraActivatedIq &iq);
    void enableFileSharingIqReceived(const xmpp::iq::EnableFileSharingIq &iq);
    void shareFileIqReceived(const xmpp::iq::ShareFileIq &iq);
    void shareFileResponseIqReceived(const xmpp::iq::ShareFileResponseIq &iq);
    void shareFileDownloadedIqReceived(const xmpp::iq::ShareFileDownloadedIq &iq);
    void airplayRotateIqReceived(const xmpp::iq::AirplayRotateIq &iq);
    void webrtcNegotiationIqReceived(const xmpp::iq::WebrtcNegotiationIq &iq);
    void callUpIqReceived(const xmpp::iq::CallUpIq &iq);
    void hangUpIqReceived(const xmpp::iq::HangUpIq &iq);
    void acceptCallIqReceived(const xmpp::iq::AcceptCallIq &iq);
    void trackUuidIqReceived(const xmpp::iq::TrackUuidIq &iq);
    void clearDrawingsIqReceived(const xmpp::iq::ClearDrawingsIq &iq);
    void shareFileCancelIqReceived(const xmpp::iq::ShareFileCancelIq &iq);
    void mediaStreamLabelIqReceived(const xmpp::iq::MediaStreamLabelIq &iq);
    void sendFileIqReceived(const xmpp::iq::SendFileIq &iq);
    void acceptFileIqReceived(const xmpp::iq::AcceptFileIq &iq);
    void rejectFileIqReceived(const xmpp::iq::RejectFileIq &iq);
    void cancelSendFileIqReceived(const xmpp::iq::CancelSendFileIq &iq);
    void cancelReceiveFileIqReceived(const xmpp::iq::CancelReceiveFileIq &iq);
    void presentationModeIqReceived(const xmpp::iq::PresentationModeIq &iq);
    void getCapabilitiesIqReceived(const xmpp::iq::GetCapabilitiesIq &iq);
    void teacherInfoIqReceived(const xmpp::iq::TeacherInfoIq &iq);
    void clientInfoIqReceived(const xmpp::iq::ClientInfoIq &iq);
    void dropFromLobbyRequestIqReceived(const xmpp::iq::DropFromLobbyRequestIq &iq);
    void lobbyUserAddIqReceived(const xmpp::iq::LobbyUserAddIq &iq);
    void lobbyUserRemoveIqReceived(const xmpp::iq::LobbyUserRemoveIq &iq);
    void connectBcastToDisplayReceived(const xmpp::iq::ConnectBcastToDisplayIq &iq);
    void disconnectBcastToDisplayReceived(const xmpp::iq::DisconnectBcastToDisplayIq &iq);
    void disconnectedBcastToDisplayReceived(const xmpp::iq::DisconnectedBcastToDisplayIq &iq);
    void receiverPreviewScreenIqReceived(const xmpp::iq::ReceiverPreviewScreenIq &iq);
    void beginRemoteControlResponseIqReceived(const xmpp::iq::BeginRemoteControlResponseIq &iq);
    void endRemoteControlResponseIqReceived(const xmpp::iq::EndRemoteControlResponseIq &iq);
    void connectBcastToDisplayResponseReceived(const xmpp::iq::ConnectBcastToDisplayResponseIq &iq);
    void disconnectBcastToDisplayResponseReceived(const xmpp::iq::DisconnectBcastToDisplayResponseIq &iq);
    void disconnectedBcastToDisplayResponseReceived(const xmpp::iq::DisconnectedBcastToDisplayResponseIq &iq);
    void presentationIqReceived(const xmpp::iq::PresentationIq &iq);
    void moderatorPreviewScreenIqReceived(const xmpp::iq::ModeratorPreviewScreenIq &iq);
    void resultCapabilitiesIqReceived(const xmpp::iq::ResultCapabilitiesIq &iq);

    // Media family.
    void addMediaIqReceived(const xmpp::iq::AddMediaIq &iq);
    void backMediaIqReceived(const xmpp::iq::BackMediaIq &iq);
    void cancelDownloadIqReceived(const xmpp::iq::CancelDownloadIq &iq);
    void cancelMediaIqReceived(const xmpp::iq::CancelMediaIq &iq);
    void downloadMediaIqReceived(const xmpp::iq::DownloadMediaIq &iq);
    void forwardMediaIqReceived(const xmpp::iq::ForwardMediaIq &iq);
    void mediaAddedIqReceived(const xmpp::iq::MediaAddedIq &iq);
    void mediaErrorIqReceived(const xmpp::iq::MediaErrorIq &iq);
    void mediaListIqReceived(const xmpp::iq::MediaListIq &iq);
    void muteMediaIqReceived(const xmpp::iq::MuteMediaIq &iq);
    void pauseMediaIqReceived(const xmpp::iq::PauseMediaIq &iq);
    void playMediaIqReceived(const xmpp::iq::PlayMediaIq &iq);
    void removeMediaIqReceived(const xmpp::iq::RemoveMediaIq &iq);
    void stopMediaIqReceived(const xmpp::iq::StopMediaIq &iq);

    // Receiver-device commands.
    void addDeviceRequestIqReceived(const xmpp::iq::AddDeviceRequestIq &iq);
    void addDeviceConfirmationIqReceived(const xmpp::iq::AddDeviceConfirmationIq &iq);
    void rebootIqReceived(const xmpp::iq::RebootIq &iq);
    void updateIqReceived(const xmpp::iq::UpdateIq &iq);
    void getDeviceInfoRequestIqReceived(const xmpp::iq::GetDeviceInfoRequestIq &iq);
    void setDeviceInfoRequestIqReceived(const xmpp::iq::SetDeviceInfoRequestIq &iq);

public Q_SLOTS:
    // The library client's signals.
    void onConnected();
    void onDisconnected();
    void onLoggerChanged(QXmppLogger *logger);
    void onMessageReceived(const QXmppMessage &message);
    void onPresenceReceived(const QXmppPresence &presence);
    void onIqReceived(const QXmppIq &iq);
    void onSSLErrors(const QList<QSslError> &errors);
    void onStateChanged(QXmppClient::State state);
    void onLogMessage(QXmppLogger::MessageType type, const QString &msg);
    void onError(QXmppClient::Error error);

    // Meetings family.
    void onMeetingErrorIqReceived(const xmpp::iq::MeetingErrorIq &iq);
    void onCreateMeetingIqReceived(const xmpp::iq::CreateMeetingIq &iq);
    void onMeetingCreatedIqReceived(const xmpp::iq::MeetingCreatedIq &iq);
    void onTerminateMeetingIqReceived(const xmpp::iq::TerminateMeetingIq &iq);
    void onMeetingTerminatedIqReceived(const xmpp::iq::MeetingTerminatedIq &iq);
    void onRequestReceiverJidIqReceived(const xmpp::iq::RequestReceiverJidIq &iq);
    void onReceiverJidIqReceived(const xmpp::iq::ReceiverJidIq &iq);
    void onLobbyJoinedIqReceived(const xmpp::iq::LobbyJoinedIq &iq);
    void onLobbyExitedIqReceived(const xmpp::iq::LobbyExitedIq &iq);
    void onDropFromLobbyIqReceived(const xmpp::iq::DropFromLobbyIq &iq);
    void onDroppedFromLobbyIqReceived(const xmpp::iq::DroppedFromLobbyIq &iq);
    void onRequestLobbyMetaIqReceived(const xmpp::iq::RequestLobbyMetaIq &iq);
    void onLobbyMetaIqReceived(const xmpp::iq::LobbyMetaIq &iq);

    // Session-signalling family.
    void onConnectToMeetingIqReceived(const xmpp::iq::ConnectToMeetingIq &iq);
    void onConnectionRefusedIqReceived(const xmpp::iq::ConnectionRefusedIq &iq);
    void onConnectedToMeetingIqReceived(const xmpp::iq::ConnectedToMeetingIq &iq);
    void onConnectToVelmoraNotificationIqReceived(const xmpp::iq::ConnectToVelmoraNotificationIq &iq);
    void onSetScreenSizeIqReceived(const xmpp::iq::SetScreenSizeIq &iq);
    void onDisconnectFromMeetingIqReceived(const xmpp::iq::DisconnectFromMeetingIq &iq);
    void onSetTeacherIqReceived(const xmpp::iq::SetTeacherIq &iq);
    void onSetConnectionStatusIqReceived(const xmpp::iq::SetConnectionStatusIq &iq);
    void onBecomeActiveDisplayIqReceived(const xmpp::iq::BecomeActiveDisplayIq &iq);
    void onBecomeActiveDisplayResponseIqReceived(const xmpp::iq::BecomeActiveDisplayResponseIq &iq);
    void onBeginRemoteControlIqReceived(const xmpp::iq::BeginRemoteControlIq &iq);
    void onEndRemoteControlIqReceived(const xmpp::iq::EndRemoteControlIq &iq);
    void onRemoteControlFinishedIqReceived(const xmpp::iq::RemoteControlFinishedIq &iq);
    void onShowActiveDisplayIqReceived(const xmpp::iq::ShowActiveDisplayIq &iq);
    void onActiveDisplayCameraStatusIqReceived(const xmpp::iq::ActiveDisplayCameraStatusIq &iq);
    void onMuteScreenIqReceived(const xmpp::iq::MuteScreenIq &iq);
    void onMuteMicIqReceived(const xmpp::iq::MuteMicIq &iq);
    void onCameraActivatedIqReceived(const xmpp::iq::CameraActivatedIq &iq);
    void onEnableFileSharingIqReceived(const xmpp::iq::EnableFileSharingIq &iq);
    void onShareFileIqReceived(const xmpp::iq::ShareFileIq &iq);
    void onShareFileResponseIqReceived(const xmpp::iq::ShareFileResponseIq &iq);
    void onShareFileDownloadedIqReceived(const xmpp::iq::ShareFileDownloadedIq &iq);
    void onAirplayRotateIqReceived(const xmpp::iq::AirplayRotateIq &iq);
    void onWebrtcNegotiationIqReceived(const xmpp::iq::WebrtcNegotiationIq &iq);
    void onCallUpIqReceived(const xmpp::iq::CallUpIq &iq);
    void onHangUpIqReceived(const xmpp::iq::HangUpIq &iq);
    void onAcceptCallIqReceived(const xmpp::iq::AcceptCallIq &iq);
    void onTrackUuidIqReceived(const xmpp::iq::TrackUuidIq &iq);
    void onClearDrawingsIqReceived(const xmpp::iq::ClearDrawingsIq &iq);
    void onShareFileCancelIqReceived(const xmpp::iq::ShareFileCancelIq &iq);
    void onMediaStreamLabelIqReceived(const xmpp::iq::MediaStreamLabelIq &iq);
    void onSendFileIqReceived(const xmpp::iq::SendFileIq &iq);
    void onAcceptFileIqReceived(const xmpp::iq::AcceptFileIq &iq);
    void onRejectFileIqReceived(const xmpp::iq::RejectFileIq &iq);
    void onCancelSendFileIqReceived(const xmpp::iq::CancelSendFileIq &iq);
    void onCancelReceiveFileIqReceived(const xmpp::iq::CancelReceiveFileIq &iq);
    void onPresentationModeIqReceived(const xmpp::iq::PresentationModeIq &iq);
    void onGetCapabilitiesIqReceived(const xmpp::iq::GetCapabilitiesIq &iq);
    void onTeacherInfoIqReceived(const xmpp::iq::TeacherInfoIq &iq);
    void onClientInfoIqReceived(const xmpp::iq::ClientInfoIq &iq);
    void onDropFromLobbyRequestIqReceived(const xmpp::iq::DropFromLobbyRequestIq &iq);
    void onLobbyUserAddIqReceived(const xmpp::iq::LobbyUserAddIq &iq);
    void onLobbyUserRemoveIqReceived(const xmpp::iq::LobbyUserRemoveIq &iq);
    void onConnectBcastToDisplayIqReceived(const xmpp::iq::ConnectBcastToDisplayIq &iq);
    void onDisconnectBcastToDisplayIqReceived(const xmpp::iq::DisconnectBcastToDisplayIq &iq);
    void onDisconnectedBcastToDisplayIqReceived(const xmpp::iq::DisconnectedBcastToDisplayIq &iq);
    void onReceiverPreviewScreenIqReceived(const xmpp::iq::ReceiverPreviewScreenIq &iq);
    void onBeginRemoteControlResponseIqReceived(const xmpp::iq::BeginRemoteControlResponseIq &iq);
    void onEndRemoteControlResponseIqReceived(const xmpp::iq::EndRemoteControlResponseIq &iq);
    void onConnectBcastToDisplayResponseIqReceived(const xmpp::iq::ConnectBcastToDisplayResponseIq &iq);
    void onDisconnectBcastToDisplayResponseIqReceived(const xmpp::iq::DisconnectBcastToDisplayResponseIq &iq);
    void onDisconnectedBcastToDisplayResponseIqReceived(const xmpp::iq::DisconnectedBcastToDisplayResponseIq &iq);
    void onPresentationIqReceived(const xmpp::iq::PresentationIq &iq);
    void onModeratorPreviewScreenIqReceived(const xmpp::iq::ModeratorPreviewScreenIq &iq);
    void onResultCapabilitiesIqReceived(const xmpp::iq::ResultCapabilitiesIq &iq);

    // Media family.
    void onAddMediaIqReceived(const xmpp::iq::AddMediaIq &iq);
    void onBackMediaIqReceived(const xmpp::iq::BackMediaIq &iq);
    void onCancelDownloadIqReceived(const xmpp::iq::CancelDownloadIq &iq);
    void onCancelMediaIqReceived(const xmpp::iq::CancelMediaIq &iq);
    void onDownloadMediaIqReceived(const xmpp::iq::DownloadMediaIq &iq);
    void onForwardMediaIqReceived(const xmpp::iq::ForwardMediaIq &iq);
    void onMediaAddedIqReceived(const xmpp::iq::MediaAddedIq &iq);
    void onMediaErrorIqReceived(const xmpp::iq::MediaErrorIq &iq);
    void onMediaListIqReceived(const xmpp::iq::MediaListIq &iq);
    void onMuteMediaIqReceived(const xmpp::iq::MuteMediaIq &iq);
    void onPauseMediaIqReceived(const xmpp::iq::PauseMediaIq &iq);
    void onPlayMediaIqReceived(const xmpp::iq::PlayMediaIq &iq);
    void onRemoveMediaIqReceived(const xmpp::iq::RemoveMediaIq &iq);
    void onStopMediaIqReceived(const xmpp::iq::StopMediaIq &iq);

    // Receiver-device commands.
    void onAddDeviceRequestIqReceived(const xmpp::iq::AddDeviceRequestIq &iq);
    void onAddDeviceConfirmationtIqReceived(const xmpp::iq::AddDeviceConfirmationIq &iq);
    void onRebootIqReceived(const xmpp::iq::RebootIq &iq);
    void onUpdateIqReceived(const xmpp::iq::UpdateIq &iq);
    void onGetDeviceInfoRequestIqReceived(const xmpp::iq::GetDeviceInfoRequestIq &iq);
    void onSetDeviceInfoRequestIqReceived(const xmpp::iq::SetDeviceInfoRequestIq &iq);

private Q_SLOTS:
    // Re-establishing a lost session (see XMPPClient.cpp).
    void onLinkUp();
    void onLinkStateChanged(QXmppClient::State state);
    void onReconnectionTimeout();

private:
    // Opens the stream with the stored configuration, after dropping a dead earlier one.
    void connectWithConfiguration();
    void createManagers();
    void addExtensions();
    void makeConnections();
    void deleteManagers();
    void updateReconnectionRetries();
    bool isReconnectionAllowed() const;
    // Whether the library client is there and the session connected; otherwise logs
    // refusal and the state under signature.
    bool isSessionUp(const char *signature, const char *refusal);
    void processErrorIQ(const MEETING_ACTION &action, const int &errorCode);

    // Meetings-service requests: record, arm the time-out, send.
    bool sendMeetingsRequest(QXmppIq &iq, MEETING_ACTION action);
    void armMemberTimer(QTimer &timer, const QString &id, const std::function<void()> &reportTimeout);
    // An answer of the meetings service to a pending request (its id is pending and
    // the service sent it) ends the request; false, nothing changed, for anything else.
    bool takePendingAnswer(const QXmppIq &iq);
    bool isFromMeetingsService(const QXmppStanza &stanza) const;
    static IQType iqType(const QXmppIq &iq);
    static MeetingStatus meetingStatus(const QString &status);

    template<typename Iq>
    void forwardGetOrSet(const Iq &iq, void (XMPPClient::*signal)(const Iq &));
    template<typename Iq>
    void acknowledgeAndForward(const Iq &iq, void (XMPPClient::*signal)(const Iq &));

    QHash<QString, MEETING_ACTION> m_pendingRequests;
    QXmppClient *m_client = nullptr;
    ConnectionState m_state = Disconnected;
    QMutex m_stateMutex;
    QMutex m_retriesMutex;
    QString m_meetingsServiceJid;
    QTimer m_receiverJidTimer;
    QTimer m_joinLobbyTimer;
    QTimer m_exitLobbyTimer;
    quint32 m_reconnectionRetries = 0;

    xmpp::iq::XMPPMeetingsManager *m_meetingsManager = nullptr;
    xmpp::iq::XMPPVelmoraSignalingManager *m_signalingManager = nullptr;
    xmpp::iq::XMPPMediaManager *m_mediaManager = nullptr;
    xmpp::iq::AddDeviceRequestManager *m_addDeviceRequestManager = nullptr;
    xmpp::iq::AddDeviceConfirmationManager *m_addDeviceConfirmationManager = nullptr;
    xmpp::iq::RebootManager *m_rebootManager = nullptr;
    xmpp::iq::UpdateManager *m_updateManager = nullptr;
    xmpp::iq::GetDeviceInfoRequestManager *m_getDeviceInfoRequestManager = nullptr;
    xmpp::iq::SetDeviceInfoRequestManager *m_setDeviceInfoRequestManager = nullptr;

    corvane::FeatureFlagsManager *m_featureFlags = nullptr;
    bool m_reconnectEnabled = false;

    QList<QSslCertificate> m_caCertificates;
    int m_requestTimeout = REQUEST_TIMEOUT_MS;

    // Re-establishing a lost session. The library's own automatic reconnection is off:
    // with stream management its first attempt tries to resume the old stream with a
    // malformed request, which the server answers by closing the stream.
    QXmppConfiguration m_configuration;
    QTimer m_reconnectionTimer;
    int m_reconnectionDelay = RECONNECTION_DELAY_MS;
    int m_reconnectionAttempts = 0;
    // The session came up since the last login and was not ended by logout.
    bool m_sessionUp = false;
    // The server ended the stream because another login took this resource.
    bool m_conflict = false;
    // Set while this client itself resets the library's stream.
    bool m_resettingStream = false;
    // A login made while a logout's stream was still closing; it starts once that stream ends.
    bool m_loginAfterLogout = false;
    // A connection attempt started since the last link error that was acted on; the
    // library reports one lost socket with several errors.
    bool m_attemptSinceLinkError = true;
};

} // namespace xmpp
