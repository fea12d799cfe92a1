/*
 * Holds the state of the current meeting for the whole process: its sessions, presenter, receiver,
 * shared media and status. Messages from m_signaling reach handlers that first ask isMine() and
 * then look up the affected session by uid in m_sessions, the model beneath the attendee, teacher
 * and grid lists. Presenter messages take a longer way: m_controller judges them, and its signals
 * come back to the onPresenter handlers, which set the presenter, the local session's sharing
 * flags and m_status. The media list drives m_status too, so several steps look at the present
 * status before they replace it. clear() ends a meeting and prepares the object for the next one.
 */
#include "client/connection/Meeting.h"

#include "client/config/Globals.h"
#include "client/connection/SessionFactory.h"
#include "client/sessions/LocalAudio.h"
#include "client/media/Media.h"
#include "client/media/manager/MediaManager.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QHash>
#include <QMetaEnum>
#include <QUrl>

namespace corvane::client {

namespace {

// A missing body, or one that is not an object, gives an empty object, so lookups in it fall back
// to their defaults instead of failing.
QJsonObject bodyOf(const QJsonObject &message)
{
    return message.value(SignalingDefs::kBodyKey).toObject();
}

// Works for enums registered with Qt's meta-object system. A number without an enumerator gives a
// null pointer, which matters for values that come from a message.
template<typename Enum>
const char *nameOf(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(value);
}

} // namespace

Meeting *Meeting::instance()
{
    static Meeting meeting;
    return &meeting;
}

Meeting::Meeting()
    : m_localAudio(LocalAudio::instance())
    , m_mediaList(std::make_unique<media::MediaManager>(&m_sessions))
{
    using SM = SessionsModel;
    // The lists are views over the one m_sessions model. Sessions are added and removed there and
    // nowhere else; the views follow through the model's signals.
    m_attendees.setSourceModel(&m_sessions);
    m_attendees.setFilterUid({SignalingDefs::kReceiverUID});
    m_attendees.setFilterRole(SM::TypeRole);
    m_attendees.setFilterType(Session::SessionTypeWhiteboard);
    m_attendees.setFilterStatus(Session::SessionConnected);
    m_attendees.sort(0, Qt::AscendingOrder);

    m_activeTeachers.setSourceModel(&m_sessions);
    m_activeTeachers.setFilterRole(SM::TeacherStatusRole);
    m_activeTeachers.setFilterValue(Session::TeacherStatusActive);

    // Both grid lists get the same filters and differ in the position condition alone, so a change
    // to the common filters belongs in this loop.
    for (GridAttendeesFilterProxyModel *grid : {&m_gridAttendees, &m_outsideGridAttendees}) {
        grid->setSourceModel(&m_sessions);
        grid->setFilterUid({SignalingDefs::kReceiverUID});
        grid->setFilterRole(SM::TypeRole);
        grid->setFilterType(Session::SessionTypeWhiteboard);
        grid->setFilterStatus(Session::SessionConnected);
        // The two conditions exclude each other and together cover every number: position 0
        // belongs to the grid, position -1 to the list outside it.
        if (grid == &m_gridAttendees)
            grid->setGridConditionFilter([](int position) { return position >= 0; });
        else
            grid->setGridConditionFilter([](int position) { return position < 0; });
        grid->sort(0, Qt::AscendingOrder);
    }

    // The folder is read once, when the first instance() call builds the object, so it has to be
    // settled in Globals before that.
    m_mediaList->setMediaPath(Globals::instance()->mediaFolder().absolutePath());

    connect(m_mediaList.get(), &media::MediaManager::listChanged, this, &Meeting::onMediaListChanged);

    connect(&m_signaling, &MeetingSignaling::userConnected, this, &Meeting::onUserConnected);
    connect(&m_signaling, &MeetingSignaling::userDisconnected, this, &Meeting::onUserDisconnected);
    connect(&m_signaling, &MeetingSignaling::muteScreenChanged, this, &Meeting::onMuteScreenChanged);
    connect(&m_signaling, &MeetingSignaling::muteMicChanged, this, &Meeting::onMuteMicChanged);
    connect(&m_signaling, &MeetingSignaling::screenSizeChanged, this, &Meeting::onScreenSizeChanged);
    connect(&m_signaling, &MeetingSignaling::presenterCameraChanged, this, &Meeting::onPresenterCameraChanged);
    connect(&m_signaling, &MeetingSignaling::activeCameraChanged, this, &Meeting::onActiveCameraChanged);
    connect(&m_signaling, &MeetingSignaling::setTeacherChanged, this, &Meeting::onSetTeacherChanged);
    connect(&m_signaling, &MeetingSignaling::setConnectionStatusMessageReceived, this,
            &Meeting::onSetConnectionStatusMessageReceived);
    // These two messages skip the handlers of this class. The controller receives them first and
    // reports the resulting transition through the signals connected below.
    connect(&m_signaling, &MeetingSignaling::presenterChanged, &m_controller,
            &MeetingADController::onPresenterChanged);
    connect(&m_signaling, &MeetingSignaling::presenterResponse, &m_controller,
            &MeetingADController::onPresenterResponse);

    using C = MeetingADController;
    connect(&m_controller, &C::presenterResponseAccepted, this, &Meeting::onPresenterResponseAccepted);
    connect(&m_controller, &C::presenterResponseDenied, this, &Meeting::onPresenterResponseDenied);
    connect(&m_controller, &C::removePresenterResponseAccepted, this, &Meeting::onRemovePresenterResponseAccepted);
    connect(&m_controller, &C::removePresenterResponseDenied, this, &Meeting::onRemovePresenterResponseDenied);
    connect(&m_controller, &C::presenterInvitationAccepted, this, &Meeting::onPresenterInvitationAccepted);
    connect(&m_controller, &C::presenterInvitationRejected, this, &Meeting::onPresenterInvitationRejected);
    connect(&m_controller, &C::presenterChangeFromMeToNobody, this, &Meeting::onPresenterChangeFromMeToNobody);
    connect(&m_controller, &C::presenterChangeFromMeToOther, this, &Meeting::onPresenterChangeFromMeToOther);
    connect(&m_controller, &C::presenterChangeFromOtherToOther, this, &Meeting::onPresenterChangeFromOtherToOther);
    connect(&m_controller, &C::presenterChangeFromOtherToMe, this, &Meeting::onPresenterChangeFromOtherToMe);
    connect(&m_controller, &C::presenterChangeFromOtherToNobody, this, &Meeting::onPresenterChangeFromOtherToNobody);
    connect(&m_controller, &C::presenterChangeFromInvitedToNobody, this,
            &Meeting::onPresenterChangeFromInvitedToNobody);
    connect(&m_controller, &C::presenterChangeFromInvitedToOther, this,
            &Meeting::onPresenterChangeFromInvitedToOther);
    // Signal to signal: these are passed on with no change to the meeting's own state.
    connect(&m_controller, &C::presenterInvitationReceived, this, &Meeting::presenterInvitationReceived);
    connect(&m_controller, &C::adChangeStatusChanged, this, &Meeting::adChangeStatusChanged);

    connect(&m_sessions, &SessionsModel::shapeAdded, this, &Meeting::shapeAdded);

    connect(&m_screenshotWorker, &ScreenshotWorker::finished, this, &Meeting::onScreenShotFinished);
    connect(&m_screenshotWorker, &ScreenshotWorker::error, this, &Meeting::onScreenShotError);
}

Meeting::~Meeting()
{
    qDebug() << "";
}

media::Media *Meeting::activeMedia() const
{
    return m_activeMedia;
}

// -- Plain values ---------------------------------------------------------------------------

void Meeting::setClientName(const QString &name)
{
    if (name == m_clientName)
        return;
    qDebug() << "void corvane::client::Meeting::setClientName(const QString &)" << name;
    m_clientName = name;
    m_mediaList->setSourceName(name);
}

void Meeting::setClientUID(const QString &uid)
{
    if (uid == m_clientUID)
        return;
    qDebug() << "void corvane::client::Meeting::setClientUID(const QString &)" << uid;
    // The uid is held in three places: here, in the controller and as the source of the media
    // list. A new uid has to reach all of them before clientUIDChanged() tells listeners about it.
    m_clientUID = uid;
    m_controller.setClientUID(uid);
    m_mediaList->setSource(uid);
    Q_EMIT clientUIDChanged();
}

void Meeting::setId(const QString &id)
{
    if (id == m_id)
        return;
    qDebug() << "void corvane::client::Meeting::setId(const QString &)" << id;
    m_id = id;
    Q_EMIT idChanged();
}

void Meeting::setStatus(const MeetingStatus &status)
{
    if (status == m_status)
        return;
    qDebug() << "void corvane::client::Meeting::setStatus(const Meeting::MeetingStatus &)" << nameOf(status);
    // Stored before the signal, so that a slot reading the status gets the new one. Since equal
    // values return above, statusChanged() stands for a real transition.
    m_status = status;
    Q_EMIT statusChanged();
}

void Meeting::setReceiver(Session *session)
{
    if (session == m_receiver)
        return;
    qDebug() << "void corvane::client::Meeting::setReceiver(corvane::Session *)" << session;
    // Without this, the later destruction of a former receiver would announce a change although
    // another session holds the place by then.
    if (m_receiver)
        disconnect(m_receiver, &QObject::destroyed, this, &Meeting::receiverChanged);
    m_receiver = session;
    // Gone with its session: the interface reads null from then on.
    if (session)
        connect(session, &QObject::destroyed, this, &Meeting::receiverChanged);
    Q_EMIT receiverChanged();
}

void Meeting::setActiveMedia(media::Media *media)
{
    if (media == m_activeMedia)
        return;
    m_activeMedia = media;
    Q_EMIT activeMediaChanged();
}

// -- Sessions -------------------------------------------------------------------------------

void Meeting::addSession(Session *session)
{
    if (!session)
        return;
    qDebug() << "ReAdding session with uid:" << session->uid();
    m_sessions.addSession(session);
}

void Meeting::removeSession(const QString &uid)
{
    qDebug() << "Removing session with uid:" << uid;
    m_sessions.removeSession(uid);
}

void Meeting::setLocalSession(Session *session)
{
    m_sessions.setLocalSession(session);
}

void Meeting::updatePresentationUserList(const QJsonArray &rows)
{
    // Each uid's first row, found once: a meeting of hundreds would otherwise search
    // every row for every session.
    QHash<QString, QJsonArray> rowOf;
    // Rows are arrays of uid, position and maximized flag. The row ["a", 2, true] puts session "a"
    // at position 2, maximized. A row whose uid matches no session has no effect, because the
    // second loop walks the sessions.
    rowOf.reserve(rows.size());
    for (const QJsonValue &value : rows) {
        const QJsonArray row = value.toArray();
        // Going through QVariant also accepts a uid sent as a number, which QJsonValue::toString()
        // would turn into an empty string. The cells below are read the same way: a missing
        // position becomes 0, a missing flag false.
        const QString uid = row.at(0).toVariant().toString();
        // insert() would replace an earlier entry, so this check is what lets the first row win:
        // with ["a", 1] and ["a", 3] session "a" gets position 1.
        if (!rowOf.contains(uid))
            rowOf.insert(uid, row);
    }
    for (Session *session : m_sessions.getSessionList()) {
        if (!session)
            continue;
        const auto found = rowOf.constFind(session->uid());
        if (found != rowOf.constEnd()) {
            const QJsonArray &row = *found;
            qDebug() << "Update position in view from:" << session->positionInPresentation() << " to:"
                     << row.at(1).toVariant();
            session->setPositionInPresentation(row.at(1).toVariant().toInt());
            session->setIsMaximized(row.at(2).toVariant().toBool());
        } else {
            // The list is complete, not a set of changes: a session it does not name leaves the
            // split view. An empty list therefore takes every session out.
            session->setPositionInPresentation(Session::kSplitViewDisabled);
            session->setIsMaximized(false);
            session->setSplitView(false);
        }
    }
    // Emitted once, after all sessions are updated, so listeners don't see a half-applied list. It
    // also goes out when nothing changed.
    Q_EMIT presentationUserListReceived();
}

void Meeting::removeClientsFromGrid()
{
    // Resets position and split view like a list without rows, but leaves the maximized flag alone
    // and does not emit presentationUserListReceived().
    for (Session *session : m_sessions.getSessionList()) {
        if (!session)
            continue;
        session->setPositionInPresentation(Session::kSplitViewDisabled);
        session->setSplitView(false);
    }
}

void Meeting::enableMic(const bool &on)
{
    for (Session *session : m_sessions.getSessionList()) {
        // The local microphone is not touched; this acts on the sound of the others.
        if (!session || session == m_sessions.localSession())
            continue;
        // Just these three types are switched. Sessions of other types, such as lobby or
        // whiteboard ones, keep their state.
        const Session::SessionType type = session->type();
        if (type != Session::SessionTypeDesktop && type != Session::SessionTypeWebApp
            && type != Session::SessionTypeMobile)
            continue;
        // The session's flag and its audio track are switched together, so that what is shown and
        // what is heard agree.
        session->setInputEnabled(on);
        session->enableAudioTrack(on);
    }
}

void Meeting::setViewAD(const QString &uid, const bool &flag)
{
    qDebug() << "void corvane::client::Meeting::setViewAD(const QString &, const bool &)" << uid << flag;
    if (Session *session = m_sessions.getSession(uid))
        session->setViewAD(flag);
}

// -- Presenter bookkeeping --------------------------------------------------------------------

void Meeting::setPresenter(Session *session)
{
    if (session == m_presenter)
        return;
    // Has to run before m_presenter and m_presenterUid change, because isOtherClientAD() judges
    // the outgoing presenter by them. The local session's whiteboard is left alone.
    if (isOtherClientAD())
        m_presenter->removeWhiteboard();
    if (m_presenter)
        disconnect(m_presenter, &QObject::destroyed, this, &Meeting::presenterChanged);
    m_presenter = session;
    // The uid is kept beside the pointer so that the model can be asked whether the presenter is
    // still in the meeting without calling into the session.
    m_presenterUid = session ? session->uid() : QString();
    if (session)
        connect(session, &QObject::destroyed, this, &Meeting::presenterChanged);
    Q_EMIT presenterChanged();
}

bool Meeting::isOtherClientAD() const
{
    // True when somebody else presents: there is a presenter, the model still knows its uid, and
    // that uid is not the local one. With local "a" and presenter "b" it is true until "b" is
    // removed from the model. Without a local session it is false.
    const Session *local = m_sessions.localSession();
    return m_presenter && m_sessions.exists(m_presenterUid) && local && m_presenterUid != local->uid();
}

void Meeting::updatePresenter(const QString &uid)
{
    // The controller learns the uid first, so its idea of the presenter is up to date when
    // setPresenter() emits presenterChanged().
    m_controller.updatePresenter(uid);
    Session *local = m_sessions.localSession();
    // For the own uid the local session object is preferred to a model entry with the same uid,
    // since the presenter handlers switch sharing on that object.
    if (local && local->uid() == uid)
        setPresenter(local);
    else
        setPresenter(m_sessions.getSession(uid));
}

void Meeting::removePresenter()
{
    setStatus(MeetingIdle);
    // The flags are cleared while m_presenter still points to the session; setPresenter(nullptr)
    // then lets go of it. A presenter that has left the model is not touched.
    if (m_presenter && m_sessions.exists(m_presenterUid)) {
        m_presenter->setIsAD(false);
        m_presenter->removeWhiteboard();
    }
    setPresenter(nullptr);
}

bool Meeting::startPresent()
{
    // Passes the request on. The presenting state itself is set in onPresenterResponseAccepted(),
    // once the controller reports the consent.
    return m_controller.startPresent();
}

bool Meeting::leavePresent()
{
    return m_controller.leavePresent();
}

bool Meeting::acceptInvitation()
{
    // Presenting works on the local session, so without one the invitation is refused here and the
    // controller is not asked.
    if (!m_sessions.localSession()) {
        qDebug() << "Local session is null.";
        return false;
    }
    // In split view the receiver's grid decides; the invitation needs no answer here.
    if (m_status == MeetingSplitView)
        return true;
    return m_controller.acceptInvitation();
}

bool Meeting::rejectInvitation()
{
    return m_controller.rejectInvitation();
}

bool Meeting::resetADControllerStatus()
{
    return m_controller.resetADControllerStatus();
}

// -- Meeting messages -------------------------------------------------------------------------

void Meeting::onUserConnected(const QJsonObject &message)
{
    qDebug() << "void corvane::client::Meeting::onUserConnected(const QJsonObject &)" << message;
    if (isMine(message))
        return;
    // No session is created here. Listeners get the participant's description from the body, or an
    // empty object when it is missing.
    Q_EMIT userConnected(bodyOf(message).value(SignalingDefs::kNodeKey).toObject());
}

void Meeting::onUserDisconnected(const QJsonObject &message)
{
    qDebug() << "void corvane::client::Meeting::onUserDisconnected(const QJsonObject &)" << message;
    // The own uid means that this client has left. Presenter and controller are reset before
    // disconnected() goes out, so its listeners find no presenter; the sessions stay until
    // clear().
    if (isMine(message)) {
        setPresenter(nullptr);
        m_controller.reset();
        Q_EMIT disconnected();
        return;
    }
    removeSession(message.value(SignalingDefs::kSourceKey).toString());
}

void Meeting::onMuteScreenChanged(const QJsonObject &message)
{
    qDebug() << "void corvane::client::Meeting::onMuteScreenChanged(const QJsonObject &)" << message;
    applyMute(message, "Screen", [](Session *session, bool enabled) { session->setScreenEnabled(enabled); });
}

void Meeting::onMuteMicChanged(const QJsonObject &message)
{
    qDebug() << "void corvane::client::Meeting::onMuteMicChanged(const QJsonObject &)" << message;
    applyMute(message, "Microphone", [](Session *session, bool enabled) { session->setInputEnabled(enabled); });
}

void Meeting::applyMute(const QJsonObject &message, const char *what,
                        const std::function<void(Session *, bool)> &setEnabled)
{
    // Screen and microphone share this path and differ in the setter passed in.
    if (isMine(message))
        return;
    qDebug() << "message is not to me";
    const QJsonObject body = bodyOf(message);
    // The body names the participant that is muted, who need not be the sender.
    const QString uid = body.value(SignalingDefs::kUIDKey).toString();
    const bool mute = body.value(SignalingDefs::kMuteKey).toBool();
    if (uid.isEmpty())
        return;
    if (Session *session = m_sessions.getSession(uid)) {
        qDebug() << what << "of" << uid << "enabled:" << (mute ? "false" : "true");
        // The message speaks of muting, the session of being enabled, hence the negation: mute
        // true stores enabled false. A missing mute key reads as false and so enables.
        setEnabled(session, !mute);
    }
}

void Meeting::onScreenSizeChanged(const QJsonObject &message)
{
    if (isMine(message))
        return;
    const QString uid = message.value(SignalingDefs::kFromKey).toString();
    // At the message's top level, not in its body.
    const int width = message.value(SignalingDefs::kWidthKey).toInt();
    const int height = message.value(SignalingDefs::kHeightKey).toInt();
    if (uid.isEmpty())
        return;
    if (Session *session = m_sessions.getSession(uid)) {
        qDebug() << "Screen size of" << uid << width << height;
        session->setSize(QSize(width, height));
    }
}

void Meeting::onPresenterCameraChanged(const QJsonObject &message)
{
    if (isMine(message))
        return;
    const QString uid = message.value(SignalingDefs::kFromKey).toString();
    const bool on = bodyOf(message).value(SignalingDefs::kOnOffKey).toBool();
    // The message counts only when it comes from the current presenter; one from a former
    // presenter is dropped. onActiveCameraChanged() takes the same content from any known session.
    if (uid.isEmpty() || !m_presenter || m_presenter->uid() != uid)
        return;
    if (Session *session = m_sessions.getSession(uid))
        session->setCamEnabled(on);
}

void Meeting::onActiveCameraChanged(const QJsonObject &message)
{
    if (isMine(message))
        return;
    const QString uid = message.value(SignalingDefs::kFromKey).toString();
    const bool on = bodyOf(message).value(SignalingDefs::kOnOffKey).toBool();
    if (uid.isEmpty())
        return;
    if (Session *session = m_sessions.getSession(uid))
        session->setCamEnabled(on);
}

void Meeting::onSetTeacherChanged(const QJsonObject &message)
{
    if (isMine(message))
        return;
    const QString target = message.value(SignalingDefs::kTargetKey).toString();
    const int teacher = message.value(SignalingDefs::kTeacherKey).toInt();
    if (target.isEmpty())
        return;

    Session *local = m_sessions.localSession();
    // A local lobby user sees the other lobby users just while it is the active teacher, so
    // gaining or losing that role fills or empties the session list. For any other target or local
    // type just the status below changes.
    if (local && local->uid() == target && local->type() == Session::SessionTypeLobby) {
        if (teacher == Session::TeacherStatusActive) {
            // The lobby user became the active teacher: it now sees every lobby user.
            const QJsonArray users = message.value(SignalingDefs::kUsersKey).toArray();
            for (const QJsonValue &value : users) {
                // The entries carry the uid under kClientUIDKey and are marked as lobby users
                // here, so that the factory gets an object with type and uid under the keys set
                // below.
                QJsonObject user = value.toObject();
                user.insert(SignalingDefs::kDeviceTypeKey, Session::kTypeLobby);
                user.insert(SignalingDefs::kUIDKey, user.value(SignalingDefs::kClientUIDKey).toString());
                Session *session = SessionFactory::instance()->createSession(user);
                // The list's entry for this client gets its status here, since setTeacherStatus()
                // at the end sets it on the local session object, which need not be the one
                // created here.
                if (session->uid() == local->uid())
                    session->setTeacherStatus(Session::TeacherStatusActive);
                addSession(session);
            }
        } else {
            // Row 0 is taken each time because the rows move up after a removal: three sessions go
            // in three rounds, then session(0) gives null. The count check ends the loop if a
            // removal does not shrink the model, which would otherwise repeat forever.
            while (Session *first = m_sessions.session(0)) {
                const int before = m_sessions.rowCount();
                removeSession(first->uid());
                if (m_sessions.rowCount() >= before)
                    break;
            }
        }
    }
    setTeacherStatus(target, teacher);
}

void Meeting::setTeacherStatus(const QString &uid, int teacher)
{
    qDebug() << "Teacher status:" << uid << nameOf(Session::TeacherStatus(teacher));
    Session *local = m_sessions.localSession();
    // The local session comes first, as the model may hold another object with the same uid.
    Session *session = local && local->uid() == uid ? local : m_sessions.getSession(uid);
    if (session)
        session->setTeacherStatus(Session::TeacherStatus(teacher));
    // Emitted even when no session has the uid, so listeners should read the list again rather
    // than expect a difference.
    Q_EMIT activeTeachersChanged();
}

void Meeting::onSetConnectionStatusMessageReceived(const QJsonObject &message)
{
    if (isMine(message))
        return;
    const QString uid = message.value(SignalingDefs::kTargetKey).toString();
    const int status = message.value(SignalingDefs::kConnectionStatusKey).toInt();
    if (uid.isEmpty())
        return;
    qDebug() << "Connection status of" << uid << Session::statusToString(Session::SessionStatus(status));
    // The attendee and grid lists are set up with SessionConnected as their status filter, so this
    // value also bears on where the participant is listed.
    if (Session *session = m_sessions.getSession(uid))
        session->setStatus(Session::SessionStatus(status));
}

// -- Controller reactions ---------------------------------------------------------------------

Session *Meeting::localOrLog() const
{
    Session *local = m_sessions.localSession();
    if (!local)
        qDebug() << "Local session is null.";
    return local;
}

void Meeting::startLocalSharing(Session *local)
{
    // The screen takes the camera's place. Output is the opposite of the microphone: with the
    // microphone on it goes off, with the microphone off it goes on.
    local->setCamEnabled(false);
    local->setScreenEnabled(true);
    local->setOutputEnabled(!local->inputEnabled());
}

void Meeting::stopLocalSharing(Session *local)
{
    local->setScreenEnabled(false);
    local->setCamEnabled(false);
    local->setOutputEnabled(false);
}

void Meeting::endLocalPresenting(Session *local)
{
    // Leaves m_presenter as it is; a caller that has to let go of the presenter does so itself.
    setStatus(MeetingIdle);
    stopLocalSharing(local);
    local->setIsAD(false);
    local->setViewAD(false);
}

Session *Meeting::newPresenter(const QString &uid) const
{
    qDebug() << "New presenter:" << uid;
    // A null result tells the callers to stop, which they do before they change any state.
    Session *session = m_sessions.getSession(uid);
    if (!session)
        qDebug() << "Cannot find current presenter session object with uid " << uid;
    return session;
}

void Meeting::onPresenterResponseAccepted()
{
    Session *local = localOrLog();
    if (!local)
        return;
    setStatus(MeetingPresenting);
    local->setViewAD(false);
    // Must come before setPresenter(local), after which the other presenter could no longer be
    // found. When taking over from somebody, sharing is not started here but in
    // onPresenterChangeFromOtherToMe(). With no other presenter it starts at once, except for a
    // lobby user, who shares nothing.
    if (isOtherClientAD()) {
        m_presenter->setIsAD(false);
        m_presenter->removeWhiteboard();
    } else if (local->type() != Session::SessionTypeLobby) {
        startLocalSharing(local);
    }
    setPresenter(local);
}

void Meeting::onPresenterResponseDenied()
{
    // The request failed, so the flag is taken back. Status and presenter were not changed by the
    // request and stay.
    if (Session *local = localOrLog())
        local->setIsAD(false);
}

void Meeting::onRemovePresenterResponseAccepted()
{
    Session *local = localOrLog();
    if (!local)
        return;
    endLocalPresenting(local);
    Q_EMIT meRemovedFromPresenter();
}

void Meeting::onRemovePresenterResponseDenied()
{
    // The local session remains the presenter, so its flag is set again.
    if (Session *local = localOrLog())
        local->setIsAD(true);
}

void Meeting::onPresenterInvitationAccepted()
{
    Session *local = localOrLog();
    if (!local)
        return;
    setStatus(MeetingPresenting);
    local->setViewAD(false);
    // A lobby user becomes the presenter too, but without camera, screen or output being switched.
    if (local->type() != Session::SessionTypeLobby)
        startLocalSharing(local);
    setPresenter(local);
}

void Meeting::onPresenterInvitationRejected()
{
    Session *local = localOrLog();
    if (!local)
        return;
    endLocalPresenting(local);
    Q_EMIT presenterInvitationRejected();
}

void Meeting::onPresenterChangeFromMeToNobody()
{
    Session *local = localOrLog();
    if (!local)
        return;
    // Announced before anything is reset, so listeners still find the local session in its
    // presenting state.
    if (!local->isScreenApproved())
        Q_EMIT previewNotApproved();
    endLocalPresenting(local);
    if (local->type() == Session::SessionTypeLobby)
        setPresenter(nullptr);
    Q_EMIT meRemovedFromPresenter();
}

void Meeting::onPresenterChangeFromMeToOther(const QString &uid)
{
    Session *local = localOrLog();
    if (!local)
        return;
    // Looked up before the first change: if the uid is unknown, the local session and the status
    // stay as they were.
    Session *presenter = newPresenter(uid);
    if (!presenter)
        return;
    if (!local->isScreenApproved())
        Q_EMIT previewNotApproved();
    local->setIsAD(false);
    stopLocalSharing(local);
    // The flag is set before setPresenter() emits presenterChanged(), so its listeners already
    // find the new presenter marked.
    presenter->setIsAD(true);
    setPresenter(presenter);
    setStatus(MeetingPresenting);
}

void Meeting::onPresenterChangeFromOtherToOther(const QString &uid)
{
    Session *local = localOrLog();
    if (!local)
        return;
    Session *presenter = newPresenter(uid);
    if (!presenter)
        return;
    presenter->setIsAD(true);
    local->setViewAD(true);
    // This also removes the whiteboard of the previous presenter, if that was another client still
    // in the model.
    setPresenter(presenter);
    setStatus(MeetingPresenting);
    Q_EMIT presenterChangeAD();
}

void Meeting::onPresenterChangeFromOtherToMe()
{
    Session *local = localOrLog();
    if (!local)
        return;
    // For a lobby user the takeover is just reported, and listeners decide what follows. Other
    // types start sharing here, which completes what onPresenterResponseAccepted() left open.
    if (local->type() == Session::SessionTypeLobby) {
        Q_EMIT presenterChangeFromOtherToMe();
        return;
    }
    startLocalSharing(local);
}

void Meeting::onPresenterChangeFromOtherToNobody()
{
    if (m_presenter && m_sessions.exists(m_presenterUid)) {
        m_presenter->setIsAD(false);
        m_presenter->removeWhiteboard();
    }
    setPresenter(nullptr);
    // Just the presenting status falls back to idle. A running video, web page or split view does
    // not depend on the presenter and keeps its status.
    if (m_status == MeetingPresenting)
        setStatus(MeetingIdle);
}

void Meeting::onPresenterChangeFromInvitedToNobody()
{
    // The withdrawn invitation is reported first, then the change is handled as if there had been
    // no invitation.
    Q_EMIT presentInvitationRemoved();
    onPresenterChangeFromOtherToNobody();
}

void Meeting::onPresenterChangeFromInvitedToOther(const QString &uid)
{
    Q_EMIT presentInvitationRemoved();
    onPresenterChangeFromOtherToOther(uid);
}

// -- Shared media -----------------------------------------------------------------------------

void Meeting::onMediaListChanged()
{
    for (const media::MediaPtr &item : m_mediaList->files()->getMediaList()) {
        if (!item)
            continue;
        // The first item that is playing or paused decides, and later ones are not looked at. With
        // a stopped video followed by a paused web page, the web page becomes active and the
        // status MeetingWebBrowsing.
        if (item->status() != media::Media::StatusPlaying && item->status() != media::Media::StatusPaused)
            continue;
        switch (item->type()) {
        case media::Media::TypeVideo:
            setStatus(MeetingVideoPlaying);
            break;
        case media::Media::TypeWeb:
        case media::Media::TypeWebVideo:
            setStatus(MeetingWebBrowsing);
            break;
        // Other types become the active media as well but leave the status alone.
        default:
            break;
        }
        setActiveMedia(item);
        return;
    }
    // Nothing is running any more. Just the two statuses set by the loop above are taken back, so
    // presenting or split view goes on undisturbed.
    if (m_status == MeetingWebBrowsing || m_status == MeetingVideoPlaying) {
        setStatus(MeetingIdle);
        m_mediaList->setPresentingMedia(QString());
    }
    setActiveMedia(nullptr);
}

bool Meeting::localOutputEnabled() const
{
    return m_localAudio->outputEnable();
}

void Meeting::setLocalOutputEnabled(bool enabled)
{
    // Compared with LocalAudio itself, as no copy is kept here. The signal therefore reports
    // changes made through this setter.
    if (enabled == m_localAudio->outputEnable())
        return;
    m_localAudio->setOutputEnable(enabled);
    Q_EMIT localOutputEnabledChanged();
}

void Meeting::takeScreenShot()
{
    // The outcome arrives through the worker's signals, in onScreenShotFinished() or
    // onScreenShotError().
    m_screenshotWorker.process();
}

void Meeting::takeWindowShot(QWindow *window)
{
    m_screenshotWorker.captureWindow(window);
}

void Meeting::grabItem(QQuickItem *item)
{
    // A grabbed picture ends up in the media list, so it is refused while another file is
    // uploading. The refusal goes out as the media manager's own signal and reaches those who
    // listen for media errors.
    if (m_mediaList->uploadingFile()) {
        Q_EMIT m_mediaList->errorMedia(media::Media::AnotherUploadInProgress, 0);
        return;
    }
    m_screenshotWorker.captureItem(item);
}

void Meeting::onScreenShotFinished(bool result, const QString &filePath)
{
    qDebug() << "void corvane::client::Meeting::onScreenShotFinished(bool, const QString &)"
             << (result ? "true" : "false") << filePath;
    if (result)
        m_mediaList->addMedia(QUrl(QUrl::fromLocalFile(filePath).toString()), true);
}

void Meeting::onScreenShotError(const QString &err)
{
    qWarning() << "ScreenShot Error:" << err;
    Q_EMIT screenShotFailed();
}

// -- Leaving ----------------------------------------------------------------------------------

void Meeting::clear()
{
    qDebug() << "";
    // Needs the client uid, so it has to come before m_clientUID is emptied below.
    m_mediaList->cancelPendingActions(m_clientUID);
    m_mediaList->clean();
    for (Session *session : m_sessions.getSessionList())
        m_sessions.removeSession(session);
    setId(QString());
    m_clientUID.clear();
    // Announced, so that the interface keeps no value of the meeting it left.
    if (m_presenter)
        disconnect(m_presenter, &QObject::destroyed, this, &Meeting::presenterChanged);
    if (m_receiver)
        disconnect(m_receiver, &QObject::destroyed, this, &Meeting::receiverChanged);
    // Set directly and not through the setters, which would return without a signal if the value
    // were null already. This way both changes are announced in any case.
    m_presenter = nullptr;
    m_receiver = nullptr;
    Q_EMIT presenterChanged();
    Q_EMIT receiverChanged();
    m_sessions.setLocalSession(nullptr);
    setStatus(MeetingIdle);
    m_controller.resetADControllerStatus();
}

} // namespace corvane::client
