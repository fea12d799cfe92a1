import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import "Locators.js" as Locators

// A round radio button with its label after the ring; radioGroup is the ButtonGroup it
// joins.
Item {
    id: control

    property alias checked: radioButton.checked
    readonly property alias hovered: radioButton.hovered
    readonly property alias focused: radioButton.activeFocus
    readonly property alias pressed: radioButton.pressed
    property alias text: label.text
    property alias textStyle: label.style
    property ButtonGroup radioGroup: null
    property string accName: Locators.ownerName(control, 1)

    signal clicked()

    implicitWidth: radioButton.implicitWidth
    implicitHeight: radioButton.implicitHeight

    RadioButton {
        id: radioButton
        anchors.fill: parent
        padding: 0
        spacing: Utils.scaleDimension(8)
        hoverEnabled: !Utils.touchScreen()
        ButtonGroup.group: control.radioGroup
        onClicked: control.clicked()

        // Ring and dot colour, and opacity, first matching state first.
        property color markColor: Colors.colorStrokeSecondary
        property real markOpacity: 1

        states: [
            State {
                when: !radioButton.hovered && !control.enabled && !radioButton.checked
                PropertyChanges { target: radioButton; markColor: Colors.colorStrokeSecondary; markOpacity: 0.5 }
            },
            State {
                when: !radioButton.hovered && !control.enabled && radioButton.checked
                PropertyChanges { target: radioButton; markColor: Colors.switchEnableBg; markOpacity: 0.5 }
            },
            State {
                when: !radioButton.hovered && control.enabled && !radioButton.checked
                PropertyChanges { target: radioButton; markColor: Colors.colorStrokeSecondary }
            },
            State {
                when: !radioButton.hovered && control.enabled && radioButton.checked
                PropertyChanges { target: radioButton; markColor: Colors.switchEnableBg }
            },
            State {
                when: radioButton.pressed
                PropertyChanges { target: radioButton; markColor: Colors.switchEnableBg }
            },
            State {
                when: radioButton.hovered && !radioButton.checked
                PropertyChanges { target: radioButton; markColor: "darkgrey" }
            },
            State {
                when: radioButton.hovered && radioButton.checked
                PropertyChanges { target: radioButton; markColor: "green" }
            }
        ]

        indicator: Item {
            implicitWidth: Utils.scaleDimension(24)
            implicitHeight: Utils.scaleDimension(24)
            x: radioButton.leftPadding
            y: (radioButton.height - height) / 2
            opacity: radioButton.markOpacity

            Rectangle {
                anchors.centerIn: parent
                width: Utils.scaleDimension(32)
                height: Utils.scaleDimension(32)
                radius: width / 2
                color: Colors.radiobuttonSelectedFocusOutline
                border.width: Utils.scaleDimension(2)
                border.color: Colors.colorStrokeFocusOutline
                visible: radioButton.activeFocus && CustomKeyNavigation.isActive
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Colors.transparent
                border.width: Utils.scaleDimension(2)
                border.color: radioButton.markColor

                Rectangle {
                    anchors.centerIn: parent
                    width: Utils.scaleDimension(12)
                    height: Utils.scaleDimension(12)
                    radius: width / 2
                    color: radioButton.markColor
                    visible: radioButton.checked
                }
            }
        }

        contentItem: CustomText {
            id: label
            objectName: control.accName + "Label"
            style: CustomText.Styles.TextsMediumBold
            leftPadding: radioButton.indicator.width + radioButton.spacing
            opacity: radioButton.markOpacity
        }

        background: Item {}

        Accessible.role: Locators.role(Window.window, Accessible.RadioButton)
        Accessible.name: Locators.name(Window.window, control.accName, label.text)
    }
}
