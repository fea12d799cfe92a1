/*
 * Runs the participant's side of the link: it wires the XMPP client's signals, starts the login
 * and turns what the client reports into this messenger's own signals. initialize() comes first,
 * because without its wiring none of the client's signals reach this object. Lobby and receiver
 * requests go straight to the client, and their answers come back later through the wired
 * reactions. The receiver answer also fills the base class's receiver JID and routing table, which
 * outgoing messages need to find a destination.
 */
#include "xmpp/messenger/XMPPClientMessenger.h"

#include "xmpp/client/XMPPClient.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>

using namespace corvane::SignalingDefs;
using xmpp::XMPPClient;

// The false selects client mode for the life of the object: a signalling message for "all" leaves
// as one IQ to the receiver instead of one per routed participant, and routes are learned from the
// receiver alone.
XMPPClientMessenger::XMPPClientMessenger(QObject *parent)
    : XMPPMessenger(false, parent)
{
}

bool XMPPClientMessenger::initialize(const QJsonObject &params, bool localConnection)
{
    Q_UNUSED(localConnection)
    if (!m_xmppClient)
        return false;
    // An open connection is neither rewired nor logged in again. The caller still gets its
    // connected() signal, here before initialize() returns, so a slot must not count on the return
    // value having been seen.
    if (m_xmppClient->isConnected()) {
        Q_EMIT connected();
        return true;
    }
    // Wiring happens once between logouts. A second initialize() after a failed login finds the
    // flag set and goes straight to the login; without the test every reaction would be connected
    // twice and every signal emitted twice. It also comes before loginWith(), so nothing the login
    // reports is missed.
    if (!m_initialized) {
        makeVelmoraSignalingConnections();
        _connectClientSignals();
    }
    // Set whatever the login gives, since it records the wiring and not the connection. logout()
    // clears it together with the connections.
    m_initialized = true;
    return loginWith(params);
}

bool XMPPClientMessenger::requestReceiverJid(const QString &meetingId)
{
    // The result is false without a client, else what the client returns for the request. The JID
    // itself comes later, through the receiverJidReceived reaction below.
    return m_xmppClient && m_xmppClient->requestReceiverJid(meetingId);
}

bool XMPPClientMessenger::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    return m_xmppClient && m_xmppClient->joinLobby(meetingId, branding, name);
}

bool XMPPClientMessenger::exitLobby(const QString &meetingId)
{
    return m_xmppClient && m_xmppClient->exitLobby(meetingId);
}

// Translates each client signal into one of this messenger's. The connections are direct, so a
// reaction runs inside the client's emit, and reference arguments stay valid without being copied
// into an event. A slow slot further on therefore holds up the client.
void XMPPClientMessenger::_connectClientSignals()
{
    // This messenger is the context of every reaction, so logout() undoes them all.
    XMPPClient *client = m_xmppClient;
    connect(client, &XMPPClient::connected, this, [this] {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::connected";
        Q_EMIT connected();
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::loginFail, this, [this] {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::loginFail";
        Q_EMIT loginFail();
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::disconnected, this, [this] {
        qDebug() << "xmpp::XMPPClient::disconnected Notifiyng to app!!!!!";
        Q_EMIT disconnected();
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::reconnecting, this, [this] {
        qDebug() << "xmpp::XMPPClient::reconnecting Notifiyng to app!!!!!";
        Q_EMIT reconnecting();
    }, Qt::DirectConnection);
    // The stanza error condition is dropped here: whatever it was, callers see UnkownError.
    connect(client, &XMPPClient::error, this, [this](QXmppStanza::Error::Condition) {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::error";
        Q_EMIT xmppError(UnkownError);
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::sslError, this, [this] {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::sslError";
        Q_EMIT xmppError(SslError);
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::receiverJidReceived, this,
            [this](XMPPClient::IQType type, const QString &meetingId, const QString &meetingUuid, const QString &branding,
                   const QString &receiverJid, XMPPClient::MeetingStatus status,
                   const QList<corvane::ServiceDefinition> &services, int lobbySize) {
                qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::receiverJidReceived" << int(type) << meetingId
                         << meetingUuid << branding << receiverJid << int(status) << lobbySize;
                // The JID and its route are stored before the signal goes out, so a slot of
                // receiverJidReceived() can already send to the receiver. With lobbySize 0 the
                // route's key is kReceiverUID; with lobbySize 3 the key is the JID itself, and a
                // message for kReceiverUID finds no route through this answer. A repeated answer
                // overwrites the entry under the same key.
                m_receiverJid = receiverJid;
                qDebug() << "xmpp::XMPPClient::receiverJidReceived - m_receiverJid=" << m_receiverJid;
                // With a lobby, the receiver's session uuid arrives later with the
                // meeting's participant list.
                if (lobbySize <= 0)
                    m_jidByUuid.insert(kReceiverUID, m_receiverJid);
                else
                    m_jidByUuid.insert(m_receiverJid, m_receiverJid);
                Q_EMIT receiverJidReceived(meetingId, meetingUuid, branding, receiverJid, int(status), services,
                                           lobbySize);
            }, Qt::DirectConnection);
    // The client's error number is not passed on; callers learn just that the receiver request
    // failed.
    connect(client, &XMPPClient::requestReceiverJidError, this, [this](int) {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::requestReceiverJidError";
        Q_EMIT xmppError(ReceiverJidError);
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::joinLobbyError, this, [this] {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::joinLobbyError";
        Q_EMIT xmppError(JoinLobbyError);
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::exitLobbyError, this, [this] {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::exitLobbyError";
        Q_EMIT xmppError(ExitLobbyError);
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::lobbyJoinedReceived, this, [this](XMPPClient::IQType type, const QString &meetingId) {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::lobbyJoinedReceived" << int(type) << meetingId;
        Q_EMIT lobbyJoinedReceived(meetingId);
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::lobbyExitedReceived, this, [this](XMPPClient::IQType type, const QString &meetingId) {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::lobbyExitedReceived" << int(type) << meetingId;
        Q_EMIT lobbyExitedReceived(meetingId);
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::droppedFromLobbyReceived, this,
            [this](XMPPClient::IQType type, const QString &meetingId, const QString &method) {
                qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::droppedFromLobbyReceived" << int(type) << meetingId
                         << method;
                Q_EMIT droppedFromLobbyReceived(meetingId, method);
            }, Qt::DirectConnection);
    // The service's code, type and text go on unchanged, apart from xmppError(), so a listener
    // must connect to both signals to hear every failure.
    connect(client, &XMPPClient::meetingErrorReceived, this,
            [this](XMPPClient::IQType, int errorCode, const QString &errorType, const QString &message) {
                Q_EMIT meetingErrorReceived(errorCode, errorType, message);
            }, Qt::DirectConnection);
}
