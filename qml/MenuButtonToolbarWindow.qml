import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// The "MENU" button shown while the screen is shared, in a transparent frameless window
// of its own size at the top centre of the screen (under the sharing toolbar while that
// shows): it shows and hides the toolbar. Like the toolbar a stay-on-top tool window that
// takes no focus. It is the user's way back to the toolbar and to stopping the share, so
// a close asked by the window manager is refused; the sharing windows hide it when the
// share ends.
Window {
    id: menuWindow

    property var toolbarWindow: null
    // The main window's test-locator settings (Locators.js reads them from the window a
    // control is shown in).
    property var locatorSettings: null
    readonly property bool qaLocatorsDisabled: !locatorSettings || locatorSettings.qaLocatorsDisabled !== false
    readonly property string qaToken: locatorSettings ? locatorSettings.qaToken : "|"

    objectName: "menuButtonToolbarWindow"
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool | Qt.WindowDoesNotAcceptFocus
    visible: false
    color: Colors.transparent
    width: button.width
    height: button.height
    x: Screen.width / 2 - width / 2
    y: toolbarWindow && toolbarWindow.visible ? toolbarWindow.y + toolbarWindow.height : 0

    onClosing: function (close) {
        close.accepted = false
    }

    HorizontalMenuButton {
        id: button
        objectName: "menuButtonToolbar"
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
