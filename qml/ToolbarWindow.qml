import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0
import Screen 1.0
import CustomComponents 1.0

// The sharing toolbar at the top edge of the screen. A frameless tool window that stays
// on top and never takes the focus: a pop-up would grab the pointer and the keyboard
// from every other application on X11, and taking the focus would put the overlay's tool
// down. Ctrl+S, Ctrl+T shows the local session's statistics.
Window {
    id: toolbarWindow

    property var whiteboardWindow: null
    property alias penPanelWindow: toolbar.penPanelWindow
    property alias primaryScreenCapture: toolbar.primaryScreenCapture
    readonly property real penBtnXPosition: toolbar.penBtnXPosition
    readonly property real penBtnWidth: toolbar.penBtnWidth
    property var statsWindow: null

    function showStats() {
        const session = Client.connection ? Client.connection.session : null
        if (session)
            session.stats = true
        if (!statsWindow) {
            const component = Qt.createComponent("qrc:/qml/StatsWindow.qml")
            statsWindow = component.createObject(toolbarWindow)
        }
        if (statsWindow)
            statsWindow.show()
    }

    objectName: "toolbarWindow"
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool | Qt.WindowDoesNotAcceptFocus
    visible: false
    color: Colors.dividerSurfaceInverse
    width: frame.width
    height: frame.height
    x: Screen.width / 2 - width / 2
    y: 0

    onVisibleChanged: {
        if (!visible && whiteboardWindow && whiteboardWindow.wbActive)
            States.wbTool = WhiteBoardManager.ToolNone
    }

    Rectangle {
        id: frame
        width: toolbar.width + 2 * border.width
        height: Utils.scaleDimension(Style.shareScreenToolbarButtonHeight)
        color: Colors.dividerSurfaceInverse
        border.width: Utils.scaleDimension(Style.shareScreenToolbarWindowBorderWidth)
        border.color: Colors.dividerSurfaceInverse

        ShareScreenToolbar {
            id: toolbar
            anchors.centerIn: parent
            whiteboardWindow: toolbarWindow.whiteboardWindow
        }
    }

    // The toolbar never has the focus: the sequence works from any window of the program.
    Shortcut {
        sequence: "Ctrl+S, Ctrl+T"
        context: Qt.ApplicationShortcut
        enabled: toolbarWindow.visible && !(toolbarWindow.statsWindow && toolbarWindow.statsWindow.visible)
        onActivated: toolbarWindow.showStats()
    }
}
