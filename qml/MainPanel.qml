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

    SettingsPanel {
        objectName: "pnlMainSettings"
        anchors.fill: parent
        visible: panel.state_ === States.settingsState
    }

    MeetingPanel {
        objectName: "pnlMainMeeting"
        anchors.fill: parent
        visible: panel.state_ === States.meetingState
    }

    PresentingScreenPanel {
        objectName: "pnlMainPresenting"
        anchors.fill: parent
        visible: panel.state_ === States.presenterState
    }

    AttendeesPanel {
        objectName: "pnlMainAttendees"
        anchors.fill: parent
        visible: panel.state_ === States.attendeesState
    }

    RemoteControlPanel {
        objectName: "pnlMainRemoteControl"
        anchors.fill: parent
        visible: panel.state_ === States.remoteControlState
    }

    TransitionPanel {
        objectName: "pnlMainDisconnecting"
        anchors.fill: parent
        visible: panel.state_ === States.disconnectingState
        text: Strings.disconnectingTitle
    }

    // Made while shown: it lives on the meeting's shared list.
    Loader {
        objectName: "pnlMainSharedItems"
        anchors.fill: parent
        visible: panel.state_ === States.sharedItemsState
        active: visible
        sourceComponent: SharedItemsPanel {}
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
