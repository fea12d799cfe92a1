#pragma once

#include "client/connection/Signaling.h"
#include "client/sessions/control/RemoteControlSignaling.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

class QTimer;

namespace corvane {
class Session;
}

namespace corvane::client {

// The local participant's signalling in a meeting. It sets the messenger up for a
// meeting id, asks for the receiver (XMPP) or subscribes to it (LAN WebSocket), joins
// and leaves the lobby, and builds every meeting message the participant sends. What
// comes back (the messenger's link events and the messages meant for the participant)
// becomes signals for the meeting connection, which alone keeps the meeting's state.
//
// A 10 s connect timer runs from each "connect" or "get-capabilities" until the
// receiver answers; its expiry fails the join with code 15. Starting a new join or
// logging out stops it, so that a left join cannot fail a later one.
//
// The user token travels only inside "connect" (for a teacher) and "teacher-info"; it
// is never written into a session's node or a log, nor is the XMPP password.
//
// It is also what the remote-control manager sends its requests through.
//
// Main thread only.
class SessionSignaling : public Signaling, public remotecontrol::RemoteControlSignaling
{
    Q_OBJECT

public:
    enum ConnectionType : int {
        ConnectionTypeXmpp = 0,
        ConnectionTypeWebSocket = 1,
    };
    Q_ENUM(ConnectionType)

    // The join error codes, numbered as the meeting connection numbers them. Also
    // emitted: 15 (no answer in time, or a lobby join error), 20 (a lobby exit error)
    // and the reason of a refusal as it came.
    enum SignalingError : int {
        BadStateOfReceiver = 10,
        InitializationFailed = 11,
        BadMeetingId = 13,
    };
    Q_ENUM(SignalingError)

    static constexpr int kConnectTimeoutMs = 10000;

    explicit SessionSignaling(QObject *parent = nullptr);
    ~SessionSignaling() override;

    // Stores the meeting id and sets the messenger up for it.
    void connectWithId(const QString &meetingId);
    void initSignaling();
    void requestReceiverJid();
    void sendLocalSubscription(const QString &uid);
    void sendJoinLobby(const Session *session);
    void sendExitLobby();
    // Leaves the XMPP server and closes the WebSocket; the connect timer stops.
    void logout() override;

    void sendConnect(const Session *session);
    void sendGetCapabilities(const Session *session);
    void sendTeacherInfo(const Session *session);
    void sendClientInfo(const Session *session);
    void sendDropFromLobbyRequest(const Session *session, const Session *target);
    void sendMuteScreen(const Session *session);
    void sendActiveCamera(const Session *session);
    void sendWhiteboardCleared(const Session *session, const Session *target);
    void sendChangePresenter(const Session *session, const Session *sender = nullptr, bool activate = false);
    void sendViewPresenter(const Session *session);
    void sendScreenSize(const Session *session);
    void sendPresentation(const Session *session, const QString &message, const QString &presentationId,
                          const QString &quality);
    void sendBeginRemoteControl(const Session *session) override;
    void sendEndRemoteControl(const Session *session) override;
    void sendPresentationMode(bool success, const Session *session);
    void sendInviteToClient(const Session *session, const QString &clientUid, const QString &presentationId);
    void sendKickToClient(const Session *session, const QString &clientUid, const QString &presentationId);
    void sendMaximizeToClient(const Session *session, const QString &clientUid, const QString &presentationId);
    void sendMinimizeToClient(const Session *session, const QString &clientUid, const QString &presentationId);
    void sendModeratorPreviewScreen(const Session *session, const QString &action, const QString &trackUuid,
                                    const QString &clientUid, const QString &id);
    void sendDisconnect(const Session *session, const Session *sender = nullptr);

