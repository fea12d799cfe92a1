import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0
import "qrc:/qml"

// The shared-items panel with the main window's dialogs it opens.
Window {
    id: window

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"
    readonly property int qaAccessibleNoRole: 0
    readonly property string qaAccessibleNoName: ""
    readonly property string appState: States.state

    function setAppState(state) { States.state = state }

    width: 1900
    height: 1200
    visible: true

    SharedItemsPanel {
        id: sharedItemsPanel
    }

    MainModalDialog {
        id: mainModalDialog
    }

    FileBrowser {
        id: fileBrowser
    }

    DownloadFolderDialog {
        id: downloadDialog
    }
}
