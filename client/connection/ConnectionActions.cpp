// The meeting connection inside a meeting: the user's actions (presenting, invitations,
// teacher actions, split view and grid, whiteboard, local media) and the in-meeting
// messages and signals about the same matters.

#include "client/connection/Connection.h"

#include "client/analytics/AnalyticsManager.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Limitations.h"
#include "client/connection/Meeting.h"
#include "client/connection/SessionFactory.h"
#include "client/permissions/PermissionsRequesterLinux.h"
#include "client/screen/Utils.h"
#include "client/sessions/LocalAudio.h"
#include "client/sessions/LocalCamera.h"
#include "client/sessions/SourceManager.h"
#include "client/sessions/control/RemoteControlManager.h"
#include "client/sessions/WebRTCSession.h"
#include "radov/src/TrackConfig.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QJsonArray>
#include <QUuid>

namespace corvane::client {

using kuanalytics::KUAnalyticsEvent;

namespace {

// Words carried in presentation messages. The first three are what this object sends as answers
// through sendPresentation, while invite and kick are compared with incoming text in
// onPresentationMessage, so a changed spelling here breaks the exchange with the other side.
const QString kAccept = QStringLiteral("accept");
const QString kReject = QStringLiteral("reject");
const QString kLeave = QStringLiteral("leave");
const QString kInvite = QStringLiteral("invite");
const QString kKick = QStringLiteral("kick");

// A null session and a session of another type both give null, so callers need a single check on
// the result.
WebRTCSession *asWebRTC(Session *session)
{
    return qobject_cast<WebRTCSession *>(session);
}

// A presentation's user list as the meeting model reads it: rows of [uid, position,
// isMaximized].
QJsonArray userRows(const QList<QVariantList> &userList)
{
    QJsonArray rows;
    for (const QVariantList &row : userList)
        rows.append(QJsonArray::fromVariantList(row));
    return rows;
}

} // namespace

// -- Presenting --------------------------------------------------------------------------

void Connection::startPresent()
{
    // The checks run from local to shared: session, then screen recording permission, then the
    // meeting's own state. Nothing is announced until all three pass, so a refused permission
    // leaves neither the meeting nor the other side with something to undo.
    const char *signature = "void corvane::client::Connection::startPresent()";
    qDebug() << signature;
    if (!m_session) {
        qWarning() << signature << "No local session prepared.";
        return;
    }
    if (!m_permissionsRequester->requestScreenRecordingPermission()) {
        Q_EMIT screenRecordingPermissionNotGranted();
        qDebug() << signature << "Screen recording permission not granted";
        return;
    }
    if (!m_meeting->startPresent()) {
        qWarning() << signature << "Cannot start present request.";
        return;
    }
    // The flag is set before the session is handed to the signaling call, so the session already
    // carries its new state when the request is made.
    m_session->setIsAD(true);
    m_signaling.sendChangePresenter(m_session, nullptr, true);
}

void Connection::stopPresent()
{
    qDebug() << "void corvane::client::Connection::stopPresent()";
    // Stream tracking ends before any of the checks, so it stops even when there is no session or
    // when somebody else is presenting.
    AnalyticsManager::instance()->untrackStream();
    if (!m_session)
        return;
    // Another participant's presentation must not be ended from here. A null presenter does not
    // block the stop, so a request that has not yet produced a presenter can still be taken back
    // through leavePresent.
    const Session *presenter = m_meeting->presenter();
    if (presenter && presenter != m_session)
        return;
    if (!m_meeting->leavePresent())
        return;
    m_meeting->setStatus(Meeting::MeetingIdle);
    m_session->setIsAD(false);
    // The arguments are the same as in startPresent. What tells a stop from a start is the
    // session's isAD flag, so it has to be cleared before this call.
    m_signaling.sendChangePresenter(m_session, nullptr, true);
}

// Answers an invitation in one of two ways, chosen by the meeting's status. In split view the
// session joins it and an accept message goes out; otherwise the session asks to become presenter,
// just as startPresent does.
void Connection::acceptInvitation()
{
    const char *signature = "void corvane::client::Connection::acceptInvitation()";
    qDebug() << signature;
    if (!m_session) {
        qWarning() << signature << "No local session prepared.";
        return;
    }
    // Remembered until the screen track appears, when onLocalTrackAdded reports the share as an
    // accepted invitation and clears the flag. Each failing path below must clear it too, or a
    // later share started by the user would be counted as an accepted invitation.
    m_acceptingInvitation = true;
    if (!m_permissionsRequester->requestScreenRecordingPermission()) {
        // Without the permission the invitation is declined on the user's behalf. rejectInvitation
        // also clears the accepting flag and the invited state, so neither needs resetting here.
        rejectInvitation();
        Q_EMIT screenRecordingPermissionNotGranted();
        qDebug() << signature << "Screen recording permission not granted";
        return;
    }
    if (!m_meeting->acceptInvitation()) {
        qWarning() << signature << "Cannot accept invitation request.";
        m_acceptingInvitation = false;
        return;
    }
    setInvited(false);
    if (m_meeting->status() == Meeting::MeetingSplitView) {
        m_session->setSplitView(true);
        m_signaling.sendPresentation(m_session, kAccept, m_meeting->id(), QString());
        // The wish to share sound came with the invite and was stored by onPresentationMessage.
        // Lobby sessions are left out, so their output stays as it was.
        if (m_session->splitViewShareAudio() && m_session->type() != Session::SessionTypeLobby)
            m_session->setOutputEnabled(true);
        return;
    }
    m_session->setIsAD(true);
    m_signaling.sendChangePresenter(m_session, nullptr, true);
}

void Connection::rejectInvitation()
{
    qDebug() << "void corvane::client::Connection::rejectInvitation()";
    // Both local flags are reset before the session check, so the pending invitation disappears
    // from the interface even when there is no session to answer with.
    m_acceptingInvitation = false;
    setInvited(false);
    if (!m_session)
        return;
    if (m_meeting->status() != Meeting::MeetingSplitView) {
        // Outside split view an answer goes out only if the meeting really had something to
        // reject; a false result changes nothing on the session and sends nothing.
        if (m_meeting->rejectInvitation()) {
            m_session->setIsAD(false);
            m_signaling.sendChangePresenter(m_session, nullptr, true);
        }
        return;
    }
    // A session whose teacher status is active keeps its split view when it declines. For the
    // others the split view flag is dropped, and a lobby user also takes the meeting back to idle.
    // For example, a lobby user without active teacher status gets an idle meeting, splitView
    // false and then the reject message, while an active teacher gets just the message.
    if (m_session->teacherStatus() != Session::TeacherStatusActive) {
        if (m_session->type() == Session::SessionTypeLobby)
            m_meeting->setStatus(Meeting::MeetingIdle);
        m_session->setSplitView(false);
    }
    m_signaling.sendPresentation(m_session, kReject, m_meeting->id(), QString());
}

// Common gate for the teacher actions below. A teacher status other than TeacherStatusNone is
// enough, so it need not be active. A non-null result also guarantees that m_session exists, which
// disconnectClient relies on when it reads the session's type.
Session *Connection::teacherTarget(const QString &uid) const
{
    if (!m_session || m_session->teacherStatus() == Session::TeacherStatusNone) {
        qWarning() << "local session not available or it's not a teacher";
        return nullptr;
    }
    SessionsModel *model = m_meeting ? m_meeting->sessionsModel() : nullptr;
    if (!model) {
        qWarning() << "sessions model not available";
        return nullptr;
    }
    Session *target = model->getSession(uid);
    if (!target)
        qWarning() << "target session" << uid << "not found in meeting";
    return target;
}

void Connection::inviteToPresent(const QString &uid)
{
    if (Session *target = teacherTarget(uid)) {
        // Counted after the target is found, so an invitation to an unknown uid leaves no event.
        AnalyticsManager::instance()->trackActionEvent(KUAnalyticsEvent::TeacherInviteAttendee);
        m_signaling.sendChangePresenter(target, m_session, true);
    }
}

void Connection::stopPresentAttendee(const QString &uid)
{
    // The same request as in inviteToPresent with the last argument false, which turns the
    // invitation into a stop.
    if (Session *target = teacherTarget(uid))
        m_signaling.sendChangePresenter(target, m_session, false);
}

void Connection::disconnectClient(const QString &uid)
{
    Session *target = teacherTarget(uid);
    if (!target)
        return;
    // The teacher's own session type selects the request, not the target's. Mind the argument
    // order: the lobby request takes the local session first, the ordinary disconnect takes the
    // target first.
    if (m_session->type() == Session::SessionTypeLobby)
        m_signaling.sendDropFromLobbyRequest(m_session, target);
    else
        m_signaling.sendDisconnect(target, m_session);
}

// -- The meeting model's presenter signals -----------------------------------------------

void Connection::onPresentInvitation()
{
    m_signaling.sendMuteScreen(m_session);
}

void Connection::onPresentInvitationRemoved()
{
    setInvited(false);
}

void Connection::onPresenterInvitationReceived()
{
    const char *signature = "void corvane::client::Connection::onPresenterInvitationReceived()";
    qDebug() << signature;
    if (!m_session) {
        qDebug() << signature << "Session not defined";
        return;
    }
    if (!m_limitations) {
        qDebug() << signature << "Limitations instance not created";
        return;
    }
    // Where the meeting uses screen preview, the screen starts out unapproved and waits for
    // onReceiverPreviewScreenAction; without preview it counts as approved at once. This is
    // settled before setInvited emits, so a listener reacting to the invitation reads the right
    // value.
    m_session->setIsScreenApproved(!m_limitations->previewScreenAllow());
    setInvited(true);
    m_signaling.sendMuteScreen(m_session);
}

void Connection::onPresenterInvitationRejected()
{
    qDebug() << "void corvane::client::Connection::onPresenterInvitationRejected()";
    setInvited(false);
    m_signaling.sendViewPresenter(m_session);
}

void Connection::onPresenterChangeAD()
{
    qDebug() << "void corvane::client::Connection::onPresenterChangeAD()";
    m_signaling.sendViewPresenter(m_session);
}

void Connection::onMeRemovedFromPresenter()
{
    qDebug() << "void corvane::client::Connection::onMeRemovedFromPresenter()";
    // An empty id lets onLocalTrackAdded treat the next screen track as a new stream. If the old
    // one stayed, that track would be skipped and never counted.
    m_streamId.clear();
    AnalyticsManager::instance()->untrackStream();
    m_signaling.sendViewPresenter(m_session);
}

void Connection::onPresenterChangeFromOtherToMe()
{
    // Sessions of other types need no extra step on becoming presenter. A lobby session first
    // takes its capture parameters, then sends its client info, and is initialised last.
    if (!m_session || m_session->type() != Session::SessionTypeLobby)
        return;
    setCaptureParameters();
    m_signaling.sendClientInfo(m_session);
    m_session->init();
}

void Connection::onMeetingStatusChanged()
{
    // A change of status withdraws a pending invitation. Code that both changes the status and
    // invites must therefore change the status first, as onPresentationMessage does for lobby
    // users; in the other order the new invitation would be wiped out.
    setInvited(false);
    if (m_session && m_meeting->status() == Meeting::MeetingIdle)
        m_session->setSplitView(false);
}

void Connection::setInvited(bool invited)
{
    // invitedChanged is emitted on real changes alone, so callers may reset the flag freely
    // without checking it first.
    if (invited == m_invited)
        return;
    m_invited = invited;
    Q_EMIT invitedChanged();
}

// -- Split view and grid -----------------------------------------------------------------

void Connection::leaveSplitView()
{
    // Leaving twice is harmless: once the flag is down, no second leave message is sent.
    if (!m_session || !m_session->splitView())
        return;
    m_session->setSplitView(false);
    m_signaling.sendPresentation(m_session, kLeave, m_meeting->id(), QString());
}

// Shared guard for messages that name a meeting. True also means that m_meeting is not null, so
// callers use it afterwards without a check of their own. The prefix names the calling handler in
// the log.
bool Connection::isCurrentMeeting(const char *logPrefix, const QString &meetingId) const
{
    if (!m_meeting) {
        qDebug() << logPrefix << "Not in a meeting";
        return false;
    }
    if (meetingId != m_meeting->id()) {
        qDebug() << logPrefix << "Wrong meeting id:" << meetingId << ". Current meeting is:" << m_meeting->id();
        return false;
    }
    return true;
}

// Lobby sessions take presentation messages from the lobby receiver's own address, other sessions
// from the fixed receiver uid. A missing session falls into the second case, though both callers
// have ruled that out beforehand.
QString Connection::expectedPresentationSender() const
{
    if (m_session && m_session->type() == Session::SessionTypeLobby)
        return m_lobbyReceiverJid;
    return SignalingDefs::kReceiverUID;
}

void Connection::onPresentationMessage(const QString &id, const QString &message, const QString &meetingId,
                                       const QString &quality, const bool &shareAudio,
                                       const QList<QVariantList> &userList)
{
    Q_UNUSED(quality)
    const char *signature =
        "void corvane::client::Connection::onPresentationMessage(const QString &, const QString &, const QString &, "
        "const QString &, const bool &, const QList<QVariantList> &)";
    // The guards come in order of need: the later steps use the meeting, the session and the
    // limitations without checking them again, and the sender is compared after the session exists
    // because its type decides which sender is expected.
    if (!isCurrentMeeting(signature, meetingId))
        return;
    if (!m_session) {
        qDebug() << signature << "Session not created";
        return;
    }
    if (!m_limitations) {
        qDebug() << signature << "Limitations instance not created";
        return;
    }
    if (id != expectedPresentationSender()) {
        qDebug() << signature << "Presentation message not sent by receiver:" << id;
        return;
    }
    // A lobby user is being brought into the split view.
    if (m_session->type() == Session::SessionTypeLobby && message == kInvite)
        m_meeting->setStatus(Meeting::MeetingSplitView);
    // For most session types the meeting must already have been switched by
    // onPresentationModeMessage. A lobby invite has just switched it above and so passes, while a
    // lobby kick that arrives when the meeting is idle is dropped here.
    if (m_meeting->status() != Meeting::MeetingSplitView) {
        qDebug() << signature << "Meeting not in split view mode";
        return;
    }
    if (message == kInvite) {
        m_session->setIsScreenApproved(!m_limitations->previewScreenAllow());
        setInvited(true);
        // Kept until acceptInvitation, which turns on the output if this is true and the session
        // is not a lobby one.
        m_session->setSplitViewShareAudio(shareAudio);
    } else if (message == kKick) {
        // A kick that arrives while the screen is still unapproved is reported as a refused
        // preview. In a meeting without preview the invite has set the approval to true, so a kick
        // there ends the split view without this signal.
        if (!m_session->isScreenApproved())
            Q_EMIT m_meeting->previewNotApproved();
        setInvited(false);
        m_session->setSplitView(false);
        m_session->setSplitViewShareAudio(false);
        // Undoes the sound sharing that acceptInvitation may have started. For other session types
        // the output setting is left alone.
        if (m_session->type() == Session::SessionTypeDesktop || m_session->type() == Session::SessionTypeMobile)
            m_session->setOutputEnabled(false);
    } else if (message == QLatin1String("video-quality")) {
    } else if (message == QLatin1String("user-list")) {
        m_meeting->updatePresentationUserList(userRows(userList));
    } else {
        qDebug() << signature << "Message '" << message << "' not supported";
    }
}

// Handles answers to presentation requests. Unlike onPresentationMessage it needs neither the
// limitations nor split view mode, because all it does is refresh the user list.
void Connection::onResultPresentationMessage(const QString &id, const QString &message, const QString &meetingId,
                                             const QString &quality, const bool &shareAudio,
                                             const QList<QVariantList> &userList)
{
    Q_UNUSED(quality)
    Q_UNUSED(shareAudio)
    const char *prefix = "Can't handle result presentation message:";
    if (!isCurrentMeeting(prefix, meetingId))
        return;
    if (!m_session) {
        qDebug() << prefix << "local Session not created";
        return;
    }
    if (id != expectedPresentationSender()) {
        qDebug() << prefix << "Presentation message not sent by receiver.";
        return;
    }
    // These two answers bring the new positions and sizes in their rows; other answers are ignored
    // without a log entry.
    if (message == QLatin1String("maximize") || message == QLatin1String("minimize"))
        m_meeting->updatePresentationUserList(userRows(userList));
}

void Connection::onPresentationModeMessage(const QString &id, const bool &value)
{
    const char *signature =
        "void corvane::client::Connection::onPresentationModeMessage(const QString &, const bool &)";
    if (!m_meeting) {
        qDebug() << signature << "Not in a meeting";
        return;
    }
    if (!m_session) {
        qDebug() << signature << "Invalid session.";
        return;
    }
    // The sender is checked against the session's own destination here, not against
    // expectedPresentationSender as for the other presentation messages.
    if (id != m_session->dst()) {
        qDebug() << signature << "Presentation mode message not sent by receiver:" << id;
        return;
    }
    // Switching off returns the meeting to idle only from split view. If the meeting has another
    // status, such as one set by an ordinary presentation, a false value leaves it untouched.
    if (value)
        m_meeting->setStatus(Meeting::MeetingSplitView);
    else if (m_meeting->status() == Meeting::MeetingSplitView)
        m_meeting->setStatus(Meeting::MeetingIdle);
    // The grid is emptied on both switches, so rows from an earlier split view do not carry over
    // into the next one.
    m_meeting->removeClientsFromGrid();
}

void Connection::onSplitViewChanged()
{
    if (!m_session)
        return;
    // Cleared before the screen is switched on below, so that the resulting track gets a fresh
    // stream id in onLocalTrackAdded.
    m_streamId.clear();
    if (m_session->type() != Session::SessionTypeLobby) {
        // Joining the split view shares the screen, leaving it stops.
        m_session->setScreenEnabled(m_session->splitView());
        return;
    }
    // For a lobby session the split view flag drives the meeting's status rather than the screen.
    // Client info goes out before the status changes, and an active teacher who leaves keeps the
    // meeting in its present status.
    if (m_session->splitView()) {
        m_signaling.sendClientInfo(m_session);
        m_meeting->setStatus(Meeting::MeetingSplitView);
    } else if (m_session->teacherStatus() != Session::TeacherStatusActive) {
        m_meeting->setStatus(Meeting::MeetingIdle);
    }
}

void Connection::openGridView()
{
    m_signaling.sendPresentationMode(true, m_session);
}

void Connection::closeGridView()
{
    m_signaling.sendPresentationMode(false, m_session);
    // The list is emptied locally at once instead of waiting for a user-list message.
    m_meeting->updatePresentationUserList(QJsonArray());
}

void Connection::inviteClientToGrid(const QString &uid)
{
    // A teacher may place their own session in the grid. It is marked as self-invited before the
    // request goes out, so the mark is in place when the answer arrives.
    if (m_session && uid == m_session->uid())
        m_session->setInvitationStatus(Session::InvitationSelfInvited);
    m_signaling.sendInviteToClient(m_session, uid, m_meeting->id());
}

void Connection::removeClientFromGrid(const QString &uid)
{
    m_signaling.sendKickToClient(m_session, uid, m_meeting->id());
}

void Connection::maximizeClientInGrid(const QString &uid)
{
    m_signaling.sendMaximizeToClient(m_session, uid, m_meeting->id());
}

void Connection::minimizeClientInGrid(const QString &uid)
{
    m_signaling.sendMinimizeToClient(m_session, uid, m_meeting->id());
}

// -- Lobby admission ---------------------------------------------------------------------

void Connection::onLobbyUserAdd(const QString &uid, const QString &name)
{
    // Both values are required, because the session built below is described by them alone.
    if (uid.isEmpty() || name.isEmpty()) {
        qWarning() << "Cannot add new user, uid or name are invalid.";
        return;
    }
    // The factory builds sessions from JSON, so the two values are wrapped in a node whose device
    // type is fixed to lobby.
    const QJsonObject node{{QStringLiteral("deviceType"), Session::kTypeLobby},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("uid"), uid}};
    m_meeting->addSession(SessionFactory::instance()->createSession(node));
}

