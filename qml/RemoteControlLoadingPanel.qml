import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// Waiting for the main display to accept the control.
Item {
    id: panel

    property var remoteControlController: null

    objectName: "pnlRemoteControlLoading"

    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(15)

        CustomSpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: ComponentAssets.icSpinnerDark
            width: Utils.scaleDimension(24)
            height: Utils.scaleDimension(24)
            running: panel.visible
        }

        CustomText {
            text: Strings.remoteControlLoadingMessage
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
        }
    }

    CustomText {
        objectName: "txtRemoteControlCancel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Utils.scaleDimension(92)
        text: Strings.remoteControlLoadingCancel
        style: CustomText.Styles.TextsSmallBoldAction
        color: Colors.colorTextPrimary

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            hoverEnabled: true
            onClicked: {
                if (panel.remoteControlController)
                    panel.remoteControlController.end()
            }
        }
    }
}
