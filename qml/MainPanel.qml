import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The main area: exactly one of the application's screens, chosen by the UI state.
Item {
    id: panel

    readonly property var connection: Client.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property string state_: States.state

    objectName: "pnlMain"

    InitPanel {
        objectName: "pnlMainStart"
        anchors.fill: parent
        visible: panel.state_ === States.joinState || panel.state_ === States.updateState
                 || panel.state_ === States.joiningState
    }

    // The start screen is what the window shows first; the others are made, and their
    // documents compiled, when first shown, the meeting's once a meeting is connected
    // (they answer its signals while another screen shows).
    ScreenLoader {
        objectName: "pnlMainSettings"
        anchors.fill: parent
        shown: panel.state_ === States.settingsState
        source: "SettingsPanel.qml"
    }

    ScreenLoader {
        objectName: "pnlMainMeeting"
        anchors.fill: parent
        shown: panel.state_ === States.meetingState
        needed: States.sessionConnected
        source: "MeetingPanel.qml"
    }

    ScreenLoader {
        objectName: "pnlMainPresenting"
        anchors.fill: parent
        shown: panel.state_ === States.presenterState
        needed: States.sessionConnected
        source: "PresentingScreenPanel.qml"
    }

    ScreenLoader {
        objectName: "pnlMainAttendees"
        anchors.fill: parent
        shown: panel.state_ === States.attendeesState
        needed: States.sessionConnected
        source: "AttendeesPanel.qml"
    }

    ScreenLoader {
        objectName: "pnlMainRemoteControl"
        anchors.fill: parent
        shown: panel.state_ === States.remoteControlState
        needed: States.sessionConnected
        source: "RemoteControlPanel.qml"
    }

    ScreenLoader {
        objectName: "pnlMainDisconnecting"
        anchors.fill: parent
        shown: panel.state_ === States.disconnectingState
        sourceComponent: Component { TransitionPanel { text: Strings.disconnectingTitle } }
    }

    // Made while shown: it lives on the meeting's shared list.
    Loader {
        objectName: "pnlMainSharedItems"
        anchors.fill: parent
        visible: panel.state_ === States.sharedItemsState
        active: visible
        source: "SharedItemsPanel.qml"
    }

    CollapseVerticalButton {
        objectName: "btnMainCollapse"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: !!panel.meeting && panel.meeting.status === Meeting.MeetingPresenting
                 && panel.state_ === States.meetingState
                 && ((!!panel.limitations && panel.limitations.activeDisplayAllow)
                     || (!!panel.meeting.presenter && panel.meeting.presenter.type === Session.SessionTypeWhiteboard))
    }
}
