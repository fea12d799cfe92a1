#pragma once

#include "client/connection/Meeting.h"
#include "client/media/Media.h"
#include "client/network/DiscoveryManager.h"
#include "client/sessions/Session.h"
#include "client/sessions/control/RemoteControlManager.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>

class QQmlEngine;
class QQuickWindow;

namespace radov {
class VideoSource;
}

// The enumerations the meeting documents read from the native types, under the same QML
// names and with the native values, so that the documents run over scripted objects
// without the native classes' libraries.
namespace meetingtest {

class Meeting : public QObject
{
    Q_OBJECT

public:
    enum MeetingStatus {
        MeetingIdle = corvane::client::Meeting::MeetingIdle,
        MeetingPresenting = corvane::client::Meeting::MeetingPresenting,
        MeetingSplitView = corvane::client::Meeting::MeetingSplitView,
        MeetingWebBrowsing = corvane::client::Meeting::MeetingWebBrowsing,
        MeetingVideoPlaying = corvane::client::Meeting::MeetingVideoPlaying
    };
    Q_ENUM(MeetingStatus)
    enum ADChangeStatus {
        ADChangeIdle = corvane::client::Meeting::ADChangeIdle,
        ADChangeWaitingToPresenter = corvane::client::Meeting::ADChangeWaitingToPresenter,
    };
    Q_ENUM(ADChangeStatus)
};

class Session : public QObject
{
    Q_OBJECT

public:
    enum SessionType {
        SessionTypeLocal = corvane::Session::SessionTypeLocal,
        SessionTypeDesktop = corvane::Session::SessionTypeDesktop,
        SessionTypeWebApp = corvane::Session::SessionTypeWebApp,
        SessionTypeAirplay = corvane::Session::SessionTypeAirplay,
        SessionTypeMobile = corvane::Session::SessionTypeMobile,
        SessionTypeWhiteboard = corvane::Session::SessionTypeWhiteboard,
        SessionTypeMiracast = corvane::Session::SessionTypeMiracast,
        SessionTypeGoogleCast = corvane::Session::SessionTypeGoogleCast,
    };
    Q_ENUM(SessionType)
    enum TeacherStatus {
        TeacherStatusNone = corvane::Session::TeacherStatusNone,
        TeacherStatusWaitingConfirmation = corvane::Session::TeacherStatusWaitingConfirmation,
        TeacherStatusInactive = corvane::Session::TeacherStatusInactive,
        TeacherStatusActive = corvane::Session::TeacherStatusActive,
    };
    Q_ENUM(TeacherStatus)
};

class RemoteControlManager : public QObject
{
    Q_OBJECT

public:
    enum RemoteControlStatus {
        Idle = corvane::remotecontrol::RemoteControlManager::Idle,
        RequestBegin = corvane::remotecontrol::RemoteControlManager::RequestBegin,
        RequestEnd = corvane::remotecontrol::RemoteControlManager::RequestEnd,
        RequestDenied = corvane::remotecontrol::RemoteControlManager::RequestDenied,
        ControlConnected = corvane::remotecontrol::RemoteControlManager::ControlConnected,
        Ended = corvane::remotecontrol::RemoteControlManager::Ended,
        Stopped = corvane::remotecontrol::RemoteControlManager::Stopped,
        Issue = corvane::remotecontrol::RemoteControlManager::Issue,
        ErrorOccurred = corvane::remotecontrol::RemoteControlManager::ErrorOccurred,
        Disconnected = corvane::remotecontrol::RemoteControlManager::Disconnected,
    };
    Q_ENUM(RemoteControlStatus)
    enum ButtonAction {
        ButtonActionBack = corvane::remotecontrol::RemoteControlManager::ButtonActionBack,
        ButtonActionHome = corvane::remotecontrol::RemoteControlManager::ButtonActionHome,
        ButtonActionOpenApps = corvane::remotecontrol::RemoteControlManager::ButtonActionOpenApps,
    };
    Q_ENUM(ButtonAction)
};

class Media : public QObject
{
    Q_OBJECT

public:
    enum MediaStatus {
        StatusUnkown = corvane::media::Media::StatusUnkown,
        StatusReady = corvane::media::Media::StatusReady,
        StatusPlaying = corvane::media::Media::StatusPlaying,
        StatusPaused = corvane::media::Media::StatusPaused,
    };
    Q_ENUM(MediaStatus)
};

class DiscoveryManager : public QObject
{
    Q_OBJECT

public:
    enum State {
        Idle = corvane::client::discovery::DiscoveryManager::Idle,
        Validating = corvane::client::discovery::DiscoveryManager::Validating,
    };
    Q_ENUM(State)
};

// What the QML tests ask of the native side: the wait for events, and the key events
// QtTest's key functions cannot send.
class TestTools : public QObject
{
    Q_OBJECT
    // The longest a test waits for an event (tests/support/Waits.h).
    Q_PROPERTY(int eventTimeoutMs READ eventTimeoutMs CONSTANT)

public:
    int eventTimeoutMs() const;
    // A key press that is an automatic repeat.
    Q_INVOKABLE void autoRepeatPress(QObject *item, int key, const QString &text);
    // A key typed into that window as the platform would deliver it (shortcuts included).
    Q_INVOKABLE void keyClick(QObject *window, int key, int modifiers);
};

// A video source of the wrapper fed with small frames at a steady rate, as a decoder would
// hand them over ("FrameFeed" of module "MeetingTest"). Frames that fall due while the
// event loop is busy go out at once, so the source sees the rate asked for over any second.
class FrameFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source CONSTANT)
    Q_PROPERTY(int pushed READ pushed NOTIFY pushedChanged)

