// Meeting membership: joining ("connect"), the receiver's answer with the meeting's
// capabilities and participants ("connected_to_velmora"), refusal, leaving, screen size,
// teacher and connection status, and the participant's own record ("client-info").

#include "xmpp/messenger/JsonFields_p.h"
#include "xmpp/messenger/XMPPMessenger_p.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QJsonArray>

using namespace corvane::SignalingDefs;
using xmpp::XMPPClient;
using xmpp::iq::VelmoraClientElement;
namespace field = xmpp::jsonfield;

namespace {

// One participant record of "connected_to_velmora" ("body" > "nodes") or "client-info"
// ("body"); its client JID is never read from JSON.
VelmoraClientElement clientFromJson(const QJsonObject &node, bool withReconnectAllow)
{
    // The client JID stays unset here, so both callers have to fill it in: sendClientInfo uses our
    // own JID, connectedToMeeting works it out from the receiver flag and the routes. Width and
    // height go through field::truncated and the other numbers through field::integer, the same
    // split as in connectToMeeting.
    VelmoraClientElement client;
    client.setIsActiveDisplay(field::flag(node, kActiveDisplayKey));
    client.setUuid(field::text(node, kUIDKey));
    client.setIsReceiver(field::flag(node, kReceiverKey));
    client.setMutedScreen(field::flag(node, kMutedScreenKey));
    client.setMutedMic(field::flag(node, kMutedMicKey));
    client.setTouchbackControl(field::flag(node, kTouchbackControlKey));
    client.setName(field::text(node, kNameKey));
    client.setDeviceType(field::text(node, kDeviceTypeKey));
    client.setDeviceOS(field::text(node, kDeviceOSKey));
    client.setScreenLabel(field::text(node, kScreenLabelKey));
    client.setCameraLabel(field::text(node, kCameraLabelKey));
    client.setAudioLabel(field::text(node, kAudioLabelKey));
    client.setRotate(field::integer(node, kRotateKey));
    client.setWidth(field::truncated(node, kWidthKey));
    client.setHeight(field::truncated(node, kHeightKey));
    client.setTeacher(field::integer(node, kTeacherKey));
    client.setConnectionStatus(field::integer(node, kConnectionStatusKey));
    // connectedToMeeting passes false, so in its participant records this property keeps the value
    // the element was constructed with instead of one read from the node.
    if (withReconnectAllow)
        client.setReconnectAllow(field::flag(node, kReconnectAllow));
    return client;
}

// Writes the keys that clientFromJson reads, apart from the reconnect permission. The client JID
// is left out too: onConnectedToMeetingIqReceived hands it to _learnRoute, and the emitted JSON
// identifies a participant by its uuid.
QJsonObject clientToJson(const VelmoraClientElement &client)
{
    QJsonObject node;
    node.insert(kActiveDisplayKey, client.isActiveDisplay());
    node.insert(kUIDKey, client.uuid());
    node.insert(kReceiverKey, client.isReceiver());
    node.insert(kMutedScreenKey, client.mutedScreen());
    node.insert(kMutedMicKey, client.mutedMic());
    node.insert(kTouchbackControlKey, client.touchbackControl());
    node.insert(kNameKey, client.name());
    node.insert(kDeviceTypeKey, client.deviceType());
    node.insert(kDeviceOSKey, client.deviceOS());
    node.insert(kScreenLabelKey, client.screenLabel());
    node.insert(kCameraLabelKey, client.cameraLabel());
    node.insert(kAudioLabelKey, client.audioLabel());
    node.insert(kRotateKey, client.rotate());
    node.insert(kWidthKey, client.width());
    node.insert(kHeightKey, client.height());
    node.insert(kTeacherKey, client.teacher());
    node.insert(kConnectionStatusKey, client.connectionStatus());
    return node;
}

} // namespace

