#pragma once

#include "xmpp/common/MessengerInterface.h"
#include "xmpp/common/ServiceDefinition.h"

#include <QList>
#include <QString>

namespace xmpp {
class XMPPClient;
}

namespace corvane {

// What the local messenger needs of the XMPP messenger of the client side: the
// messenger interface, the lobby requests, the XMPP client's reconnection permission
// and own JID, and the signals of login, loss, errors and meetings-service answers.
class XmppLinkMessenger : public MessengerInterface
{
    Q_OBJECT

public:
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

    using MessengerInterface::MessengerInterface;

    virtual bool joinLobby(const QString &meetingId, const QString &branding, const QString &name) = 0;
    virtual bool exitLobby(const QString &meetingId) = 0;
    virtual void setReconnectEnabled(bool enabled) = 0;
    // False until the XMPP client's signals are wired, and again after logout().
    virtual bool isInitialized() const = 0;
    virtual xmpp::XMPPClient *xmppClient() const = 0;

Q_SIGNALS:
    void loginFail();
    void xmppError(corvane::XmppLinkMessenger::XMPPErrorCode errorCode);
    void disconnected();
    void reconnecting();
    void receiverJidReceived(QString meetingId, QString meetingUuid, QString branding, QString receiverJid, int status,
                             QList<corvane::ServiceDefinition> services, int lobbySize);
    void lobbyJoinedReceived(QString meetingId);
    void lobbyExitedReceived(QString meetingId);
    void droppedFromLobbyReceived(QString meetingId, QString method);
    void meetingErrorReceived(int errorCode, QString errorType, QString errorMessage);
};

} // namespace corvane
