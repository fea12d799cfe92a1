import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0
import "MeetingActions.js" as MeetingActions

// The meeting screen while nothing is presented: what the user may do next.
Item {
    id: idle

    readonly property var connection: Client.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property bool reconnecting: !!connection && connection.reconnecting
    readonly property bool lobbyMode: !!limitations && limitations.lobbyMode
    readonly property bool moderatorMode: !!limitations && limitations.moderatorMode
    readonly property bool isGridViewEnabled: !!meeting && meeting.status === Meeting.MeetingSplitView
    readonly property string title: {
        if (lobbyMode)
            return States.activeTeacher ? Strings.meetingIdleNoOnePresentingTitle : Strings.meetingIdleWaitingForInviteTitle
        return isGridViewEnabled ? Strings.splitViewScreenIdleTitle : Strings.meetingIdleNoOnePresentingTitle
    }
    readonly property string subtitle: {
        if (isGridViewEnabled)
            return Strings.splitViewScreenIdleSubtitle
        if (lobbyMode)
            return States.activeTeacher ? Strings.meetingIdleShareOrInviteText : Strings.meetingIdleLobbyText
        if (moderatorMode && !States.activeTeacher)
            return Strings.meetingIdleModeratorModeText
        if (States.activeTeacher)
            return States.remoteControlCapable ? Strings.meetingIdleRemoteControlText : Strings.meetingIdleShareOrInviteText
        return Strings.meetingIdleHoldTightText
    }

    objectName: "pnlMeetingIdleView"

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, Utils.scaleDimension(560))
        spacing: Utils.scaleDimension(Style.regularMargin)

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.meetingPanelNoPresenterImage
            sourceSize.height: Utils.scaleDimension(160)
        }

        CustomText {
            objectName: "txtNoOnePresentingTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: idle.title
            wrapMode: Text.WordWrap
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimary
            Accessible.name: qaLocatorsDisabled ? text : "txtNoOnePresentingTitle" + qaToken + text
        }

        CustomText {
            objectName: "txtNoOnePresentingText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: idle.subtitle
            wrapMode: Text.WordWrap
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextPrimary
            Accessible.name: qaLocatorsDisabled ? text : "txtNoOnePresentingText" + qaToken + text
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(Style.regularMargin)

            CustomButton {
                objectName: "btnIdleShare"
                visible: !idle.isGridViewEnabled && (!idle.moderatorMode || States.activeTeacher)
                enabled: !!idle.meeting && idle.meeting.adChangeStatus === Meeting.ADChangeIdle
                text: Strings.meetingPanelShareSreenBtnText
                onClicked: {
                    if (idle.reconnecting)
                        return
                    MeetingActions.requestShareScreen(idle.connection, Strings, Session.SessionTypeWhiteboard,
                                                      mainModalDialog, sourceSelectionDialog,
                                                      function () { return idle.reconnecting })
                }
            }

            CustomButton {
                objectName: "btnIdleInvite"
                visible: !idle.isGridViewEnabled && States.activeTeacher && !States.remoteControlCapable
                type: CustomButtonStyle.secondary
                text: Strings.meetingPanelInviteBtnText
                onClicked: States.activeView = States.attendeesView
            }

            CustomButton {
                objectName: "btnIdleRemoteControl"
                visible: States.remoteControlCapable && !idle.isGridViewEnabled
                type: CustomButtonStyle.secondary
                text: Strings.meetingPanelRemoteControlBtnText
                onClicked: {
                    if (idle.reconnecting)
                        return
                    States.activeView = States.sessionView
                    idle.connection.remoteControlController.begin()
                }
            }
        }
    }
}
