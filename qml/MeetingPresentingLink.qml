import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// The meeting panel while a web link is presented on the room display.
Item {
    id: panel

    MeetingPanelHeader {
        id: meetingHeader
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
    }

    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(35)

        CustomImage {
            objectName: "imgLinkPresenting"
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.sharedItemsLinksPanelLinkThumbnail
        }

        CustomText {
            objectName: "txtLinkPresentingTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, Utils.scaleDimension(700))
            text: Strings.linkPresentingTitle
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.name: Window.window && Window.window.qaLocatorsDisabled === false
                             ? "txtLinkPresentingTitle" + Window.window.qaToken + text : ""
        }

        CustomText {
            objectName: "txtLinkPresentingSubtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, Utils.scaleDimension(400))
            text: Strings.linkPresentingSubtitle
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
