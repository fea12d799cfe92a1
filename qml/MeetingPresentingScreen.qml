import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// Someone presents a screen that this client may not show.
Rectangle {
    id: view

    readonly property var meeting: Client.connection ? Client.connection.meeting : null
    readonly property var presenter: meeting ? meeting.presenter : null

    objectName: "pnlMeetingPresentingScreen"
    color: Colors.colorSurfacePrimary

    MeetingPanelHeader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        presenterMode: true
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, Utils.scaleDimension(560))
        spacing: Utils.scaleDimension(Style.regularMargin)

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.meetingPanelPresentingScreenImage
        }

        CustomText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.meetingPanelBeingPresentingScreenTitle
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimary
        }

        CustomText {
            objectName: "txtPresentingScreenInfo"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.meetingPanelBeingPresentingScreenInfo.arg(view.presenter ? view.presenter.name : "")
            wrapMode: Text.WordWrap
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextPrimary
        }
    }
}
