#pragma once

#include "client/sessions/control/RemoteControlManager.h"

#include <QObject>
#include <QPointF>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>

namespace corvane::remotecontrol {

// Remote control as QML sees it: each invokable emits the signal that drives the bound
// manager, and remoteControlStatus follows the manager's status. A terminal status
// (anything but Idle, RequestBegin and ControlConnected) is completed at once, so QML
// sees it once and then Idle, in one call chain. Each connected control is reported to
// analytics ("join-remote-control").
//
// Main thread only; every connection to the manager is direct.
class RemoteControlController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(corvane::remotecontrol::RemoteControlManager::RemoteControlStatus remoteControlStatus READ
                   remoteControlStatus NOTIFY remoteControlStatusChanged)

public:
    explicit RemoteControlController(QObject *parent = nullptr);
    ~RemoteControlController() override;

    // Binds to the manager (none unbinds); the connections to an earlier one go first.
    // The status is read from the manager's next change on.
    void setRemoteControlManager(QSharedPointer<RemoteControlManager> &manager);
    RemoteControlManager::RemoteControlStatus remoteControlStatus() const { return m_cachedStatus; }

    Q_INVOKABLE void begin();
    Q_INVOKABLE void end();
    Q_INVOKABLE void mousePressedEvent(QPointF point, int mouseButton);
    Q_INVOKABLE void mouseReleasedEvent(QPointF point, int mouseButton);
    Q_INVOKABLE void mousePositionChangedEvent(int button, QPointF point);
    Q_INVOKABLE void mouseWheelEvent(QPointF angleDelta);
    Q_INVOKABLE void softKeysActionEvent(int button);
    Q_INVOKABLE void keyboardActionEvent(int keyCode, QString keyString, bool isReleased);
    Q_INVOKABLE void resolutionChangedEvent(QSizeF size);
    Q_INVOKABLE void controlCompletionEvent();
    Q_INVOKABLE void mouseClickedEvent(int button, QPointF point);
    Q_INVOKABLE void mouseDoubleClickedEvent(QPointF point);
    Q_INVOKABLE void mouseLongPressedEvent(QPointF point);

Q_SIGNALS:
    void beginRequest();
    void endRequest();
    void mousePressed(QPointF point, int mouseButton);
    void mouseReleased(QPointF point, int mouseButton);
    void mousePositionChanged(int button, QPointF point);
    void mouseWheelChanged(QPointF angleDelta);
    void softKeysAction(int button);
    void keyboardAction(int keyCode, QString keyString, bool isReleased);
    void resolutionChanged(QSizeF size);
    void controlCompletion();
    void mouseClicked(int button, QPointF point);
    void mouseDoubleClicked(QPointF point);
    void mouseLongPressed(QPointF point);
    void remoteControlStatusChanged();

private Q_SLOTS:
    void onStatusChanged();

private:
    void disconnectControlManagerSignals();

    QSharedPointer<RemoteControlManager> m_controlManager;
    RemoteControlManager::RemoteControlStatus m_cachedStatus = RemoteControlManager::Idle;
};

// Offers the controller's and the manager's enumerations to QML as the uncreatable
// types "RemoteControlController" and "RemoteControlManager" of module "Corvane" 1.0.
// The program calls it before it loads its first document.
void registerRemoteControlQmlTypes();

} // namespace corvane::remotecontrol
