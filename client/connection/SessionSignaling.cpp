/*
 * Carries a participant's side of a meeting: it builds JSON messages from Session objects and
 * sends them, and turns messenger events and incoming messages into signals. A join begins with
 * connectWithId(), whose meeting id the later requests reuse. sendConnect() and
 * sendGetCapabilities() start a timer that the receiver's answer stops; if it runs out, the join
 * is reported as failed through connectionError. A refused certificate is remembered until the
 * local connection attempt fails, then reported in place of the usual error. A new join and
 * logout() both clear the timer and that memory.
 */
#include "client/connection/SessionSignaling.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Limitations.h"
#include "client/sessions/Session.h"
#include "xmpp/common/ClientMessenger.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QJsonArray>
#include <QTimer>

#include <utility>

namespace corvane::client {

using namespace SignalingDefs;

namespace {

QString branding()
{
    return AppConfigurationManager::instance()->branding();
}

QString userToken()
{
    return SettingsManager::instance()->userToken();
}

QJsonObject body(const QJsonObject &message)
{
    // A missing body, or one that is not an object, gives an empty object. The handlers then read
    // defaults such as an empty string, 0 or false and need no check of their own.
    return message.value(kBodyKey).toObject();
}

// Four messages go to a lobby session's addressee, otherwise to everybody.
QString audience(const Session *session)
{
    // The session must not be null; the senders that call this have checked it first.
    return session->type() == Session::SessionTypeLobby ? session->dst() : kAll;
}

} // namespace

SessionSignaling::SessionSignaling(QObject *parent)
    : Signaling(parent)
{
    initConnectTimer();
    // Without a messenger no event is connected. The object can still be built, and
    // initSignaling() later stops at the same check.
    if (m_messenger) {
        connect(m_messenger, &ClientMessenger::connectedToWebSocket, this, &SessionSignaling::onConnectedToWebSocket);
        connect(m_messenger, &ClientMessenger::connectedToXMPP, this, &SessionSignaling::onConnectedToXmpp);
        connect(m_messenger, &ClientMessenger::receiverJidReceived, this, &SessionSignaling::onReceiverJidReceived);
        connect(m_messenger, &ClientMessenger::receiverCertificateRefused, this,
                &SessionSignaling::onReceiverCertificateRefused);
        connect(m_messenger, &ClientMessenger::connectToLocalMeetingError, this,
                &SessionSignaling::onConnectToLocalMeetingError);
        connect(m_messenger, &ClientMessenger::requestReceiverJIDError, this,
                &SessionSignaling::onRequestReceiverJidError);
        connect(m_messenger, &ClientMessenger::joinLobbyError, this, &SessionSignaling::onJoinLobbyError);
        connect(m_messenger, &ClientMessenger::exitLobbyError, this, &SessionSignaling::onExitLobbyError);
        connect(m_messenger, &ClientMessenger::lobbyJoinedReceived, this, &SessionSignaling::onLobbyJoinedReceived);
        connect(m_messenger, &ClientMessenger::lobbyExitedReceived, this, &SessionSignaling::onLobbyExitedReceived);
        connect(m_messenger, &ClientMessenger::droppedFromLobbyReceived, this,
                &SessionSignaling::onDroppedFromLobbyReceived);
        connect(m_messenger, &ClientMessenger::meetingErrorReceived, this, &SessionSignaling::onMeetingErrorReceived);
        // The XMPP and WebSocket links report into the same two signals, disconnected() and
        // reconnecting(), so a listener does not learn which link was affected.
        connect(m_messenger, &ClientMessenger::disconnectedFromXMPP, this, &SessionSignaling::onDisconnectedFromXmpp);
        connect(m_messenger, &ClientMessenger::reconnectingFromXMPP, this, &SessionSignaling::onReconnectingFromXmpp);
        connect(m_messenger, &ClientMessenger::reconnectingFromWebSocket, this,
                &SessionSignaling::onReconnectingFromWebSocket);
        connect(m_messenger, &ClientMessenger::disconnectedFromWebSocket, this,
                &SessionSignaling::onDisconnectedFromWebSocket);
        connect(m_messenger, &ClientMessenger::loginFail, this, &SessionSignaling::onLoginFailed);
    }
    // Called here for this class's table; during construction the call cannot reach an override in
    // a subclass.
    loadMessageHandlers();
}

SessionSignaling::~SessionSignaling()
{
    // The timer is a child object and is deleted only later, by the QObject base. Stopping and
    // disconnecting it here keeps a timeout from reaching this object while it is being torn down.
    if (m_connectTimer) {
        m_connectTimer->stop();
        m_connectTimer->disconnect();
    }
}

// -- Set-up ----------------------------------------------------------------------------

void SessionSignaling::connectWithId(const QString &meetingId)
{
    // A new join: whatever an earlier one waited for is over.
    stopConnectTimer();
    // Stored before initSignaling(), which passes it to the messenger as the channel. The lobby,
    // subscription and connect messages read it later.
    m_meetingId = meetingId;
    // A refusal left over from an earlier join would otherwise be reported as the reason when this
    // join's local connection fails.
    m_refusedCertificate.reset();
    initSignaling();
}

void SessionSignaling::initSignaling()
{
    if (!m_messenger) {
        qWarning() << "SessionSignaling::connectWithId"
                   << "No Signaling Object!";
        return;
    }
    const AppConfigurationManager *config = AppConfigurationManager::instance();
    const QJsonObject parameters{
        {kXmppServerKey, config->xmppHost()},
        {kXmppPortKey, int(config->xmppPort())},
        {kXmppNodeKey, config->xmppNode()},
        {kXmppPasswordKey, config->xmppPasswd()},
        {kXmppDomainKey, config->xmppDomain()},
        {kXmppResourceKey, config->xmppResource()},
        {kXmppReconnectKey, Limitations::instance()->reconnectAllow()},
        {kApiVersionKey, config->restVersion()},
        {kVelmoraVersionKey, QStringLiteral("debug")},
    };
    // Set before initialize(), so the messenger has the meeting's channel by the time it starts to
    // connect.
    m_messenger->setChannel(m_meetingId);
    // A start that fails at once is reported here. A login that fails later arrives through
    // onLoginFailed() and carries the same code.
    if (!m_messenger->initialize(parameters))
        emitError(InitializationFailed);
}

void SessionSignaling::requestReceiverJid()
{
    // An empty id ends the request here, before the messenger is asked, and the caller hears of it
    // through connectionError.
    if (m_meetingId.isEmpty()) {
        qDebug() << "[Signaling] Fatal: Cannot request receiver identification with empty meeting id";
        emitError(BadMeetingId);
        return;
    }
    if (m_messenger)
        m_messenger->requestReceiverJid(m_meetingId);
}

void SessionSignaling::sendLocalSubscription(const QString &uid)
{
    // Unlike the messages built by fromSession(), this one has no sender or addressee fields: the
    // uid, channel and branding sit together in a nested object.
    send(QJsonObject{{kSubjectKey, kLocalSubscription},
                     {kLocalSubscriptionKey,
                      QJsonObject{{kUIDKey, uid}, {kChannelKey, m_meetingId}, {kFlavourKey, branding()}}}});
}

void SessionSignaling::sendJoinLobby(const Session *session)
{
    // Lobby requests use the messenger's own calls and not send(). Their outcome comes back as
    // messenger events, handled by onLobbyJoinedReceived() and onJoinLobbyError().
    if (session && m_messenger)
        m_messenger->joinLobby(m_meetingId, branding(), session->name());
}

void SessionSignaling::sendExitLobby()
{
    if (m_messenger)
        m_messenger->exitLobby(m_meetingId);
}

void SessionSignaling::logout()
{
    // Stopped before the base class logs out; a timer left running would report a failed join
    // after the user has left.
    stopConnectTimer();
    m_refusedCertificate.reset();
    Signaling::logout();
}

// -- Outgoing messages -----------------------------------------------------------------

QJsonObject SessionSignaling::fromSession(const QString &subject, const Session *session) const
{
    // The common envelope, with the session as both sender and source. Callers adjust it
    // afterwards: insert() replaces a value already there, so a message about somebody else
    // overwrites the source and leaves the sender. The session must not be null.
    return QJsonObject{{kSubjectKey, subject},
                       {kFromKey, session->uid()},
                       {kToKey, session->dst()},
                       {kSourceKey, session->uid()}};
}

void SessionSignaling::sendConnect(const Session *session)
{
    if (!session)
        return;
    // A copy of the node, so the token added below goes into this message and not into the
    // session's own data.
    QJsonObject node = session->jsonNode();
    // The user token is attached only when the session has a teacher status; other participants
    // join without the credentials entry.
    if (session->teacherStatus() != Session::TeacherStatusNone)
        node.insert(kTeacherCredentialsKey, QJsonObject{{kTokenKey, userToken()}});
    QJsonObject message = fromSession(kConnect, session);
    message.insert(kMeetingIDKey, m_meetingId);
    message.insert(kBrandingKey, branding());
    message.insert(kBodyKey, QJsonObject{{kNodeKey, node}});
    // Started before sending, so the answer cannot come before there is a timer to stop.
    // connectedReceived(), connectionRefusedReceived() and resultCapabilitiesReceived() stop it.
    startConnectTimer();
    send(message);
}

void SessionSignaling::sendGetCapabilities(const Session *session)
{
    if (!session)
        return;
    const QJsonObject node = session->jsonNode();
    QJsonObject message = fromSession(kGetCapabilities, session);
    // These fields are written even when the node lacks them, then as empty strings, so the
    // receiver finds the keys in each request.
    for (const QString &key : {kVelmoraVersionKey, kDeviceTypeKey, kDeviceOSKey})
        message.insert(key, node.value(key).toString());
    message.insert(kBrandingKey, branding());
    // The name comes from the settings here, while clientRecord() takes it from the session.
    message.insert(kNameKey, SettingsManager::instance()->name());
    // Shares the timer with sendConnect(). Starting a running timer restarts it, so the full
    // timeout counts from the later of the two requests.
    startConnectTimer();
    send(message);
}

void SessionSignaling::sendTeacherInfo(const Session *session)
{
    if (!session)
        return;
    // Checked before the message is built, because its body is the user token, which goes out only
    // for a session with a teacher status.
    if (session->teacherStatus() == Session::TeacherStatusNone) {
        qWarning() << "[sendTeacherInfo] session is not a teacher";
        return;
    }
    QJsonObject message = fromSession(kTeacherInfo, session);
    message.insert(kBodyKey, QJsonObject{{kTokenKey, userToken()}});
    send(message);
}

QJsonObject SessionSignaling::clientRecord(const Session *session)
{
    // The device type, device OS and receiver are read from the node, where a missing value
    // becomes an empty string. The other fields come from the session's getters and so show its
    // state at the moment of the call. Statuses are cast to int because JSON has no enum type.
    const QJsonObject node = session->jsonNode();
    return QJsonObject{
        {kUIDKey, session->uid()},
        {kNameKey, session->name()},
        {kWidthKey, session->size().width()},
        {kHeightKey, session->size().height()},
        {kRotateKey, session->rotation()},
        {kDeviceTypeKey, node.value(kDeviceTypeKey).toString()},
        {kDeviceOSKey, node.value(kDeviceOSKey).toString()},
        {kTeacherKey, int(session->teacherStatus())},
        {kConnectionStatusKey, int(session->status())},
        {kReceiverKey, node.value(kReceiverKey).toString()},
        {kActiveDisplayKey, session->isAD()},
        {kScreenLabelKey, session->screenLabel()},
        {kCameraLabelKey, session->cameraLabel()},
        {kAudioLabelKey, session->audioLabel()},
        {kMutedScreenKey, session->mutedScreen()},
        {kMutedMicKey, session->mutedMic()},
        {kTouchbackControlKey, session->touchbackControl()},
        {kReconnectAllow, session->reconnectSupport()},
    };
}

void SessionSignaling::sendClientInfo(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = fromSession(kClientInfo, session);
    // Replaces the addressee set by fromSession(): outside the lobby the record goes to everybody
    // and not just to the session's own addressee.
    message.insert(kToKey, audience(session));
    message.insert(kBodyKey, clientRecord(session));
    send(message);
}

void SessionSignaling::sendDropFromLobbyRequest(const Session *session, const Session *target)
{
    if (!session) {
        qWarning() << "can't send" << kDropFromLobbyRequest << "message as from session is NULL";
        return;
    }
    if (!target) {
        qWarning() << "can't send" << kDropFromLobbyRequest << "message as target session is NULL";
        return;
    }
    QJsonObject message = fromSession(kDropFromLobbyRequest, session);
    // The message comes from the session but is about the target. When "a" drops "b", the sender
    // is "a", while the source and the uid in the body are "b".
    message.insert(kSourceKey, target->uid());
    message.insert(kBodyKey, QJsonObject{{kUIDKey, target->uid()}});
    send(message);
}

void SessionSignaling::sendMuteScreen(const Session *session)
{
    if (!session)
        return;
    // The flag is the opposite of the session's state: an enabled screen is sent as mute false, a
    // disabled one as mute true.
    send(QJsonObject{{kSubjectKey, kMuteScreen},
                     {kFromKey, session->uid()},
                     {kToKey, audience(session)},
                     {kBodyKey, QJsonObject{{kUIDKey, session->uid()}, {kMuteKey, !session->screenEnabled()}}}});
}

void SessionSignaling::sendActiveCamera(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = fromSession(kActiveCamera, session);
    // Sent as it stands, not inverted as in sendMuteScreen(), and to the session's own addressee
    // whatever its type.
    message.insert(kBodyKey, QJsonObject{{kOnOffKey, session->camEnabled()}});
    send(message);
}

void SessionSignaling::sendWhiteboardCleared(const Session *session, const Session *target)
{
    if (!session || !target)
        return;
    // The session is the sender and the target is named in the body by its uid, which is where
    // clearWhiteboardReceived() looks for it in an incoming message.
    send(QJsonObject{{kSubjectKey, kWhiteboardCleared},
                     {kFromKey, session->uid()},
                     {kToKey, audience(session)},
                     {kBodyKey, QJsonObject{{kNodeKey, session->jsonNode()}, {kTargetKey, target->uid()}}}});
}

void SessionSignaling::sendChangePresenter(const Session *session, const Session *sender, bool activate)
{
    if (!session)
        return;
    // Without a sender the session speaks for itself. If "a" activates "b", the sender is "a", the
    // source and target are "b", and the activate argument is sent. If "b" is its own sender, that
    // argument is ignored and isAD() is sent.
    const Session *from = sender ? sender : session;
    // A session announcing itself says what it is; otherwise the caller decides.
    const bool active = from == session ? session->isAD() : activate;
    QJsonObject message = fromSession(kActiveDisplayChange, from);
    message.insert(kSourceKey, session->uid());
    message.insert(kTargetKey, session->uid());
    message.insert(kActivateKey, active);
    send(message);
}

void SessionSignaling::sendViewPresenter(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = fromSession(kViewActiveDisplay, session);
    // Target and destination both name the session's addressee here, unlike sendChangePresenter(),
    // where the target is the session itself.
    message.insert(kTargetKey, session->dst());
    message.insert(kDestinationKey, session->dst());
    message.insert(kViewKey, session->viewAD());
    send(message);
}

void SessionSignaling::sendScreenSize(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = fromSession(kScreenSize, session);
    message.insert(kToKey, audience(session));
    // The size stands at the top level of the message, not in a body.
    message.insert(kWidthKey, session->size().width());
    message.insert(kHeightKey, session->size().height());
    send(message);
}

void SessionSignaling::sendPresentation(const Session *session, const QString &message,
                                        const QString &presentationId, const QString &quality)
{
    if (!session)
        return;
    // Presentation messages share one subject with the grid messages below; the text in the body
    // tells them apart.
    QJsonObject presentation = fromSession(kSplitViewKey, session);
    presentation.insert(kBodyKey, QJsonObject{{kMessageKey, message},
                                              {kPresentationIdKey, presentationId},
                                              {kQualityKey, quality}});
    // A failed send is logged and not reported to the caller, who gets no return value to check.
    if (!send(presentation))
        qWarning() << "Failed to send presentation message.";
}

void SessionSignaling::sendBeginRemoteControl(const Session *session)
{
    // The envelope alone is the whole request. The answer comes back under another subject, to
    // beginRemoteControlResponseReceived().
    if (session)
        send(fromSession(kBeginRemoteControl, session));
}

void SessionSignaling::sendEndRemoteControl(const Session *session)
{
    if (session)
        send(fromSession(kEndRemoteControl, session));
}

void SessionSignaling::sendPresentationMode(bool success, const Session *session)
{
    if (!session) {
        qWarning() << "Can't send" << kPresentationMode << "message as sender is NULL";
        return;
    }
    QJsonObject message = fromSession(kPresentationMode, session);
    // fromSession() adds a source, which this message does not carry; the sender, the addressee
    // and the success flag are what remains.
    message.remove(kSourceKey);
    message.insert(kBodyKey, QJsonObject{{kSuccessKey, success}});
    if (!send(message))
        qWarning() << "Failed to send" << kPresentationMode << "message.";
}

// Common part of the invite, kick, maximize and minimize messages, which differ only in the word
// placed in the body. The client concerned is given as the source, while the message itself still
// goes to the session's addressee.
void SessionSignaling::sendGridMessage(const Session *session, const QString &word, const QString &clientUid,
                                       const QString &presentationId)
{
    if (!session) {
        qWarning() << "Can't send" << word << "message as sender is NULL";
        return;
    }
    QJsonObject message = fromSession(kSplitViewKey, session);
    message.insert(kSourceKey, clientUid);
    message.insert(kBodyKey, QJsonObject{{kMessageKey, word}, {kPresentationIdKey, presentationId}});
    if (!send(message))
        qWarning() << "Failed to send" << word << "presentation message.";
}

void SessionSignaling::sendInviteToClient(const Session *session, const QString &clientUid,
                                          const QString &presentationId)
{
    sendGridMessage(session, kInvite, clientUid, presentationId);
}

void SessionSignaling::sendKickToClient(const Session *session, const QString &clientUid,
                                        const QString &presentationId)
{
    sendGridMessage(session, kKick, clientUid, presentationId);
}

void SessionSignaling::sendMaximizeToClient(const Session *session, const QString &clientUid,
                                            const QString &presentationId)
{
    sendGridMessage(session, kMaximize, clientUid, presentationId);
}

void SessionSignaling::sendMinimizeToClient(const Session *session, const QString &clientUid,
                                            const QString &presentationId)
{
    sendGridMessage(session, kMinimize, clientUid, presentationId);
}

void SessionSignaling::sendModeratorPreviewScreen(const Session *session, const QString &action,
                                                  const QString &trackUuid, const QString &clientUid,
                                                  const QString &id)
{
    if (!session) {
        qDebug() << Q_FUNC_INFO << "Session is null";
        return;
    }
    QJsonObject message = fromSession(kModeratorPreviewScreen, session);
    // With an id the message is marked as a result and carries that id, so it can be matched to a
    // request. Without one, both fields are left out.
    if (!id.isEmpty()) {
        message.insert(kTypeKey, kResult);
        message.insert(kIdKey, id);
    }
    QJsonObject preview{{kActionKey, action}};
    // Optional values are omitted when empty, so a reader can take the presence of the key as the
    // sign that a value was given.
    if (!trackUuid.isEmpty())
        preview.insert(kTrackUuid, trackUuid);
    if (!clientUid.isEmpty())
        preview.insert(kClientUIDKey, clientUid);
    message.insert(kBodyKey, preview);
    if (!send(message))
        qWarning() << Q_FUNC_INFO << "Failed to send moderator preview screen message";
}

void SessionSignaling::sendDisconnect(const Session *session, const Session *sender)
{
    if (!session)
        return;
    // Lets one session end another. If "a" disconnects "b", the sender is "a", the source is "b",
    // and destination and target are the addressee of "a". Without a sender, the session announces
    // its own leaving.
    const Session *from = sender ? sender : session;
    QJsonObject message = fromSession(kDisconnect, from);
    message.insert(kSourceKey, session->uid());
    message.insert(kDestinationKey, from->dst());
    message.insert(kTargetKey, from->dst());
    send(message);
}

// -- Connect timer ---------------------------------------------------------------------

void SessionSignaling::initConnectTimer()
{
    // May be called again without effect; startConnectTimer() relies on this to be sure that a
    // timer exists.
    if (m_connectTimer)
        return;
    m_connectTimer = new QTimer(this);
    // One run reports at most one timeout; a repeating timer would report the same failed join
    // again and again.
    m_connectTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % (half a second) off.
    m_connectTimer->setTimerType(Qt::PreciseTimer);
    m_connectTimer->setInterval(m_connectTimeoutMs);
    connect(m_connectTimer, &QTimer::timeout, this, &SessionSignaling::onConnectToMeetingTimeout);
}

void SessionSignaling::startConnectTimer()
{
    initConnectTimer();
    // The timeout is passed on each start, so a value set after the timer was created takes
    // effect.
    m_connectTimer->start(m_connectTimeoutMs);
}

void SessionSignaling::stopConnectTimer()
{
    if (m_connectTimer)
        m_connectTimer->stop();
}

void SessionSignaling::setConnectTimeout(int ms)
{
    // Applies from the next start. A timer already running keeps the time it was started with.
    m_connectTimeoutMs = ms;
}

int SessionSignaling::connectTimerRemaining() const
{
    // Gives -1 without a timer and, by QTimer's own rule, also when the timer is not running; 0
    // means that it is due.
    return m_connectTimer ? m_connectTimer->remainingTime() : -1;
}

void SessionSignaling::onConnectToMeetingTimeout()
{
    qWarning() << "Connection to meeting Timeout...";
    qInfo() << "The join failed: the" << m_connectTimeoutMs
            << "ms connect timer ran out before the receiver answered \"connect\" or \"get-capabilities\"";
    // onJoinLobbyError() reports the same code, so a listener cannot tell the two failures apart
    // by the code alone.
    emitError(15);
}

// Takes a plain number because the codes come from enumerators, from literals and, in
// connectionRefusedReceived(), from the receiver's message. The cast passes the number on
// unchanged.
void SessionSignaling::emitError(int code)
{
    Q_EMIT connectionError(static_cast<SignalingError>(code));
}

// -- Messenger events ------------------------------------------------------------------

void SessionSignaling::onConnectedToWebSocket()
{
    // A step on the way and not the end of the join: the link is up, while the meeting's answer
    // follows as connected().
    Q_EMIT connecting(ConnectionTypeWebSocket);
}

void SessionSignaling::onConnectedToXmpp()
{
    Q_EMIT connecting(ConnectionTypeXmpp);
}

void SessionSignaling::onReceiverJidReceived(const QString &meetingId, const QString &meetingUuid,
                                             const QString &receiverBranding, const QString &receiverJid, int status,
                                             int lobbySize, const QString &clientJid)
{
    qDebug() << "[Signaling] Request JID response with status" << status;
    const QString expected = branding();
    // The branding is compared before the status is looked at, so a receiver with status 0 but
    // another branding is still refused. An empty branding counts as a match.
    if (!receiverBranding.isEmpty() && receiverBranding != expected) {
        qWarning() << "Error connecting to meeting" << meetingId << "- Meeting branding is:" << receiverBranding
                   << "- Expected branding is:" << expected;
        emitError(BadStateOfReceiver);
        return;
    }
    switch (status) {
    // The one status that lets the join go on; the signal carries the receiver's and the client's
    // addresses for the next step.
    case 0:
        Q_EMIT xmppMeetingAvailable(receiverJid, clientJid, lobbySize, meetingUuid);
        return;
    // Statuses 1 to 4 are known and end with the same error as an unknown one, which differs only
    // in being logged.
    case 1:
    case 2:
    case 3:
    case 4:
        emitError(BadStateOfReceiver);
        return;
    default:
        qDebug() << "[Signaling] Unknown state of receiver";
        emitError(BadStateOfReceiver);
        return;
    }
}

// Emits nothing by itself. onConnectToLocalMeetingError() decides later whether the refusal is
// reported, and a second refusal in the same attempt replaces the first.
void SessionSignaling::onReceiverCertificateRefused(const QString &address, const QString &pinnedFingerprint,
                                                    const QString &presentedFingerprint)
{
    // Kept until the attempt ends: a refused link to an announced service only passes
    // the join on to the next service or XMPP, while the end of a direct link is the
    // join's end.
    m_refusedCertificate = RefusedCertificate{address, pinnedFingerprint, presentedFingerprint};
}

void SessionSignaling::onConnectToLocalMeetingError()
{
    if (m_refusedCertificate) {
        // Takes the refusal out before the signal is emitted, so it is reported once. The local
        // copy also stays valid if a listener starts a new join at once, which resets the member.
        const RefusedCertificate refused = *std::exchange(m_refusedCertificate, std::nullopt);
        Q_EMIT receiverCertificateChanged(refused.address, refused.pinnedFingerprint, refused.presentedFingerprint);
        return;
    }
    // No certificate was refused, so this is an ordinary failure to reach the meeting.
    emitError(BadMeetingId);
}

void SessionSignaling::onRequestReceiverJidError()
{
    emitError(BadStateOfReceiver);
}

void SessionSignaling::onJoinLobbyError()
{
    emitError(15);
}

void SessionSignaling::onExitLobbyError()
{
    emitError(20);
}

void SessionSignaling::onLobbyJoinedReceived(const QString &meetingId)
{
    Q_EMIT lobbyJoined(meetingId);
}

void SessionSignaling::onLobbyExitedReceived(const QString &meetingId)
{
    Q_EMIT lobbyExited(meetingId);
}

void SessionSignaling::onDroppedFromLobbyReceived(const QString &meetingId, const QString &method)
{
    Q_EMIT lobbyDropped(meetingId, method);
}

void SessionSignaling::onMeetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage)
{
    Q_EMIT meetingErrorReceived(errorCode, errorType, errorMessage);
}

