import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0

// A window giving the controls the test-locator settings, as the main window does.
Window {
    width: 900
    height: 700
    visible: true

    readonly property bool qaLocatorsDisabled: Client.config.releaseChannel() === "released"
    readonly property string qaToken: "|"
    readonly property int qaAccessibleNoRole: 0
    readonly property string qaAccessibleNoName: ""
}
