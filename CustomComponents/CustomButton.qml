import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Screen 1.0
import "ControlHelpers.js" as ControlHelpers
import "Locators.js" as Locators

// The themed push button: colours by action, type and status (CustomButtonStyle), an
// optional image on either side of the text, and a spinner in place of both while loading.
Button {
    id: control

    property string buttonAction: CustomButtonStyle._default
    property string type: CustomButtonStyle.primary
    property string status: CustomButtonStyle._default
    property string buttonSize: CustomButtonStyle.small
    property int borderRadius: Style.sizes.size5
    property bool loading: false
    readonly property var currentStyle: CustomButtonStyle.style[buttonAction][type][status]
    property color textColor: currentStyle.textColor
    property url imageLeftSource: ""
    property url imageRightSource: ""
    property bool animateLetfImage: false
    readonly property bool big: buttonSize === CustomButtonStyle.big
    // Images count while loading too, so that the button keeps its width.
    readonly property real calculatedWidth: label.implicitWidth + leftPadding + rightPadding
                                            + (imageLeftSource != "" ? imageLeft.width + contentRow.spacing : 0)
                                            + (imageRightSource != "" ? imageRight.width + contentRow.spacing : 0)
    readonly property real calculatedHeight: label.implicitHeight + topPadding + bottomPadding
    property string accName: Locators.ownerName(control, 1)
    // What a click does, in words, for a screen reader: a button showing only an image
    // has no text to take it from.
    property string accessibleName: text

    leftPadding: Utils.scaleDimension(big ? 24 : 16)
    rightPadding: Utils.scaleDimension(big ? 24 : 16)
    implicitWidth: Math.max(Utils.scaleDimension(80), calculatedWidth)
    implicitHeight: Utils.scaleDimension(big ? 48 : 40)
    Layout.minimumWidth: Utils.scaleDimension(80)
    hoverEnabled: !Utils.touchScreen()
    opacity: currentStyle.opacity

    states: [
        State {
            name: "disabled"
            when: !control.enabled
            PropertyChanges { target: control; status: CustomButtonStyle.disabled }
        },
        State {
            name: "loading"
            when: control.loading
            PropertyChanges { target: control; status: CustomButtonStyle.loading }
        },
        State {
            name: "pressed"
            when: control.pressed
            PropertyChanges { target: control; status: CustomButtonStyle.pressed }
        },
        State {
            name: "focus"
            when: control.activeFocus && CustomKeyNavigation.isActive
            PropertyChanges { target: control; status: CustomButtonStyle.focus }
        },
        State {
            name: "hover"
            when: control.hovered
            PropertyChanges { target: control; status: CustomButtonStyle.hover }
        }
    ]

    background: Rectangle {
        color: control.currentStyle.backgroundColor
        border.color: control.currentStyle.borderColor
        border.width: Utils.scaleDimension(1)
        radius: Utils.scaleDimension(control.borderRadius)
    }

    contentItem: Item {
        implicitWidth: contentRow.implicitWidth
        implicitHeight: contentRow.implicitHeight

        Row {
            id: contentRow
            anchors.centerIn: parent
            spacing: Utils.scaleDimension(8)

            CustomImage {
                id: imageLeft
                objectName: control.objectName + "IconLeft"
                anchors.verticalCenter: parent.verticalCenter
                source: control.imageLeftSource
                visible: control.imageLeftSource != "" && control.currentStyle.leftImageVisible

                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 500
                    loops: Animation.Infinite
                    running: control.animateLetfImage && imageLeft.visible
                }
            }

            CustomText {
                id: label
                objectName: control.objectName + "txt"
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                style: control.big ? CustomText.Styles.TextsMediumBoldAction : CustomText.Styles.TextsSmallBoldAction
                color: control.textColor
                visible: control.currentStyle.textVisible
            }

            CustomImage {
                id: imageRight
                objectName: control.objectName + "IconRight"
                anchors.verticalCenter: parent.verticalCenter
                source: control.imageRightSource
                visible: control.imageRightSource != "" && control.currentStyle.rightImageVisible
            }

            CustomSpinner {
                id: spinner
                objectName: control.objectName + "Spinner"
                anchors.verticalCenter: parent.verticalCenter
                icon: control.currentStyle.spinnerIcon
                visible: control.currentStyle.spinnerVisible
            }
        }
    }

    Keys.onPressed: function (event) {
        ControlHelpers.pressKey(event, CustomKeyNavigation, Utils, function () { control.clicked() })
    }

    Accessible.role: Locators.role(Window.window, Accessible.Button)
    Accessible.name: Locators.name(Window.window, accName, accessibleName)
}