void SessionSignaling::onDisconnectedFromXmpp()
{
    Q_EMIT disconnected();
}

void SessionSignaling::onReconnectingFromXmpp()
{
    Q_EMIT reconnecting();
}

void SessionSignaling::onReconnectingFromWebSocket()
{
    Q_EMIT reconnecting();
}

void SessionSignaling::onDisconnectedFromWebSocket()
{
    Q_EMIT disconnected();
}

void SessionSignaling::onLoginFailed()
{
    // The same code as a failed initialize(), so both look alike to listeners.
    emitError(InitializationFailed);
}

// -- Incoming messages -----------------------------------------------------------------

void SessionSignaling::loadMessageHandlers()
{
    // The helper casts each handler to the base class's pointer type, so one table can hold the
    // methods of this class.
    const auto add = [this](const QString &subject, void (SessionSignaling::*handler)(const QJsonObject &)) {
        m_handlers.insert(subject, static_cast<Handler>(handler));
    };
    add(kLocalSubscription, &SessionSignaling::localSubscriptionReceived);
    add(kConnectedToVelmora, &SessionSignaling::connectedReceived);
    add(kWhiteboardCleared, &SessionSignaling::clearWhiteboardReceived);
    add(kConnectionRefused, &SessionSignaling::connectionRefusedReceived);
    // Two subjects lead to one handler, since both bodies have the same fields; it reads the
    // subject again to choose the signal.
    add(kSplitViewKey, &SessionSignaling::presentationReceived);
    add(kResultPresentation, &SessionSignaling::presentationReceived);
    add(kPresentationMode, &SessionSignaling::presentationModeReceived);
    add(kResultCapabilities, &SessionSignaling::resultCapabilitiesReceived);
    add(kBeginRemoteControlResponse, &SessionSignaling::beginRemoteControlResponseReceived);
    add(kEndRemoteControlResponse, &SessionSignaling::endRemoteControlResponseReceived);
    add(kRemoteControlFinished, &SessionSignaling::remoteControlFinishedReceived);
    add(kLobbyUserAdd, &SessionSignaling::lobbyUserAddReceived);
    add(kLobbyUserRemove, &SessionSignaling::lobbyUserRemoveReceived);
    add(kReceiverPreviewScreen, &SessionSignaling::receiverPreviewScreenReceived);
    add(kModeratorPreviewScreen, &SessionSignaling::moderatorPreviewScreenReceived);
}