void Connection::onLobbyUserRemove(const QString &uid, const QString &name)
{
    Q_UNUSED(name)
    if (uid.isEmpty()) {
        qWarning() << "Cannot remove user, uid is invalid.";
        return;
    }
    m_meeting->removeSession(uid);
}

// -- Screen preview ----------------------------------------------------------------------

void Connection::onPreviewScreenAllowChanged()
{
    const char *signature = "void corvane::client::Connection::onPreviewScreenAllowChanged()";
    if (!m_session) {
        qDebug() << signature << "Session not defined";
        return;
    }
    if (!m_limitations) {
        qDebug() << signature << "Limitations instance not created";
        return;
    }
    // Preview and approval are opposites at this point: switching preview on withdraws an approval
    // given earlier until a new one arrives, and switching it off approves the screen.
    m_session->setIsScreenApproved(!m_limitations->previewScreenAllow());
}

void Connection::onReceiverPreviewScreenAction(const QString &uid, const bool &isApproved)
{
    const char *signature =
        "void corvane::client::Connection::onReceiverPreviewScreenAction(const QString &, const bool &)";
    if (!m_session) {
        qDebug() << signature << "Session not defined";
        return;
    }
    if (uid != m_session->uid()) {
        qDebug() << signature << "Not intended for this session";
        return;
    }
    if (!m_limitations) {
        qDebug() << signature << "Limitations instance not created";
        return;
    }
    // Without preview the screen counts as approved from the start, and a stray message must not
    // be able to change that.
    if (!m_limitations->previewScreenAllow()) {
        qWarning() << signature << "Received preview-screen-allow message in a meeting not supporting screen preview";
        return;
    }
    m_session->setIsScreenApproved(isApproved);
}

