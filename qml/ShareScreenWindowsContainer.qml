import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0

// The windows shown while the local user shares the screen: the annotation overlay, the
// sharing toolbar, the button that opens it and the pen colours. Placed once in the main
// window (mainWindow); follows the local session's active-display flag.
Item {
    id: container

    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    readonly property bool primaryScreenCapture: !!connection && !!connection.sourceManager
                                                 && connection.sourceManager.primaryScreenCapture === 1
    property alias whiteboardWindow: whiteboardWindow
    property alias toolbarWindow: toolbarWindow
    property alias menuButtonToolbarWindow: menuButtonToolbarWindow
    property alias penPanelToolbarWindow: penPanelToolbarWindow

    function setShareScreenMode(on) {
        if (on) {
            States.wbTool = WhiteBoardManager.ToolNone
            States.wbColor = States.penBlack
            if (primaryScreenCapture)
                mainWindow.showMinimized()
            if (toolbarWindow.visible)
                toolbarWindow.close()
            if (!menuButtonToolbarWindow.visible)
                menuButtonToolbarWindow.show()
        } else {
            if (mainWindow.visibility === Window.Minimized || !mainWindow.visible)
                mainWindow.showNormal()
            // Hidden, not closed: the menu button window refuses every close.
            for (const shown of [toolbarWindow, menuButtonToolbarWindow, penPanelToolbarWindow, whiteboardWindow]) {
                if (shown.visible)
                    shown.hide()
            }
        }
    }

    visible: false

    // Also false once the local session is gone: a meeting that ends while the user
    // presents (left, ended by the receiver, removed, link lost) removes the session
    // without its active-display flag turning false first.
    readonly property bool sharing: !!session && session.isAD
    onSharingChanged: setShareScreenMode(sharing)

    Connections {
        target: container.connection
        ignoreUnknownSignals: true
        function onStatusChanged() {
            if (container.connection.status === Connection.Closed)
                container.setShareScreenMode(false)
        }
    }

    WhiteboardWindow {
        id: whiteboardWindow
        onActiveChanged: {
            if (penPanelToolbarWindow.visible)
                penPanelToolbarWindow.close()
        }
    }

    ToolbarWindow {
        id: toolbarWindow
        whiteboardWindow: whiteboardWindow
        penPanelWindow: penPanelToolbarWindow
        primaryScreenCapture: container.primaryScreenCapture
    }

    MenuButtonToolbarWindow {
        id: menuButtonToolbarWindow
        toolbarWindow: toolbarWindow
        locatorSettings: mainWindow
    }

    PenPanelToolbarWindow {
        id: penPanelToolbarWindow
        toolbarWindow: toolbarWindow
        whiteboardWindow: whiteboardWindow
        locatorSettings: mainWindow
    }
}
