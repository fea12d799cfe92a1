import QtQuick 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0
import "MeetingActions.js" as MeetingActions

// The header of the meeting views: the meeting id, who presents, and the buttons that
// share, pause or stop.
Item {
    id: header

    property bool presenterMode: false
    property bool backgroundMode: false
    property bool gridViewMode: false

    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property var presenter: meeting ? meeting.presenter : null
    readonly property var mediaList: meeting ? meeting.mediaList : null
    readonly property bool mediaPresenting: !!mediaList && mediaList.presenting
    readonly property bool reconnecting: !!connection && connection.reconnecting
    readonly property bool screenEnabled: !!session && session.screenEnabled
    readonly property bool isWhiteBoard: !!presenter && presenter.type === Session.SessionTypeWhiteboard
    readonly property string meetingText: meeting ? Strings.presenterMeetingID.arg(meeting.id) : ""
    readonly property string firstLine: {
        if (mediaPresenting)
            return (session ? session.name : "") + " " + Strings.meetingPanelHeaderYou
        if (gridViewMode)
            return session ? session.name : ""
        return MeetingActions.presenterName(presenter, Strings, Session.SessionTypeWhiteboard)
    }

    function requestShareScreen() {
        if (reconnecting)
            return
        MeetingActions.requestShareScreen(connection, Strings, Session.SessionTypeWhiteboard, mainModalDialog,
                                          sourceSelectionDialog)
    }

    function togglePause() {
        if (reconnecting)
            return
        connection.setScreenEnabled(!screenEnabled)
        if (session && session.splitViewShareAudio)
            connection.setOutputEnabled(!session.outputEnabled)
    }

    function stop() {
        if (reconnecting)
            return
        if (gridViewMode)
            connection.leaveSplitView()
        else if (States.state === States.presenterState)
            connection.stopPresent()
        else if (mediaList && meeting.activeMedia)
            mediaList.stopMediaItem(meeting.activeMedia.id)
    }

    objectName: "pnlMeetingHeader"
    height: Utils.scaleDimension(backgroundMode ? 120 : 88)

    // Dark enough behind the texts, down to the meeting id, to keep them readable over a
    // white shared screen; it fades out below them.
    Rectangle {
        anchors.fill: parent
        visible: header.backgroundMode
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#ff000000" }
            GradientStop { position: 0.75; color: "#b3000000" }
            GradientStop { position: 1.0; color: "#00000000" }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(Style.sizes.size11)
        anchors.rightMargin: Utils.scaleDimension(Style.sizes.size11)
        spacing: Utils.scaleDimension(Style.regularMargin)

        CustomText {
            objectName: "txtHeaderMeetingId"
            visible: !header.presenterMode && !header.gridViewMode
            text: header.meetingText
            style: CustomText.Styles.HeadingsLargeBold
            color: header.backgroundMode ? Colors.colorTextPrimaryInverse : Colors.colorTextPrimary
        }

        ColumnLayout {
            visible: header.presenterMode || header.gridViewMode
            Layout.fillWidth: true
            spacing: 0

            CustomText {
                objectName: "txtHeaderFirstLine"
                Layout.fillWidth: true
                text: header.firstLine
                elide: Text.ElideRight
                style: CustomText.Styles.TextsLargeBold
                color: header.backgroundMode ? Colors.colorTextPrimaryInverse : Colors.colorTextPrimary
            }

            CustomText {
                objectName: "txtHeaderMeetingIdSmall"
                text: header.meetingText
                style: CustomText.Styles.TextsSmallRegular
                color: header.backgroundMode ? Colors.colorTextPrimaryInverse : Colors.colorTextPrimary
            }
        }

        Item { Layout.fillWidth: true }

        CustomButton {
            objectName: "btnHeaderShare"
            visible: !header.mediaPresenting && States.state !== States.presenterState
                     && (!header.limitations || !header.limitations.moderatorMode || States.activeTeacher)
                     && !header.gridViewMode && !header.screenEnabled
            text: Strings.meetingPanelShareSreenBtnText
            onClicked: header.requestShareScreen()
        }

        CustomButton {
            objectName: "btnHeaderResume"
            visible: header.gridViewMode && !header.screenEnabled
            type: CustomButtonStyle.secondary
            text: Strings.splitViewScreenSharingButtonResume
            onClicked: header.togglePause()
        }

        CustomButton {
            objectName: "btnHeaderPause"
            visible: header.gridViewMode && header.screenEnabled
            type: CustomButtonStyle.secondary
            text: Strings.splitViewScreenSharingButtonPause
            onClicked: header.togglePause()
        }

        CustomButton {
            objectName: "btnHeaderStop"
            visible: header.mediaPresenting || States.state === States.presenterState || header.gridViewMode
            buttonAction: CustomButtonStyle.destructive
            text: header.gridViewMode ? Strings.meetingPanelStopSharingBtnText : Strings.meetingPanelStopPresentingBtnText
            onClicked: header.stop()
        }
    }
}
