import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0
import CustomComponents 1.0

// The pen colours under the sharing toolbar's pen button. Like the toolbar a frameless,
// stay-on-top tool window that takes no focus. It closes when another tool than the pen
// is chosen.
Window {
    id: penWindow

    property var toolbarWindow: null
    property var whiteboardWindow: null
    // The main window's test-locator settings, as the menu button's window takes them: the
    // pen colours' names follow them.
    property var locatorSettings: null
    readonly property bool qaLocatorsDisabled: !locatorSettings || locatorSettings.qaLocatorsDisabled !== false
    readonly property string qaToken: locatorSettings ? locatorSettings.qaToken : "|"

    objectName: "penPanelToolbarWindow"
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool | Qt.WindowDoesNotAcceptFocus
    visible: false
    color: Colors.transparent
    width: panel.width
    height: panel.height
    x: toolbarWindow ? toolbarWindow.x + toolbarWindow.penBtnXPosition - (width - toolbarWindow.penBtnWidth) / 2 : 0
    y: toolbarWindow ? toolbarWindow.y + toolbarWindow.height : 0

    onActiveChanged: {
        if (!active && whiteboardWindow && whiteboardWindow.wbActive)
            States.wbTool = WhiteBoardManager.ToolNone
    }

    Connections {
        target: States
        function onWbToolChanged() {
            if (States.wbTool !== WhiteBoardManager.ToolPen)
                penWindow.close()
        }
    }

    HorizontalPenPanel {
        id: panel
    }
}
