import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// Another participant's video plays on the main display.
Rectangle {
    id: view

    readonly property var meeting: Client.connection ? Client.connection.meeting : null

    objectName: "pnlMeetingPresentingVideo"
    color: Colors.colorSurfacePrimary

    MeetingPanelHeader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, Utils.scaleDimension(560))
        spacing: Utils.scaleDimension(Style.regularMargin)

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.meetingPanelPresentingVideoImage
        }

        CustomText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.meetingPanelBeingPresentingVideoTitle
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimary
        }

        CustomText {
            objectName: "txtPresentingVideoName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.meeting && view.meeting.activeMedia ? view.meeting.activeMedia.name : ""
            elide: Text.ElideRight
            style: CustomText.Styles.TextsLargeBold
            color: Colors.colorTextPrimary
        }

        CustomText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.meetingPanelBeingPresentingVideoInfo
            wrapMode: Text.WordWrap
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextPrimary
        }
    }
}