void XMPPMessenger::_addMembershipSubjects()
{
    // The handlers share one signature: they take the JSON value and return bool. kDisconnect and
    // kConnectionRefused map to the variants that may forget a route; their _relay counterparts
    // are not registered, because the inbound handlers pass those to _relay themselves.
    m_subjectHandlers.insert(kConnect, &XMPPMessenger::connectToMeeting);
    m_subjectHandlers.insert(kDisconnect, &XMPPMessenger::disconnectFromMeeting);
    m_subjectHandlers.insert(kClientDisconnected, &XMPPMessenger::clientDisconnectFromMeeting);
    m_subjectHandlers.insert(kSetTeacher, &XMPPMessenger::setTeacher);
    m_subjectHandlers.insert(kSetConnectionStatus, &XMPPMessenger::setConnectionStatus);
    m_subjectHandlers.insert(kTeacherInfo, &XMPPMessenger::teacherInfo);
    m_subjectHandlers.insert(kClientInfo, &XMPPMessenger::sendClientInfo);
    m_subjectHandlers.insert(kConnectedToVelmora, &XMPPMessenger::connectedToMeeting);
    m_subjectHandlers.insert(kScreenSize, &XMPPMessenger::setScreenSize);
    m_subjectHandlers.insert(kConnectionRefused, &XMPPMessenger::connectionRefused);
}

void XMPPMessenger::_connectMembershipSlots()
{
    // m_xmppClient must be set before this runs. These are plain connections, so a second call
    // would double them, and one incoming IQ would then be handled, emitted and relayed twice.
    connect(m_xmppClient, &XMPPClient::connectToMeetingIqReceived, this, &XMPPMessenger::onConnectToMeetingIqReceived);
    connect(m_xmppClient, &XMPPClient::connectionRefusedIqReceived, this, &XMPPMessenger::onConnectionRefusedIqReceived);
    connect(m_xmppClient, &XMPPClient::connectedToMeetingIqReceived, this, &XMPPMessenger::onConnectedToMeetingIqReceived);
    connect(m_xmppClient, &XMPPClient::connectToVelmoraNotificationIqReceived, this,
            &XMPPMessenger::onConnectToVelmoraNotificationIqReceived);
    connect(m_xmppClient, &XMPPClient::setScreenSizeIqReceived, this, &XMPPMessenger::onSetScreenSizeIqReceived);
    connect(m_xmppClient, &XMPPClient::disconnectFromMeetingIqReceived, this,
            &XMPPMessenger::onDisconnectFromMeetingIqReceived);
    connect(m_xmppClient, &XMPPClient::setTeacherIqReceived, this, &XMPPMessenger::onSetTeacherIqReceived);
    connect(m_xmppClient, &XMPPClient::setConnectionStatusIqReceived, this,
            &XMPPMessenger::onSetConnectionStatusIqReceived);
}

// Outbound.

