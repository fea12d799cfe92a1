import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0
import Screen 1.0
import CustomComponents 1.0

// The annotation overlay: a transparent window over the whole primary screen whose
// canvas draws with the shared tool and pen colour. Open only while the local session
// presents as the active display with the pen or the eraser; losing the focus puts the
// tool down, which closes it.
Window {
    id: wbWindow

    property alias whiteboard: whiteboard
    readonly property bool wbActive: States.wbTool === WhiteBoardManager.ToolPen
                                     || States.wbTool === WhiteBoardManager.ToolEraser
    // Without a compositing manager a transparent window is opaque and would hide the
    // screen being shared: the overlay then stays closed (said once).
    property bool compositorWarned: false

    function followTool() {
        const connection = Client.connection
        const session = connection ? connection.session : null
        if (!session || !session.isAD || !wbActive) {
            close()
            return
        }
        if (!Utils.compositorRunning()) {
            if (!compositorWarned) {
                compositorWarned = true
                console.warn("No compositing manager runs: the annotation overlay stays closed")
            }
            close()
            return
        }
        show()
        raise()
        requestActivate()
    }

    // Closing and reopening helps a platform that draws the first received stroke only
    // on a fresh window; nothing to do here.
    function clearWindow() {}

    objectName: "whiteboardWindow"
    title: "Whiteboard"
    x: 0
    y: 0
    // One unit short of the screen: some graphics back-ends draw a full-screen
    // transparent window black.
    width: Utils.scaledWidth() - Utils.scaleDimension(1)
    height: Utils.scaledHeight() - Utils.scaleDimension(1)
    flags: Qt.FramelessWindowHint
    color: Colors.transparent
    visible: false

    onActiveChanged: {
        if (!active && wbActive)
            States.wbTool = WhiteBoardManager.ToolNone
    }

    Connections {
        target: States
        function onWbToolChanged() { wbWindow.followTool() }
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.transparent

        Whiteboard {
            id: whiteboard
            objectName: "overlayWhiteboard"
            anchors.centerIn: parent
            width: Utils.width()
            height: Utils.height()
            scale: Utils.scaledWidth() / Utils.width()
            clip: true
            transparent: true
            currentShape: States.wbTool
            lineColor: States.wbColor

            onCurrentShapeChanged: {
                if (wbWindow.visible)
                    wbWindow.raise()
            }
        }
    }
}
