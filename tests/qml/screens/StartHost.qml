import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0
import "qrc:/qml"

// The start screen with the displays found nearby, the sign-in button, the region
// question and the signed-in teacher's card.
Window {
    id: window

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"
    readonly property int qaAccessibleNoRole: 0
    readonly property string qaAccessibleNoName: ""
    readonly property string appState: States.state

    function setAppState(state) { States.state = state }
    function openRegionSelector() { regionSelectorDialog.open() }

    width: 1900
    height: 1200
    visible: true

    InitPanel {
        anchors.fill: parent
    }

    Column {
        x: 60
        y: 120
        spacing: 40

        OAuthSignInButton {
            regionSelector: regionSelectorDialog
        }

        TeacherInfoContainer {
            visible: Client.oAuthName !== ""
        }
    }

    // Under the main window's id, which the join form's sign-in button names.
    RegionSelectorDialog {
        id: regionSelectorDialog
    }

    MainModalDialog {
        id: mainModalDialog
    }
}