void Connection::onModeratorPreviewScreen(const QJsonObject &message)
{
    // An answer, not a request.
    if (message.value(QStringLiteral("type")).toString() == QLatin1String("result"))
        return;
    const QJsonObject body = message.value(QStringLiteral("body")).toObject();
    // Going through QVariant accepts an id sent as a number as well as text: 7 becomes "7",
    // whereas QJsonValue::toString would give an empty string. An absent id ends up empty and is
    // replaced by the local uid below.
    QString id = message.value(QStringLiteral("id")).toVariant().toString();
    if (id.isEmpty() && m_session)
        id = m_session->uid();
    m_signaling.sendModeratorPreviewScreen(m_session, body.value(QStringLiteral("action")).toString(),
                                           body.value(QStringLiteral("track-uuid")).toString(),
                                           body.value(QStringLiteral("client-uid")).toString(), id);
}

// -- Remote control ----------------------------------------------------------------------

void Connection::onRemoteControlAllowChanged()
{
    if (m_remoteControlManager && m_limitations)
        m_remoteControlManager->setAllowed(m_limitations->remoteControlAllow());
}

void Connection::onBeginRemoteControlResponse(const QJsonObject &message)
{
    if (message.value(QStringLiteral("to")) != message.value(QStringLiteral("source")))
        return;
    if (!m_remoteControlManager || !m_remoteControlManager->enabled())
        return;
    const QJsonObject body = message.value(QStringLiteral("body")).toObject();
    // The key is tested first because toBool gives false for a missing value, which would turn an
    // incomplete answer into a refusal.
    if (body.contains(QStringLiteral("success")))
        m_remoteControlManager->beginRequestAccepted(body.value(QStringLiteral("success")).toBool());
}

