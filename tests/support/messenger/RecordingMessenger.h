#pragma once

#include "xmpp/common/ClientMessenger.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// The process's messenger for suites that test what the client says and does in a
// meeting without a link: linking the library test_support_messenger (instead of the
// local messenger) makes corvane::ClientMessenger::instance() return this one.
//
// It records every message handed to send() as JSON, in order, and every other call;
// send() answers what setSendResult() says. A test plays the far end with receive()
// (one incoming message, emitted as received()) and raises transport events by
// emitting the messenger's signals itself (Q_EMIT messenger->connectedToWebSocket()).
// The identity the real messengers check senders against is kept as it would be there:
// the client id from setClientId(), the channel (meeting id), and the receiver's JID
// and socket address that a test sets. reset() between tests.
class RecordingMessenger : public corvane::ClientMessenger
{
    Q_OBJECT

public:
    static RecordingMessenger *instance();

    // Forgets every record and identity and accepts messages again.
    void reset();

    // -- What the client did -------------------------------------------------------
    // Every value handed to send(), accepted or not, in order.
    QList<QJsonValue> sentValues() const { return m_sent; }
    // The objects among them.
    QList<QJsonObject> sent() const;
    // The subjects of the sent objects, in order.
    QStringList sentSubjects() const;
    // The last object sent with that subject (an empty object when none).
    QJsonObject lastSent(const QString &subject) const;
    // Returns the sent values and forgets them.
    QList<QJsonValue> takeSent();
    // Waits (running the event loop) until count values in all have been sent.
    bool waitForSent(int count, int timeoutMs = 5000);

    // Each call's parameters, in order.
    QList<QJsonObject> initializeCalls;
    int logoutCalls = 0;
    QList<bool> reconnectEnabledCalls;
    QStringList receiverJidRequests;
    // Meeting id, branding, name of each join; meeting id of each exit.
    QList<QStringList> joinLobbyCalls;
    QStringList exitLobbyCalls;
    // For each flush(), how many values had been sent by then.
    QList<int> flushCalls;

    // -- What the far end does -----------------------------------------------------
    // Emits received(message) at once, as the messenger does for an incoming message.
    void receive(const QJsonValue &message);
    // The same with one object, completed with "from"/"source" set to sender and "to"/
    // "dest" to this client's id where the message leaves them out.
    void receiveFrom(const QString &sender, QJsonObject message);

    // -- Answers and identity ------------------------------------------------------
    void setSendResult(bool accepted) { m_sendResult = accepted; }
    void setRequestResult(bool accepted) { m_requestResult = accepted; }
    void setInitializeResult(bool accepted) { m_initializeResult = accepted; }
    QString clientId() const { return m_clientId; }
    QString channel() const { return m_channel; }
    QString receiverJid() const { return m_receiverJid; }
    void setReceiverJid(const QString &jid) { m_receiverJid = jid; }
    bool reconnectEnabled() const { return m_reconnectEnabled; }
    void setSocketPeerAddress(const QString &address) { m_socketPeerAddress = address; }

    // -- corvane::ClientMessenger --------------------------------------------------
    bool initialize(const QJsonObject &params) override;
    bool logout() override;
    void setClientId(const QString &id) override;
    bool send(const QJsonValue &message) override;
    bool requestReceiverJid(const QString &meetingId) override;
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name) override;
    bool exitLobby(const QString &meetingId) override;
    void setChannel(const QString &channel) override;
    QString socketPeerAddress() override;
    void setReconnectEnabled(bool enabled) override;
    void flush() override;

Q_SIGNALS:
    // After each value handed to send().
    void sentRecorded();

private:
    RecordingMessenger() = default;

    QList<QJsonValue> m_sent;
    bool m_sendResult = true;
    bool m_requestResult = true;
    bool m_initializeResult = true;
    QString m_clientId;
    QString m_channel;
    QString m_receiverJid;
    QString m_socketPeerAddress;
    bool m_reconnectEnabled = false;
};

} // namespace testsupport
