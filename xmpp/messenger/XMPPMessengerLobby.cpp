// The lobby (joining it through the meetings service, a moderator's request to drop a
// waiting user, users entering and leaving it) and the receiver's capabilities.

#include "xmpp/messenger/JsonFields_p.h"
#include "xmpp/messenger/XMPPMessenger_p.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>

using namespace corvane::SignalingDefs;
using xmpp::XMPPClient;
namespace field = xmpp::jsonfield;

namespace {

// The lobby user is described inside "body", apart from the UUIDs at the top level. The uid in the
// body is thus the user who enters or leaves, while "from" and "source" come from the head of the
// IQ. Entering and leaving share this layout and differ only in the subject.
template<typename Iq>
QJsonObject lobbyUserJson(const QString &subject, const Iq &iq)
{
    return QJsonObject{{kSubjectKey, subject},
                       {kFromKey, iq.fromUUID()},
                       {kToKey, iq.toUUID()},
                       {kSourceKey, iq.sourceUUID()},
                       {kBodyKey, QJsonObject{{kUIDKey, iq.uid()}, {kNameKey, iq.name()}}}};
}

} // namespace

// Only what this side sends is listed. Lobby users coming and going, and the capabilities
// themselves, arrive through the slots connected below.
void XMPPMessenger::_addLobbySubjects()
{
    m_subjectHandlers.insert(kJoinLobby, &XMPPMessenger::joinLobby);
    m_subjectHandlers.insert(kDropFromLobbyRequest, &XMPPMessenger::dropFromLobbyRequest);
    m_subjectHandlers.insert(kGetCapabilities, &XMPPMessenger::getCapabilities);
}

void XMPPMessenger::_connectLobbySlots()
{
    connect(m_xmppClient, &XMPPClient::resultCapabilitiesIqReceived, this,
            &XMPPMessenger::onResultCapabilitiesIqReceived);
    connect(m_xmppClient, &XMPPClient::lobbyUserAddIqReceived, this, &XMPPMessenger::onLobbyUserAddIqReceived);
    connect(m_xmppClient, &XMPPClient::lobbyUserRemoveIqReceived, this, &XMPPMessenger::onLobbyUserRemoveIqReceived);
}

// Outbound. The answers to "join-lobby" come from the meetings service as the variant's
// signals, not as messages.

bool XMPPMessenger::joinLobby(const QJsonValue &message)
{
    // toObject() gives an empty object when the value is not a JSON object, so a malformed message
    // still reaches the client call. Unlike the two requests below, joining does not depend on the
    // receiver's JID, and its fields are read from the top level.
    const QJsonObject msg = message.toObject();
    return m_xmppClient->joinLobby(field::text(msg, kMeetingIDKey), field::text(msg, kBrandingKey),
                                   field::text(msg, kNameKey));
}

// The two requests to the receiver go straight to its JID, whatever their "to".

bool XMPPMessenger::dropFromLobbyRequest(const QJsonValue &message)
{
    // This is tested before the IQ is built, since the request has no other destination. Nothing
    // is queued for later: the caller gets false and has to send the request again once the JID is
    // known.
    if (m_receiverJid.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "The receiver's JID is not known yet; the request is not sent";
        return false;
    }
    const QJsonObject msg = message.toObject();
    xmpp::iq::DropFromLobbyRequestIq iq;
    _fillReceiverHead(iq, msg);
    // The uid names the user to be dropped and is read from "body", the same place where
    // lobbyUserJson() puts it. A uid taken from a lobby message can therefore be sent back in the
    // same layout.
    iq.setUid(field::text(field::object(msg, kBodyKey), kUIDKey));
    return m_xmppClient->dropFromLobbyRequest(iq);
}

bool XMPPMessenger::getCapabilities(const QJsonValue &message)
{
    if (m_receiverJid.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "The receiver's JID is not known yet; the request is not sent";
        return false;
    }
    const QJsonObject msg = message.toObject();
    xmpp::iq::GetCapabilitiesIq iq;
    _fillReceiverHead(iq, msg);
    // Reads the IQ's own "from", so it has to stay after _fillReceiverHead(), the step that
    // prepares the head; moved above it, it would copy the value of a freshly built IQ.
    iq.setClientJid(iq.from());
    // These descriptive fields are read from the top level of the message, unlike the uid of a
    // drop request.
    iq.setVelmoraVersion(field::text(msg, kVelmoraVersionKey));
    iq.setBranding(field::text(msg, kBrandingKey));
    iq.setName(field::text(msg, kNameKey));
    iq.setDeviceType(field::text(msg, kDeviceTypeKey));
    iq.setDeviceOS(field::text(msg, kDeviceOSKey));
    return m_xmppClient->getCapabilities(iq);
}

// Inbound.

void XMPPMessenger::onResultCapabilitiesIqReceived(const xmpp::iq::ResultCapabilitiesIq &iq)
{
    // Only the sender is checked. Unlike the lobby slots below, this one sends no acknowledgement.
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    // The capabilities sit at the top level; the broadcast flag and the PIN are not
    // carried.
    QJsonObject json = _signalingJson(kResultCapabilities, iq);
    json.insert(kIdKey, iq.id());
    json.insert(kActiveDisplayAllow, iq.isActiveDisplayAllow());
    json.insert(kAudioAllow, iq.isAudioAllow());
    json.insert(kCameraAllow, iq.isCameraAllow());
    json.insert(kFileSharingAllow, iq.isFileShareAllow());
    json.insert(kRealTimeStatsEnabled, iq.isRealTimeStatsEnabled());
    json.insert(kWhiteBoardAllow, iq.isWhiteboardAllow());
    json.insert(kLoginAsTeacherAllow, iq.isLoginAsTeacherAllow());
    json.insert(kModeratorMode, iq.isModeratorMode());
    json.insert(kMaxUsers, iq.maxUsers());
    json.insert(kAvcoreAllow, iq.isAvcoreAllow());
    json.insert(kRemoteControlAllow, iq.isRemoteControlAllow());
    json.insert(kReconnectAllow, iq.isReconnectAllow());
    json.insert(kLobbyMode, iq.isLobbyMode());
    json.insert(kTeacherInModeratorAllow, iq.isTeacherInModeratorAllow());
    json.insert(kTeacherInLobbyAllow, iq.isTeacherInLobbyAllow());
    json.insert(kGridMaximizeAllow, iq.isGridMaximizeAllow());
    // The cast picks the 64-bit integer constructor of QJsonValue, which holds any 32-bit count,
    // signed or unsigned: 4294967295 stays as it is, where a 32-bit int would turn it into -1.
    json.insert(kMaxUsersGridView, qint64(iq.maxUsersGridView()));
    json.insert(kPreviewScreenAllow, iq.isPreviewScreenAllow());
    Q_EMIT received(json);
}

void XMPPMessenger::onLobbyUserAddIqReceived(const xmpp::iq::LobbyUserAddIq &iq)
{
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::lobbyUserAdd))
        Q_EMIT received(lobbyUserJson(kLobbyUserAdd, iq));
}

// The name is sent along with the uid here too, so a listener can announce who left without having
// kept its own list.
void XMPPMessenger::onLobbyUserRemoveIqReceived(const xmpp::iq::LobbyUserRemoveIq &iq)
{
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::lobbyUserRemove))
        Q_EMIT received(lobbyUserJson(kLobbyUserRemove, iq));
}
