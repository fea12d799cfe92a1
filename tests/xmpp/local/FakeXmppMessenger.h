/*
 * Drives one real XMPP client and passes what it reports on as the messenger's own signals, while
 * outgoing messages are only stored. A call to initialize() connects the client's signals through
 * wire() and then logs in, so no client signal reaches a listener before that. A call to logout()
 * cuts those connections again, and the next initialize() that has to log in restores them. The
 * client itself lasts as long as the messenger, across any number of logins.
 */
#pragma once

#include "xmpp/client/XMPPClient.h"
#include "xmpp/local/XmppLinkMessenger.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

// The client side's XMPP messenger as far as the local messenger sees it, over a real
// XMPP client: it logs in, reports the client's signals and the meetings service's
// answers, and records the messages handed to it instead of turning them into IQs.
class FakeXmppMessenger : public corvane::XmppLinkMessenger
{
public:
    explicit FakeXmppMessenger(QObject *parent = nullptr)
        : XmppLinkMessenger(parent)
        , m_client(new xmpp::XMPPClient)
    {
    }

    ~FakeXmppMessenger() override
    {
        // Cut first, so that nothing the client emits while being deleted is passed on from a
        // messenger already in its destructor.
        m_client->disconnect(this);
        delete m_client;
    }

    // In call order, including messages for which send() returned false because the client was not
    // connected.
    QList<QJsonValue> sent;
    QList<bool> reconnectPermissions;
    // Counts attempts, whether or not they succeed. A second initialize() on a connected client
    // leaves it unchanged, so 1 stays 1.
    int logins = 0;

    bool initialize(const QJsonObject &params, bool localConnection = false) override
    {
        Q_UNUSED(localConnection)
        using namespace corvane::SignalingDefs;
        // Here connected() is emitted before initialize() returns, so a directly connected slot
        // runs inside the call, and params is not read.
        if (m_client->isConnected()) {
            Q_EMIT connected();
            return true;
        }
        // Retrying after a failed login must not wire again, or each client signal would be
        // forwarded twice.
        if (!m_initialized)
            wire();
        m_initialized = true;
        ++logins;
        // A missing key gives an empty string, and a port that is missing or written as a string,
        // such as "5222", gives 0.
        return m_client->login(params.value(kXmppServerKey).toString(), params.value(kXmppPortKey).toInt(),
                               params.value(kXmppNodeKey).toString(), params.value(kXmppDomainKey).toString(),
                               params.value(kXmppResourceKey).toString(), params.value(kXmppPasswordKey).toString());
    }

    bool logout() override
    {
        // Done before the client logs out, so a disconnected() caused by this logout is not
        // forwarded; the caller has only the return value.
        m_client->disconnect(this);
        m_initialized = false;
        return m_client->logout();
    }

    bool send(const QJsonValue &message) override
    {
        sent.append(message);
        return m_client->isConnected();
    }

    bool requestReceiverJid(const QString &meetingId) override { return m_client->requestReceiverJid(meetingId); }
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name) override
    {
        return m_client->joinLobby(meetingId, branding, name);
    }
    bool exitLobby(const QString &meetingId) override { return m_client->exitLobby(meetingId); }
    void setReconnectEnabled(bool enabled) override
    {
        reconnectPermissions.append(enabled);
        m_client->setReconnectEnabled(enabled);
    }
    bool isInitialized() const override { return m_initialized; }
    xmpp::XMPPClient *xmppClient() const override { return m_client; }

private:
    // Every connection names this as its receiver, which is what lets disconnect(this) drop them
    // all at once.
    void wire()
    {
        using xmpp::XMPPClient;
        connect(m_client, &XMPPClient::connected, this, [this] { Q_EMIT connected(); });
        connect(m_client, &XMPPClient::loginFail, this, [this] { Q_EMIT loginFail(); });
        connect(m_client, &XMPPClient::disconnected, this, [this] { Q_EMIT disconnected(); });
        connect(m_client, &XMPPClient::reconnecting, this, [this] { Q_EMIT reconnecting(); });
        // Five client error signals become the one xmppError(), told apart only by its code.
        connect(m_client, &XMPPClient::error, this, [this] { Q_EMIT xmppError(UnkownError); });
        connect(m_client, &XMPPClient::sslError, this, [this] { Q_EMIT xmppError(SslError); });
        connect(m_client, &XMPPClient::requestReceiverJidError, this, [this] { Q_EMIT xmppError(ReceiverJidError); });
        connect(m_client, &XMPPClient::joinLobbyError, this, [this] { Q_EMIT xmppError(JoinLobbyError); });
        connect(m_client, &XMPPClient::exitLobbyError, this, [this] { Q_EMIT xmppError(ExitLobbyError); });
        connect(m_client, &XMPPClient::receiverJidReceived, this,
                [this](XMPPClient::IQType, const QString &meetingId, const QString &meetingUuid, const QString &branding,
                       const QString &receiverJid, XMPPClient::MeetingStatus status,
                       const QList<corvane::ServiceDefinition> &services, int lobbySize) {
                    // The IQ type is dropped, and the status enum travels as a plain int.
                    Q_EMIT receiverJidReceived(meetingId, meetingUuid, branding, receiverJid, int(status), services,
                                               lobbySize);
                });
        connect(m_client, &XMPPClient::lobbyJoinedReceived, this,
                [this](XMPPClient::IQType, const QString &meetingId) { Q_EMIT lobbyJoinedReceived(meetingId); });
        connect(m_client, &XMPPClient::lobbyExitedReceived, this,
                [this](XMPPClient::IQType, const QString &meetingId) { Q_EMIT lobbyExitedReceived(meetingId); });
        connect(m_client, &XMPPClient::droppedFromLobbyReceived, this,
                [this](XMPPClient::IQType, const QString &meetingId, const QString &method) {
                    Q_EMIT droppedFromLobbyReceived(meetingId, method);
                });
        connect(m_client, &XMPPClient::meetingErrorReceived, this,
                [this](XMPPClient::IQType, int code, const QString &type, const QString &message) {
                    Q_EMIT meetingErrorReceived(code, type, message);
                });
    }

    // Has no parent, so the destructor must delete it.
    xmpp::XMPPClient *m_client;
    // Stays true after a failed or lost connection; only logout() clears it.
    bool m_initialized = false;
};