void Connection::onEndRemoteControlResponse(const QJsonObject &message)
{
    Q_UNUSED(message)
}

void Connection::onRemoteControlFinished(const QJsonObject &message)
{
    if (!m_remoteControlManager || !m_session || !m_remoteControlManager->enabled())
        return;
    // Compared as JSON values, so the field must be a string equal to the local uid; a missing
    // field or another type does not match.
    if (message.value(QStringLiteral("to")) != QJsonValue(m_session->uid()))
        return;
    const QJsonObject body = message.value(QStringLiteral("body")).toObject();
    // A missing reason would read as 0 through toInt and look like a real code, so such a message
    // is ignored.
    if (body.contains(QStringLiteral("reason")))
        m_remoteControlManager->controlFinished(body.value(QStringLiteral("reason")).toInt());
}

// -- Whiteboard --------------------------------------------------------------------------

void Connection::clearWhiteboard()
{
    Session *presenter = m_meeting->presenter();
    if (!m_session || !presenter)
        return;
    // The board is cleared locally first and then announced. onWhiteboardCleared skips messages
    // that carry this client's own uid, so an echo does not clear it a second time and wipe shapes
    // drawn since.
    presenter->whiteboardClear();
    m_signaling.sendWhiteboardCleared(m_session, presenter);
}

