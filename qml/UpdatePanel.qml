import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The screen announcing a newer release: the announcement until the download brings its
// first bytes, then its progress. The download's end returns to the join screen.
Item {
    id: panel

    objectName: "pnlUpdate"
    width: Utils.scaleDimension(Style.updatePanelWidth)
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Colors.colorSurfaceElevated
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: Utils.scaleDimension(Style.updatePanelTopMargin)
        anchors.leftMargin: Utils.scaleDimension(Style.updatePanelLeftMargin)
        anchors.rightMargin: Utils.scaleDimension(Style.updatePanelRightMargin)

        UpdateNewVersionLayout {
            id: newVersionLayout
        }

        UpdateDownloadingLayout {
            id: downloadingLayout
            visible: false
        }
    }

    Connections {
        target: Client.version
        ignoreUnknownSignals: true
        function onDownloadSuccess(filePath) {
            States.state = States.joinState
        }
        function onDownloadIncorrect() {
            States.state = States.joinState
        }
        function onUpdateAvailableChanged() {
            if (Client.version.updateAvailable && Client.config.isStandalone()) {
                console.log("Standalone Client Update Available")
                mainModalDialog.showDialog(Strings.standaloneUpdateTitle, Strings.standaloneUpdateMessage, true,
                                           [Strings.standaloneUpdateButton], [])
            }
        }
    }

    state: Client.version.downloadBytesReceived > 0 ? "downloading" : "newVersion"
    states: [
        State {
            name: "newVersion"
            PropertyChanges { target: newVersionLayout; visible: true }
            PropertyChanges { target: downloadingLayout; visible: false }
        },
        State {
            name: "downloading"
            PropertyChanges { target: newVersionLayout; visible: false }
            PropertyChanges { target: downloadingLayout; visible: true }
        }
    ]
}
