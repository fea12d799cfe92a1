#pragma once

#include "xmpp/common/MessengerInterface.h"
#include "xmpp/iq/signaling/CallIqs.h"
#include "xmpp/iq/signaling/ClientInfoIq.h"
#include "xmpp/iq/signaling/ConnectAnswerIqs.h"
#include "xmpp/iq/signaling/ConnectToMeetingIq.h"
#include "xmpp/iq/signaling/ConnectionStatusIq.h"
#include "xmpp/iq/signaling/JoinLeaveIqs.h"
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
// Senders are not taken on trust: a session-signalling IQ is handled only when its
// server-stamped sender is the receiver or a routed participant, and routes are learned
// only from senders entitled to them (see _mayLearnRoute).
//
// The subjects come in groups, one source file each (XMPPMessengerMembership.cpp,
// XMPPMessengerCalls.cpp): a group adds its entries to the subject table and its slot
// connections through its own _add...Subjects and _connect...Slots.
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

    XMPPMessenger(bool receiverMode, QObject *parent = nullptr);

    // Routes a session-signalling IQ by the message's "to" and calls send once per
    // destination. False when a destination has no JID (the message would be lost) or a
    // send failed; true when there was nothing to send (addressed to this messenger).
    bool sendVelmoraSignaling(const QString &to, xmpp::iq::VelmoraSignalingIq *iq, const SendFunction &send);
    // Connects the XMPP client's received-IQ signals to the slots below.
    void makeVelmoraSignalingConnections();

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

    // The destination test of the routed handlers: "to" is "all" or a routed uuid.
    // Otherwise logs "XMPP client not known:" under signature and returns false.
    bool _isKnownDestination(const QString &to, const char *signature) const;
    // Stanza from := own JID; head from-uuid, to-uuid := "from", "to"; head source-uuid
    // := the message's sourceKey.
    void _fillHead(xmpp::iq::VelmoraSignalingIq &iq, const QJsonObject &message, const QString &sourceKey);
    // Routes iq by "to" and sends each copy with the XMPP client's method for its class
    // (XMPPMessenger_p.h).
    template<typename Iq>
    bool _routeSignaling(const QString &to, Iq &iq, bool (xmpp::XMPPClient::*method)(const Iq &));

    // Whether a received session-signalling IQ may be handled: its sender is the
    // receiver or a routed participant. Otherwise logs that it is dropped.
    bool _isKnownSender(const QString &sender) const;
    bool _acceptSender(const xmpp::iq::VelmoraSignalingIq &iq, const char *signature) const;
    // Whether sender may set the route of uuid to jid: in client mode only the receiver
    // may; in receiver mode a participant may route only itself, and not take a uuid
    // routed to another account. "admin-receiver" only ever routes to the receiver.
    bool _mayLearnRoute(const QString &uuid, const QString &jid, const QString &sender);
    // Learns the route when sender is entitled to it, else logs that it is refused.
    void _learnRoute(const QString &uuid, const QString &jid, const QString &sender, const char *signature);
    // Receiver mode: a participant may remove only its own route.
    void _forgetRoute(const QString &uuid, const QString &sender, const char *signature);

    // The result of a received IQ: a default IQ of its class, same id, to and from
    // swapped, sent with the client's method for the class (XMPPMessenger_p.h).
    template<typename Iq>
    void _acknowledge(const Iq &received, bool (xmpp::XMPPClient::*method)(const Iq &));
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
