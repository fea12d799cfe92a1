#pragma once

#include <QObject>

class QQmlEngine;

// The enumerations the meeting documents read from the native types, under the same QML
// names and with the same values, so that the documents run over scripted objects.
namespace meetingtest {

class Connection : public QObject
{
    Q_OBJECT

public:
    enum Status { Idle = 0, Disconnected = 1, Connecting = 2, Connected = 3, Disconnecting = 4, Reconnecting = 5 };
    Q_ENUM(Status)
    enum SignalingError {
        MeetingFull = 0,
        BadPin = 1,
        DuplicatedUId = 2,
        LoginAsTeacherNotAllowed = 3,
        BadStateOfReceiver = 10,
        InitializationFailed = 11,
        SocketError = 12,
        BadMeetingId = 13,
        UnknownError = 14,
        LoginAsTeacherNotSupported = 16,
        LoginAsTeacherModeratorModeEnabled = 17,
        JoinLobbyNotAvailable = 19,
        LoginAsTeacherModeratorModeDisabled = 21,
        TeacherWithOldReceiverModeratorIsOff = 22,
        TeacherWithOldReceiverModeratorIsOn = 23,
        TeacherInLobbyNotSupportedYet = 24,
    };
    Q_ENUM(SignalingError)
};

class Meeting : public QObject
{
    Q_OBJECT

public:
    enum MeetingStatus {
        MeetingIdle = 0,
        MeetingPresenting = 1,
        MeetingSplitView = 2,
        MeetingWebBrowsing = 3,
        MeetingVideoPlaying = 4
    };
    Q_ENUM(MeetingStatus)
    enum ADChangeStatus { ADChangeIdle = 0, ADChangeWaitingToPresenter = 1 };
    Q_ENUM(ADChangeStatus)
};

class Session : public QObject
{
    Q_OBJECT

public:
    enum SessionType {
        SessionTypeLocal = 0,
        SessionTypeDesktop = 1,
        SessionTypeWebApp = 2,
        SessionTypeAirplay = 3,
        SessionTypeMobile = 4,
        SessionTypeWhiteboard = 5,
        SessionTypeMiracast = 6,
        SessionTypeGoogleCast = 7,
    };
    Q_ENUM(SessionType)
    enum TeacherStatus {
        TeacherStatusNone = 0,
        TeacherStatusWaitingConfirmation = 1,
        TeacherStatusInactive = 2,
        TeacherStatusActive = 3,
    };
    Q_ENUM(TeacherStatus)
};

class RemoteControlManager : public QObject
{
    Q_OBJECT

public:
    enum RemoteControlStatus {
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
    enum ButtonAction { ButtonActionBack = 0, ButtonActionHome = 1, ButtonActionOpenApps = 2 };
    Q_ENUM(ButtonAction)
};

class Media : public QObject
{
    Q_OBJECT

public:
    enum MediaStatus { StatusUnkown = 0, StatusReady = 3, StatusPlaying = 4, StatusPaused = 5 };
    Q_ENUM(MediaStatus)
};

class DiscoveryManager : public QObject
{
    Q_OBJECT

public:
    enum State { Idle = 0, Validating = 1 };
    Q_ENUM(State)
};

// Sends what QtTest's key functions cannot: a key press that is an automatic repeat.
class KeySender : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void autoRepeatPress(QObject *item, int key, const QString &text);
    // A key typed into that window as the platform would deliver it (shortcuts included).
    Q_INVOKABLE void keyClick(QObject *window, int key, int modifiers);
};

// Registers the scripted "Client" and "Analytics" (MeetingClient.qml, MockAnalytics.qml),
// the enumerations above, the theme, "Utils", the whiteboard and video items; has the
// engine load TestStates.qml in place of the interface's States.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
};

} // namespace meetingtest
