import QtQuick 2.15
import Corvane 1.0
import Screen 1.0
import CustomComponents 1.0
import "PenIcons.js" as PenIcons

// The sharing toolbar's annotation buttons: cursor, pen, eraser and clear. The pen,
// eraser and clear buttons show only when the whiteboard is allowed and the primary
// screen is shared. Publishes the pen button's place for the pen panel window.
// (The stop, pause, sound and capture buttons come with the meeting's sharing controls.)
Row {
    id: toolbar

    property var penPanelWindow: null
    property var whiteboardWindow: null
    property bool primaryScreenCapture: false
    readonly property var connection: Client.connection
    readonly property bool annotations: primaryScreenCapture && !!connection && !!connection.limitations
                                        && connection.limitations.whiteBoardAllow
    readonly property real penBtnXPosition: penButton.x
    readonly property real penBtnWidth: penButton.width
    readonly property var penImages: PenIcons.icons(Assets, States, States.wbColor)

    spacing: 0

    ShareScreenToolbarButton {
        objectName: "ShareScreenToolbarCursor"
        text: Strings.shareScreenToolbarCursorBtnText
        defaultImage: Assets.icCursorDefault
        activeImage: Assets.icCursorFocus
        active: States.wbTool === WhiteBoardManager.ToolNone
        onClicked: States.wbTool = WhiteBoardManager.ToolNone
    }

    ShareScreenToolbarButton {
        id: penButton
        objectName: "ShareScreenToolbarPen"
        visible: toolbar.annotations
        text: Strings.shareScreenToolbarPenBtnText
        defaultImage: toolbar.penImages[0]
        activeImage: toolbar.penImages[1]
        disableImage: Assets.navBarPenInactiveIcon
        active: States.wbTool === WhiteBoardManager.ToolPen
        focusState: !!toolbar.penPanelWindow && toolbar.penPanelWindow.visible
        onClicked: {
            if (toolbar.connection && toolbar.connection.reconnecting)
                return
            if (States.wbTool === WhiteBoardManager.ToolPen && toolbar.penPanelWindow) {
                if (toolbar.penPanelWindow.visible)
                    toolbar.penPanelWindow.close()
                else
                    toolbar.penPanelWindow.show()
            }
            States.wbTool = WhiteBoardManager.ToolPen
        }
    }

    ShareScreenToolbarButton {
        objectName: "ShareScreenToolbarEraser"
        visible: toolbar.annotations
        text: Strings.shareScreenToolbarEraserBtnText
        defaultImage: Assets.navBarEraserDefaultIcon
        activeImage: Assets.navBarEraserFocusIcon
        active: States.wbTool === WhiteBoardManager.ToolEraser
        onClicked: States.wbTool = WhiteBoardManager.ToolEraser
    }

    ShareScreenToolbarButton {
        objectName: "ShareScreenToolbarClear"
        visible: toolbar.annotations
        text: Strings.shareScreenToolbarClearBtnText
        defaultImage: Assets.navBarClearDefaultIcon
        activeImage: Assets.navBarClearFocusIcon
        onClicked: {
            if (toolbar.connection)
                toolbar.connection.clearWhiteboard()
            if (toolbar.whiteboardWindow)
                toolbar.whiteboardWindow.clearWindow()
        }
    }
}
