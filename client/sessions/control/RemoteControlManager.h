#pragma once

#include "client/sessions/remotecontrol/RemoteControlPacket.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <memory>

class QTimer;

namespace corvane {
class Session;
}

namespace corvane::remotecontrol {

class KeyCodeConverter;
class RemoteControlSignaling;

// Remote control of the receiver's main display by the meeting's active teacher. It
// sends the begin and end requests, takes the receiver's answers, watches the local
// session (its status, teacher status and remote video sources) and keeps the control
// status. While control is connected it turns the gestures made on the image of the
// receiver's screen (presses, moves, releases, wheel turns, keys, soft keys) into
// remote-control packets for the session's data channel.
//
// Control connects once three things have happened, in any order: the receiver
// accepted, a remote video source (its screen) was added, and 3 s passed since the
// request. Its three timers are children named "minimumWaitTimer", "dragStartTimer"
// and "singleClickTimer" (tests shorten them).
//
// Main thread only; every connection is direct, so a status change can be followed by
// another before statusChanged returns (the controller completes terminal statuses at
// once).
class RemoteControlManager : public QObject
{
    Q_OBJECT

public:
    enum RemoteControlStatus : int {
        Idle = 1,
        RequestBegin = 2,
        RequestEnd = 3,
        RequestDenied = 4,
        ControlConnected = 5,
        Ended = 6,
        Stopped = 7,
        Issue = 8,
        ErrorOccurred = 9,
        Disconnected = 10,
    };
    Q_ENUM(RemoteControlStatus)

    enum ButtonAction : int {
        ButtonActionBack = 0,
        ButtonActionHome = 1,
        ButtonActionOpenApps = 2,
    };
    Q_ENUM(ButtonAction)

    static constexpr int kMinimumWaitMs = 3000;
    static constexpr int kSingleClickMs = 200;
    static constexpr int kDragStartMs = 100;

    explicit RemoteControlManager(QObject *parent = nullptr);
    ~RemoteControlManager() override;

    // Not owned. The meeting connection's session signalling.
    void setSessionSignaling(RemoteControlSignaling *signaling);
    // The local session, or none; not owned. Status and flags stay as they are.
    void setSession(Session *session);
    // Whether the receiver allows remote control; it counts from the next teacher-status
    // change.
    void setAllowed(const bool &allowed);
    bool enabled() const { return m_controlEnabled; }
    RemoteControlStatus status() const { return m_controlStatus; }

    // The receiver's answers: "success" of "begin-remote-control-response", and the
    // "reason" of "remote-control-finished".
    void beginRequestAccepted(const bool &accepted);
    void controlFinished(const int &reason);

public Q_SLOTS:
    void onBeginRequest();
    void onEndRequest();
    void onControlCompletion();
    // Points are in receiver-frame pixels; buttons are Qt::MouseButton values.
    void onMousePressed(QPointF point, int mouseButton);
    void onMouseReleased(QPointF point, int mouseButton);
    void onMousePositionChanged(int button, QPointF point);
    void onMouseWheel(QPointF angleDelta);
    void onSoftKeysAction(int action);
    void onKeyboardAction(int keyCode, QString keyString, bool isReleased);
    void onResolutionChanged(QSizeF size);
    // Gestures are recognised from presses, moves and releases; these do nothing.
    void onMouseClicked(int button, QPointF point);
    void onMouseDoubleClicked(QPointF point);
    void onMouseLongPressed(QPointF point);

Q_SIGNALS:
    void statusChanged();
    void remoteControlPacket(const corvane::remotecontrol::RemoteControlPacket &packet);

private Q_SLOTS:
    void onMinimumWaitTimeout();
    void onDragStartTimeout();
    void onSingleClickTimeout();
    void onSessionSourceAdded(QString id);
    void onSessionSourceRemoved(QString id);
    void onSessionStatusChanged();
    void onTeacherStatusChanged();

private:
    void setStatus(RemoteControlStatus status);
    void setControlConnected();
    void restoreDefaults();
    void disconnectSessionSignals();
    // "end-remote-control", then RequestEnd.
    void endRequest();
    bool canRequest() const;
    void capture(const QPointF &point);
    void clearDragFlags();
    void sendPacket(RemoteControlEventType type);
    void sendPacketWithPoint(RemoteControlEventType type);
    void sendPacketWithPointList(RemoteControlEventType type);
    // Lets the packet leave only while control is connected and the frame size known.
    void updateAndSendPacketData(RemoteControlPacket &packet);

    Session *m_session = nullptr;
    RemoteControlSignaling *m_signaling = nullptr;
    std::unique_ptr<KeyCodeConverter> m_keyCodeConverter;
    bool m_controlEnabled = false;
    bool m_controlAllowed = false;
    bool m_beginAccepted = false;
    bool m_screenSourceAdded = false;
    RemoteControlStatus m_controlStatus = Idle;
    QTimer *m_minimumWaitTimer = nullptr;
    QSizeF m_videoResolution{0, 0};
    QList<QPointF> m_pathPoints;
    QPointF m_lastPosition{0, 0};
    int m_pressCount = 0;
    bool m_singleClickPending = false;
    QTimer *m_singleClickTimer = nullptr;
    QTimer *m_dragStartTimer = nullptr;
    bool m_dragStarted = false;
    bool m_movedAfterDragStart = false;
};

} // namespace corvane::remotecontrol