    QString meetingId() const { return m_meetingId; }
    // For tests: the connect timer's interval from its next start on.
    void setConnectTimeout(int ms);
    // The connect timer's remaining time; -1 while it does not run.
    int connectTimerRemaining() const;

Q_SIGNALS:
    void connecting(corvane::client::SessionSignaling::ConnectionType type);
    void connectionError(corvane::client::SessionSignaling::SignalingError errorCode);
    void connected(const QJsonObject &message);
    void lobbyJoined(const QString &meetingId);
    void lobbyExited(const QString &meetingId);
    void lobbyDropped(const QString &meetingId, const QString &method);
    void meetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage);
    void disconnected();
    void reconnecting();
    void xmppMeetingAvailable(const QString &receiverJid, const QString &clientJid, int lobbySize = 0,
                              const QString &meetingUuid = QString());
    void websocketConnected(const QString &state);
    void clearWhiteboard(const QString &origin_id, const QString &target_id);
    void presentationModeMessage(const QString &id, bool value);
    void presentationMessage(const QString &id, const QString &message, const QString &meetingId,
                             const QString &quality, bool shareAudio, const QList<QVariantList> &userList);
    void resultPresentationMessage(const QString &id, const QString &message, const QString &meetingId,
                                   const QString &quality, bool shareAudio, const QList<QVariantList> &userList);
    void capabilitiesReceived(const QJsonObject &message);
    void beginRemoteControlResponse(const QJsonObject &message);
    void endRemoteControlResponse(const QJsonObject &message);
    void remoteControlFinished(const QJsonObject &message);
    void lobbyUserAdd(const QString &uid, const QString &name);
    void lobbyUserRemove(const QString &uid, const QString &name);
    void receiverPreviewScreenAction(const QString &uid, bool isApproved);
    void moderatorPreviewScreen(const QJsonObject &message);
    // The join's receiver at address presented another certificate than the one pinned
    // for it (SHA-256 fingerprints, hex) and its link was refused: the join waits for the
    // user's word instead of failing.
    void receiverCertificateChanged(const QString &address, const QString &pinnedFingerprint,
                                    const QString &presentedFingerprint);

protected:
    void loadMessageHandlers() override;

private Q_SLOTS:
    void onConnectedToWebSocket();
    void onConnectedToXmpp();
    void onReceiverJidReceived(const QString &meetingId, const QString &meetingUuid, const QString &branding,
                               const QString &receiverJid, int status, int lobbySize, const QString &clientJid);
    void onReceiverCertificateRefused(const QString &address, const QString &pinnedFingerprint,
                                      const QString &presentedFingerprint);
    void onConnectToLocalMeetingError();
    void onRequestReceiverJidError();
    void onJoinLobbyError();
    void onExitLobbyError();
    void onLobbyJoinedReceived(const QString &meetingId);
    void onLobbyExitedReceived(const QString &meetingId);
    void onDroppedFromLobbyReceived(const QString &meetingId, const QString &method);
    void onMeetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage);
    void onDisconnectedFromXmpp();
    void onReconnectingFromXmpp();
    void onReconnectingFromWebSocket();
    void onDisconnectedFromWebSocket();
    void onLoginFailed();
    void onConnectToMeetingTimeout();

private:
    void initConnectTimer();
    void startConnectTimer();
    void stopConnectTimer();
    void emitError(int code);

    // The message of subject from session to session's addressee, about session.
    QJsonObject fromSession(const QString &subject, const Session *session) const;
    // The client-info record of session.
    static QJsonObject clientRecord(const Session *session);
    // "presentation" from session to its addressee about clientUid, carrying word.
    void sendGridMessage(const Session *session, const QString &word, const QString &clientUid,
                         const QString &presentationId);

    void localSubscriptionReceived(const QJsonObject &message);
    void connectedReceived(const QJsonObject &message);
    void clearWhiteboardReceived(const QJsonObject &message);
    void connectionRefusedReceived(const QJsonObject &message);
    void presentationReceived(const QJsonObject &message);
    void presentationModeReceived(const QJsonObject &message);
    void resultCapabilitiesReceived(const QJsonObject &message);
    void beginRemoteControlResponseReceived(const QJsonObject &message);
    void endRemoteControlResponseReceived(const QJsonObject &message);
    void remoteControlFinishedReceived(const QJsonObject &message);
    void lobbyUserAddReceived(const QJsonObject &message);
    void lobbyUserRemoveReceived(const QJsonObject &message);
    void receiverPreviewScreenReceived(const QJsonObject &message);
    void moderatorPreviewScreenReceived(const QJsonObject &message);

    QString m_meetingId;
    // The certificate refusal that ended the current join's receiver link, if one did.
    struct RefusedCertificate
    {
        QString address;
        QString pinnedFingerprint;
        QString presentedFingerprint;
    };
    std::optional<RefusedCertificate> m_refusedCertificate;
    QTimer *m_connectTimer = nullptr;
    int m_connectTimeoutMs = kConnectTimeoutMs;
};

} // namespace corvane::client