void Connection::onWhiteboardCleared(const QString &origin_id, const QString &target_id)
{
    if (origin_id == m_uid)
        return;
    // In moderator mode a board may be cleared by its owner or by the receiver. If "a" asks to
    // clear the board of "b", the request is rejected; if "a" clears its own, or the receiver
    // clears either, it goes through.
    if (origin_id != target_id && origin_id != SignalingDefs::kReceiverUID && m_limitations &&
        m_limitations->moderatorMode()) {
        qWarning() << "void corvane::client::Connection::onWhiteboardCleared(const QString &, const QString &)"
                   << "Moderator mode is enabled." << "Request for uuid" << origin_id
                   << "to clear annotations rejected.";
        return;
    }
    Session *target = nullptr;
    // The local session is used directly for its own uid; other ids are looked up in the model,
    // and an unknown one clears nothing.
    if (m_session && target_id == m_uid)
        target = m_session;
    else if (m_meeting)
        target = m_meeting->sessionsModel()->getSession(target_id);
    if (target)
        target->whiteboardClear();
}

void Connection::onShapeReceived(const ShapeModel *shape)
{
    Session *presenter = m_meeting ? m_meeting->presenter() : nullptr;
    if (m_session && presenter)
        presenter->whiteboardAddShape(shape);
}

