import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// The small button shown while the screen is shared that opens and closes the sharing
// toolbar. (Its full form comes with the meeting's sharing controls.)
Window {
    id: menuWindow

    property var toolbarWindow: null

    objectName: "menuButtonToolbarWindow"
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool | Qt.WindowDoesNotAcceptFocus
    visible: false
    color: Colors.dividerSurfaceInverse
    width: button.width
    height: button.height
    x: Screen.width / 2 - width / 2
    y: toolbarWindow && toolbarWindow.visible ? toolbarWindow.height : 0

    IconButton {
        id: button
        objectName: "menuButtonToolbar"
        defaultImage: Assets.icCursorDefault
        onClicked: {
            if (!menuWindow.toolbarWindow)
                return
            if (menuWindow.toolbarWindow.visible)
                menuWindow.toolbarWindow.close()
            else
                menuWindow.toolbarWindow.show()
        }
    }
}
