/*
 * Runs two state machines side by side: the control status, moved by requests, answers, session
 * signals and the minimum-wait timer, and the gesture state, moved by the mouse slots and the
 * other two timers. They meet in updateAndSendPacketData, which drops packets while control isn't
 * connected, so gestures are tracked regardless of the status. Packets leave by signal to the
 * session given to setSession, requests through the signalling object. Status changes go through
 * setStatus, whose listeners run before it returns and may change the status again.
 */
#include "client/sessions/control/RemoteControlManager.h"

#include "client/sessions/Session.h"
#include "client/sessions/control/RemoteControlSignaling.h"
#include "client/sessions/remotecontrol/KeyCodeConverter.h"

#include <QDebug>
#include <QTimer>

namespace corvane::remotecontrol {

namespace {

// Qt::MouseButton values.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// The parent owns the timer and deletes it. It is set up but not started.
QTimer *singleShotTimer(QObject *parent, const char *name, int intervalMs)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

RemoteControlManager::RemoteControlManager(QObject *parent)
    : QObject(parent)
    , m_keyCodeConverter(std::make_unique<KeyCodeConverter>())
    , m_minimumWaitTimer(singleShotTimer(this, "minimumWaitTimer", kMinimumWaitMs))
    , m_singleClickTimer(singleShotTimer(this, "singleClickTimer", kSingleClickMs))
    , m_dragStartTimer(singleShotTimer(this, "dragStartTimer", kDragStartMs))
{
    connect(m_minimumWaitTimer, &QTimer::timeout, this, &RemoteControlManager::onMinimumWaitTimeout);
    connect(m_dragStartTimer, &QTimer::timeout, this, &RemoteControlManager::onDragStartTimeout);
    connect(m_singleClickTimer, &QTimer::timeout, this, &RemoteControlManager::onSingleClickTimeout);
}

// Defined here because the unique_ptr needs the complete KeyCodeConverter to delete it.
RemoteControlManager::~RemoteControlManager()
{
    restoreDefaults();
    disconnectSessionSignals();
    m_minimumWaitTimer->stop();
    m_singleClickTimer->stop();
    m_dragStartTimer->stop();
}

void RemoteControlManager::setSessionSignaling(RemoteControlSignaling *signaling)
{
    m_signaling = signaling;
}

void RemoteControlManager::setSession(Session *session)
{
    // Has to run while m_session still names the earlier session. Setting the same session twice
    // would otherwise deliver each packet twice.
    disconnectSessionSignals();
    m_session = session;
    if (!m_session)
        return;
    connect(m_session, &Session::sourceAdded, this, &RemoteControlManager::onSessionSourceAdded);
    connect(m_session, &Session::sourceRemoved, this, &RemoteControlManager::onSessionSourceRemoved);
    connect(m_session, &Session::statusChanged, this, &RemoteControlManager::onSessionStatusChanged);
    connect(m_session, &Session::teacherStatusChanged, this, &RemoteControlManager::onTeacherStatusChanged);
    connect(this, &RemoteControlManager::remoteControlPacket, m_session, &Session::onRemoteControlPacket);
}

void RemoteControlManager::disconnectSessionSignals()
{
    if (!m_session)
        return;
    disconnect(m_session, nullptr, this, nullptr);
    disconnect(this, &RemoteControlManager::remoteControlPacket, m_session, &Session::onRemoteControlPacket);
}

void RemoteControlManager::setAllowed(const bool &allowed)
{
    m_controlAllowed = allowed;
}

// -- Control status ---------------------------------------------------------------------

void RemoteControlManager::setStatus(RemoteControlStatus status)
{
    // Setting the current status again is silent. Otherwise the value is stored before the emit,
    // as listeners read it back through status(). After this returns the status may already be
    // another one: with the controller bound, RequestEnd has become Idle.
    if (m_controlStatus == status)
        return;
    m_controlStatus = status;
    Q_EMIT statusChanged();
}

void RemoteControlManager::setControlConnected()
{
    setStatus(ControlConnected);
}

bool RemoteControlManager::canRequest() const
{
    return m_controlEnabled && m_session && m_signaling;
}

void RemoteControlManager::onTeacherStatusChanged()
{
    if (!m_session)
        return;
    // The old m_controlEnabled is read before it is overwritten, so the end request goes out on
    // the step from enabled to a teacher status that is not active, and not on later changes.
    const bool active = m_session->teacherStatus() == Session::TeacherStatusActive;
    if (m_controlEnabled && !active && m_signaling)
        endRequest();
    m_controlEnabled = active && m_controlAllowed;
}

void RemoteControlManager::onBeginRequest()
{
    if (m_controlStatus != Idle)
        return;
    if (!canRequest()) {
        // With the controller bound, Issue is completed to Idle at once, so the user can try
        // again.
        setStatus(Issue);
        return;
    }
    // Clears what an earlier attempt left behind. Starting a timer that still runs restarts it, so
    // each attempt waits the full 3000 ms.
    m_beginAccepted = false;
    m_screenSourceAdded = false;
    m_signaling->sendBeginRemoteControl(m_session);
    m_minimumWaitTimer->start();
    setStatus(RequestBegin);
}

void RemoteControlManager::onEndRequest()
{
    if (canRequest())
        endRequest();
}

// Uses m_signaling unchecked, so callers must test it first. The timer and flags are reset so that
// a pending attempt can't connect afterwards.
void RemoteControlManager::endRequest()
{
    m_signaling->sendEndRemoteControl(m_session);
    setStatus(RequestEnd);
    m_minimumWaitTimer->stop();
    m_beginAccepted = false;
    m_screenSourceAdded = false;
}

void RemoteControlManager::beginRequestAccepted(const bool &accepted)
{
    // A late answer, after the attempt was ended or completed, is ignored.
    if (m_controlStatus != RequestBegin)
        return;
    if (!accepted) {
        setStatus(RequestDenied);
        return;
    }
    m_beginAccepted = true;
    // Whichever condition comes last makes the connection. Accepted at 1 s and source at 2 s: the
    // timer is still active, so onMinimumWaitTimeout connects at 3 s. Source at 5 s:
    // onSessionSourceAdded connects at once.
    if (m_screenSourceAdded && !m_minimumWaitTimer->isActive())
        setControlConnected();
}

void RemoteControlManager::onSessionSourceAdded(QString)
{
    if (m_controlStatus != RequestBegin)
        return;
    m_screenSourceAdded = true;
    if (m_beginAccepted && !m_minimumWaitTimer->isActive())
        setControlConnected();
}

void RemoteControlManager::onMinimumWaitTimeout()
{
    // Needs no status check: both flags are set only during RequestBegin, and completion or an end
    // request clears them.
    if (m_beginAccepted && m_screenSourceAdded)
        setControlConnected();
}

void RemoteControlManager::controlFinished(const int &reason)
{
    if (m_controlStatus == Idle)
        return;
    // Reason 0 gives Stopped and is answered with an end request, so with the controller bound the
    // status runs Stopped, Idle, RequestEnd, Idle. Other reasons give Issue while the request is
    // pending and Ended after that.
    if (reason == 0) {
        setStatus(Stopped);
        // Stopped is completed to Idle before this goes on.
        if (canRequest())
            endRequest();
    } else if (m_controlStatus == RequestBegin) {
        setStatus(Issue);
    } else {
        setStatus(Ended);
    }
}

void RemoteControlManager::onSessionSourceRemoved(QString)
{
    // The id is not compared, so the removal of whichever source counts.
    m_screenSourceAdded = false;
    setStatus(Disconnected);
}

void RemoteControlManager::onSessionStatusChanged()
{
    if (!m_session)
        return;
    switch (m_session->status()) {
    case Session::SessionDisconnected:
    case Session::SessionDisconnecting:
    case Session::SessionClosed:
        setStatus(Disconnected);
        break;
    default:
        break;
    }
}

void RemoteControlManager::onControlCompletion()
{
    // The wait timer may still be running; with both flags cleared its timeout does nothing. Idle
    // is the one status from which onBeginRequest starts a new request.
    m_beginAccepted = false;
    m_screenSourceAdded = false;
    setStatus(Idle);
}

// -- Gestures -----------------------------------------------------------------------------

void RemoteControlManager::capture(const QPointF &point)
{
    // Outside a left-button gesture nothing sends the path, and the next left press
    // clears it: keep hovering from growing it.
    if (m_pressCount == 0)
        m_pathPoints.clear();
    // The last position feeds single-point packets and the right-button test, the path feeds the
    // drag packets.
    m_lastPosition = point;
    m_pathPoints.append(point);
}

void RemoteControlManager::clearDragFlags()
{
    m_dragStarted = false;
    m_movedAfterDragStart = false;
}

void RemoteControlManager::restoreDefaults()
{
    m_pathPoints.clear();
    clearDragFlags();
}

// m_pressCount is 0 with no left gesture under way, 1 from the first press on, also while a
// released click waits for a second one, and 2 from the second press of a double click.
void RemoteControlManager::onMousePressed(QPointF point, int mouseButton)
{
    qDebug() << Q_FUNC_INFO << point << mouseButton;
    if (mouseButton == kRightButton) {
        capture(point);
        return;
    }
    if (mouseButton != kLeftButton)
        return;
    if (m_pressCount == 0) {
        m_pressCount = 1;
        m_pathPoints.clear();
        capture(point);
        m_dragStartTimer->start();
    } else if (m_pressCount == 1 && m_singleClickPending) {
        // The second press of a double click.
        m_dragStartTimer->stop();
        m_dragStarted = false;
        // The single-click timer keeps running here and only the second release stops it, so a
        // double click must be finished within 200 ms of the first release.
        m_pressCount = 2;
    } else if (m_pressCount == 1) {
        capture(point);
    }
}

void RemoteControlManager::onMousePositionChanged(int, QPointF point)
{
    capture(point);
    // Only movement after the 100 ms drag timer counts as a drag. Press, move at 50 ms and release
    // at 80 ms is still a click, at the moved position.
    if (m_dragStarted)
        m_movedAfterDragStart = true;
    sendPacketWithPoint(EventTypeMove);
}

void RemoteControlManager::onDragStartTimeout()
{
    m_dragStarted = true;
    // Carries the press point and the moves made in the first 100 ms. The path is kept, so DragEnd
    // later sends the whole of it, from press to release.
    sendPacketWithPointList(EventTypeDragStart);
}

void RemoteControlManager::onMouseReleased(QPointF point, int mouseButton)
{
    qDebug() << Q_FUNC_INFO << point << mouseButton;
    if (mouseButton == kRightButton) {
        // Moves update m_lastPosition too, so this compares with the last captured point, which
        // need not be the press point.
        if (point == m_lastPosition)
            sendPacketWithPoint(EventTypeRightRelease);
        return;
    }
    if (mouseButton != kLeftButton)
        return;
    if (m_pressCount == 2) {
        m_singleClickTimer->stop();
        m_singleClickPending = false;
        m_pressCount = 0;
        // Sent before restoreDefaults like the other gestures. The second press isn't captured, so
        // the packet holds the first press point or a later move.
        sendPacketWithPoint(EventTypeDoubleClick);
        restoreDefaults();
    } else if (m_pressCount == 1 && !m_movedAfterDragStart) {
        m_dragStartTimer->stop();
        m_dragStarted = false;
        m_singleClickPending = true;
        // The click is held back for 200 ms, since a second press may still turn it into a double
        // click. m_pressCount stays 1 meanwhile.
        m_singleClickTimer->start();
    } else if (m_pressCount == 1) {
        // Captured while the gesture still counts, so the release point ends the path.
        capture(point);
        m_pressCount = 0;
        sendPacketWithPointList(EventTypeDragEnd);
        restoreDefaults();
    }
}

void RemoteControlManager::onSingleClickTimeout()
{
    if (!m_singleClickPending)
        return;
    // Back to 0, so the next left press starts a new gesture with a fresh path.
    m_pressCount = 0;
    sendPacketWithPoint(EventTypeClick);
    restoreDefaults();
}

void RemoteControlManager::onMouseWheel(QPointF angleDelta)
{
    // Only the sign of the vertical turn counts: 120 and 15 each send one WheelUp. A purely
    // horizontal turn sends nothing.
    if (angleDelta.y() > 0)
        sendPacket(EventTypeWheelUp);
    else if (angleDelta.y() < 0)
        sendPacket(EventTypeWheelDown);
}

void RemoteControlManager::onSoftKeysAction(int action)
{
    RemoteControlPacket packet(EventTypeSoftKey);
    packet.buildButtonActionEvent(unsigned(action));
    updateAndSendPacketData(packet);
}

void RemoteControlManager::onKeyboardAction(int keyCode, QString keyString, bool isReleased)
{
    RemoteControlPacket packet(EventTypeKeyboard);
    const unsigned int code = m_keyCodeConverter->getKeyCodefromQtKeyCode(unsigned(keyCode));
    // Backspace travels as code 67 without text; a letter such as "a" has no code, so it travels
    // as code 0 with its UTF-8 text.
    if (code == KeyCodeConverter::KEYCODE_UNKNOWN) {
        packet.setKeyCode(0);
        packet.buildKeyboardEvent(keyString);
    } else {
        packet.setKeyCode(code);
    }
    packet.setKeyUp(isReleased ? 1 : 0);
    // Presses send nothing, which gives one packet per release, with key-up set to 1.
    if (isReleased)
        updateAndSendPacketData(packet);
}

void RemoteControlManager::onResolutionChanged(QSizeF size)
{
    m_videoResolution = size;
}

void RemoteControlManager::onMouseClicked(int, QPointF)
{
}

void RemoteControlManager::onMouseDoubleClicked(QPointF)
{
}

void RemoteControlManager::onMouseLongPressed(QPointF)
{
}

// -- Packets ------------------------------------------------------------------------------

void RemoteControlManager::sendPacket(RemoteControlEventType type)
{
    RemoteControlPacket packet(type);
    updateAndSendPacketData(packet);
}

void RemoteControlManager::sendPacketWithPoint(RemoteControlEventType type)
{
    RemoteControlPacket packet(type);
    // Takes the stored position, so callers capture the point first if it is to be sent.
    packet.buildPointsEvent(QList<QPointF>{m_lastPosition});
    qDebug() << Q_FUNC_INFO << type << m_lastPosition;
    updateAndSendPacketData(packet);
}

void RemoteControlManager::sendPacketWithPointList(RemoteControlEventType type)
{
    RemoteControlPacket packet(type);
    packet.buildPointsEvent(m_pathPoints);
    qDebug() << Q_FUNC_INFO << type << m_pathPoints;
    updateAndSendPacketData(packet);
}

void RemoteControlManager::updateAndSendPacketData(RemoteControlPacket &packet)
{
    const bool sizeKnown = m_videoResolution.width() != 0 || m_videoResolution.height() != 0;
    // The size starts as 0 x 0, so packets are held back until onResolutionChanged has supplied
    // one.
    if (!sizeKnown || !m_controlEnabled || m_controlStatus != ControlConnected) {
        qWarning() << Q_FUNC_INFO << "Can't send packet, invalid video resolution or control not yet enabled";
        return;
    }
    packet.setResolution(m_videoResolution);
    // The packet lives on the caller's stack and, as a QObject, can't be copied. Receivers must
    // use it during the emit, which rules out a queued connection.
    Q_EMIT remoteControlPacket(packet);
}

} // namespace corvane::remotecontrol
