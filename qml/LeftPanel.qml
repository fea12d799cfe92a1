import QtQuick 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The meeting's navigation bar: the session, its participants, the shared items and
// the exit, with the whiteboard tools between the second and the third.
Rectangle {
    id: panel

    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property int meetingStatus: meeting ? meeting.status : Meeting.MeetingIdle
    readonly property bool isWhiteboardPresenter: !!meeting && !!meeting.presenter
                                                  && meeting.presenter.type === Session.SessionTypeWhiteboard
    readonly property bool sharingActive: meetingStatus === Meeting.MeetingPresenting
                                          || meetingStatus === Meeting.MeetingWebBrowsing
                                          || meetingStatus === Meeting.MeetingVideoPlaying
    readonly property var mediaList: meeting ? meeting.mediaList : null

    function exitMeeting() {
        if (connection && connection.isCapturerActive()) {
            stopSharingScreenDialog.showDialog("")
            return
        }
        mainModalDialog.showDialog(Strings.leftPanelExitDialogTitle, Strings.leftPanelExitDialogMessage, false,
                                   [Strings.leftPanelExitDialogExitBtn, Strings.leftPanelExitDialogCancelBtn],
                                   [function () { Client.disconnectFromMeeting() }])
    }

    objectName: "pnlLeft"
    width: Utils.scaleDimension(96)
    color: Colors.colorSurfaceElevated

    // Starting or stopping a presented media item brings the session view back.
    Connections {
        target: panel.mediaList
        ignoreUnknownSignals: true
        function onPresentingChanged() {
            if (!States.remoteControlControlling)
                States.activeView = States.sessionView
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomSidebarItem {
            objectName: "LeftPanelSession"
            Layout.fillWidth: true
            text: Strings.leftPanelMeetingBtnText
            active: States.state === States.meetingState || States.state === States.remoteControlState
            defaultImage: panel.sharingActive ? Assets.iconShareActive : Assets.iconShareDefault
            activeImage: panel.sharingActive ? Assets.iconShareActive : Assets.iconShareFocus
            textColor: panel.sharingActive && !active ? Colors.colorIconSuccess : currentStyle.textColor
            onClicked: {
                States.activeView = States.sessionView
                if (States.remoteControlCapable && States.remoteControlControlling)
                    States.state = States.remoteControlState
                else if (panel.session && panel.session.isAD && States.teacherLogged)
                    States.state = States.presenterState
                else
                    States.state = States.meetingState
            }
        }

        CustomSidebarItem {
            objectName: "LeftPanelAttendees"
            Layout.fillWidth: true
            text: Strings.leftPanelAttendeesBtnText
            visible: !!panel.session && panel.session.teacherStatus !== Session.TeacherStatusNone
            active: States.state === States.attendeesState
            defaultImage: Assets.navBarAttendeesDefaultIcon
            activeImage: Assets.navBarAttendeesFocusIcon
            onClicked: States.activeView = States.attendeesView
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // As wide as the bar: its buttons take the column's width, and a column lays
            // out no item without one.
            ToolsArea {
                objectName: "LeftPanelTools"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: panel.meetingStatus === Meeting.MeetingPresenting && States.state === States.meetingState
                         && ((!!panel.limitations && panel.limitations.activeDisplayAllow)
                             || panel.isWhiteboardPresenter)
            }
        }

        CustomSidebarItem {
            objectName: "LeftPanelSharedItems"
            Layout.fillWidth: true
            text: Strings.leftPanelSharedItemsBtnText
            visible: !panel.limitations || !panel.limitations.lobbyMode
            active: States.state === States.sharedItemsState
            defaultImage: Assets.navBarSharedItemsDefaultIcon
            activeImage: Assets.navBarSharedItemsFocusIcon
            onClicked: States.activeView = States.sharedItemsView
        }

        CustomSidebarItem {
            objectName: "LeftPanelExit"
            Layout.fillWidth: true
            text: Strings.leftPanelExitBtnText
            showBar: false
            active: false
            defaultImage: Assets.navBarExitDefaultIcon
            activeImage: Assets.navBarExitFocusIcon
            onClicked: panel.exitMeeting()
        }
    }
}