bool XMPPMessenger::connectToMeeting(const QJsonValue &message)
{
    qDebug() << Q_FUNC_INFO;
    // This lambda does more than copy fields: in receiver mode it can add an entry to m_jidByUuid,
    // and that entry outlives the send.
    const auto fill = [this](xmpp::iq::ConnectToMeetingIq &iq, const QJsonObject &msg) {
        iq.setMeetingId(field::text(msg, kMeetingIDKey));
        iq.setBranding(field::text(msg, kBrandingKey));
        // The participant's data sits at body > node, while meeting id, branding and source are
        // read from the top level. onConnectToMeetingIqReceived emits the same nesting, except
        // that the teacher's token, read here from an object inside the node, is emitted there at
        // the top level.
        const QJsonObject node = field::object(field::object(msg, kBodyKey), kNodeKey);
        iq.setVelmoraVersion(field::text(node, kVelmoraVersionKey));
        iq.setName(field::text(node, kNameKey));
        iq.setDeviceType(field::text(node, kDeviceTypeKey));
        iq.setDeviceOS(field::text(node, kDeviceOSKey));
        iq.setScreenLabel(field::text(node, kScreenLabelKey));
        iq.setCameraLabel(field::text(node, kCameraLabelKey));
        iq.setAudioLabel(field::text(node, kAudioLabelKey));
        iq.setRotate(field::integer(node, kRotateKey));
        iq.setWidth(field::truncated(node, kWidthKey));
        iq.setHeight(field::truncated(node, kHeightKey));
        iq.setMutedScreen(field::flag(node, kMutedScreenKey));
        iq.setMutedMic(field::flag(node, kMutedMicKey));
        iq.setTouchbackControl(field::flag(node, kTouchbackControlKey));
        iq.setTeacher(field::integer(node, kTeacherKey));
        iq.setConnectionStatus(field::integer(node, kConnectionStatusKey));
        iq.setReconnectAllow(field::flag(node, kReconnectAllow));
        xmpp::iq::TeacherCredentials credentials;
        credentials.setToken(field::text(field::object(node, kTeacherCredentialsKey), kTokenKey));
        iq.setTeacherCredentials(credentials);

        const QString ownJid = m_xmppClient->jid();
        if (m_receiverMode) {
            // The receiver joins on a participant's behalf: its JID, when routed, else ours.
            const QString source = field::text(msg, kSourceKey);
            // Say the source is "u1". If onConnectToMeetingIqReceived has stored a JID for "u1",
            // that JID goes out. If nothing is stored, our own JID is entered first and then sent,
            // and later lookups of "u1" find it. An unconditional insert would overwrite the
            // participant's learned JID with ours.
            if (!m_jidByUuid.contains(source))
                m_jidByUuid.insert(source, ownJid);
            iq.setClientJid(m_jidByUuid.value(source));
        } else {
            iq.setClientJid(ownJid);
        }
    };
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::connectToMeeting, fill);
}

// In receiver mode a departure sent from here also ends the route of the participant named as the
// source. Outside receiver mode the map is left as it is.
bool XMPPMessenger::disconnectFromMeeting(const QJsonValue &message)
{
    return _sendDisconnect(message.toObject(), Q_FUNC_INFO, m_receiverMode);
}

// Passes on a disconnect that arrived as an IQ. It leaves the route alone even in receiver mode,
// because onDisconnectFromMeetingIqReceived drops it afterwards through _forgetRoute, which is
// also given the sender. Relaying through disconnectFromMeeting would erase the entry before that
// step.
bool XMPPMessenger::_relayDisconnectFromMeeting(const QJsonValue &message)
{
    return _sendDisconnect(message.toObject(), Q_FUNC_INFO, false);
}

bool XMPPMessenger::_sendDisconnect(const QJsonObject &message, const char *signature, bool forgetSource)
{
    const QString to = field::text(message, kToKey);
    // An unknown destination ends the call before anything is built, sent or erased, so the
    // source's route survives this failure even when forgetSource is true.
    if (!_isKnownDestination(to, signature))
        return false;
    xmpp::iq::DisconnectFromMeetingIq iq;
    _fillHead(iq, message, kSourceKey);
    // The result is kept in a variable because the route is erased after the send. The erasure
    // does not depend on it: a disconnect that could not be sent still ends the route, and the
    // caller gets false.
    const bool ok = _routeSignaling(to, iq, &XMPPClient::disconnectFromMeeting);
    if (forgetSource)
        m_jidByUuid.remove(field::text(message, kSourceKey));
    return ok;
}

bool XMPPMessenger::clientDisconnectFromMeeting(const QJsonValue &message)
{
    // Sends no IQ: the work here is on m_jidByUuid alone. Outside receiver mode the message is
    // accepted without effect, and true keeps the caller from taking that for a failure.
    if (!m_receiverMode)
        return true;
    const QString source = field::text(message.toObject(), kSourceKey);
    if (source.isEmpty() && !m_jidByUuid.contains(source)) {
        qWarning() << Q_FUNC_INFO << "XMPP client not known:" << source;
        return false;
    }
    m_jidByUuid.remove(source);
    return true;
}

