pragma Singleton
import QtQuick 2.15
import Corvane 1.0

// Application state of the main window: which screen shows, and whether the side menu is
// hidden.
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

    property bool hideMenu: false
    // Whether the update panel may show (never in the standalone flavour).
    property bool updatePanelActive: !Client.config.isStandalone()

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
