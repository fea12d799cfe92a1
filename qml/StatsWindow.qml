import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The local session's media statistics, one block per report kind, over the shared
// screen. Ctrl+S, Ctrl+T closes it; closing switches the statistics off. There is no
// sound block: the computer's sound is not sent as a track of its own here.
Window {
    id: window

    readonly property var session: Client.connection ? Client.connection.session : null
    property string screenReport: ""
    property string cameraReport: ""
    property string audioReport: ""

    objectName: "statsWindow"
    title: "Statistics"
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
    color: "transparent"
    width: Utils.scaleDimension(420)
    height: Utils.scaleDimension(420)
    x: Screen.width - width
    y: Screen.height / 2 - height
    visible: true

    onClosing: {
        if (session)
            session.stats = false
        screenReport = ""
        cameraReport = ""
        audioReport = ""
    }

    Connections {
        target: window.session
        ignoreUnknownSignals: true
        function onLocalReportCompleted(descriptor, report) {
            if (descriptor === "screen")
                window.screenReport = report
            else if (descriptor === "camera")
                window.cameraReport = report
            else if (descriptor === "audioloopback")
                window.audioReport = report
        }
    }

    // Like the toolbar's, from any window of the program: neither window takes the focus.
    // The toolbar's own gives way while this one shows.
    Shortcut {
        sequence: "Ctrl+S, Ctrl+T"
        context: Qt.ApplicationShortcut
        enabled: window.visible
        onActivated: window.close()
    }

    Column {
        anchors.fill: parent
        spacing: Utils.scaleDimension(8)

        Repeater {
            model: [
                { name: "Screen", text: window.screenReport },
                { name: "Camera", text: window.cameraReport }
            ]

            Column {
                width: parent.width

                Text {
                    objectName: "txtStatsTitle" + modelData.name
                    visible: modelData.text !== ""
                    text: modelData.name
                    font.bold: true
                    color: "yellow"
                }

                Text {
                    objectName: "txtStatsReport" + modelData.name
                    width: parent.width
                    text: modelData.text
                    wrapMode: Text.WordWrap
                    color: "yellow"
                }
            }
        }
    }
}