bool XMPPMessenger::setTeacher(const QJsonValue &message)
{
    const auto fill = [](xmpp::iq::SetTeacherIq &iq, const QJsonObject &msg) {
        iq.setTarget(field::text(msg, kTargetKey));
        iq.setTeacher(field::integer(msg, kTeacherKey));
        // Users are optional. An absent key, an empty array and a value that is not an array lead
        // to the same IQ, since toArray() returns an empty array for the last.
        // onSetTeacherIqReceived mirrors this by writing the key only for a non-empty list, so a
        // message without users is relayed without them.
        if (msg.contains(kUsersKey)) {
            const QJsonArray users = msg.value(kUsersKey).toArray();
            for (const QJsonValue &value : users) {
                const QJsonObject entry = value.toObject();
                xmpp::iq::LobbyUserElement user;
                user.setClientUID(field::text(entry, kClientUIDKey));
                user.setName(field::text(entry, kNameKey));
                iq.addUser(user);
            }
        }
    };
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::setTeacher, fill);
}

bool XMPPMessenger::setConnectionStatus(const QJsonValue &message)
{
    // Target and status are read from the top level of the message, where
    // onSetConnectionStatusIqReceived puts them. That handler relays its JSON through this method,
    // so a key moved on one side must move on the other.
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::setConnectionStatus,
                       [](xmpp::iq::SetConnectionStatusIq &iq, const QJsonObject &msg) {
                           iq.setTarget(field::text(msg, kTargetKey));
                           iq.setConnectionStatus(field::integer(msg, kConnectionStatusKey));
                       });
}

// Goes straight to the receiver, whatever "to" holds: the token is for the receiver only.
bool XMPPMessenger::teacherInfo(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    // There is no queue here: a token offered before the receiver's JID is known is dropped, and
    // the false result is how the caller learns that it has to offer it again.
    if (m_receiverJid.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "The receiver's JID is not known yet; the teacher's token is not sent";
        return false;
    }
    xmpp::iq::TeacherInfoIq iq;
    _fillReceiverHead(iq, msg);
    iq.setToken(field::text(field::object(msg, kBodyKey), kTokenKey));
    return m_xmppClient->teacherInfo(iq);
}

bool XMPPMessenger::sendClientInfo(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::sendClientInfo,
                       [this](xmpp::iq::ClientInfoIq &iq, const QJsonObject &msg) {
                           VelmoraClientElement client = clientFromJson(field::object(msg, kBodyKey), true);
                           // Has to follow clientFromJson, which leaves the JID open. The record
                           // describes the local participant, so no route is looked up, unlike in
                           // connectedToMeeting.
                           client.setClientJid(m_xmppClient->jid());
                           iq.setClient(client);
                       });
}

