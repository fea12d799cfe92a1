import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0
import "qrc:/qml"

// The sign-in window.
Window {
    id: window

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"
    readonly property string appState: States.state

    function setAppState(state) { States.state = state }
    function webViewUrl() { return String(loginWindow.contentItem.children[0].url) }
    function setLanguage(name) { TranslatorManager.language = name }

    width: 900
    height: 700
    visible: true

    OAuthLoginWindow {
        id: loginWindow
    }
}
