pragma Singleton
import QtQuick 2.15
import Corvane 1.0

// The application's state as the meeting views read it, with every flag settable by the
// tests (the main window derives them from the connection).
StateGroup {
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

    readonly property string sessionView: "SessionView"
    readonly property string attendeesView: "AttendeesView"
    readonly property string sharedItemsView: "SharedItemsView"

    readonly property color penBlack: "#000000"
    readonly property color penRed: "#ff001f"
    readonly property color penBlue: "#5eb3e4"
    readonly property color penGreen: "#a7d186"
    readonly property color penYellow: "#ffd100"

    property int wbTool: WhiteBoardManager.ToolNone
    property color wbColor: penBlack
    signal capturePresenterView()

    property bool hideMenu: false
    property bool updatePanelActive: false
    property string activeView: sessionView
    property bool oAuthLoginEnabled: true
    property bool teacherLogged: false
    property bool activeTeacher: false
    property bool remoteControlCapable: false
    property bool remoteControlControlling: false
    property bool fpsIndicators: false
    property bool helpers: false

    function reset() {
        state = meetingState
        activeView = sessionView
        wbTool = WhiteBoardManager.ToolNone
        oAuthLoginEnabled = true
        teacherLogged = false
        activeTeacher = false
        remoteControlCapable = false
        remoteControlControlling = false
        fpsIndicators = false
    }

    state: joinState
    states: [
        State { name: "Update" },
        State { name: "Presenter" },
        State { name: "Meeting" },
        State { name: "Attendees" },
        State { name: "RemoteControl" },
        State { name: "Join" },
        State { name: "Settings" },
        State { name: "Joining" },
        State { name: "SharedItems" },
        State { name: "Disconnecting" }
    ]
}
