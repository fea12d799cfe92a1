/*
 * Runs a meeting from the client's side: the join, the local session's call, a lost link and the
 * leave. connectWithID() starts the signalling, whose answers create the local session, directly
 * or for a lobby; the receiver's confirmation then fills the meeting model and starts the calls.
 * From there the session's status drives this object's in onStatusChanged(). A leave has two
 * halves: disconnectMeeting() tells the receiver and closes the session, and removeSession()
 * discards it once its end is reported. m_session, m_status and m_leaving tie these steps
 * together, so a change to one path has to keep them consistent.
 */
#include "client/connection/Connection.h"

#include "client/analytics/AnalyticsManager.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Limitations.h"
#include "client/connection/Meeting.h"
#include "client/connection/SessionFactory.h"
#include "client/connection/WebRTCReconnectionManager.h"
#include "client/permissions/PermissionsRequesterLinux.h"
#include "client/screen/Utils.h"
#include "client/sessions/LobbySession.h"
#include "client/sessions/LocalAudio.h"
#include "client/sessions/LocalCamera.h"
#include "client/sessions/SourceManager.h"
#include "client/sessions/control/RemoteControlController.h"
#include "client/sessions/control/RemoteControlManager.h"
#include "client/sessions/WebRTCSession.h"
#include "radov/src/RADov.h"
#include "xmpp/common/ClientMessenger.h"

#include <QDebug>
#include <QJsonArray>
#include <QMetaEnum>
#include <QSet>
#include <QUuid>

