#pragma once

#include "xmpp/common/MessengerInterface.h"
#include "xmpp/iq/commands/DeviceInfoIqs.h"
#include "xmpp/iq/commands/PairingIqs.h"
#include "xmpp/iq/commands/RebootUpdateIqs.h"
#include "xmpp/iq/media/MediaCommandIqs.h"
#include "xmpp/iq/media/MediaItemIqs.h"
#include "xmpp/iq/signaling/ActiveDisplayIqs.h"
#include "xmpp/iq/signaling/BecomeActiveDisplayResponseIq.h"
#include "xmpp/iq/signaling/CallIqs.h"
#include "xmpp/iq/signaling/CapabilitiesIqs.h"
#include "xmpp/iq/signaling/ClientInfoIq.h"
#include "xmpp/iq/signaling/ConnectAnswerIqs.h"
#include "xmpp/iq/signaling/ConnectToMeetingIq.h"
#include "xmpp/iq/signaling/ConnectionStatusIq.h"
#include "xmpp/iq/signaling/FileIqs.h"
#include "xmpp/iq/signaling/JoinLeaveIqs.h"
#include "xmpp/iq/signaling/LobbyIqs.h"
#include "xmpp/iq/signaling/PresentationIq.h"
#include "xmpp/iq/signaling/ReceiverPreviewScreenIq.h"
#include "xmpp/iq/signaling/RemoteControlIqs.h"
#include "xmpp/iq/signaling/ShareFileIqs.h"
#include "xmpp/iq/signaling/StateIqs.h"
#include "xmpp/iq/signaling/StreamLabelDrawingIqs.h"
#include "xmpp/iq/signaling/TeacherIqs.h"
#include "xmpp/iq/signaling/WebrtcNegotiationIq.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>

namespace xmpp {
class XMPPClient;
}

// The messenger that carries the meeting's JSON signalling over XMPP. Outbound, send()
// looks the message's "subject" up in the subject table and the subject's handler
// fills one custom IQ, which is routed by the message's "to" (a session uuid, or "all")
// through the routing table of session uuids to full JIDs. Inbound, the XMPP client's
// typed IQ signals reach one slot per IQ class, which acknowledges the IQ, turns it into
// a JSON message and emits received().
//
// Shared-media messages travel as media IQs, routed the same way (sendMediaSignaling).
// Receiver-device commands carry JIDs instead of session uuids: a received command
// becomes a message of type "lumisk", and the reply message becomes the result or error
// IQ, written straight to the JID the reply names.
//
// Senders are not taken on trust: a session-signalling or media IQ is handled only when
// its server-stamped sender is the receiver or a routed participant, routes are learned
// only from senders entitled to them (see _mayLearnRoute), and device commands are heard
// from, and answered to, only the receiver and the management service
// (see _isCommandParty).
//
// The subjects come in groups, one source file each (XMPPMessengerMembership.cpp,
// XMPPMessengerCalls.cpp, XMPPMessengerPresenter.cpp, XMPPMessengerLobby.cpp,
// XMPPMessengerFiles.cpp, XMPPMessengerMedia.cpp, XMPPMessengerDevice.cpp): a group
// adds its entries to the subject table and its slot connections through its own
// _add...Subjects and _connect...Slots.
//
// Two variants fix the mode: XMPPClientMessenger (a participant) and
// XMPPReceiverMessenger (the room's receiver, which fans messages for "all" out to every
// routed participant and relays what participants send to "all").
//
// Main thread only.
class XMPPMessenger : public MessengerInterface
{
    Q_OBJECT

public:
    // UnkownError is the enumerator's name as peers and callers know it.
    enum XMPPErrorCode {
        UnkownError = 0,
        SslError = 1,
        CreateMeetingError = 2,
        TerminateMeetingError = 3,
        ReceiverJidError = 4,
        JoinLobbyError = 5,
        ExitLobbyError = 6,
    };
    Q_ENUM(XMPPErrorCode)

