import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The meeting screen in grid view: whether and how the local user shares into the grid.
Rectangle {
    id: view

    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    readonly property bool inGridView: !!session && session.splitView
    readonly property bool screenEnabled: !!session && session.screenEnabled
    readonly property bool approved: !Client.featureFlagsManager.isEnabled("PREVIEW_SCREEN")
                                     || (!!session && !!session.isScreenApproved)
                                     || (!!session && session.teacherStatus === Session.TeacherStatusActive)

    objectName: "pnlMeetingGridView"
    color: Colors.colorSurfacePrimary

    MeetingPanelHeader {
        objectName: "pnlGridHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: view.inGridView
        gridViewMode: true
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, Utils.scaleDimension(560))
        spacing: Utils.scaleDimension(Style.regularMargin)

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.gridViewImage
        }

        CustomText {
            objectName: "txtGridTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: !view.inGridView ? Strings.splitViewScreenIdleTitle
                                   : !view.approved ? Strings.awaitingApprovalTitle
                                                    : view.screenEnabled ? Strings.splitViewScreenSharingTitle
                                                                         : Strings.splitViewScreenSharingPausedTitle
            wrapMode: Text.WordWrap
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimary
        }

        CustomText {
            objectName: "txtGridSubtitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: !view.inGridView ? Strings.splitViewScreenIdleSubtitle
                                   : !view.approved ? Strings.awaitingApprovalDescription
                                                    : view.screenEnabled ? Strings.splitViewScreenSharingSubtitle
                                                                         : Strings.splitViewScreenSharingPausedSubtitle
            wrapMode: Text.WordWrap
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextPrimary
        }

        CustomButton {
            objectName: "btnGridInvite"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: States.activeTeacher && !view.screenEnabled
            type: CustomButtonStyle.secondary
            text: Strings.meetingPanelInviteBtnText
            onClicked: States.activeView = States.attendeesView
        }
    }
}
