import QtQuick 2.15
import QtQuick.Controls 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// Asks the user to stop sharing the screen. (A presenter change opens it on iOS only.)
ModalDialog {
    id: dialog

    readonly property var connection: Client.connection

    function showDialog(message) {
        messageText.text = message
        open()
    }

    objectName: "dlgStopSharingScreen"
    anchors.centerIn: undefined
    x: Overlay.overlay ? (Overlay.overlay.width - width) / 2 : 0
    // A little above the middle of the window.
    y: Overlay.overlay ? (Overlay.overlay.height - height) / 2.3 : 0
    closePolicy: Popup.NoAutoClose
    padding: Utils.scaleDimension(30)
    width: Utils.scaleDimension(500)

    background: Rectangle {
        color: Colors.colorSurfaceElevated
        radius: Utils.scaleDimension(Style.dialogRadiusDefault)
    }

    contentItem: Column {
        spacing: Utils.scaleDimension(24)

        CustomText {
            id: messageText
            objectName: "txtStopSharingMessage"
            width: parent.width
            wrapMode: Text.WordWrap
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
        }

        CustomButton {
            objectName: "btnStopSharingOk"
            anchors.right: parent.right
            text: Strings.okStopBroadcast
            onClicked: {
                if (dialog.connection && dialog.connection.reconnecting)
                    return
                dialog.accept()
            }
        }
    }
}