public:
    explicit FrameFeed(QObject *parent = nullptr);
    ~FrameFeed() override;

    QObject *source() const;
    int pushed() const { return m_pushed; }
    // Pushes framesPerSecond frames a second until stop().
    Q_INVOKABLE void start(int framesPerSecond);
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void pushedChanged();

private:
    void pushDue();

    radov::VideoSource *m_source;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_rate = 0;
    int m_pushed = 0;
};

// The frames a window shows ("FrameCounter" of module "MeetingTest"), counted where the
// render loop swaps them, so that a frame the loop drops because nothing changed is not
// one. A test settles the window before it reads the count: it waits until no animation
// runs and the views it drives have laid out, then asks for a marked frame (mark(), with
// a change of its own to the scene) and waits until that frame is shown (marked); every
// frame of the changes before it has then been shown too.
class FrameCounter : public QObject
{
    Q_OBJECT
    // Any item of the window to watch.
    Q_PROPERTY(QObject *item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(int frames READ frames)
    // An animation runs on the main thread (a view's highlight, a transition, ...).
    Q_PROPERTY(bool animating READ animating)
    // The frame synchronised after the last mark() has been shown.
    Q_PROPERTY(bool marked READ marked)

public:
    QObject *item() const { return m_item; }
    void setItem(QObject *item);
    int frames() const { return m_frames.load(); }
    bool animating() const;
    bool marked() const { return m_shownMark.load() >= m_mark.load(); }
    Q_INVOKABLE void mark() { ++m_mark; }

Q_SIGNALS:
    void itemChanged();

private:
    void watch(QQuickWindow *window);

    QObject *m_item = nullptr;
    QQuickWindow *m_window = nullptr;
    // Written on the render thread (the threaded render loop) or the main thread.
    std::atomic<int> m_frames{0};
    std::atomic<int> m_mark{0};
    std::atomic<int> m_syncedMark{0};
    std::atomic<int> m_shownMark{0};
};

// The suites' set-up. Most run over the real Client (setUpRealClient(): the program's
// registrations, the recording messenger playing the receiver); those listed in
// MeetingTypes.cpp still run over the scripted "Client" and "Analytics"
// (MeetingClient.qml, MockAnalytics.qml) with the enumerations above, the theme,
// "Utils", the whiteboard and video items, some of them with TestStates.qml in place of
// the interface's States. "TestTools" of module "MeetingTest" serves both.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
};

} // namespace meetingtest