    ~XMPPMessenger() override;

    // False, with nothing sent, while the XMPP client is not connected or when the
    // subject is missing or unknown; otherwise the subject handler's result.
    bool send(const QJsonValue &message) override;
    // Writes what the stream holds to the system now.
    void flush();
    // Unwires the XMPP client and logs out; the routing table and the receiver's JID stay.
    bool logout() override;

    void setReconnectEnabled(bool enabled);
    bool isInitialized() const;
    bool isConnected() const;
    // The XMPP client's connection state (2: connected).
    int xmppState() const;
    xmpp::XMPPClient *xmppClient() const;
    bool terminateMeeting(const QString &meetingId);

Q_SIGNALS:
    void loginFail();
    void xmppError(XMPPMessenger::XMPPErrorCode errorCode);
    void disconnected();
    void reconnecting();

protected:
    using Handler = bool (XMPPMessenger::*)(const QJsonValue &);
    // Hands one finished IQ to the XMPP client; returns the client's result.
    using SendFunction = std::function<bool(const xmpp::iq::VelmoraSignalingIq &)>;
    using MediaSendFunction = std::function<bool(const xmpp::iq::MediaIq &)>;

    XMPPMessenger(bool receiverMode, QObject *parent = nullptr);

    // Routes a session-signalling IQ by the message's "to" and calls send once per
    // destination. False when a destination has no JID (the message would be lost) or a
    // send failed; true when there was nothing to send (addressed to this messenger).
    bool sendVelmoraSignaling(const QString &to, xmpp::iq::VelmoraSignalingIq *iq, const SendFunction &send);
    // Routes a media IQ (its stanza to preset to the receiver) by its head to-uuid:
    // "all" gives one copy per routed participant in both modes; a routed uuid whose JID
    // is empty or our own goes to the receiver. False, with a warning, when a copy has no
    // destination (an unrouted uuid, an empty JID) or a send failed.
    bool sendMediaSignaling(const QString &to, xmpp::iq::MediaIq *iq, const MediaSendFunction &send);
    // Connects the XMPP client's received-IQ signals to the slots below.
    void makeVelmoraSignalingConnections();
    // Starts the XMPP client's login with "xmppServer", "xmppPort", "xmppNode",
    // "xmppDomain", "xmppResource" and "xmppPassword" of params; the client's result.
    bool loginWith(const QJsonObject &params);

    // Meeting membership (XMPPMessengerMembership.cpp).
    bool connectToMeeting(const QJsonValue &message);
    bool disconnectFromMeeting(const QJsonValue &message);
    bool clientDisconnectFromMeeting(const QJsonValue &message);
    bool setTeacher(const QJsonValue &message);
    bool setConnectionStatus(const QJsonValue &message);
    bool teacherInfo(const QJsonValue &message);
    bool sendClientInfo(const QJsonValue &message);
    bool connectedToMeeting(const QJsonValue &message);
    bool setScreenSize(const QJsonValue &message);
    bool connectionRefused(const QJsonValue &message);

    // Calls, negotiation, tracks and media state (XMPPMessengerCalls.cpp).
    bool webrtcNegotiation(const QJsonValue &message);
    bool callUp(const QJsonValue &message);
    bool hangUp(const QJsonValue &message);
    bool acceptCall(const QJsonValue &message);
    bool trackUuid(const QJsonValue &message);
    bool mediaStreamLabel(const QJsonValue &message);
    bool muteScreen(const QJsonValue &message);
    bool muteMic(const QJsonValue &message);
    bool cameraActivated(const QJsonValue &message);
    bool airplayRotate(const QJsonValue &message);
    bool clearDrawings(const QJsonValue &message);

