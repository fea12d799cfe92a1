#pragma once

#include "xmpp/common/ClientMessenger.h"
#include "xmpp/common/ServiceDefinition.h"
#include "xmpp/messenger/XMPPClientMessenger.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QTimer>

#include <functional>

class QSslSocket;
class QTcpSocket;
class QWebSocket;

namespace corvane {

class FeatureFlagsManager;

// The client's messenger. Per meeting it chooses the link to the room's receiver:
// a meeting id of exactly 10 characters is the receiver's IPv4 address on the local
// network, reached over a secure WebSocket on port 8443 (no fallback); any other id
// logs in to XMPP, and once the receiver's JID is known each LAN service that the
// receiver announced is tried over a secure WebSocket, the meeting staying on XMPP when
// none answers. An attempt ends when the receiver has stayed silent for 500 ms of time it
// owed an answer; time the client itself took (its own work, its event loop's turn to the
// receiver's bytes) does not count. Over a WebSocket every message is one binary frame of
// compact JSON; whichever link carries them, incoming messages leave through received().
//
// Receivers present self-signed certificates: the first certificate seen at an address
// is pinned (its SHA-256 fingerprint in the user preferences) and a different one later
// is refused before anything is sent and reported with both fingerprints; only the
// user's word (pinReceiverCertificate) replaces a pin. A certificate that the system's
// authorities vouch for is accepted as it is.
//
// A lost WebSocket link is retried once after 5 s when the meeting permits reconnection
// and the "SIGNALING_RECONNECTION" feature flag is on. The XMPP client's own
// reconnection follows the meeting's permission only once the chosen link has been up
// for 30 s.
//
// Main thread only.
class LocalClientMessenger : public ClientMessenger
{
    Q_OBJECT

public:
    enum ConnectionStep {
        Idle = 0,
        LocalMeeting = 1,
        XmppLogin = 2,
        ReceiverServices = 3,
        Connected = 4,
        Reconnecting = 5,
    };
    Q_ENUM(ConnectionStep)

    enum LinkType {
        None = 0,
        WebSocket = 1,
        Xmpp = 2,
    };
    Q_ENUM(LinkType)

    static constexpr int m_socketPort = 8443;
    // Time allowed for one WebSocket attempt to connect.
    static constexpr int m_timeout = 500;
    // Delay before the local reconnection attempt.
    static constexpr int m_reconnectTimeout = 5000;
    static constexpr int m_maxReconnectionTries = 1;
    // How long a chosen link must stay up before XMPP may reconnect by itself.
    static constexpr int m_stableTimeout = 30000;
    // Group of the user preferences under which the pinned receiver certificates are
    // kept, one SHA-256 fingerprint (hex) per receiver address.
    static const QString RECEIVER_CERTIFICATES_GROUP;

    // The process's messenger, created on first use.
    static LocalClientMessenger *instance();

    explicit LocalClientMessenger(QObject *parent = nullptr);
    ~LocalClientMessenger() override;

    // Starts the choice of link for the channel given by setChannel(); always true (a
    // refused XMPP login is reported by loginFail()).
    bool initialize(const QJsonObject &params) override;
    // Ends both links and stops every timer; true.
    bool logout() override;
    // Over the chosen link, or over both while none is chosen yet; false when no link
    // took it. Nothing is queued.
    bool send(const QJsonValue &message) override;
    void flush() override;
    bool requestReceiverJid(const QString &meetingId) override;
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name) override;
    bool exitLobby(const QString &meetingId) override;
    void setChannel(const QString &channel) override;
    QString socketPeerAddress() override;
    // The meeting's reconnection permission, used at the next loss of a WebSocket link
    // and when the chosen link has been up for 30 s.
    void setReconnectEnabled(bool enabled) override;
    // The user trusts the certificate of that fingerprint at address: it replaces the
    // pinned one, so that the next link there takes it.
    void pinReceiverCertificate(const QString &address, const QString &fingerprint) override;

