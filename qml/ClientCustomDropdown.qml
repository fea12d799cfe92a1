import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// The application's dropdown: the current item's value over its text (or the text alone
// with singleValue), translated when shown (context "Strings"), and a chevron.
ComboBox {
    id: control

    property string status: ClientCustomDropdownStyle._default
    property bool singleValue: false
    property var sectionTitle: currentValue
    property string sectionSubtitle: currentText
    property alias comboBoxModel: control.model
    readonly property var currentStyle: ClientCustomDropdownStyle.styles[status]

    implicitWidth: Utils.scaleDimension(240)
    // At least its design height; taller when a long translation wraps.
    implicitHeight: Math.max(Utils.scaleDimension(60), implicitContentHeight + topPadding + bottomPadding)
    padding: Utils.scaleDimension(16)
    hoverEnabled: !Utils.touchScreen()
    textRole: "text"
    valueRole: "value"
    indicator: null

    states: [
        State {
            when: !control.enabled
            PropertyChanges { target: control; status: ClientCustomDropdownStyle.disabled }
        },
        State {
            when: control.popup.visible
            PropertyChanges { target: control; status: ClientCustomDropdownStyle.active }
        },
        State {
            when: control.pressed || control.hovered
            PropertyChanges { target: control; status: ClientCustomDropdownStyle.hover }
        }
    ]

    // Both lines wrap rather than lose their ends in a longer language.
    contentItem: Item {
        implicitHeight: Math.max(lines.implicitHeight, chevron.implicitHeight)

        Column {
            id: lines
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.rightMargin: Utils.scaleDimension(8)
            anchors.verticalCenter: parent.verticalCenter

            CustomText {
                objectName: control.objectName + "Title"
                width: parent.width
                text: qsTranslate("Strings", String(control.sectionTitle === undefined ? "" : control.sectionTitle))
                style: CustomText.Styles.TextsMediumBold
                color: control.currentStyle.textColor
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                visible: !control.singleValue
            }

            CustomText {
                objectName: control.objectName + "Subtitle"
                width: parent.width
                text: qsTranslate("Strings", control.sectionSubtitle)
                style: CustomText.Styles.TextsMediumRegular
                color: control.currentStyle.textColor
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
        }

        CustomImage {
            id: chevron
            objectName: control.objectName + "Chevron"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            source: Assets.icArrowDownDefaultIcon
        }
    }

    background: Rectangle {
        color: control.currentStyle.backgroundColor
        border.width: Utils.scaleDimension(2)
        border.color: control.currentStyle.borderColor
        radius: Utils.scaleDimension(4)
    }

    delegate: ClientCustomDropdownDelegate {
        dropdown: control
        singleValue: control.singleValue
        textRole: control.textRole
        valueRole: control.valueRole
    }

    popup: Popup {
        y: control.height + Utils.scaleDimension(4)
        width: control.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        // A list longer than the window (the languages) opens with the current item in the
        // middle, the items before it in view, and a scroll bar that shows there are more.
        onOpened: {
            if (control.currentIndex >= 0)
                list.positionViewAtIndex(control.currentIndex, ListView.Center)
        }

        contentItem: ListView {
            id: list
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex

            ScrollBar.vertical: ClientScrollBar {
                objectName: control.objectName + "ScrollBar"
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
        }

        background: Rectangle {
            color: ClientCustomDropdownStyle.styles[ClientCustomDropdownStyle._default].backgroundColor
            border.width: Utils.scaleDimension(2)
            border.color: ClientCustomDropdownStyle.styles[ClientCustomDropdownStyle._default].borderColor
            radius: Utils.scaleDimension(4)
        }
    }

    Keys.onPressed: function (event) {
        if (Utils.isConfirmationKey(event.key)) {
            event.accepted = true
            control.popup.open()
        }
    }

    Accessible.role: Locators.role(Window.window, Accessible.ComboBox)
    Accessible.name: Locators.name(Window.window, objectName, currentText)
}