bool XMPPMessenger::connectedToMeeting(const QJsonValue &message)
{
    qDebug() << Q_FUNC_INFO;
    const auto fill = [this](xmpp::iq::ConnectedToMeetingIq &iq, const QJsonObject &msg) {
        iq.setIsActiveCamera(field::flag(msg, kActiveCameraKey));
        iq.setIsActiveDisplayAllow(field::flag(msg, kActiveDisplayAllow));
        iq.setIsAudioAllow(field::flag(msg, kAudioAllow));
        iq.setIsCameraAllow(field::flag(msg, kCameraAllow));
        iq.setIsFileShareAllow(field::flag(msg, kFileSharingAllow));
        iq.setIsRealTimeStatsEnabled(field::flag(msg, kRealTimeMediaStats));
        iq.setIsWhiteboardAllow(field::flag(msg, kWhiteBoardAllow));
        iq.setIsLoginAsTeacherAllow(field::flag(msg, kLoginAsTeacherAllow));
        iq.setIsModeratorMode(field::flag(msg, kModeratorMode));
        iq.setMaxUsers(field::integer(msg, kMaxUsers));
        iq.setTeacherInModeratorAllow(field::flag(msg, kTeacherInModeratorAllow));
        iq.setTeacherInLobbyAllow(field::flag(msg, kTeacherInLobbyAllow));
        iq.setGridMaximizeAllow(field::flag(msg, kGridMaximizeAllow));
        iq.setMaxUsersGridView(unsigned(field::integer(msg, kMaxUsersGridView)));
        iq.setPreviewScreenAllow(field::flag(msg, kPreviewScreenAllow));

        const QString ownJid = m_xmppClient->jid();
        const QJsonArray nodes = field::object(msg, kBodyKey).value(kNodesKey).toArray();
        for (const QJsonValue &value : nodes) {
            VelmoraClientElement client = clientFromJson(value.toObject(), false);
            // Take R flagged as receiver, A with a stored route and B without one. In receiver
            // mode R gets our JID, A its stored JID, and B our JID together with a new map entry.
            // Outside receiver mode R and A come out the same, but B's JID stays empty, since
            // value() returns an empty string for an absent key and adds nothing.
            if (client.isReceiver()) {
                client.setClientJid(ownJid);
            } else if (m_receiverMode) {
                if (!m_jidByUuid.contains(client.uuid()))
                    m_jidByUuid.insert(client.uuid(), ownJid);
                client.setClientJid(m_jidByUuid.value(client.uuid()));
            } else {
                // An unrouted participant goes out without a JID; no empty route is made.
                client.setClientJid(m_jidByUuid.value(client.uuid()));
            }
            iq.addClient(client);
        }
    };
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::connectedToMeeting, fill);
}

bool XMPPMessenger::setScreenSize(const QJsonValue &message)
{
    qDebug() << Q_FUNC_INFO;
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::setScreenSize,
                       [](xmpp::iq::SetScreenSizeIq &iq, const QJsonObject &msg) {
                           iq.setWidth(field::truncated(msg, kWidthKey));
                           iq.setHeight(field::truncated(msg, kHeightKey));
                       });
}

// In receiver mode a refusal ends the route of the addressee, not of the source as in
// _sendDisconnect: the participant being refused is the one in "to". When a refusal is only passed
// on, _relayConnectionRefused is used and the map stays untouched.
bool XMPPMessenger::connectionRefused(const QJsonValue &message)
{
    return _sendConnectionRefused(message.toObject(), Q_FUNC_INFO, m_receiverMode);
}

bool XMPPMessenger::_relayConnectionRefused(const QJsonValue &message)
{
    return _sendConnectionRefused(message.toObject(), Q_FUNC_INFO, false);
}

bool XMPPMessenger::_sendConnectionRefused(const QJsonObject &message, const char *signature, bool forgetAddressee)
{
    const QString to = field::text(message, kToKey);
    if (!_isKnownDestination(to, signature))
        return false;
    xmpp::iq::ConnectionRefusedIq iq;
    _fillHead(iq, message, kToKey);
    iq.setReason(field::integer(field::object(message, kBodyKey), kReasonKey));
    // "to" is both the destination and the key erased below, so the entry is removed only after
    // _routeSignaling has been asked to reach that uuid. As with a disconnect, the entry goes even
    // if sending failed.
    const bool ok = _routeSignaling(to, iq, &XMPPClient::connectionRefused);
    if (forgetAddressee)
        m_jidByUuid.remove(to);
    return ok;
}

// Inbound.