    // Presenter, remote control, presentations and preview screens
    // (XMPPMessengerPresenter.cpp).
    bool becomeActiveDisplay(const QJsonValue &message);
    bool showActiveDisplay(const QJsonValue &message);
    bool beginRemoteControl(const QJsonValue &message);
    bool endRemoteControl(const QJsonValue &message);
    bool activeDisplayCameraStatus(const QJsonValue &message);
    bool presentation(const QJsonValue &message);
    bool presentationMode(const QJsonValue &message);
    bool moderatorPreviewScreen(const QJsonValue &message);

    // Lobby and capabilities (XMPPMessengerLobby.cpp).
    bool joinLobby(const QJsonValue &message);
    bool dropFromLobbyRequest(const QJsonValue &message);
    bool getCapabilities(const QJsonValue &message);

    // File sharing and file transfer (XMPPMessengerFiles.cpp).
    bool enableFileSharing(const QJsonValue &message);
    bool shareFile(const QJsonValue &message);
    bool shareFileResponse(const QJsonValue &message);
    bool shareFileDownloaded(const QJsonValue &message);
    bool shareFileCancel(const QJsonValue &message);
    bool sendFile(const QJsonValue &message);
    bool acceptFile(const QJsonValue &message);
    bool rejectFile(const QJsonValue &message);
    bool cancelSendFile(const QJsonValue &message);
    bool cancelReceiveFile(const QJsonValue &message);

    // Shared media (XMPPMessengerMedia.cpp).
    bool mediaList(const QJsonValue &message);
    bool addMedia(const QJsonValue &message);
    bool mediaAdded(const QJsonValue &message);
    bool mediaError(const QJsonValue &message);
    bool muteMedia(const QJsonValue &message);
    bool playMedia(const QJsonValue &message);
    bool pauseMedia(const QJsonValue &message);
    bool stopMedia(const QJsonValue &message);
    bool forwardMedia(const QJsonValue &message);
    bool backMedia(const QJsonValue &message);
    bool removeMedia(const QJsonValue &message);
    bool downloadMedia(const QJsonValue &message);
    bool cancelMedia(const QJsonValue &message);
    bool cancelDownload(const QJsonValue &message);

    // Replies to receiver-device commands (XMPPMessengerDevice.cpp).
    bool lumiskAddDeviceRequestResult(const QJsonValue &message);
    bool lumiskAddDeviceConfirmationResult(const QJsonValue &message);
    bool lumiskGetDeviceInfoResult(const QJsonValue &message);
    bool lumiskSetDeviceInfoResult(const QJsonValue &message);
    bool lumiskSetDeviceInfoError(const QJsonValue &message);
    bool lumiskForceUpdateResult(const QJsonValue &message);
    bool lumiskForceUpdateError(const QJsonValue &message);

protected Q_SLOTS:
    // Meeting membership.
    void onConnectToMeetingIqReceived(const xmpp::iq::ConnectToMeetingIq &iq);
    void onConnectionRefusedIqReceived(const xmpp::iq::ConnectionRefusedIq &iq);
    void onConnectedToMeetingIqReceived(const xmpp::iq::ConnectedToMeetingIq &iq);
    void onConnectToVelmoraNotificationIqReceived(const xmpp::iq::ConnectToVelmoraNotificationIq &iq);
    void onSetScreenSizeIqReceived(const xmpp::iq::SetScreenSizeIq &iq);
    void onDisconnectFromMeetingIqReceived(const xmpp::iq::DisconnectFromMeetingIq &iq);
    void onSetTeacherIqReceived(const xmpp::iq::SetTeacherIq &iq);
    void onSetConnectionStatusIqReceived(const xmpp::iq::SetConnectionStatusIq &iq);

