#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

namespace corvane {

// The one door through which the rest of the client sends and receives meeting
// signalling: JSON messages go out through send() and every incoming one, whichever
// link carried it, arrives through received(). The local messenger is its one
// implementation and decides per meeting whether the link is a WebSocket on the local
// network or XMPP.
class ClientMessenger : public QObject
{
    Q_OBJECT

public:
    explicit ClientMessenger(QObject *parent = nullptr);
    ~ClientMessenger() override;

    // The process-wide messenger: the local messenger's singleton. Defined next to the
    // local messenger, so only programs that link it can call this.
    static ClientMessenger *instance();

    virtual bool initialize(const QJsonObject &params) = 0;
    virtual bool logout() = 0;
    // Not supported: logs a warning and changes nothing.
    virtual void setClientId(const QString &id);
    virtual bool send(const QJsonValue &message) = 0;
    virtual bool requestReceiverJid(const QString &meetingId) = 0;
    virtual bool joinLobby(const QString &meetingId, const QString &branding, const QString &name) = 0;
    virtual bool exitLobby(const QString &meetingId) = 0;
    virtual void setChannel(const QString &channel) = 0;
    virtual QString socketPeerAddress() = 0;
    virtual void setReconnectEnabled(bool enabled) = 0;
    // Pins the receiver certificate of that SHA-256 fingerprint (hex) for address, in
    // place of the one pinned before: the user trusts a receiver whose certificate
    // changed. Not supported by default: logs a warning and changes nothing.
    virtual void pinReceiverCertificate(const QString &address, const QString &fingerprint);
    // Writes what the links hold for the system to send now, without waiting, rather than
    // on a later turn of the event loop. Nothing by default.
    virtual void flush();

Q_SIGNALS:
    // One incoming signalling message (a JSON object with "subject").
    void received(const QJsonValue &message);
    void connectedToWebSocket();
    // The WebSocket link ended for good.
    void disconnectedFromWebSocket();
    // The WebSocket link was lost and one reconnection attempt is scheduled.
    void reconnectingFromWebSocket();
    void connectedToXMPP();
    // The XMPP link ended, or an XMPP error that the error signals below do not cover.
    void disconnectedFromXMPP();
    void reconnectingFromXMPP();
    void userDisconnected(const QString &id);
    // Status 0: the meeting is reachable over XMPP; any other status is the meetings
    // service's word on the meeting.
    void receiverJidReceived(const QString &meetingId, const QString &meetingUuid, const QString &branding,
                             const QString &receiverJid, int status, int lobbySize, const QString &clientJid);
    void connectToLocalMeetingError();
    void requestReceiverJIDError();
    void joinLobbyError();
    void exitLobbyError();
    void lobbyJoinedReceived(const QString &meetingId);
    void lobbyExitedReceived(const QString &meetingId);
    void droppedFromLobbyReceived(const QString &meetingId, const QString &method);
    void meetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage);
    // The XMPP login was refused at once or failed.
    void loginFail();
    // The receiver at address presented another certificate than the one pinned for it
    // (both SHA-256 fingerprints, hex): the link was refused before anything was sent
    // over it.
    void receiverCertificateRefused(const QString &address, const QString &pinnedFingerprint,
                                    const QString &presentedFingerprint);
};

} // namespace corvane
