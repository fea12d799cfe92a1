import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0
import "qrc:/qml"

// The start screen and the settings page, one at a time as the main window shows them,
// with the shared modal dialog that asks before a change of language.
Window {
    id: window

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"
    readonly property int qaAccessibleNoRole: 0
    readonly property string qaAccessibleNoName: ""
    readonly property string appState: States.state

    function setAppState(state) { States.state = state }
    function currentLanguage() { return TranslatorManager.language }
    function languages() { return TranslatorManager.languages }
    function setLanguage(name) { TranslatorManager.language = name }

    width: 1900
    height: 1500
    visible: true

    InitPanel {
        anchors.fill: parent
        visible: States.state === States.joinState
    }

    SettingsPanel {
        anchors.fill: parent
    }

    MainModalDialog {
        id: mainModalDialog
    }
}
