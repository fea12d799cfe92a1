import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// Remote control of the main display: waiting for it, then the display's screen; the
// ends of a control are told in dialogs.
Rectangle {
    id: panel

    property var remoteControlController: Client.connection ? Client.connection.remoteControlController : null
    readonly property int status: remoteControlController ? remoteControlController.remoteControlStatus : 0

    function showEnd(title, message) {
        const controller = remoteControlController
        mainModalDialog.showDialog(title, message, true, [Strings.remoteControlDialogOkBtn], [function () {
            if (!controller || (Client.connection && Client.connection.reconnecting))
                return
            controller.controlCompletionEvent()
        }])
    }

    objectName: "pnlRemoteControl"
    color: Colors.colorSurfacePrimary

    Connections {
        target: panel.remoteControlController
        ignoreUnknownSignals: true
        function onRemoteControlStatusChanged() {
            switch (panel.remoteControlController.remoteControlStatus) {
            case RemoteControlManager.RequestBegin:
                States.state = States.remoteControlState
                break
            case RemoteControlManager.RequestDenied:
            case RemoteControlManager.Issue:
                panel.showEnd(Strings.remoteControlDialogIssueTitle, Strings.remoteControlDialogIssueMessage)
                break
            case RemoteControlManager.Ended:
                panel.showEnd(Strings.remoteControlDialogEndedTitle, Strings.remoteControlDialogEndedMessage)
                break
            case RemoteControlManager.Stopped:
                panel.showEnd(Strings.remoteControlDialogStoppedTitle, Strings.remoteControlDialogStoppedMessage)
                break
            default:
                break
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(Style.sizes.size11)
        anchors.rightMargin: Utils.scaleDimension(Style.sizes.size11)
        anchors.topMargin: Utils.scaleDimension(Style.sizes.size7)
        anchors.bottomMargin: Utils.scaleDimension(Style.sizes.size7)
        radius: Utils.scaleDimension(Style.sizes.size6)
        color: Colors.colorSurfaceElevated

        RemoteControlLoadingPanel {
            anchors.fill: parent
            visible: panel.status === RemoteControlManager.RequestBegin
            remoteControlController: panel.remoteControlController
        }

        RemoteControlConnectedPanel {
            anchors.fill: parent
            anchors.margins: Utils.scaleDimension(Style.regularMargin)
            visible: panel.status === RemoteControlManager.ControlConnected
            remoteControlController: panel.remoteControlController
        }
    }
}
