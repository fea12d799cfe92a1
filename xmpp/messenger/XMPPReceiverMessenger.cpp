/*
 * Takes a receiver from login to a running meeting through repeated calls of one entry point, and
 * turns the XMPP client's signals into the messenger's own. The first initialize wires the signals
 * and logs in; the connected signal records the JID; a later call while connected sends the
 * meeting request. Its outcome arrives through the signals, as meetingCreated or as xmppError.
 */
#include "xmpp/messenger/XMPPReceiverMessenger.h"

#include "xmpp/client/XMPPClient.h"
#include "xmpp/messenger/JsonFields_p.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>

using namespace corvane::SignalingDefs;
using xmpp::XMPPClient;
namespace field = xmpp::jsonfield;

XMPPReceiverMessenger::XMPPReceiverMessenger(QObject *parent)
    : XMPPMessenger(true, parent)
{
}

// Picks its step from m_initialized and isConnected. After a lost connection a call is therefore a
// new login and requests no meeting: the caller has to call again once the client is connected.
bool XMPPReceiverMessenger::initialize(const QJsonObject &params, bool localConnection)
{
    Q_UNUSED(localConnection)
    if (!m_xmppClient)
        return false;
    if (m_initialized) {
        if (!m_xmppClient->isConnected())
            return loginWith(params);
        // This side is itself the receiver, so its own JID goes into the field that _routeMedia
        // uses as the destination.
        m_receiverJid = m_xmppClient->jid();
        return m_xmppClient->createMeeting(field::text(params, kApiVersionKey),
                                           field::text(params, kVelmoraVersionKey), {}, QString(), 0);
    }
    // Wired before loginWith, so that a signal raised during the login already finds its handler.
    // The flag is set whatever loginWith returns: a retry then skips these connects, which would
    // otherwise deliver each client signal twice.
    makeVelmoraSignalingConnections();
    _connectClientSignals();
    m_initialized = true;
    return loginWith(params);
}

void XMPPReceiverMessenger::setPresenceAttibutes(const QString &versionTag, const QString &status,
                                                 const QString &receiverPlatform, int attendantsConnected)
{
    if (m_xmppClient)
        m_xmppClient->updatePresence(versionTag, status, receiverPlatform, attendantsConnected);
}

void XMPPReceiverMessenger::_connectClientSignals()
{
    XMPPClient *client = m_xmppClient;
    connect(client, &XMPPClient::connected, this, [this] {
        m_receiverJid = m_xmppClient->jid();
        qDebug() << "xmpp::XMPPClient::connected - m_receiverJid:" << m_receiverJid;
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::loginFail, this, &XMPPMessenger::loginFail, Qt::DirectConnection);
    connect(client, &XMPPClient::disconnected, this, &XMPPMessenger::disconnected, Qt::DirectConnection);
    connect(client, &XMPPClient::reconnecting, this, &XMPPMessenger::reconnecting, Qt::DirectConnection);
    connect(client, &XMPPClient::error, this, [this](QXmppStanza::Error::Condition) {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::error";
        Q_EMIT xmppError(UnkownError);
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::sslError, this, [this] {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::sslError";
        Q_EMIT xmppError(SslError);
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::createMeetingReceived, this, [this](XMPPClient::IQType type) {
        qDebug() << "xmpp::XMPPClient::createMeetingReceived:" << int(type);
        Q_EMIT xmppError(CreateMeetingError);
    }, Qt::DirectConnection);
    connect(client, &XMPPClient::createMeetingError, this, [this](int) {
        qDebug() << "xmpp::XMPPClient::createMeetingError:";
        Q_EMIT xmppError(CreateMeetingError);
    }, Qt::DirectConnection);
    // The answer also carries the meeting's uuid; the signal gives the MUC JID it names.
    connect(client, &XMPPClient::meetingCreatedReceived, this,
            [this](XMPPClient::IQType, const QString &meetingId, const QString &, const QString &mucJid,
                   const QString &, int) { Q_EMIT meetingCreated(meetingId, mucJid); },
            Qt::DirectConnection);
    connect(client, &XMPPClient::meetingTerminatedReceived, this,
            [this](XMPPClient::IQType, const QString &meetingId) { Q_EMIT meetingTerminated(meetingId); },
            Qt::DirectConnection);
}
