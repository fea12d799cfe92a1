import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import "ControlHelpers.js" as ControlHelpers
import "Locators.js" as Locators

// One item of a CustomDropdown's list: a check mark on the current item, then the item's
// text translated in the context "Strings" (a model of plain strings shows the strings).
ItemDelegate {
    id: control

    property ComboBox dropdown: null
    property string status: CustomDropdownStyle._default
    readonly property bool current: dropdown !== null && dropdown.currentIndex === index
    readonly property string itemText: {
        var datum = model[dropdown ? dropdown.textRole : "text"]
        return String(datum !== undefined ? datum : modelData)
    }
    readonly property var currentStyle: CustomDropdownStyle.stylesDelegate[dropdown ? dropdown.mode : CustomDropdownStyle._default][status]

    width: dropdown ? dropdown.width : implicitWidth
    padding: Utils.scaleDimension(16)
    hoverEnabled: !Utils.touchScreen()
    highlighted: dropdown !== null && dropdown.highlightedIndex === index

    states: [
        State {
            when: !control.enabled
            PropertyChanges { target: control; status: CustomDropdownStyle.disabled }
        },
        State {
            when: control.activeFocus && CustomKeyNavigation.isActive
            PropertyChanges { target: control; status: CustomDropdownStyle.focus }
        },
        State {
            when: control.current
            PropertyChanges { target: control; status: CustomDropdownStyle.active }
        },
        State {
            when: control.pressed
            PropertyChanges { target: control; status: CustomDropdownStyle.pressed }
        },
        State {
            when: control.hovered
            PropertyChanges { target: control; status: CustomDropdownStyle.hover }
        }
    ]

    contentItem: Row {
        spacing: 0

        Item {
            width: Utils.scaleDimension(24)
            height: Utils.scaleDimension(24)
            anchors.verticalCenter: parent.verticalCenter

            Image {
                anchors.fill: parent
                sourceSize: Qt.size(width, height)
                source: ComponentAssets.icCheckSuccess
                visible: control.current
            }
        }

        CustomText {
            objectName: "dropdownItem" + index
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Strings", control.itemText)
            style: CustomText.Styles.TextsLargeRegular
            color: control.currentStyle.textColor
        }
    }

    background: Rectangle {
        color: control.currentStyle.backgroundColor
        border.color: control.currentStyle.borderColor

        Rectangle {
            width: parent.width
            height: 1
            color: Colors.colorTextSecondary
            visible: index > 0
        }
    }

    Keys.onPressed: function (event) {
        ControlHelpers.pressListKey(event, Utils, dropdown, index)
    }

    Accessible.role: Locators.role(Window.window, Accessible.ListItem)
    Accessible.name: Locators.name(Window.window, (dropdown ? dropdown.accName : "") + "Item", itemText)
}