void XMPPMessenger::onConnectToMeetingIqReceived(const xmpp::iq::ConnectToMeetingIq &iq)
{
    const QString uuid = iq.sourceUUID();
    // Decided once from the uuid, the JID claimed for it and the sending JID, then used twice. In
    // receiver mode an entitled sender goes on without _acceptSender. Otherwise _acceptSender must
    // pass, and a sender that passes it without being entitled is acknowledged and reported
    // through received(), but the map does not change.
    const bool entitled = _mayLearnRoute(uuid, iq.clientJid(), iq.from());
    // In receiver mode this request is how a participant becomes routed, so it needs no
    // route yet, only to name its own sender as its client JID.
    if (!(m_receiverMode && entitled) && !_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::connectToMeeting);
    // The route is stored before received() is emitted, so a directly connected listener that
    // answers at once already finds it. insert() replaces an older JID of the same uuid, which
    // lets a participant come back under a different JID.
    if (entitled)
        m_jidByUuid.insert(uuid, iq.clientJid());
    else
        qWarning() << Q_FUNC_INFO << "Route refused:" << iq.from() << "may not route" << uuid << "to" << iq.clientJid();

    QJsonObject json = _signalingJson(kConnect, iq);
    json.insert(kMeetingIDKey, iq.meetingId());
    json.insert(kBrandingKey, iq.branding());
    json.insert(kTokenKey, iq.teacherCredentials().token());
    QJsonObject node;
    node.insert(kVelmoraVersionKey, iq.velmoraVersion());
    node.insert(kNameKey, iq.name());
    node.insert(kDeviceTypeKey, iq.deviceType());
    node.insert(kDeviceOSKey, iq.deviceOS());
    node.insert(kScreenLabelKey, iq.screenLabel());
    node.insert(kCameraLabelKey, iq.cameraLabel());
    node.insert(kAudioLabelKey, iq.audioLabel());
    node.insert(kRotateKey, iq.rotate());
    node.insert(kWidthKey, iq.width());
    node.insert(kHeightKey, iq.height());
    node.insert(kMutedScreenKey, iq.mutedScreen());
    node.insert(kMutedMicKey, iq.mutedMic());
    node.insert(kTouchbackControlKey, iq.touchbackControl());
    node.insert(kTeacherKey, iq.teacher());
    node.insert(kConnectionStatusKey, iq.connectionStatus());
    // These three are not taken from the participant's description: the uuid is the IQ's source,
    // and someone who is just joining is entered as neither receiver nor active display. With them
    // the node has the same keys as a record from clientToJson, plus the version.
    node.insert(kUIDKey, uuid);
    node.insert(kReceiverKey, false);
    node.insert(kActiveDisplayKey, false);
    json.insert(kBodyKey, QJsonObject{{kNodeKey, node}});
    Q_EMIT received(json);
}

void XMPPMessenger::onConnectionRefusedIqReceived(const xmpp::iq::ConnectionRefusedIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::connectionRefused))
        return;
    QJsonObject json = _signalingJson(kConnectionRefused, iq);
    // The reason goes under "body" because _sendConnectionRefused reads it there when this same
    // JSON is relayed.
    json.insert(kBodyKey, QJsonObject{{kReasonKey, iq.reason()}});
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::_relayConnectionRefused);
}

void XMPPMessenger::onConnectedToMeetingIqReceived(const xmpp::iq::ConnectedToMeetingIq &iq)
{
    qDebug() << Q_FUNC_INFO;
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::connectedToMeeting))
        return;

    QJsonObject json = _signalingJson(kConnectedToVelmora, iq);
    json.insert(kActiveCameraKey, iq.isActiveCamera());
    json.insert(kActiveDisplayAllow, iq.isActiveDisplayAllow());
    json.insert(kAudioAllow, iq.isAudioAllow());
    json.insert(kCameraAllow, iq.isCameraAllow());
    json.insert(kFileSharingAllow, iq.isFileShareAllow());
    json.insert(kRealTimeMediaStats, iq.isRealTimeStatsEnabled());
    json.insert(kWhiteBoardAllow, iq.isWhiteboardAllow());
    json.insert(kLoginAsTeacherAllow, iq.isLoginAsTeacherAllow());
    json.insert(kReconnectAllow, iq.isReconnectAllow());
    json.insert(kModeratorMode, iq.isModeratorMode());
    json.insert(kMaxUsers, iq.maxUsers());
    json.insert(kAvcoreAllow, iq.isAvcoreAllow());
    json.insert(kBroadCastToDisplaysAllow, iq.isBroadCastToDisplaysAllow());
    json.insert(kRemoteControlAllow, iq.isRemoteControlAllow());
    json.insert(kMeetingUuid, iq.meetingUuid());
    json.insert(kTeacherInModeratorAllow, iq.isTeacherInModeratorAllow());
    json.insert(kTeacherInLobbyAllow, iq.isTeacherInLobbyAllow());
    json.insert(kGridMaximizeAllow, iq.isGridMaximizeAllow());
    // QJsonValue has no constructor for unsigned int, so an unsigned argument would be ambiguous.
    // A signed 64-bit integer holds the full unsigned 32-bit range; 4294967295, for instance, does
    // not turn negative.
    json.insert(kMaxUsersGridView, qint64(iq.maxUsersGridView()));
    json.insert(kPreviewScreenAllow, iq.isPreviewScreenAllow());

    QJsonArray nodes;
    const QList<VelmoraClientElement> clients = iq.clients();
    for (const VelmoraClientElement &client : clients) {
        nodes.append(clientToJson(client));
        // The sender's JID goes along because the list speaks for participants other than the
        // sender. The loop ends before received() is emitted, so a directly connected listener can
        // use the routes learned here at once.
        _learnRoute(client.uuid(), client.clientJid(), iq.from(), Q_FUNC_INFO);
    }
    json.insert(kBodyKey, QJsonObject{{kNodesKey, nodes}});
    Q_EMIT received(json);
}

