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

    // Whether the settings screen was opened (it is only ever assigned): while it is,
    // only an announced update takes its place, so that re-evaluated conditions (as on a
    // language change) do not leave it.
    property bool settingsOpen: false
    onStateChanged: settingsOpen = state === settingsState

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
            when: !!Client.version && !!Client.version.updateAvailable && group.updatePanelActive
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: true }
        },
        State {
            name: "Presenter"
            when: !group.settingsOpen && !group.remoteControlControlling && !!group.localSession
                  && !!group.localSession.isAD
                  && group.activeView === group.sessionView
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: !group.teacherLogged }
        },
        State {
            name: "Meeting"
            when: !group.settingsOpen && !group.remoteControlControlling && group.sessionConnected
                  && group.activeView === group.sessionView
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: false; wbTool: WhiteBoardManager.ToolNone }
        },
        State {
            name: "Attendees"
            when: !group.settingsOpen && group.sessionConnected && group.activeView === group.attendeesView
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: false }
        },
        State {
            name: "RemoteControl"
            when: !group.settingsOpen && group.remoteControlControlling && group.sessionConnected
                  && group.activeView === group.sessionView
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: false }
        },
        State {
            name: "Join"
            when: !group.settingsOpen && group.connectionStatus === Connection.Idle
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: true }
        },
        State {
            name: "Settings"
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: true }
        },
        State {
            name: "Joining"
            when: !group.settingsOpen && group.connectionStatus === Connection.Connecting
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: true }
        },
        State {
            name: "SharedItems"
            when: !group.settingsOpen && group.sessionConnected && group.activeView === group.sharedItemsView
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: false }
        },
        State {
            name: "Disconnecting"
            when: !group.settingsOpen && group.connectionStatus === Connection.Disconnecting
            PropertyChanges { target: group; restoreEntryValues: false; hideMenu: true }
        }
    ]
}