void Connection::onWhiteboardShapeAdded(const ShapeModel *shape)
{
    if (!m_meeting)
        return;
    const Session *presenter = m_meeting->presenter();
    // A missing presenter is counted as drawing on a stream, since only a presenter of whiteboard
    // type selects the other event.
    AnalyticsManager::instance()->trackActionEvent(
        presenter && presenter->type() == Session::SessionTypeWhiteboard ? KUAnalyticsEvent::ClientDrawWhiteboard
                                                                         : KUAnalyticsEvent::ClientDrawStream);
    if (m_session)
        m_session->notifyShapeAdded(shape, 1.0, 1.0);
}

// -- Local media -------------------------------------------------------------------------

void Connection::setScreenEnabled(bool enable)
{
    // This and the next two setters change just the session's state. The work on tracks and
    // signaling is in onScreenEnabledChanged, onCamEnabledChanged and onOutputEnabledChanged.
    if (m_session)
        m_session->setScreenEnabled(enable);
}

void Connection::setCamEnabled(bool enable)
{
    if (m_session)
        m_session->setCamEnabled(enable);
}

void Connection::setOutputEnabled(bool enable)
{
    if (m_session)
        m_session->setOutputEnabled(enable);
}

bool Connection::inputEnabled() const
{
    return m_session && m_session->inputEnabled();
}

void Connection::setInputEnabled(bool enable)
{
    qDebug() << "void corvane::client::Connection::setInputEnabled(bool)";
    // Switching on goes through the permission request, and onMicPermissionRequested finishes the
    // job once it is granted. The microphone may therefore still be off when this returns.
    // Switching off needs no permission and happens at once.
    if (enable)
        m_permissionsRequester->requestMicPermission();
    else
        enableInput(false);
}