    // Calls, negotiation, tracks and media state.
    void onMuteScreenIqReceived(const xmpp::iq::MuteScreenIq &iq);
    void onMuteMicIqReceived(const xmpp::iq::MuteMicIq &iq);
    void onCameraActivatedIqReceived(const xmpp::iq::CameraActivatedIq &iq);
    void onAirplayRotateIqReceived(const xmpp::iq::AirplayRotateIq &iq);
    void onWebrtcNegotiationIqReceived(const xmpp::iq::WebrtcNegotiationIq &iq);
    void onCallUpIqReceived(const xmpp::iq::CallUpIq &iq);
    void onHangUpIqReceived(const xmpp::iq::HangUpIq &iq);
    void onAcceptCallIqReceived(const xmpp::iq::AcceptCallIq &iq);
    void onTrackUuidIqReceived(const xmpp::iq::TrackUuidIq &iq);
    void onClearDrawingsIqReceived(const xmpp::iq::ClearDrawingsIq &iq);
    void onMediaStreamLabelIqReceived(const xmpp::iq::MediaStreamLabelIq &iq);

    // Presenter, remote control, presentations and preview screens.
    void onBecomeActiveDisplayIqReceived(const xmpp::iq::BecomeActiveDisplayIq &iq);
    void onBecomeActiveDisplayResponseIqReceived(const xmpp::iq::BecomeActiveDisplayResponseIq &iq);
    void onBeginRemoteControlResponseIqReceived(const xmpp::iq::BeginRemoteControlResponseIq &iq);
    void onEndRemoteControlResponseIqReceived(const xmpp::iq::EndRemoteControlResponseIq &iq);
    void onRemoteControlFinishedIqReceived(const xmpp::iq::RemoteControlFinishedIq &iq);
    void onShowActiveDisplayIqReceived(const xmpp::iq::ShowActiveDisplayIq &iq);
    void onActiveDisplayCameraStatusIqReceived(const xmpp::iq::ActiveDisplayCameraStatusIq &iq);
    void onPresentationIqReceived(const xmpp::iq::PresentationIq &iq);
    void onPresentationModeIqReceived(const xmpp::iq::PresentationModeIq &iq);
    void onReceiverPreviewScreenIqReceived(const xmpp::iq::ReceiverPreviewScreenIq &iq);
    void onModeratorPreviewScreenIqReceived(const xmpp::iq::ModeratorPreviewScreenIq &iq);

    // Lobby and capabilities.
    void onResultCapabilitiesIqReceived(const xmpp::iq::ResultCapabilitiesIq &iq);
    void onLobbyUserAddIqReceived(const xmpp::iq::LobbyUserAddIq &iq);
    void onLobbyUserRemoveIqReceived(const xmpp::iq::LobbyUserRemoveIq &iq);

    // File sharing and file transfer.
    void onEnableFileSharingIqReceived(const xmpp::iq::EnableFileSharingIq &iq);
    void onShareFileIqReceived(const xmpp::iq::ShareFileIq &iq);
    void onShareFileResponseIqReceived(const xmpp::iq::ShareFileResponseIq &iq);
    void onShareFileDownloadedIqReceived(const xmpp::iq::ShareFileDownloadedIq &iq);
    void onShareFileCancelIqReceived(const xmpp::iq::ShareFileCancelIq &iq);
    void onSendFileIqReceived(const xmpp::iq::SendFileIq &iq);
    void onAcceptFileIqReceived(const xmpp::iq::AcceptFileIq &iq);
    void onRejectFileIqReceived(const xmpp::iq::RejectFileIq &iq);
    void onCancelSendFileIqReceived(const xmpp::iq::CancelSendFileIq &iq);
    void onCancelReceiveFileIqReceived(const xmpp::iq::CancelReceiveFileIq &iq);