void SessionSignaling::localSubscriptionReceived(const QJsonObject &message)
{
    // If the nested object or the state is missing, the signal still goes out, with an empty
    // string.
    Q_EMIT websocketConnected(message.value(kLocalSubscriptionKey).toObject().value(kStateKey).toString());
}

void SessionSignaling::connectedReceived(const QJsonObject &message)
{
    // Stopped before the signal: a listener may send the next request from its slot and so restart
    // the timer, and stopping it afterwards would cancel that new wait.
    stopConnectTimer();
    Q_EMIT connected(message);
}

void SessionSignaling::clearWhiteboardReceived(const QJsonObject &message)
{
    Q_EMIT clearWhiteboard(message.value(kFromKey).toString(), body(message).value(kTargetKey).toString());
}

void SessionSignaling::connectionRefusedReceived(const QJsonObject &message)
{
    stopConnectTimer();
    // A reason that is missing or not a number is reported as 0.
    emitError(body(message).value(kReasonKey).toInt(0));
}

void SessionSignaling::presentationReceived(const QJsonObject &message)
{
    const QJsonObject b = body(message);
    QList<QVariantList> users;
    const QJsonArray entries = b.value(kUsersKey).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject user = entry.toObject();
        // The order is fixed, because listeners read the list by position: uid, position,
        // maximized. An entry with uid "a" and position 2 but no maximized flag becomes "a", 2,
        // false.
        users.append(QVariantList{user.value(kClientUIDKey).toString(), user.value(kPositionKey).toInt(0),
                                  user.value(kMaximizedKey).toBool(false)});
    }
    const QString id = message.value(kFromKey).toString();
    const QString text = b.value(kMessageKey).toString();
    const QString presentationId = b.value(kPresentationIdKey).toString();
    const QString quality = b.value(kQualityKey).toString();
    const bool shareAudio = b.value(kShareAudioKey).toBool(false);
    // Any subject other than the split-view one counts as a result; the table sends just one other
    // subject here.
    if (message.value(kSubjectKey).toString() == kSplitViewKey)
        Q_EMIT presentationMessage(id, text, presentationId, quality, shareAudio, users);
    else
        Q_EMIT resultPresentationMessage(id, text, presentationId, quality, shareAudio, users);
}