void Connection::onMicPermissionRequested(bool granted)
{
    if (granted)
        enableInput(true);
}

void Connection::enableInput(bool on)
{
    // An unchanged state ends here, so a repeated grant does not touch the tracks or emit the
    // signal again.
    if (!m_session || m_session->inputEnabled() == on)
        return;
    m_session->setInputEnabled(on);
    m_session->enableAudioTrack(on);
    if (m_meeting) {
        // A presenter whose microphone is off shares the computer's sound instead.
        const bool presenting = m_meeting->presenter() == m_session && m_session->screenEnabled();
        // While presenting, the microphone and the computer's sound alternate: microphone on gives
        // false, microphone off gives true. When not presenting, the result is false either way.
        m_session->enableAudioLoopBackTrack(presenting && !on);
    }
    Q_EMIT inputEnabledChanged();
    m_meeting->enableMic(on);
}

bool Connection::localOutputEnabled() const
{
    return m_localAudio->outputEnable();
}

void Connection::setLocalOutputEnabled(bool enabled)
{
    if (enabled == m_localAudio->outputEnable())
        return;
    // The meeting announces it too, which reaches the interface through this object.
    m_meeting->setLocalOutputEnabled(enabled);
    Q_EMIT localOutputEnabledChanged();
}

void Connection::updateLocalOutputEnable(bool muted)
{
    // The argument says muted and the setter expects enabled, hence the negation.
    setLocalOutputEnabled(!muted);
}

void Connection::onMeetingLocalOutputEnabledChanged()
{
    Q_EMIT localOutputEnabledChanged();
}

void Connection::restoreSystemAudio()
{
    // Set by onOutputEnabledChanged if the speakers were on before sharing. It is cleared after
    // use, so a later call does not undo a mute the user has chosen since.
    if (!m_meeting->shouldRestoreSystemAudio())
        return;
    setLocalOutputEnabled(true);
    m_meeting->setShouldRestoreSystemAudio(false);
}

void Connection::onScreenEnabledChanged()
{
    const char *signature = "void corvane::client::Connection::onScreenEnabledChanged()";
    // The new state is announced before the checks, so it goes out even when no source can be
    // captured.
    m_signaling.sendMuteScreen(m_session);
    if (!m_sourceManager) {
        qWarning() << signature << "SourceManager not available!!!";
        return;
    }
    if (!m_session)
        return;
    // The selected source's type decides which track is switched, and the same branch serves for
    // both on and off.
    switch (m_sourceManager->selectedSourceType()) {
    case radov::CaptureSource::SCREEN:
        m_session->enableScreenTrack(m_session->screenEnabled(), m_sourceManager->selectedSourceId());
        break;
    case radov::CaptureSource::WINDOW:
        m_session->enableWindowTrack(m_session->screenEnabled(), m_sourceManager->selectedSourceId());
        break;
    default:
        qWarning() << signature << "Unknown source type selected to share!!!";
        break;
    }
    // A stream id shows that onLocalTrackAdded began tracking a stream, so there is something to
    // end.
    if (!m_streamId.isEmpty() && !m_session->screenEnabled())
        AnalyticsManager::instance()->untrackStream();
}

void Connection::onCamEnabledChanged()
{
    m_signaling.sendActiveCamera(m_session);
    if (!m_session)
        return;
    // The outgoing track and the local camera follow the same flag, so the camera does not keep
    // running once the track is off.
    m_session->enableCameraTrack(m_session->camEnabled());
    m_localCamera->enableCamera(m_session->camEnabled());
}

void Connection::onOutputEnabledChanged()
{
    const char *signature = "void corvane::client::Connection::onOutputEnabledChanged()";
    if (!m_sourceManager) {
        qWarning() << signature << "SourceManager not available!!!";
        return;
    }
    if (!m_meeting) {
        qWarning() << signature << "Meeting not available!!!";
        return;
    }
    if (!m_session) {
        qWarning() << signature << "Local session not available!!!";
        return;
    }
    m_session->enableAudioLoopBackTrack(m_session->outputEnabled());
    // The speakers are touched only if the user chose to mute local sound while sharing; the
    // loopback track above follows the output flag regardless.
    if (!SettingsManager::instance()->muteLocalAudio())
        return;
    if (m_session->outputEnabled()) {
        // The speakers go silent while the computer's sound is shared.
        m_meeting->setShouldRestoreSystemAudio(m_meeting->localOutputEnabled());
        // The earlier state had to be stored before this line, because afterwards it would read as
        // off. Speakers that were on are switched back on when sharing ends; speakers that were
        // already silent stay silent.
        m_meeting->setLocalOutputEnabled(false);
    } else {
        restoreSystemAudio();
    }
}