    bool isLobby() const;
    QString receiverJid() const;
    ConnectionStep connectionStep() const { return m_connectionStep; }
    LinkType linkType() const { return m_linkType; }
    // For tests on a loaded machine, where a handshake may take longer than an attempt
    // is allowed: the time limit of the attempts to come. The end of the attempt under
    // way (if any) as its time limit would end it is expireAttempt().
    void setAttemptTimeLimit(int msec) { m_socketTimer.setInterval(msec); }

protected:
    // The XMPP messenger, made at the first XMPP login; it becomes this messenger's child.
    virtual XMPPClientMessenger *createXmppMessenger();
    // Shorter waits for tests.
    void setReconnectDelay(int msec) { m_reconnectTimer.setInterval(msec); }
    void setStableDelay(int msec) { m_stableTimer.setInterval(msec); }
    // Ends the attempt under way as its time limit ends one whose receiver is silent.
    void expireAttempt();
    // Each step of an attempt's handshake on its transport ("TCP connected",
    // "ClientHello written", "first byte read", "bytes written", "bytes read"), once the
    // time limit has taken it into account. Nothing here; tests hold the client there.
    virtual void handshakeStep(const char *step);

private Q_SLOTS:
    void onConnected();
    void onDisconnected();
    void onBinaryMessageReceived(const QByteArray &message);
    void onSslErrors(const QList<QSslError> &errors);
    void socketError(QAbstractSocket::SocketError error);
    void onErrorResolvingService(const QString &service);
    void onResolvedService(const QString &service, const QString &hostName, int port);
    void onSocketTimeout();
    void onXMPPErrorReceived(XMPPMessenger::XMPPErrorCode error);
    void onJidReceived(QString meetingId, QString meetingUuid, QString branding, QString receiverJid, int status,
                       QList<corvane::ServiceDefinition> services, int lobbySize);
    void onLobbyJoinedReceived(const QString &meetingId);
    void onLobbyExitedReceived(const QString &meetingId);
    void onDroppedFromLobbyReceived(const QString &meetingId, const QString &method);
    void onMeetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage);
    void onReconnectTimerTimeout();

private:
    void nextConnectionStep();
    void initWebSocket(const QString &host, const int &port);
    bool initXmpp(const QJsonObject &params);
    void logoutXMPP();
    void logoutWebSocket();
    void checkForReconnection();
    void processDisconnected();
    void processWebSocketDisconnection();
    void _processMessage(const QJsonValue &message);
    QByteArray _convertToString(QJsonValue value);

    bool reconnectionFlag() const;
    void onStableTimeout();
    enum Trust { Trusted, Refused, Pending };
    // Whether the certificate that the socket's peer presented may be trusted; Pending
    // while the system's authorities are asked (the link is then accepted or refused
    // once they answer).
    Trust trustReceiverCertificate();
    static QString fingerprint(const QSslCertificate &certificate);
    static QString pinnedFingerprint(const QString &host);
    static void setPinnedFingerprint(const QString &host, const QString &fingerprint);
    // After the first link to host: its certificate is pinned unless an authority vouched for it.
    static void pinFirstLink(const QString &host, const QSslCertificate &certificate, bool vouched);
    void refuseChangedCertificate(const QString &pinned, const QString &presented);
    // Whether a trusted authority vouches for the chain, answered on this thread later.
    void askAuthorities(const QList<QSslCertificate> &chain, std::function<void(bool)> answer);
    // The link's certificate is trusted: it carries the meeting.
    void acceptLink();
    void limitReceiverSilence();
    // Whether the receiver's bytes (or the end of its link, or the connection itself)
    // have come and the client has not worked on them yet.
    bool receiverAnswerWaiting() const;
    // Whether the client's own bytes of the handshake have not been handed to the system.
    bool requestUnsent() const;
    // The end of an attempt by its time limit.
    void endAttempt();
    // The step, the link and how far the current attempt's handshake got, for the log.
    QString linkState() const;
    // Ends an attempt whose receiver was not trusted as if its link had dropped.
    void refuseLink();
    QString ownJid() const;

    QString m_channel;
    QTimer m_socketTimer;
    QWebSocket *m_webSocket = nullptr;
    // The address the current socket dialled (the key of its pinned certificate), and
    // whether its certificate has been checked: nothing travels over it before.
    QString m_socketHost;
    bool m_socketVerified = false;
    // Since the current attempt began ("Init local connection"): its log lines' times.
    QElapsedTimer m_attemptClock;
    // The current socket's TLS layer and its transport.
    QPointer<QSslSocket> m_tlsLayer;
    QPointer<QTcpSocket> m_transport;
    // Whether the time limit of the current attempt has run out while the client was
    // behind, and whether a step of the handshake came since.
    bool m_clientBehind = false;
    bool m_stepSinceBehind = false;
    // The last step of the current attempt's handshake and when it came (ms since the
    // attempt began): what a failed attempt's log line names.
    const char *m_lastHandshakeStep = nullptr;
    qint64 m_lastHandshakeStepMs = 0;
    QJsonObject m_xmppParams;
    XMPPClientMessenger *m_xmppMessenger = nullptr;
    ConnectionStep m_connectionStep = Idle;
    LinkType m_linkType = None;
    QList<ServiceDefinition> m_services;
    int m_lobbySize = 0;
    QString m_meetingId;
    QString m_meetingUuid;
    QString m_branding;
    QString m_receiverJid;
    ServiceDefinition m_currentService{QString(), QString(), QString()};
    QTimer m_stableTimer;
    bool m_reconnectEnabled = false;
    unsigned int m_reconnectionTries = 0;
    QTimer m_reconnectTimer;
    FeatureFlagsManager *m_featureFlags = nullptr;
};

} // namespace corvane
