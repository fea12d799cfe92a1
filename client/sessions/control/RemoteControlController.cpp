/*
 * Relays calls from QML to a manager as signals and mirrors the manager's status back. Calls go
 * out through the connections made in setRemoteControlManager, so without a bound manager they
 * reach none. Status comes in through onStatusChanged, which updates m_cachedStatus, notifies QML
 * and, for a terminal status, emits controlCompletion, the same signal that controlCompletionEvent
 * emits. That makes the manager change status again inside the call, so onStatusChanged must stand
 * being re-entered.
 */
#include "client/sessions/control/RemoteControlController.h"

#include "client/analytics/AnalyticsManager.h"
#include "client/analytics/KUAnalyticsEvent.h"

#include <QtQml>

namespace corvane::remotecontrol {

RemoteControlController::RemoteControlController(QObject *parent)
    : QObject(parent)
{
}

RemoteControlController::~RemoteControlController()
{
    // Done while the members still exist: releasing the shared pointer may destroy the manager,
    // and by then nothing should lead back into this object.
    disconnectControlManagerSignals();
}

void RemoteControlController::setRemoteControlManager(QSharedPointer<RemoteControlManager> &manager)
{
    // Must come before the assignment, because the disconnect works on m_controlManager. It also
    // keeps a second bind of the same manager from delivering each event twice.
    disconnectControlManagerSignals();
    m_controlManager = manager;
    RemoteControlManager *target = m_controlManager.data();
    if (!target)
        return;
    connect(this, &RemoteControlController::beginRequest, target, &RemoteControlManager::onBeginRequest);
    connect(this, &RemoteControlController::endRequest, target, &RemoteControlManager::onEndRequest);
    connect(this, &RemoteControlController::mousePressed, target, &RemoteControlManager::onMousePressed);
    connect(this, &RemoteControlController::mouseReleased, target, &RemoteControlManager::onMouseReleased);
    connect(this, &RemoteControlController::mousePositionChanged, target,
            &RemoteControlManager::onMousePositionChanged);
    connect(this, &RemoteControlController::mouseWheelChanged, target, &RemoteControlManager::onMouseWheel);
    connect(this, &RemoteControlController::softKeysAction, target, &RemoteControlManager::onSoftKeysAction);
    connect(this, &RemoteControlController::keyboardAction, target, &RemoteControlManager::onKeyboardAction);
    connect(this, &RemoteControlController::resolutionChanged, target, &RemoteControlManager::onResolutionChanged);
    connect(this, &RemoteControlController::controlCompletion, target, &RemoteControlManager::onControlCompletion);
    connect(this, &RemoteControlController::mouseClicked, target, &RemoteControlManager::onMouseClicked);
    connect(this, &RemoteControlController::mouseDoubleClicked, target, &RemoteControlManager::onMouseDoubleClicked);
    connect(this, &RemoteControlController::mouseLongPressed, target, &RemoteControlManager::onMouseLongPressed);
    // The one connection in the other direction; the rest carry QML's events to the manager.
    connect(target, &RemoteControlManager::statusChanged, this, &RemoteControlController::onStatusChanged);
}

void RemoteControlController::disconnectControlManagerSignals()
{
    // The check matters: to QObject::disconnect a null receiver means every receiver, so the next
    // call would also cut QML off from this object's signals.
    if (!m_controlManager)
        return;
    disconnect(this, nullptr, m_controlManager.data(), nullptr);
    disconnect(m_controlManager.data(), nullptr, this, nullptr);
}

void RemoteControlController::onStatusChanged()
{
    if (!m_controlManager)
        return;
    const RemoteControlManager::RemoteControlStatus status = m_controlManager->status();
    if (status != m_cachedStatus) {
        // Stored before the emit, since QML reads the property back through remoteControlStatus()
        // while handling the notification.
        m_cachedStatus = status;
        if (status == RemoteControlManager::ControlConnected)
            client::AnalyticsManager::instance()->trackActionEvent(kuanalytics::KUAnalyticsEvent::JoinRemoteControl);
        Q_EMIT remoteControlStatusChanged();
    }
    // Looks at the member, not at the local status, because a handler of the signal above may have
    // moved it on. For Ended (6), controlCompletion makes the manager go to Idle, and a nested
    // call of this slot caches and announces Idle before the emit returns. Had a handler already
    // completed it, the member would be Idle here and no second completion would follow.
    switch (m_cachedStatus) {
    case RemoteControlManager::Idle:
    case RemoteControlManager::RequestBegin:
    case RemoteControlManager::ControlConnected:
        break;
    default:
        Q_EMIT controlCompletion();
        break;
    }
}

void RemoteControlController::begin()
{
    Q_EMIT beginRequest();
}

void RemoteControlController::end()
{
    Q_EMIT endRequest();
}

void RemoteControlController::mousePressedEvent(QPointF point, int mouseButton)
{
    Q_EMIT mousePressed(point, mouseButton);
}

void RemoteControlController::mouseReleasedEvent(QPointF point, int mouseButton)
{
    Q_EMIT mouseReleased(point, mouseButton);
}

void RemoteControlController::mousePositionChangedEvent(int button, QPointF point)
{
    Q_EMIT mousePositionChanged(button, point);
}

void RemoteControlController::mouseWheelEvent(QPointF angleDelta)
{
    Q_EMIT mouseWheelChanged(angleDelta);
}

void RemoteControlController::softKeysActionEvent(int button)
{
    Q_EMIT softKeysAction(button);
}

void RemoteControlController::keyboardActionEvent(int keyCode, QString keyString, bool isReleased)
{
    Q_EMIT keyboardAction(keyCode, keyString, isReleased);
}

void RemoteControlController::resolutionChangedEvent(QSizeF size)
{
    Q_EMIT resolutionChanged(size);
}

void RemoteControlController::controlCompletionEvent()
{
    Q_EMIT controlCompletion();
}

void RemoteControlController::mouseClickedEvent(int button, QPointF point)
{
    Q_EMIT mouseClicked(button, point);
}

void RemoteControlController::mouseDoubleClickedEvent(QPointF point)
{
    Q_EMIT mouseDoubleClicked(point);
}

void RemoteControlController::mouseLongPressedEvent(QPointF point)
{
    Q_EMIT mouseLongPressed(point);
}

void registerRemoteControlQmlTypes()
{
    const char *uri = "Corvane";
    // The text is the error QML reports when a document tries to create the type. Registration
    // still makes the enumerations readable, for example RemoteControlManager.ControlConnected.
    qmlRegisterUncreatableType<RemoteControlController>(uri, 1, 0, "RemoteControlController",
                                                        QStringLiteral("RemoteControlController is owned by Connection"));
    qmlRegisterUncreatableType<RemoteControlManager>(uri, 1, 0, "RemoteControlManager",
                                                     QStringLiteral("RemoteControlManager is owned by Connection"));
}

} // namespace corvane::remotecontrol