void Connection::onCameraDeviceChanged()
{
    if (m_session)
        m_session->setCameraDevice(m_localCamera->cameraDevice());
}

void Connection::onSourceManagerSelectedScreenSize(const QSize &size)
{
    if (m_session)
        m_session->setSize(size);
}

void Connection::onSizeChanged()
{
    auto *webrtc = asWebRTC(m_session);
    if (!webrtc)
        return;
    // Both sizes are brought in line with the session's size before it is announced to the other
    // side.
    webrtc->setScreenSize(webrtc->size());
    webrtc->setScaledSize(webrtc->size());
    m_signaling.sendScreenSize(m_session);
}

void Connection::onViewADChanged()
{
    if (m_session)
        m_signaling.sendViewPresenter(m_session);
}

void Connection::onLocalTrackAdded(const QString &id)
{
    // Only the screen track starts a stream, and an id already present means the current stream
    // has been counted.
    if (id != radov::TrackConfig::SCREEN_TRACK_STR || !m_streamId.isEmpty() || !m_session)
        return;
    // Without braces a UUID has 36 characters; removing its four hyphens leaves 32 hexadecimal
    // digits.
    m_streamId = QUuid::createUuid().toString(QUuid::WithoutBraces).remove(QLatin1Char('-'));
    SettingsManager *settings = SettingsManager::instance();
    AnalyticsManager *analytics = AnalyticsManager::instance();
    analytics->trackStream(m_streamId, true, settings->highFrameRate(),
                           settings->screenMaxSize() != SettingsManager::K720p, settings->enableTouchback(),
                           settings->muteLocalAudio(), m_session->type());
    if (m_acceptingInvitation) {
        analytics->trackActionEvent(KUAnalyticsEvent::ClientAcceptInvitationToPresent);
        m_acceptingInvitation = false;
    } else {
        analytics->trackActionEvent(KUAnalyticsEvent::ClientShareScreen);
    }
}

void Connection::onTrackError()
{
    if (!m_session)
        return;
    // A failed track ends the share through the same path as a stop by the user, so the other side
    // is told as well. A session that is neither presenting nor in split view needs nothing.
    if (m_session->isAD())
        stopPresent();
    else if (m_session->splitView())
        leaveSplitView();
}

void Connection::setTracksEnabled(const QList<radov::TrackConfig> &tracks, bool enable)
{
    if (m_session)
        m_session->enableTrack(tracks, enable);
}

// -- Platform hooks ----------------------------------------------------------------------

void Connection::onRequestMediaProjectionAccepted()
{
    // A pending split view invitation takes precedence over presenting. This branch returns even
    // without a session, so the presenter request below is never tried in that case.
    if (m_meeting->status() == Meeting::MeetingSplitView && m_invited) {
        setInvited(false);
        if (m_session) {
            m_session->setSplitView(true);
            m_signaling.sendPresentation(m_session, kAccept, m_meeting->id(), QString());
        }
        return;
    }
    // Starting on one's own is tried first, and the invitation is accepted only if that returns
    // false. If both fail, nothing is sent and the invited state stays.
    if (m_session && (m_meeting->startPresent() || m_meeting->acceptInvitation())) {
        setInvited(false);
        m_session->setIsAD(true);
        m_signaling.sendChangePresenter(m_session, nullptr, true);
    }
}

void Connection::onRequestMediaProjectionRejected()
{
    qWarning() << "void corvane::client::Connection::onRequestMediaProjectionRejected()"
               << "Start presenter canceled because the request MediaProjection has been rejected";
    // Otherwise a later share started by the user would be reported as an accepted invitation.
    m_acceptingInvitation = false;
    if (m_session)
        m_session->setIsAD(false);
}

void Connection::onApplicationStateChanged(Qt::ApplicationState state)
{
    auto *webrtc = asWebRTC(m_session);
    // Losing the foreground detaches the presenter's sinks and regaining it attaches them again.
    // Other application states, such as hidden or suspended, change nothing here.
    if (state == Qt::ApplicationInactive) {
        if (webrtc)
            webrtc->removePresenterSinks();
    } else if (state == Qt::ApplicationActive) {
        if (webrtc) {
            // The screen is measured anew on return, so a size that changed in the meantime is in
            // place before the sinks are restored.
            const Utils utils;
            const QSize size(utils.width(), utils.height());
            webrtc->setScreenSize(size);
            webrtc->setSize(size);
            webrtc->restorePresenterSinks();
        }
        // Outside the session check, because the local camera's sink must come back with any type
        // of session, or none.
        m_localCamera->restoreSink();
    }
}

} // namespace corvane::client
