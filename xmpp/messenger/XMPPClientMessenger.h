#pragma once

#include "xmpp/common/ServiceDefinition.h"
#include "xmpp/messenger/XMPPMessenger.h"

#include <QList>

// The participant's XMPP messenger, the one this program uses: it logs in, reports the
// link, asks the meetings service for the meeting's receiver and routes "all" and
// "admin-receiver" to it, and forwards the lobby answers.
class XMPPClientMessenger : public XMPPMessenger
{
    Q_OBJECT

public:
    explicit XMPPClientMessenger(QObject *parent = nullptr);

    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name);
    bool exitLobby(const QString &meetingId);

public Q_SLOTS:
    // Logs in with "xmppServer", "xmppPort", "xmppNode", "xmppDomain", "xmppResource"
    // and "xmppPassword"; when already connected, only emits connected().
    bool initialize(const QJsonObject &params, bool localConnection = false) override;
    // The answer arrives as receiverJidReceived() or xmppError(ReceiverJidError).
    bool requestReceiverJid(const QString &meetingId) override;

Q_SIGNALS:
    // MessengerInterface::connected() reports the login.
    void receiverJidReceived(const QString &meetingId, const QString &meetingUuid, const QString &branding,
                             const QString &receiverJid, int status, const QList<corvane::ServiceDefinition> &services,
                             int lobbySize);
    void lobbyJoinedReceived(const QString &meetingId);
    void lobbyExitedReceived(const QString &meetingId);
    void droppedFromLobbyReceived(const QString &meetingId, const QString &method);
    void meetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage);

private:
    void _connectClientSignals();
};