    // Shared media.
    void onMediaListIqReceived(const xmpp::iq::MediaListIq &iq);
    void onAddMediaIqReceived(const xmpp::iq::AddMediaIq &iq);
    void onMediaAddedIqReceived(const xmpp::iq::MediaAddedIq &iq);
    void onMediaErrorIqReceived(const xmpp::iq::MediaErrorIq &iq);
    void onMuteMediaIqReceived(const xmpp::iq::MuteMediaIq &iq);
    void onPlayMediaIqReceived(const xmpp::iq::PlayMediaIq &iq);
    void onPauseMediaIqReceived(const xmpp::iq::PauseMediaIq &iq);
    void onStopMediaIqReceived(const xmpp::iq::StopMediaIq &iq);
    void onForwardMediaIqReceived(const xmpp::iq::ForwardMediaIq &iq);
    void onBackMediaIqReceived(const xmpp::iq::BackMediaIq &iq);
    void onRemoveMediaIqReceived(const xmpp::iq::RemoveMediaIq &iq);
    void onDownloadMediaIqReceived(const xmpp::iq::DownloadMediaIq &iq);
    void onCancelMediaIqReceived(const xmpp::iq::CancelMediaIq &iq);
    void onCancelDownloadIqReceived(const xmpp::iq::CancelDownloadIq &iq);

    // Receiver-device commands.
    void onAddDeviceRequestIqReceived(const xmpp::iq::AddDeviceRequestIq &iq);
    void onAddDeviceConfirmationIqReceived(const xmpp::iq::AddDeviceConfirmationIq &iq);
    void onRebootIqReceived(const xmpp::iq::RebootIq &iq);
    void onUpdateIqReceived(const xmpp::iq::UpdateIq &iq);
    void onGetDeviceInfoRequestIqReceived(const xmpp::iq::GetDeviceInfoRequestIq &iq);
    void onSetDeviceInfoRequestIqReceived(const xmpp::iq::SetDeviceInfoRequestIq &iq);

protected:
    // Fixed by the variant: false for a participant, true for the room's receiver.
    const bool m_receiverMode;
    // Client mode: the receiver's full JID, from the receiver-JID answer. Receiver mode:
    // this messenger's own full JID.
    QString m_receiverJid;
    // Owned; never null between construction and destruction.
    xmpp::XMPPClient *m_xmppClient = nullptr;
    QHash<QString, Handler> m_subjectHandlers;
    // Session uuid to full JID.
    QHash<QString, QString> m_jidByUuid;
    bool m_initialized = false;

private:
    // Subject groups: their subject-table entries and slot connections.
    void _addMembershipSubjects();
    void _connectMembershipSlots();
    void _addCallSubjects();
    void _connectCallSlots();
    void _addPresenterSubjects();
    void _connectPresenterSlots();
    void _addLobbySubjects();
    void _connectLobbySlots();
    void _addFileSubjects();
    void _connectFileSlots();
    void _addMediaSubjects();
    void _connectMediaSlots();
    void _addDeviceSubjects();
    void _connectDeviceSlots();

    // The destination test of the routed handlers: "to" is "all" or a routed uuid.
    // Otherwise logs "XMPP client not known:" under signature and returns false.
    bool _isKnownDestination(const QString &to, const char *signature) const;
    // Stanza from := own JID; head from-uuid, to-uuid := "from", "to"; head source-uuid
    // := the message's sourceKey.
    void _fillHead(xmpp::iq::VelmoraSignalingIq &iq, const QJsonObject &message, const QString &sourceKey);
    // The head of a request that goes straight to the receiver, whatever "to" holds:
    // stanza to := the receiver's JID; stanza from and head from-uuid := own JID (the
    // head names this client by its JID); head to-uuid, source-uuid := "to", "source".
    void _fillReceiverHead(xmpp::iq::VelmoraSignalingIq &iq, const QJsonObject &message);
    // Routes iq by "to" and sends each copy with the XMPP client's method for its class
    // (XMPPMessenger_p.h).
    template<typename Iq>
    bool _routeSignaling(const QString &to, Iq &iq, bool (xmpp::XMPPClient::*method)(const Iq &));
    // Stanza from := own JID, stanza to := the receiver; then routes the media IQ by its
    // head to-uuid and sends each copy with the client's method for its class.
    template<typename Iq>
    bool _routeMedia(Iq &iq, bool (xmpp::XMPPClient::*method)(const Iq &));
    // The steps of a routed handler: the destination test on "to" (under signature), an
    // Iq with its head filled (head source-uuid := the message's sourceKey) and then
    // fill(iq, message), routed and sent with the client's method for its class
    // (XMPPMessenger_p.h).
    template<typename Iq, typename Fill>
    bool _sendRouted(const QJsonValue &message, const char *signature, const QString &sourceKey,
                     bool (xmpp::XMPPClient::*method)(const Iq &), Fill fill);

