import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// One item of a ClientCustomDropdown's list: a check mark on the current item, the
// item's value over its text (or the text alone with singleValue), each translated in the
// context "Strings".
ItemDelegate {
    id: control

    property ComboBox dropdown: null
    property bool singleValue: false
    property string textRole: "text"
    property string valueRole: "value"
    readonly property bool current: dropdown !== null && dropdown.currentIndex === index
    readonly property string itemText: roleText(textRole)
    readonly property string itemValue: roleText(valueRole)

    // A role's text; a model without roles (plain strings) gives its datum.
    function roleText(role) {
        var datum = model[role]
        if (datum === undefined)
            datum = modelData
        return datum === undefined || datum === null ? "" : String(datum)
    }

    width: dropdown ? dropdown.width : implicitWidth
    padding: Utils.scaleDimension(16)
    hoverEnabled: !Utils.touchScreen()
    highlighted: dropdown !== null && dropdown.highlightedIndex === index

    contentItem: Row {
        id: row
        spacing: Utils.scaleDimension(8)

        Item {
            id: mark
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

        // As wide as the row leaves it, the lines wrapping within: a row shows its whole
        // text in every language.
        Column {
            width: control.availableWidth - mark.width - row.spacing
            anchors.verticalCenter: parent.verticalCenter

            CustomText {
                objectName: "dropdownItemValue" + index
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTranslate("Strings", control.itemValue)
                style: CustomText.Styles.TextsMediumBold
                color: ClientCustomDropdownStyle.styles[ClientCustomDropdownStyle._default].textColor
                visible: !control.singleValue && text !== ""
            }

            CustomText {
                objectName: "dropdownItemText" + index
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTranslate("Strings", control.itemText)
                style: CustomText.Styles.TextsMediumRegular
                color: ClientCustomDropdownStyle.styles[ClientCustomDropdownStyle._default].textColor
                visible: text !== ""
            }
        }
    }

    topInset: Utils.scaleDimension(2)
    bottomInset: Utils.scaleDimension(2)
    leftInset: Utils.scaleDimension(2)
    rightInset: Utils.scaleDimension(2)

    background: Rectangle {
        color: control.pressed ? Colors.dropdownSubItemBgPressed
                               : control.highlighted ? Colors.dropdownSubItemBgHover : Colors.transparent
    }

    Keys.onPressed: function (event) {
        ControlHelpers.pressListKey(event, Utils, dropdown, index)
    }

    Accessible.role: Locators.role(Window.window, Accessible.ListItem)
    Accessible.name: Locators.name(Window.window, (dropdown ? dropdown.objectName : "") + "Item", itemText)
}
