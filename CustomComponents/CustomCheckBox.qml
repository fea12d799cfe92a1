import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import "Locators.js" as Locators

// A square check box: green with a check mark while checked.
Item {
    id: control

    property alias checked: checkBox.checked
    readonly property alias hovered: checkBox.hovered
    readonly property alias focused: checkBox.activeFocus
    property color bgColorDefault: Colors.transparent
    property string accName: Locators.ownerName(control, 1)
    // What the box turns on, in words, for a screen reader: its label lies beside it.
    property string accessibleName: ""

    signal clicked()

    implicitWidth: Utils.scaleDimension(24)
    implicitHeight: Utils.scaleDimension(24)
    opacity: enabled ? 1 : 0.5

    CheckBox {
        id: checkBox
        anchors.fill: parent
        padding: 0
        hoverEnabled: !Utils.touchScreen()
        onClicked: control.clicked()

        indicator: Rectangle {
            id: box
            anchors.fill: parent
            radius: Utils.scaleDimension(8)
            border.width: Utils.scaleDimension(2)
            color: checkBox.checked ? Colors.colorSurfaceSuccess : control.bgColorDefault
            border.color: checkBox.checked ? Colors.colorSurfaceSuccess : Colors.colorStrokeSecondary

            Image {
                objectName: control.objectName + "Mark"
                anchors.centerIn: parent
                width: parent.width * 0.75
                height: parent.height * 0.75
                sourceSize: Qt.size(width, height)
                source: ComponentAssets.icStrokeDefault
                visible: checkBox.checked
            }
        }

        contentItem: Item {}
        background: Item {}

        Accessible.role: Locators.role(Window.window, Accessible.CheckBox)
        Accessible.name: control.accessibleName === "" ? Locators.name(Window.window, control.accName)
                                                       : Locators.name(Window.window, control.accName, control.accessibleName)
    }

    Rectangle {
        anchors.centerIn: parent
        width: Utils.scaleDimension(32)
        height: Utils.scaleDimension(32)
        radius: Utils.scaleDimension(12)
        color: Colors.transparent
        border.width: Utils.scaleDimension(2)
        border.color: Colors.colorStrokeFocusOutline
        visible: checkBox.activeFocus && CustomKeyNavigation.isActive
    }
}
