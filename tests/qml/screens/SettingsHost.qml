import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0
import "qrc:/qml"

// The settings page and the streaming-quality question in a window that gives them what
// the main window gives: the locator settings and the shared modal dialog.
Window {
    id: window

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"
    readonly property int qaAccessibleNoRole: 0
    readonly property string qaAccessibleNoName: ""
    readonly property string appState: States.state

    function setAppState(state) { States.state = state }
    function askQuality(name, meetingId) {
        qualityPopup.attendeeName = name
        qualityPopup.meetingID = meetingId
        qualityPopup.open()
    }
    function currentLanguage() { return TranslatorManager.language }
    function languages() { return TranslatorManager.languages }

    width: 1900
    height: 1500
    visible: true

    SettingsPanel {
        id: settingsPanel
        anchors.fill: parent
    }

    StreamingQualityPopup {
        id: qualityPopup
    }

    MainModalDialog {
        id: mainModalDialog
    }
}