void SessionSignaling::presentationModeReceived(const QJsonObject &message)
{
    // A missing success flag counts as false, so an incomplete answer is not taken for a success.
    Q_EMIT presentationModeMessage(message.value(kFromKey).toString(), body(message).value(kSuccessKey).toBool(false));
}

void SessionSignaling::resultCapabilitiesReceived(const QJsonObject &message)
{
    qDebug() << "Result Capabilities message: " << message;
    // Capabilities answer the request that started the timer, so they end the wait just as a
    // connect answer does.
    stopConnectTimer();
    Q_EMIT capabilitiesReceived(message);
}

void SessionSignaling::beginRemoteControlResponseReceived(const QJsonObject &message)
{
    Q_EMIT beginRemoteControlResponse(message);
}

void SessionSignaling::endRemoteControlResponseReceived(const QJsonObject &message)
{
    Q_EMIT endRemoteControlResponse(message);
}

void SessionSignaling::remoteControlFinishedReceived(const QJsonObject &message)
{
    Q_EMIT remoteControlFinished(message);
}

void SessionSignaling::lobbyUserAddReceived(const QJsonObject &message)
{
    // Both lobby handlers read the user from the body and not from the sender field, since the
    // message is about that user.
    const QJsonObject b = body(message);
    Q_EMIT lobbyUserAdd(b.value(kUIDKey).toString(), b.value(kNameKey).toString());
}

void SessionSignaling::lobbyUserRemoveReceived(const QJsonObject &message)
{
    const QJsonObject b = body(message);
    Q_EMIT lobbyUserRemove(b.value(kUIDKey).toString(), b.value(kNameKey).toString());
}

void SessionSignaling::receiverPreviewScreenReceived(const QJsonObject &message)
{
    // The first argument is the message's addressee, not its sender. The second is true only for
    // the approve action; another action, or none, is reported as false.
    Q_EMIT receiverPreviewScreenAction(message.value(kToKey).toString(),
                                       body(message).value(kActionKey).toString() == kPreviewScreenActionApprove);
}

void SessionSignaling::moderatorPreviewScreenReceived(const QJsonObject &message)
{
    // Passed on whole, so the listener reads the action and the optional id, track and client
    // fields that sendModeratorPreviewScreen() writes under the same subject.
    Q_EMIT moderatorPreviewScreen(message);
}

} // namespace corvane::client
