import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0
import "qrc:/qml"

// The main window as far as the annotation tools need it: the tool column of the meeting
// view beside the meeting view's canvas, the shared message dialog and the sharing
// windows.
Window {
    id: mainWindow

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"
    readonly property int qaAccessibleNoRole: 0
    readonly property string qaAccessibleNoName: ""
    property alias windows: windows
    property alias meetingWhiteboard: meetingWhiteboard
    property int captureRequests: 0

    function setAppState(state) { States.state = state }
    function tool() { return States.wbTool }
    function setTool(tool) { States.wbTool = tool }
    function color() { return States.wbColor }
    function setColor(color) { States.wbColor = color }

    title: "Velmora"
    x: 100
    y: 100
    width: 900
    height: 700
    visible: true

    ToolsArea {
        id: toolsArea
        objectName: "toolsArea"
        width: 100
    }

    Whiteboard {
        id: meetingWhiteboard
        objectName: "meetingWhiteboard"
        x: 200
        width: 600
        height: 600
        transparent: true
        currentShape: States.wbTool
        lineColor: States.wbColor
    }

    MainModalDialog {
        id: mainModalDialog
    }

    ShareScreenWindowsContainer {
        id: windows
    }

    Connections {
        target: States
        function onCapturePresenterView() { mainWindow.captureRequests += 1 }
    }
}
