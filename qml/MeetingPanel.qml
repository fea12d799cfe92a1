import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The meeting screen: the view that matches what the meeting shows on the main display.
Rectangle {
    id: panel

    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property var presenter: meeting ? meeting.presenter : null
    readonly property var mediaList: meeting ? meeting.mediaList : null
    readonly property int meetingStatus: meeting ? meeting.status : Meeting.MeetingIdle
    readonly property bool screenEnabled: !!session && session.screenEnabled
    readonly property bool whiteboardPresenter: !!presenter && presenter.type === Session.SessionTypeWhiteboard
    readonly property bool mediaPresenting: !!mediaList && mediaList.presenting

    objectName: "pnlMeeting"
    color: Colors.colorSurfacePrimary

    Connections {
        target: panel.meeting
        ignoreUnknownSignals: true
        function onPreviewNotApproved() {
            if (panel.screenEnabled && panel.session.teacherStatus !== Session.TeacherStatusActive)
                denyPreviewDialog.showDialog(Strings.screenShareDeniedTitle, Strings.screenShareDeniedMessage, true,
                                             [Strings.ok], [])
        }
    }

    MeetingPanelIdle {
        objectName: "pnlMeetingIdle"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingIdle
    }

    MeetingGridView {
        objectName: "pnlMeetingGrid"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingSplitView
    }

    PresenterPanel {
        objectName: "pnlMeetingPresenter"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingPresenting && !!panel.limitations
                 && (panel.limitations.activeDisplayAllow || panel.whiteboardPresenter)
    }

    MeetingPresentingVideo {
        objectName: "pnlMeetingVideo"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingVideoPlaying && !panel.mediaPresenting
    }

    MeetingPresentingLink {
        objectName: "pnlMeetingWebLink"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingWebBrowsing
    }

    MeetingPresentingScreen {
        objectName: "pnlMeetingScreen"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingPresenting && !!panel.limitations
                 && !panel.limitations.activeDisplayAllow && !!panel.presenter && !panel.whiteboardPresenter
    }

    MeetingPresentingYourVideo {
        objectName: "pnlMeetingYourVideo"
        anchors.fill: parent
        visible: panel.meetingStatus === Meeting.MeetingVideoPlaying && panel.mediaPresenting
    }
}
