pragma Singleton
import QtQuick 2.15
import Corvane 1.0

// Application state of the main window: which screen shows, and whether the side menu is
// hidden; the annotation tool and pen colour every whiteboard follows. The first state
// whose condition holds wins; "Settings" is only ever assigned.
StateGroup {
    id: group

    readonly property string joinState: "Join"
    readonly property string joiningState: "Joining"
    readonly property string settingsState: "Settings"
    readonly property string updateState: "Update"
    readonly property string meetingState: "Meeting"
    readonly property string attendeesState: "Attendees"
    readonly property string presenterState: "Presenter"
    readonly property string remoteControlState: "RemoteControl"
    readonly property string sharedItemsState: "SharedItems"
    readonly property string disconnectingState: "Disconnecting"

    readonly property string windowWindowed: "Windowed"
    readonly property string windowFullScreen: "FullScreen"
    readonly property string windowMaximized: "Maximized"

    readonly property string sessionView: "SessionView"
    readonly property string attendeesView: "AttendeesView"
    readonly property string sharedItemsView: "SharedItemsView"

    readonly property color penBlack: "#000000"
    readonly property color penRed: "#ff001f"
    readonly property color penBlue: "#5eb3e4"
    readonly property color penGreen: "#a7d186"
    readonly property color penYellow: "#ffd100"

    // The meeting connection's parts, absent while there is no meeting.
    readonly property var connection: Client.connection
    readonly property var localSession: connection ? connection.session : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property var remoteControl: connection ? connection.remoteControlController : null
    readonly property int connectionStatus: connection ? connection.status : Connection.Idle

    readonly property bool oAuthLoginEnabled: true
    readonly property bool teacherLogged: oAuthLoginEnabled && !!Client.oAuthEmail && !!Client.oAuthName
    readonly property bool activeTeacher: teacherLogged && !!localSession
                                          && localSession.teacherStatus === Session.TeacherStatusActive
    readonly property bool remoteControlCapable: activeTeacher && !!limitations && !!limitations.remoteControlAllow
                                                 && oAuthLoginEnabled
    readonly property bool remoteControlControlling: !!remoteControl
                                                     && (remoteControl.remoteControlStatus === RemoteControlManager.RequestBegin
                                                         || remoteControl.remoteControlStatus === RemoteControlManager.ControlConnected)
    readonly property bool sessionConnected: connectionStatus === Connection.Connected
                                             || connectionStatus === Connection.Failed
                                             || connectionStatus === Connection.Reconnecting

    // Developer overlays, toggled by the shortcuts.
    property bool fpsIndicators: false
    property bool helpers: false

    property bool hideMenu: false
    // Whether the update panel may show: never in the standalone flavour, and not again
    // once the start screen has hidden it.
    property bool updatePanelActive: !Client.config.isStandalone()

    // Set while Qt announces and applies a change of state: it drops (with a warning) a
    // change asked meanwhile, by a listener of the announcement or by what that listener
    // changes (a panel hidden with the old screen), so follow() waits until the state is
    // applied (its completed()).
    property bool applying: false
    property bool followWhenApplied: false
    // The state before the last change.
    property string previousState: ""
    onStateChanged: {
        applying = true
        // No state at all is Qt's own, without a completed() of ours.
        if (state === "")
            Qt.callLater(applied)
        // Leaving the settings (their panels assign the join screen) takes the screen the
        // conditions pick, as when they were opened while a join started.
        if (previousState === settingsState && conditionState !== "")
            followWhenApplied = true
        previousState = state
    }

    function applied() {
        applying = false
        if (followWhenApplied) {
            followWhenApplied = false
            follow()
        }
    }

    // The state the conditions pick: the first in this order whose condition holds, or
    // none. The state follows it whenever it changes, from the settings too (a join that
    // goes on while they are open takes the window to the joining screen and the meeting);
    // an assigned state stays until then, so conditions evaluated again without another
    // choice (as on a change of language) leave the screen shown.
    readonly property string conditionState: {
        if (!!versionManager && !!versionManager.updateAvailable && updatePanelActive)
            return updateState
        if (!remoteControlControlling && !!localSession && !!localSession.isAD && activeView === sessionView)
            return presenterState
        if (!remoteControlControlling && sessionConnected && activeView === sessionView)
            return meetingState
        if (sessionConnected && activeView === attendeesView)
            return attendeesState
        if (remoteControlControlling && sessionConnected && activeView === sessionView)
            return remoteControlState
        // Disconnected passes into Idle within the same turn (the local session's end, as it
        // is removed). A leave that ended the meeting at once shows the join screen while
        // its call still closes; were that end no state, the start screen would vanish for
        // a moment and take a Connect press begun on it along (the click lost).
        if (connectionStatus === Connection.Idle || connectionStatus === Connection.Disconnected)
            return joinState
        if (connectionStatus === Connection.Connecting)
            return joiningState
        if (sessionConnected && activeView === sharedItemsView)
            return sharedItemsState
        if (connectionStatus === Connection.Disconnecting)
            return disconnectingState
        return ""
    }
    onConditionStateChanged: follow()

    // Takes the state the conditions pick; when none holds, no state (as a state group
    // does), but the settings stay. Not while a change of state is applied (see applying):
    // then once it is.
    function follow() {
        const wanted = conditionState === "" && state === settingsState ? settingsState : conditionState
        if (wanted === state)
            return
        if (applying) {
            followWhenApplied = true
            return
        }
        state = wanted
    }

    // The client's version manager, taken once (it stays for the program's life): the
    // conditions, evaluated again as the QML engine ends, must not look the client up
    // then, or the engine makes a new one that nothing frees.
    property QtObject versionManager: null

    Component.onCompleted: {
        versionManager = Client.version
        for (let i = 0; i < states.length; ++i)
            states[i].completed.connect(applied)
        // The first state was applied before this.
        applied()
        follow()
    }

    // The meeting view the user picked.
    property string activeView: sessionView

    // The annotation tool (a WhiteBoardManager tool value) and the pen colour.
    property int wbTool: WhiteBoardManager.ToolNone
    property color wbColor: penBlack

    // Asks the presenter panel to capture the presenter view.
    signal capturePresenterView()

    state: joinState
    states: [
        State {
            name: "Update"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: true }
        },
        State {
            name: "Presenter"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: !group.teacherLogged }
        },
        State {
            name: "Meeting"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: false; wbTool: WhiteBoardManager.ToolNone }
        },
        State {
            name: "Attendees"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: false }
        },
        State {
            name: "RemoteControl"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: false }
        },
        State {
            name: "Join"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: true }
        },
        State {
            name: "Settings"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: true }
        },
        State {
            name: "Joining"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: true }
        },
        State {
            name: "SharedItems"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: false }
        },
        State {
            name: "Disconnecting"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: true }
        }
    ]
}
