pragma Singleton
import QtQuick 2.15
import Corvane 1.0

// Application state of the main window: which screen shows, and whether the side menu is
// hidden; the annotation tool and pen colour every whiteboard follows.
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

    readonly property color penBlack: "#000000"
    readonly property color penRed: "#ff001f"
    readonly property color penBlue: "#5eb3e4"
    readonly property color penGreen: "#a7d186"
    readonly property color penYellow: "#ffd100"

    // The annotation tool (a WhiteBoardManager tool value) and the pen colour.
    property int wbTool: WhiteBoardManager.ToolNone
    property color wbColor: penBlack

    // Asks the presenter panel to capture the presenter view.
    signal capturePresenterView()

    property bool hideMenu: false
    // Whether the update panel may show (never in the standalone flavour).
    property bool updatePanelActive: !Client.config.isStandalone()

    state: joinState
    // Entering the meeting view puts the annotation tool down.
    onStateChanged: {
        if (state === meetingState)
            wbTool = WhiteBoardManager.ToolNone
    }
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