// Nothing is made of it: the participant list arrives with "connected_to_velmora".
void XMPPMessenger::onConnectToVelmoraNotificationIqReceived(const xmpp::iq::ConnectToVelmoraNotificationIq &iq)
{
    Q_UNUSED(iq)
}

void XMPPMessenger::onSetScreenSizeIqReceived(const xmpp::iq::SetScreenSizeIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::setScreenSize))
        return;
    QJsonObject json = _signalingJson(kScreenSize, iq);
    json.insert(kWidthKey, iq.width());
    json.insert(kHeightKey, iq.height());
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::setScreenSize);
}

void XMPPMessenger::onDisconnectFromMeetingIqReceived(const xmpp::iq::DisconnectFromMeetingIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::disconnectFromMeeting))
        return;
    const QJsonObject json = _signalingJson(kDisconnect, iq);
    Q_EMIT received(json);
    // The order matters: listeners and the relay run while the departed participant's route still
    // exists, and _forgetRoute comes last.
    _relay(json, iq, &XMPPMessenger::_relayDisconnectFromMeeting);
    // Kept, every departed participant's route would stay for the rest of the meeting and
    // beyond; one that comes back is routed again by its "connect".
    _forgetRoute(iq.sourceUUID(), iq.from(), Q_FUNC_INFO);
}

void XMPPMessenger::onSetTeacherIqReceived(const xmpp::iq::SetTeacherIq &iq)
{
    qDebug() << Q_FUNC_INFO << iq;
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::setTeacher))
        return;
    QJsonObject json = _signalingJson(kSetTeacher, iq);
    // Target and teacher stay at the top level, where setTeacher reads them back when _relay
    // passes this JSON on.
    json.insert(kTargetKey, iq.target());
    json.insert(kTeacherKey, iq.teacher());
    const QList<xmpp::iq::LobbyUserElement> users = iq.users();
    if (!users.isEmpty()) {
        QJsonArray array;
        for (const xmpp::iq::LobbyUserElement &user : users)
            array.append(QJsonObject{{kClientUIDKey, user.clientUID()}, {kNameKey, user.name()}});
        json.insert(kUsersKey, array);
    }
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::setTeacher);
}

void XMPPMessenger::onSetConnectionStatusIqReceived(const xmpp::iq::SetConnectionStatusIq &iq)
{
    qDebug() << Q_FUNC_INFO << iq;
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::setConnectionStatus))
        return;
    QJsonObject json = _signalingJson(kSetConnectionStatus, iq);
    json.insert(kTargetKey, iq.target());
    json.insert(kConnectionStatusKey, iq.connectionStatus());
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::setConnectionStatus);
}