    // Whether a received session-signalling or media IQ may be handled: its sender is the
    // receiver or a routed participant. Otherwise logs that it is dropped.
    bool _isKnownSender(const QString &sender) const;
    bool _acceptSender(const QXmppStanza &stanza, const char *signature) const;
    // A media IQ as _acceptSender, and one that names the receiver's uid as its sender
    // must come from the receiver's JID: its list and answers are the receiver's word.
    bool _acceptMediaSender(const xmpp::iq::MediaIq &iq, const char *signature) const;
    // Whether jid may command this device, or be answered about it: the receiver, or the
    // management service (any JID of the meetings service's domain, which only that
    // server component can send from).
    bool _isCommandParty(const QString &jid) const;
    // A received command is handled only from such a party; otherwise logs that it is
    // dropped.
    bool _acceptCommand(const QXmppIq &command, const char *signature) const;
    // Stanza id, to and from from the reply message, then sends it unless "to" is not a
    // command party (logged, false).
    bool _sendCommandReply(QXmppIq &reply, const QJsonObject &message, const char *signature);
    // Whether sender may set the route of uuid to jid: in client mode only the receiver
    // may; in receiver mode a participant may route only itself, and not take a uuid
    // routed to another account. "admin-receiver" only ever routes to the receiver.
    bool _mayLearnRoute(const QString &uuid, const QString &jid, const QString &sender);
    // Learns the route when sender is entitled to it, else logs that it is refused.
    void _learnRoute(const QString &uuid, const QString &jid, const QString &sender, const char *signature);
    // A departed participant's route: a participant may remove only its own; in client
    // mode the receiver, which routes everyone, may remove any but its own.
    void _forgetRoute(const QString &uuid, const QString &sender, const char *signature);

    // The result of a received IQ: a default IQ of its class, same id, to and from
    // swapped, sent with the client's method for the class (XMPPMessenger_p.h).
    template<typename Iq>
    void _acknowledge(const Iq &received, bool (xmpp::XMPPClient::*method)(const Iq &));
    // A received session-signalling IQ from an accepted sender is acknowledged, and true;
    // otherwise it is dropped (logged under signature), and false (XMPPMessenger_p.h).
    template<typename Iq>
    bool _acceptAndAcknowledge(const Iq &received, const char *signature,
                               bool (xmpp::XMPPClient::*method)(const Iq &));
    // "subject", "from", "to" and "source" of a received session-signalling IQ.
    static QJsonObject _signalingJson(const QString &subject, const xmpp::iq::VelmoraSignalingIq &iq);
    // Receiver mode, a received IQ addressed to "all": sends message again with "to" set
    // to each routed participant but the sender, through handler.
    void _relay(const QJsonObject &message, const xmpp::iq::VelmoraSignalingIq &received, Handler handler);

    // "disconnect" and "connection-refused", with or without the removal of a route
    // (the relay of what a participant sent to "all" removes none on its behalf).
    bool _sendDisconnect(const QJsonObject &message, const char *signature, bool forgetSource);
    bool _sendConnectionRefused(const QJsonObject &message, const char *signature, bool forgetAddressee);
    bool _relayDisconnectFromMeeting(const QJsonValue &message);
    bool _relayConnectionRefused(const QJsonValue &message);
};