namespace corvane::client {

using kuanalytics::KUAnalyticsEvent;

// Upper bounds for the captured desktop; setCaptureParameters() picks one of them from the user's
// setting.
const QSize Connection::k720P_SIZE(1280, 720);
const QSize Connection::k1080P_SIZE(1920, 1080);

namespace {

constexpr int kMaxScreenCaptureFps = 15;
// Join errors raised without a name.
constexpr int kLobbyExitError = 20;

const char *statusName(Connection::Status status)
{
    return QMetaEnum::fromType<Connection::Status>().valueToKey(status);
}

} // namespace

// The meeting, limitations, camera and audio objects are shared instances that this object does
// not own. The source manager, the reconnection manager and the permissions requester are created
// here without a parent, so the destructor has to delete them.
Connection::Connection(QObject *parent)
    : QObject(parent)
    , m_meeting(Meeting::instance())
    , m_limitations(Limitations::instance())
    , m_localCamera(LocalCamera::instance())
    , m_localAudio(LocalAudio::instance())
{
    connect(m_limitations, &Limitations::remoteControlAllowChanged, this, &Connection::onRemoteControlAllowChanged);
    connect(m_limitations, &Limitations::reconnectAllowChanged, this, &Connection::onReconnectAllowChanged);
    connect(m_limitations, &Limitations::previewScreenAllowChanged, this, &Connection::onPreviewScreenAllowChanged);

    // The lambda only adds a cause for the log; this end and the loss of the signalling link below
    // both go through endMeeting().
    connect(m_meeting, &Meeting::disconnected, this,
            [this] { endMeeting("the receiver ended the meeting (\"disconnect\" about this client)"); });
    connect(m_meeting, &Meeting::shapeAdded, this, &Connection::onWhiteboardShapeAdded);
    connect(m_meeting, &Meeting::userConnected, this, &Connection::onUserConnected);
    connect(m_meeting, &Meeting::presentInvitation, this, &Connection::onPresentInvitation);
    connect(m_meeting, &Meeting::presentInvitationRemoved, this, &Connection::onPresentInvitationRemoved);
    connect(m_meeting, &Meeting::meRemovedFromPresenter, this, &Connection::onMeRemovedFromPresenter);
    connect(m_meeting, &Meeting::presenterInvitationReceived, this, &Connection::onPresenterInvitationReceived);
    connect(m_meeting, &Meeting::presenterInvitationRejected, this, &Connection::onPresenterInvitationRejected);
    connect(m_meeting, &Meeting::presenterChangeAD, this, &Connection::onPresenterChangeAD);
    connect(m_meeting, &Meeting::statusChanged, this, &Connection::onMeetingStatusChanged);
    connect(m_meeting, &Meeting::localOutputEnabledChanged, this, &Connection::onMeetingLocalOutputEnabledChanged);
    connect(m_meeting, &Meeting::presenterChangeFromOtherToMe, this, &Connection::onPresenterChangeFromOtherToMe);

    connect(&m_signaling, &SessionSignaling::connecting, this, &Connection::onConnecting);
    connect(&m_signaling, &SessionSignaling::xmppMeetingAvailable, this, &Connection::onXmppMeetingAvailable);
    connect(&m_signaling, &SessionSignaling::websocketConnected, this, &Connection::onWebsocketConnected);
    connect(&m_signaling, &SessionSignaling::connected, this, &Connection::onConnected);
    connect(&m_signaling, &SessionSignaling::disconnected, this,
            [this] { endMeeting("the signalling link to the receiver ended"); });
    connect(&m_signaling, &SessionSignaling::reconnecting, this, &Connection::onReconnecting);
    connect(&m_signaling, &SessionSignaling::clearWhiteboard, this, &Connection::onWhiteboardCleared);
    connect(&m_signaling, &SessionSignaling::connectionError, this, &Connection::onConnectionError);
    // Once the left-behind close is gone the notice is armed again, so a later one is told too.
    // While it is set, tellCallNotClosed() decides whether the join form is back.
    connect(radov::RADov::instance(), &radov::RADov::closeLeftBehindChanged, this, [this] {
        if (!radov::RADov::instance()->closeLeftBehind())
            m_callNotClosedTold = false;
        tellCallNotClosed();
    });
    connect(&m_signaling, &SessionSignaling::receiverCertificateChanged, this,
            &Connection::onReceiverCertificateChanged);
    connect(&m_receiverIdentity, &ReceiverIdentityCheck::trusted, this, &Connection::onReceiverIdentityTrusted);
    connect(&m_receiverIdentity, &ReceiverIdentityCheck::cancelled, this, &Connection::onReceiverIdentityCancelled);
    connect(&m_signaling, &SessionSignaling::presentationMessage, this, &Connection::onPresentationMessage);
    connect(&m_signaling, &SessionSignaling::resultPresentationMessage, this,
            &Connection::onResultPresentationMessage);
    connect(&m_signaling, &SessionSignaling::presentationModeMessage, this, &Connection::onPresentationModeMessage);
    connect(&m_signaling, &SessionSignaling::capabilitiesReceived, this, &Connection::onCapabilitiesReceived);
    connect(&m_signaling, &SessionSignaling::beginRemoteControlResponse, this,
            &Connection::onBeginRemoteControlResponse);
    connect(&m_signaling, &SessionSignaling::endRemoteControlResponse, this, &Connection::onEndRemoteControlResponse);
    connect(&m_signaling, &SessionSignaling::remoteControlFinished, this, &Connection::onRemoteControlFinished);
    connect(&m_signaling, &SessionSignaling::lobbyJoined, this, &Connection::onLobbyJoined);
    connect(&m_signaling, &SessionSignaling::lobbyExited, this, &Connection::onLobbyExited);
    connect(&m_signaling, &SessionSignaling::lobbyDropped, this, &Connection::onLobbyDropped);
    connect(&m_signaling, &SessionSignaling::lobbyUserAdd, this, &Connection::onLobbyUserAdd);
    connect(&m_signaling, &SessionSignaling::lobbyUserRemove, this, &Connection::onLobbyUserRemove);
    connect(&m_signaling, &SessionSignaling::meetingErrorReceived, this, &Connection::onMeetingError);
    connect(&m_signaling, &SessionSignaling::receiverPreviewScreenAction, this,
            &Connection::onReceiverPreviewScreenAction);
    connect(&m_signaling, &SessionSignaling::moderatorPreviewScreen, this, &Connection::onModeratorPreviewScreen);

    connect(m_localCamera, &LocalCamera::cameraDeviceChanged, this, &Connection::onCameraDeviceChanged);

    m_sourceManager = new SourceManager();
    connect(m_sourceManager, &SourceManager::screenRecordingPermissionNotGranted, this,
            &Connection::screenRecordingPermissionNotGranted);
    connect(m_sourceManager, &SourceManager::selectedScreenSize, this,
            &Connection::onSourceManagerSelectedScreenSize);

    // Gets the signalling object now and its session later: createSession() sets it, and
    // removeSession() takes it away before the session is deleted.
    m_remoteControlManager = QSharedPointer<remotecontrol::RemoteControlManager>::create();
    m_remoteControlManager->setSessionSignaling(&m_signaling);
    m_remoteControlController = QSharedPointer<remotecontrol::RemoteControlController>::create();
    m_remoteControlController->setRemoteControlManager(m_remoteControlManager);

    // Its two signals mean different things: the retry timer asks for another attempt at the call,
    // the other one gives up and leaves the meeting.
    m_reconnectionManager = new WebRTCReconnectionManager();
    connect(m_reconnectionManager, &WebRTCReconnectionManager::timerFinished, this,
            &Connection::onWebRTCReconnectionTimerFinished);
    connect(m_reconnectionManager, &WebRTCReconnectionManager::retryTimerFinished, this,
            &Connection::onWebRTCReconnectionRetryTimerFinished);

    m_permissionsRequester = new PermissionsRequesterLinux();
    connect(m_permissionsRequester, &PermissionsRequesterLinux::micPermissionRequested, this,
            &Connection::onMicPermissionRequested);

}

// Signals are cut first, then the meeting is emptied, then the session goes, and the source
// manager follows only after the session that was given a pointer to it.
Connection::~Connection()
{
    disconnect(this, nullptr, nullptr, nullptr);
    // Nothing the meeting announces while it empties reaches a half-destroyed connection.
    disconnect(m_meeting, nullptr, this, nullptr);
    // Without this, a status change of the local session during clear() could run
    // onStatusChanged() and with it a whole leave.
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_meeting->clear();
    if (m_remoteControlManager) {
        disconnect(m_remoteControlManager.data(), nullptr, nullptr, nullptr);
        m_remoteControlManager->setSession(nullptr);
        m_remoteControlManager.reset();
    }
    if (m_session) {
        disconnect(m_session, nullptr, this, nullptr);
        // Deleted at once and not with deleteLater(), because the source manager it uses is
        // deleted next.
        delete m_session;
        m_session = nullptr;
    }
    if (m_sourceManager) {
        disconnect(m_sourceManager, nullptr, nullptr, nullptr);
        delete m_sourceManager;
        m_sourceManager = nullptr;
    }
    disconnect(m_limitations, nullptr, this, nullptr);
    disconnect(m_localCamera, nullptr, this, nullptr);
    disconnect(m_permissionsRequester, nullptr, nullptr, nullptr);
    delete m_permissionsRequester;
    delete m_reconnectionManager;
    m_remoteControlController.reset();
}

// -- Status ------------------------------------------------------------------------------

void Connection::setStatus(Status status)
{
    // Repeats are dropped, so statusChanged() reports real changes and the slots may set the same
    // status twice.
    if (status == m_status)
        return;
    m_status = status;
    // A question about the receiver's certificate belongs to the join that asked it.
    if (m_status != Connecting)
        m_receiverIdentity.clear();
    Q_EMIT statusChanged();
    // Comes after the signal, so listeners have seen Idle before the error reaches them.
    tellCallNotClosed();
}

void Connection::tellCallNotClosed()
{
    // Once, with the join form back: only a restart lets the user join again for certain.
    if (m_status != Idle || m_callNotClosedTold || !radov::RADov::instance()->closeLeftBehind())
        return;
    // Set before the signal, so a handler that leads back here does not send it twice.
    m_callNotClosedTold = true;
    Q_EMIT connectionError(CallNotClosed);
}

QString Connection::meetingId() const
{
    return m_signaling.meetingId();
}

remotecontrol::RemoteControlController *Connection::remoteControlController() const
{
    return m_remoteControlController.data();
}

void Connection::setOAuthUserId(const QString &userId)
{
    m_oauthUserId = userId;
}

void Connection::setReconnecting(bool on)
{
    if (on == m_reconnecting)
        return;
    m_reconnecting = on;
    // The two kinds of reconnection exclude each other: while the signalling link is down the
    // retries of the call are off, and they are switched on again when the link is back or the
    // meeting ends.
    m_reconnectionManager->setEnabled(!on);
    Q_EMIT reconnectingChanged();
}

// -- Join --------------------------------------------------------------------------------

void Connection::connectWithID(const QString &meetingId)
{
    qDebug() << "void corvane::client::Connection::connectWithID(const QString &)" << meetingId
             << "Status:" << statusName(m_status);
    // During a join, further calls do nothing and raise no error.
    if (m_status == Connecting)
        return;
    if (radov::RADov::instance()->closeLeftBehind()) {
        qWarning() << Q_FUNC_INFO << "Not joining: the last call's close is left behind, so no call can be made";
        Q_EMIT connectionError(CallNotClosed);
        return;
    }
    // A local session still closing from the meeting before (its link ended for good,
    // which leaves at once) is not this meeting's: its end would end the join.
    if (m_session) {
        qInfo() << Q_FUNC_INFO << "The last meeting's session is still closing: it goes on without the join";
        Session *last = m_session;
        disconnect(last, nullptr, this, nullptr);
        m_remoteControlManager->setSession(nullptr);
        m_session = nullptr;
        last->deleteLater();
        Q_EMIT sessionChanged();
    }
    setStatus(Connecting);
    // A mark left over from the last meeting would make onStatusChanged() take the end of this one
    // for a leave already under way and not tell the receiver.
    m_leaving = false;

    // A new id for each join, given to the messenger and the meeting alike so that both speak of
    // the same client. A lobby join replaces it in onXmppMeetingAvailable().
    m_uid = QUuid::createUuid().toString();
    ClientMessenger::instance()->setClientId(m_uid);
    m_meeting->setClientUID(m_uid);
    m_meeting->setClientName(SettingsManager::instance()->name());
    m_meeting->setId(meetingId);
    // Each join starts with reconnection allowed, whatever the last meeting left there; a change
    // reaches the signalling through onReconnectAllowChanged().
    m_limitations->setReconnectAllow(true);
    // Comes last, as the ids, the name and the status above have to be in place when the answers
    // arrive.
    m_signaling.connectWithId(meetingId);
}

void Connection::onConnecting(SessionSignaling::ConnectionType type)
{
    qDebug() << "onConnected - connection type:" << type << "m_uid:" << m_uid;
    // Getting here during a reconnection means that the link is back.
    if (m_reconnecting)
        setReconnecting(false);
    // Over XMPP the receiver's JID is asked for first, and onXmppMeetingAvailable() goes on from
    // the answer. Over the websocket the client subscribes under its own id, and
    // onWebsocketConnected() gets the result.
    m_connectionType = type;
    if (type == SessionSignaling::ConnectionTypeXmpp) {
        m_signaling.requestReceiverJid();
        // The link came back during the meeting: the receiver hears from us again.
        if (m_session)
            m_signaling.sendConnect(m_session);
    } else {
        m_signaling.sendLocalSubscription(m_uid);
    }
}

void Connection::onXmppMeetingAvailable(const QString &receiverJid, const QString &clientJid, int lobbySize,
                                        const QString &meetingUuid)
{
    m_meetingUuid = meetingUuid;
    // Zero or less means a direct join. A positive size is the number of users to allow and leads
    // through the lobby: 30 calls setMaxUsers(30) and creates a LobbySession.
    if (lobbySize <= 0) {
        qDebug() << "Connecting to meeting";
        createSession(false);
        return;
    }
    qDebug() << "[Lobby mode] Connecting to meeting";
    m_limitations->setMaxUsers(lobbySize);
    m_lobbyReceiverJid = receiverJid;
    // The meetings service names the lobby user.
    m_uid = clientJid;
    // Messenger and meeting have to follow the new id before createLobbySession() runs, as its
    // node is built from m_uid.
    ClientMessenger::instance()->setClientId(m_uid);
    m_meeting->setClientUID(m_uid);
    createLobbySession();
}

void Connection::onWebsocketConnected(const QString &state)
{
    qDebug() << "Client connected by WebSocket protocol";
    qDebug() << "void corvane::client::Connection::onWebsocketConnected(const QString &)" << state << "received";
    // Three answers are handled here; any other text leaves the join as it is.
    if (state == QLatin1String("ok")) {
        createSession(true);
    } else if (state == QLatin1String("wrong_meeting_id") || state == QLatin1String("wrong_flavour")) {
        const SignalingError error = state == QLatin1String("wrong_meeting_id") ? BadMeetingId : BadStateOfReceiver;
        qInfo().noquote() << QStringLiteral("The join failed: the receiver refused the link's subscription (\"%1\")")
                                 .arg(state);
        setStatus(Idle);
        // Logged out as on every other error path, so that the socket does not stay open.
        m_signaling.logout();
        removeSession();
        // Raised last, with the status Idle and the session gone, so that a handler may start a
        // new join right away.
        Q_EMIT connectionError(error);
    }
}

// Describes this client as the JSON node from which the local session is built. createSession()
// and createLobbySession() override some of the values, such as "teacher", as insert() replaces an
// existing key.
QJsonObject Connection::generateNode() const
{
    const Utils utils;
    SettingsManager *settings = SettingsManager::instance();
    QJsonObject node;
    node.insert(QStringLiteral("uid"), m_uid);
    node.insert(QStringLiteral("name"), settings->name());
    node.insert(QStringLiteral("width"), utils.width());
    node.insert(QStringLiteral("height"), utils.height());
    node.insert(QStringLiteral("deviceOS"), Session::kDeviceOSLinux);
    node.insert(QStringLiteral("deviceType"), Session::kTypeDesktop);
    node.insert(QStringLiteral("receiver"), false);
    node.insert(QStringLiteral("activeDisplay"), false);
    node.insert(QStringLiteral("velmoraVersion"), AppConfigurationManager::instance()->version());
    node.insert(QStringLiteral("screenLabel"), Session::kScreenLabel);
    node.insert(QStringLiteral("cameraLabel"), Session::kCameraLabel);
    node.insert(QStringLiteral("audioLabel"), Session::kAudioLabel);
    // Screen and microphone are announced as muted at the start of each join.
    node.insert(QStringLiteral("mutedScreen"), true);
    node.insert(QStringLiteral("mutedMic"), true);
    node.insert(QStringLiteral("touchback-control"), settings->enableTouchback());
    node.insert(QStringLiteral("viewingActiveDisplay"), false);
    node.insert(QStringLiteral("presentation"), false);
    node.insert(QStringLiteral("teacher"), 0);
    node.insert(QStringLiteral("connection-status"), 1);
    node.insert(QStringLiteral("reconnect-allow"), m_limitations->reconnectAllow());
    return node;
}

void Connection::createSession(bool webSocket)
{
    if (!m_limitations) {
        qWarning() << "Can't create session, limitations instance not created";
        return;
    }
    // An existing session is announced again and not replaced, for instance when the receiver
    // answers once more after the link came back. A second session would lose the running call.
    if (m_session) {
        m_signaling.sendConnect(m_session);
        return;
    }
    QJsonObject node = generateNode();
    node.insert(QStringLiteral("webSocket"), webSocket);
    // A stored user token makes the user a teacher: 1 with a token, 0 without. The check at the
    // end of this method depends on it.
    node.insert(QStringLiteral("teacher"), SettingsManager::instance()->userToken().isEmpty() ? 0 : 1);
    node.insert(QStringLiteral("reconnect-allow"), m_limitations->reconnectAllow());

    auto *session = new WebRTCSession(node);
    session->setParent(this);
    m_session = session;
    // Attached before anything is sent, so that no status change of the new session is missed.
    attachLocalSession(session, false);
    m_remoteControlManager->setSession(session);

    // A teacher may be refused, so the capabilities are asked for first and
    // onCapabilitiesReceived() sends the connect. Anyone else connects at once.
    if (session->teacherStatus() != Session::TeacherStatusNone)
        m_signaling.sendGetCapabilities(session);
    else
        m_signaling.sendConnect(session);
}

void Connection::attachLocalSession(WebRTCSession *session, bool lobby)
{
    // m_session has to point at this session already: onStatusChanged() reads m_session and not
    // the sender of the signal.
    connect(session, &Session::statusChanged, this, &Connection::onStatusChanged);
    connect(session, &Session::screenEnabledChanged, this, &Connection::onScreenEnabledChanged);
    connect(session, &Session::outputEnabledChanged, this, &Connection::onOutputEnabledChanged);
    connect(session, &Session::whiteboardShapeAdded, this, &Connection::onWhiteboardShapeAdded);
    connect(session, &Session::sizeChanged, this, &Connection::onSizeChanged);
    connect(session, &Session::splitViewChanged, this, &Connection::onSplitViewChanged);
    connect(session, &WebRTCSession::localTrackAdded, this, &Connection::onLocalTrackAdded);
    connect(session, &WebRTCSession::trackError, this, &Connection::onTrackError);
    // A lobby user has no camera, draws on no presenter and does not view one.
    if (!lobby) {
        connect(session, &Session::camEnabledChanged, this, &Connection::onCamEnabledChanged);
        connect(session, &Session::shapeReceived, this, &Connection::onShapeReceived);
        connect(session, &Session::viewADChanged, this, &Connection::onViewADChanged);
    }
    // The meeting reconnects a call that fails when the receiver allows it: the call then
    // fails at a loss of its link, so that the reconnection begins at once.
    const auto followReconnection = [session] {
        // The same two conditions decide in onStatusChanged() whether a failed call is retried, so
        // both places have to stay alike. Otherwise a call could fail early with nobody to bring
        // it back.
        session->setReconnectsOnLoss(
            FeatureFlagsManager::programFlagEnabled(QStringLiteral("WEBRTC_RECONNECTION")) && session->reconnectSupport());
    };
    connect(session, &Session::reconnectSupportChanged, this, followReconnection);
    // Called once by hand, as the signal reports only later changes.
    followReconnection();
    session->setSourceManager(m_sourceManager);
    session->setCaller(true);
    // A receiver that previews shared screens starts the screen unapproved.
    session->setIsScreenApproved(!m_limitations->previewScreenAllow());
}

void Connection::createLobbySession()
{
    if (!m_limitations) {
        qWarning() << "Can't create Lobby session, limitations instance not created";
        return;
    }
    if (m_session)
        m_session->close();

    // The lobby's node differs from the common one in its device type, in naming the receiver's
    // JID stored by onXmppMeetingAvailable(), and in refusing reconnection whatever the
    // limitations say.
    QJsonObject node = generateNode();
    node.insert(QStringLiteral("teacher"), SettingsManager::instance()->userToken().isEmpty() ? 0 : 1);
    node.insert(QStringLiteral("admin-receiver"), m_lobbyReceiverJid);
    node.insert(QStringLiteral("deviceType"), Session::kTypeLobby);
    node.insert(QStringLiteral("reconnect-allow"), false);

    auto *session = new LobbySession(node, this);
    m_session = session;
    m_meeting->setLocalSession(session);
    attachLocalSession(session, true);
    // Asked for every lobby user, teacher or not, because onCapabilitiesReceived() also loads the
    // limitations from the answer before it joins the lobby.
    m_signaling.sendGetCapabilities(session);
    Q_EMIT sessionChanged();
}

// Decides whether the join may go on. A branch that admits the user sends the next message and
// returns; reaching the end means a refusal, with the reason in error.
void Connection::onCapabilitiesReceived(const QJsonObject &message)
{
    Session *s = m_session;
    if (!s)
        return;
    const bool teacher = s->teacherStatus() != Session::TeacherStatusNone;
    // Each path that reaches the end has replaced this -1 with a real code.
    int error = -1;
    if (s->type() == Session::SessionTypeLobby) {
        // A missing key reads as false, so a teacher is turned away when the answer does not
        // mention the capability.
        if (!teacher || message.value(QStringLiteral("teacherInLobbyAllow")).toBool()) {
            m_limitations->loadLimitations(message);
            m_signaling.sendJoinLobby(s);
            return;
        }
        error = TeacherInLobbyNotSupportedYet;
    } else {
        const bool loginAsTeacherAllow = message.value(QStringLiteral("loginAsTeacherAllow")).toBool();
        const bool moderatorMode = message.value(QStringLiteral("moderatorMode")).toBool();
        if (!teacher) {
            m_signaling.sendConnect(s);
            return;
        }
        if (!loginAsTeacherAllow) {
            error = LoginAsTeacherNotSupported;
        } else if (message.contains(QStringLiteral("teacherInModeratorAllow"))) {
            // Only the key's presence counts: the receiver knows the capability.
            if (moderatorMode) {
                m_signaling.sendConnect(s);
                return;
            }
            error = LoginAsTeacherModeratorModeDisabled;
        } else {
            // Without the key the teacher is refused in either mode, and the mode only picks the
            // error: moderatorMode true gives TeacherWithOldReceiverModeratorIsOn.
            error = moderatorMode ? TeacherWithOldReceiverModeratorIsOn : TeacherWithOldReceiverModeratorIsOff;
        }
    }
    onConnectionError(error);
    // By now onConnectionError() has removed the session and set Idle, so no disconnect message
    // goes out here. What remains is to end any invitation or presentation and to empty the
    // meeting.
    disconnectMeeting("the receiver's capabilities do not admit this user");
}

void Connection::setCaptureParameters()
{
    radov::RADov *library = radov::RADov::instance();
    library->setMaxScreenCaptureFPS(kMaxScreenCaptureFps);
    // Any setting other than K720p selects 1920 x 1080.
    library->setMaxDesktopSize(SettingsManager::instance()->screenMaxSize() == SettingsManager::K720p ? k720P_SIZE
                                                                                                      : k1080P_SIZE);
}

// Handles the receiver's confirmation, which lists the participants in "nodes" of "body". The
// model is brought in line with that list: known uids are updated, new ones added and missing ones
// removed, so a repeated confirmation after a lost link is handled the same way. After that the
// local session's own call is started.
void Connection::onConnected(const QJsonObject &message)
{
    if (!m_session)
        return;
    if (message.contains(QStringLiteral("meeting-unique-id")))
        m_meetingUuid = message.value(QStringLiteral("meeting-unique-id")).toVariant().toString();
    // Loaded before the nodes are walked, as voIPAllow() decides there whether participants are
    // called.
    m_limitations->loadLimitations(message);
    Q_EMIT limitationsChanged();

    QString presenterUid;
    if (m_meeting) {
        SessionsModel *model = m_meeting->sessionsModel();
        const QJsonArray nodes =
            message.value(QStringLiteral("body")).toObject().value(QStringLiteral("nodes")).toArray();
        QSet<QString> uids;
        for (const QJsonValue &value : nodes) {
            const QJsonObject node = value.toObject();
            const QString uid = node.value(QStringLiteral("uid")).toVariant().toString();
            uids.insert(uid);
            Session *session = model->getSession(uid);
            if (session) {
                session->update(node);
            } else {
                session = SessionFactory::instance()->createSession(node);
                session->setStatus(Session::SessionConnected);
                m_meeting->addSession(session);
            }
            if (node.value(QStringLiteral("receiver")).toBool()) {
                m_meeting->setReceiver(session);
            } else if (auto *webrtc = qobject_cast<WebRTCSession *>(session); webrtc && m_limitations->voIPAllow()) {
                // This client calls those who are already listed, while in onUserConnected() it
                // waits to be called by those who come later. For each pair the later one calls,
                // so the two ends do not call each other at once.
                webrtc->setSrc(m_session->uid());
                webrtc->setDst(uid);
                webrtc->setCaller(true);
                webrtc->init();
            }
            if (session->isAD())
                presenterUid = uid;
        }
        // With A, B and C in the model and only A and C in the list, B is removed.
        for (Session *session : model->getSessionList()) {
            if (session && !uids.contains(session->uid())) {
                qDebug() << "Session with uid:" << session->uid() << "not found in new model. Deleting session.";
                model->removeSession(session);
            }
        }
        // The uid is empty when isAD() holds for no listed session; if it holds for several, the
        // last one in the list counts.
        m_meeting->updatePresenter(presenterUid);
    }

    setCaptureParameters();
    m_session->setCameraDevice(m_localCamera->cameraDevice());
    // hasCall() keeps a repeated confirmation from starting a second call.
    if (auto *webrtc = qobject_cast<WebRTCSession *>(m_session); webrtc && !webrtc->hasCall())
        webrtc->init();
    m_meeting->setLocalSession(m_session);
    // The presenter named by the join was decided before the meeting had the local
    // session, which left the meeting's status behind: someone else presents.
    Session *presenter = m_meeting->presenter();
    if (presenter && presenter != m_session && m_meeting->status() != Meeting::MeetingPresenting)
        m_meeting->setStatus(Meeting::MeetingPresenting);
    Q_EMIT sessionChanged();
}

void Connection::onUserConnected(const QJsonObject &node)
{
    // The receiver's own node is taken up in onConnected().
    if (node.value(QStringLiteral("receiver")).toBool())
        return;
    Session *session = SessionFactory::instance()->createSession(node);
    // Added even when calls between participants are not allowed, so that the model still shows
    // the user.
    m_meeting->addSession(session);
    auto *webrtc = qobject_cast<WebRTCSession *>(session);
    if (m_limitations->voIPAllow() && webrtc && m_session) {
        webrtc->setSrc(m_session->uid());
        webrtc->setDst(node.value(QStringLiteral("uid")).toVariant().toString());
        webrtc->setCaller(false);
        webrtc->init();
    }
}

// -- The local session's status ----------------------------------------------------------

void Connection::onStatusChanged()
{
    // Some cases below start a leave, which changes the session's status and can enter this slot
    // again before the first run is over. This is why disconnectMeeting() sets m_leaving before it
    // closes the session.
    Session *s = m_session;
    if (!s)
        return;
    switch (s->status()) {
    case Session::SessionIdle:
        setStatus(Idle);
        break;
    case Session::SessionDisconnected:
        // Nobody left: the meeting goes as a leave takes it (the receiver told, the
        // other participants' calls ended) rather than staying on behind the join form.
        if (!m_leaving)
            disconnectMeeting("the local session's call ended without a leave");
        // Disconnected is only passed through: removeSession() goes on to Idle, which lets the
        // user join again.
        setStatus(Disconnected);
        removeSession();
        break;
    case Session::SessionConnecting:
        // Connecting after Failed is a new attempt at the same call and shows as Reconnecting. A
        // first join is Connecting already and stays so.
        if (m_status == Failed)
            setStatus(Reconnecting);
        else if (m_status != Connecting)
            setStatus(Connecting);
        break;
    case Session::SessionConnected: {
        // The call is up, so retries still pending are dropped before they can disturb it or end
        // the meeting.
        m_reconnectionManager->clearSessions();
        if (!m_limitations->lobbyMode())
            m_signaling.sendScreenSize(s);
        setStatus(Connected);
        processSessionConnected();
        break;
    }
    case Session::SessionDisconnecting:
        // The local call ends and nobody asked for it (the receiver hung up, or it ended
        // by itself): the meeting is left from here, while the link still carries the
        // "disconnect" (the session hangs the call up as it ends).
        if (!m_leaving)
            disconnectMeeting("the local session's call is ending without a leave");
        setStatus(Disconnecting);
        break;
    case Session::SessionInitialized:
        setStatus(Initialized);
        break;
    case Session::SessionFailed: {
        // Set before the retries start, as the SessionConnecting case recognises a retry by this
        // status.
        setStatus(Failed);
        const bool flag = FeatureFlagsManager::programFlagEnabled(QStringLiteral("WEBRTC_RECONNECTION"));
        if (flag && s->reconnectSupport()) {
            qInfo() << Q_FUNC_INFO << "The local session's call failed: its reconnection starts";
            // From here the manager calls back with the uid: each retry leads to reconnect(), and
            // when they run out the meeting is left.
            m_reconnectionManager->addSession(s->uid());
        } else {
            disconnectMeeting(flag ? "the local session's call failed and the receiver allows no reconnection"
                                   : "the local session's call failed and WEBRTC_RECONNECTION is off");
        }
        break;
    }
    case Session::SessionClosed:
        setStatus(Closed);
        // For a closed session disconnectMeeting() sets SessionDisconnected itself, which enters
        // this slot again and completes the leave through removeSession().
        disconnectMeeting("the local session closed");
        break;
    }
}

void Connection::processSessionConnected()
{
    if (!m_session)
        return;
    // The presenter does not view their own screen. Everyone else views the presenter if there is
    // one, and the receiver is told in both cases, also when viewing is off because nobody
    // presents.
    Session *presenter = m_meeting->presenter();
    if (presenter == m_session) {
        m_session->setViewAD(false);
        return;
    }
    m_session->setViewAD(presenter != nullptr);
    m_signaling.sendViewPresenter(m_session);
}

// -- Leaving -----------------------------------------------------------------------------

void Connection::removeSession()
{
    // The second half of a leave, also used when a join fails. It works without a session, so
    // error paths may call it at any stage.
    m_leaving = false;
    // A lobby session, or none at all, leaves the link open here, so paths that can meet either
    // case call logout() themselves.
    if (m_session && m_session->type() != Session::SessionTypeLobby)
        m_signaling.logout();
    m_meeting->removePresenter();
    m_meeting->setLocalSession(nullptr);
    restoreSystemAudio();
    // The remote control lets go of the session before it is deleted.
    m_remoteControlManager->setSession(nullptr);
    if (m_session) {
        Session *session = m_session;
        disconnect(session, nullptr, this, nullptr);
        // Deferred, because this can run inside the session's own statusChanged() signal; a plain
        // delete would destroy the sender while it is still at work.
        session->deleteLater();
        m_session = nullptr;
        Q_EMIT sessionChanged();
    }
    // Set last, so that listeners who react to Idle with a new join find the old session gone.
    setStatus(Idle);
}

// The first half of a leave: it tells the receiver, ends any presentation and closes the session,
// whose end then reaches removeSession() through onStatusChanged(). A null cause is logged as the
// user's own request.
void Connection::disconnectMeeting(const char *cause)
{
    qDebug() << "void corvane::client::Connection::disconnectMeeting()" << "Status:" << statusName(m_status);
    qInfo().noquote() << QStringLiteral("Leaving the meeting (status %1): %2")
                             .arg(QLatin1String(statusName(m_status)),
                                  QLatin1String(cause ? cause : "asked by the user"));
    // The end of the local session that follows is this leave's.
    m_leaving = m_session != nullptr;
    // A retry still pending would call reconnect() on a session that is being closed.
    m_reconnectionManager->clearSessions();
    // A lobby user who was admitted leaves with the lobby's own message. One whose join is not
    // finished sends the ordinary disconnect, like other users.
    if (m_status == Connected && m_session && m_session->type() == Session::SessionTypeLobby)
        m_signaling.sendExitLobby();
    else if (m_session)
        m_signaling.sendDisconnect(m_session, nullptr);

    // One of three steps runs: an open invitation is declined, a split view is left, and in any
    // other state presenting is stopped.
    if (m_invited)
        rejectInvitation();
    else if (m_meeting->status() != Meeting::MeetingSplitView)
        stopPresent();
    else
        leaveSplitView();

    if (m_session) {
        const Session::SessionStatus sessionStatus = m_session->status();
        // A closed session has no call whose end would complete the leave; one that is
        // already ending completes it by itself.
        if (sessionStatus == Session::SessionClosed)
            m_session->setStatus(Session::SessionDisconnected);
        else if (sessionStatus != Session::SessionDisconnecting && sessionStatus != Session::SessionDisconnected)
            m_session->close();
    } else if (m_status != Idle) {
        // Nothing is left to report the end of the join (a join still waiting for the
        // receiver): the link is dropped and the leave completes here.
        m_signaling.logout();
        // Both are set, so that listeners see Disconnected on the way to Idle, as in a leave with
        // a session.
        setStatus(Disconnected);
        setStatus(Idle);
    }
    // Emptied last, as the choice between stopPresent() and leaveSplitView() reads the meeting's
    // status.
    m_meeting->clear();
}

// A leave that does not wait for the session: the status is Idle on return even if the session is
// still ending. connectWithID() copes with such a leftover session.
void Connection::closeSession(const char *cause)
{
    qDebug() << "CloseSession";
    // An invitation being accepted and its stream must not carry over into the next meeting.
    m_acceptingInvitation = false;
    m_streamId.clear();
    disconnectMeeting(cause);
    setStatus(Idle);
}

void Connection::onConnectionError(int code)
{
    qDebug() << "Connection::onConnectionError errorCode: " << code;
    qInfo().noquote() << QStringLiteral("The join ended with error %1 (status %2)")
                             .arg(code)
                             .arg(QLatin1String(statusName(m_status)));
    if (code == kLobbyExitError)
        qDebug() << "[Lobby mode] There was an error trying to disconnect from lobby";
    // Whatever ended the join (a refusal, a failed login, no answer), it is over: left
    // Connecting, no new join could start.
    setStatus(Idle);
    // Called here as well, because removeSession() does not log out for a lobby session or when no
    // session exists yet.
    m_signaling.logout();
    removeSession();
    Q_EMIT connectionError(SignalingError(code));
}

void Connection::onReceiverCertificateChanged(const QString &address, const QString &pinnedFingerprint,
                                              const QString &presentedFingerprint)
{
    // A report that comes after the join has ended asks the user nothing.
    if (m_status != Connecting)
        return;
    // The join waits, still connecting, until the user trusts the new certificate or
    // cancels; the link is already closed and nothing was sent over it.
    qInfo() << Q_FUNC_INFO << "The room display at" << address << "presents another certificate: asking the user";
    m_receiverIdentity.ask(address, pinnedFingerprint, presentedFingerprint);
}

void Connection::onReceiverIdentityTrusted(const QString &address, const QString &fingerprint)
{
    // Pinned before the status is checked, so the user's decision is kept even when the join has
    // ended meanwhile.
    ClientMessenger::instance()->pinReceiverCertificate(address, fingerprint);
    if (m_status != Connecting)
        return;
    // The same join again, now with the new certificate pinned.
    m_signaling.connectWithId(m_signaling.meetingId());
}

void Connection::onReceiverIdentityCancelled()
{
    if (m_status != Connecting)
        return;
    m_signaling.logout();
    // Also brings the status back to Idle. No error is raised, as the user ended the join.
    removeSession();
}

void Connection::onLobbyJoined(const QString &meetingId)
{
    qDebug() << "[Lobby mode]: Connected to lobby" << meetingId;
    if (m_session && m_session->teacherStatus() != Session::TeacherStatusNone)
        m_signaling.sendTeacherInfo(m_session);
    // Set from the lobby's answer and not from a call. It also makes a later disconnectMeeting()
    // send the lobby's exit message.
    setStatus(Connected);
}

void Connection::onLobbyExited(const QString &meetingId)
{
    qDebug() << "void corvane::client::Connection::onLobbyExited(const QString &)" << meetingId;
    m_signaling.logout();
    closeSession("the lobby was left");
}

void Connection::onLobbyDropped(const QString &meetingId, const QString &method)
{
    qDebug() << "void corvane::client::Connection::onLobbyDropped(const QString &, const QString &)" << meetingId
             << method;
    m_signaling.logout();
    // With the status no longer Connected, disconnectMeeting() does not ask to exit a lobby that
    // has already dropped this user.
    setStatus(Disconnecting);
    closeSession("dropped from the lobby");
}

void Connection::onMeetingError(int errorCode, const QString &errorType, const QString &errorMessage)
{
    qDebug() << "[Lobby mode]: Cannot join lobby" << errorCode << errorType << errorMessage;
    m_signaling.logout();
    closeSession("the lobby could not be joined");
    // Only 500 together with "wait" means a full meeting; 500 with another type, or another code
    // with "wait", gives JoinLobbyNotAvailable.
    Q_EMIT connectionError(errorCode == 500 && errorType == QLatin1String("wait") ? MeetingFull
                                                                                  : JoinLobbyNotAvailable);
}

// -- Link loss ---------------------------------------------------------------------------

void Connection::onReconnecting()
{
    qDebug() << "onReconnecting";
    // Session and meeting stay as they are while the link is down; onConnecting() clears the mark
    // when it is back.
    setReconnecting(true);
}

void Connection::endMeeting(const char *cause)
{
    qDebug() << "onDisconnected";
    // Cleared first, which also switches the call's retries on again for the next meeting.
    setReconnecting(false);
    closeSession(cause);
}

void Connection::onWebRTCReconnectionRetryTimerFinished(const QString &uid)
{
    // Only the local session is retried, and the uid check makes a timer left from an earlier
    // session do nothing. The cast gives null when there is no session.
    auto *webrtc = qobject_cast<WebRTCSession *>(m_session);
    if (webrtc && webrtc->uid() == uid)
        webrtc->reconnect();
}

void Connection::onWebRTCReconnectionTimerFinished(const QString &uid)
{
    Q_UNUSED(uid)
    disconnectMeeting("the local session's call did not come back within its reconnection retries");
}

void Connection::onReconnectAllowChanged()
{
    if (!m_limitations)
        return;
    // The permission concerns two things: the signalling uses it for the link, the session for its
    // call. A changed value in the session also updates whether the call fails at once on a loss,
    // through the slot set up in attachLocalSession().
    m_signaling.setReconnectEnabled(m_limitations->reconnectAllow());
    if (m_session)
        m_session->setReconnectSupport(m_limitations->reconnectAllow());
}

// -- Analytics ---------------------------------------------------------------------------

void Connection::onJoinedMeeting()
{
    // The meeting is handed over before the join event is tracked, so it is already known when the
    // event is recorded.
    AnalyticsManager::instance()->trackMeeting(m_meetingUuid, m_limitations->lobbyMode(),
                                               m_limitations->moderatorMode(), m_connectionType);
    AnalyticsManager::instance()->trackActionEvent(KUAnalyticsEvent::JoinMeeting);
}

void Connection::onExitedMeeting()
{
    // Ends what trackMeeting() began in onJoinedMeeting().
    AnalyticsManager::instance()->untrackMeeting();
}

} // namespace corvane::client

// The properties name types that this header only declares: the meta-object is
// compiled here, where they are complete.
#include "moc_Connection.cpp"
