import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import "ControlHelpers.js" as ControlHelpers
import "Locators.js" as Locators

// A dropdown showing a section title on the left and the current item on the right. Item
// texts are translated when shown (context "Strings"), so models hold source texts.
ComboBox {
    id: control

    property Item keyDownTarget: null
    property Item keyUpTarget: null
    property string mode: CustomDropdownStyle._default
    property string status: CustomDropdownStyle._default
    property string accName: Locators.ownerName(control, 2)
    property alias sectionTitle: leftText.text
    property alias comboBoxModel: control.model
    readonly property var currentStyle: CustomDropdownStyle.styles[status]
    // The current item's text: the display text, or the item itself in a model of plain
    // strings, which has no text role.
    readonly property string currentItemText: {
        if (displayText !== "" || currentIndex < 0 || !model)
            return displayText
        var datum = model[currentIndex]
        return typeof datum === "string" ? datum : displayText
    }

    padding: Utils.scaleDimension(16)
    implicitWidth: Utils.scaleDimension(Style.dropdownWidth)
    implicitHeight: Utils.scaleDimension(Style.dropdownHeight)
    opacity: currentStyle.opacity
    hoverEnabled: !Utils.touchScreen()
    textRole: "text"
    valueRole: "value"
    indicator: null

    KeyNavigation.priority: KeyNavigation.BeforeItem
    KeyNavigation.down: keyDownTarget
    KeyNavigation.up: keyUpTarget

    states: [
        State {
            when: !control.enabled
            PropertyChanges { target: control; status: CustomDropdownStyle.disabled }
        },
        State {
            when: control.popup.visible
            PropertyChanges { target: control; status: CustomDropdownStyle.active }
        },
        State {
            when: control.pressed
            PropertyChanges { target: control; status: CustomDropdownStyle.pressed }
        },
        State {
            when: control.activeFocus && CustomKeyNavigation.isActive
            PropertyChanges { target: control; status: CustomDropdownStyle.focus }
        },
        State {
            when: control.hovered
            PropertyChanges { target: control; status: CustomDropdownStyle.hover }
        }
    ]

    contentItem: Item {
        CustomText {
            id: leftText
            objectName: control.accName + "Title"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width * 0.65)
            text: control.currentItemText
            style: CustomText.Styles.TextsLargeBold
            color: control.currentStyle.textColor
            elide: Text.ElideRight
        }

        CustomText {
            objectName: control.accName + "Value"
            anchors.left: leftText.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Strings", control.currentItemText)
            style: CustomText.Styles.TextsMediumRegular
            color: control.currentStyle.textColor
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        color: control.currentStyle.backgroundColor
        border.width: Utils.scaleDimension(2)
        border.color: control.currentStyle.borderColor
        radius: Utils.scaleDimension(Style.dropdownRadiusDefault)
    }

    delegate: CustomDropdownDelegate {
        dropdown: control
    }

    popup: Popup {
        y: control.height
        width: control.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            // Delegates exist only while the list is open.
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Item {}
    }

    Keys.onPressed: function (event) {
        ControlHelpers.pressKey(event, CustomKeyNavigation, Utils, function () { control.popup.open() })
    }

    Accessible.role: Locators.role(Window.window, Accessible.ComboBox)
    Accessible.name: Locators.name(Window.window, accName, currentItemText)
}
