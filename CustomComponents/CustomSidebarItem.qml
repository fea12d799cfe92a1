import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import "ControlHelpers.js" as ControlHelpers
import "Locators.js" as Locators

// An item of the side menu: an icon over a short label, with a bar at the left edge while
// active.
Button {
    id: control

    property url defaultImage: ""
    property url activeImage: defaultImage
    property bool active: false
    property bool pressedState: true
    property bool showBar: true
    // Looks disabled but still takes clicks.
    property bool disabledClickable: false
    property string type: CustomSidebarItemStyle.item
    property string status: CustomSidebarItemStyle._default
    readonly property var currentStyle: CustomSidebarItemStyle.style[type][status]
    property color textColor: currentStyle.textColor
    property string accName: Locators.ownerName(control, 1)

    implicitWidth: Utils.scaleDimension(100)
    implicitHeight: Utils.scaleDimension(88)
    padding: 0
    hoverEnabled: !Utils.touchScreen()
    opacity: currentStyle.opacity

    states: [
        State {
            when: control.hovered && !control.active
            PropertyChanges { target: control; status: CustomSidebarItemStyle.hover }
        },
        State {
            when: control.pressed && control.pressedState
            PropertyChanges { target: control; status: CustomSidebarItemStyle.pressed }
        },
        State {
            when: control.active
            PropertyChanges { target: control; status: CustomSidebarItemStyle.active }
        },
        State {
            when: !control.enabled
            PropertyChanges { target: control; status: CustomSidebarItemStyle.disabled }
        },
        State {
            when: control.disabledClickable
            PropertyChanges { target: control; status: CustomSidebarItemStyle.disabled }
        }
    ]

    background: Rectangle {
        color: control.currentStyle.backgroundColor
        border.color: control.currentStyle.borderColor

        Rectangle {
            objectName: control.accName + "ActiveBorder"
            width: Utils.scaleDimension(4)
            height: parent.height
            color: control.currentStyle.activeBarColor
            visible: control.active && control.showBar

            Accessible.role: Locators.role(Window.window, Accessible.Graphic)
            Accessible.name: Locators.name(Window.window, control.accName + "ActiveBorder")
        }

        Rectangle {
            anchors.fill: parent
            color: Colors.transparent
            border.width: Utils.scaleDimension(2)
            border.color: Colors.sidebarBgItemStrokeFocusOutline
            visible: control.activeFocus && CustomKeyNavigation.isActive
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: Utils.scaleDimension(4)

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Utils.scaleDimension(24)
                height: Utils.scaleDimension(24)
                sourceSize: Qt.size(width, height)
                source: control.active ? control.activeImage : control.defaultImage

                Accessible.role: Locators.role(Window.window, Accessible.Graphic)
                Accessible.name: Locators.name(Window.window, control.accName + "Icon")
            }

            CustomText {
                objectName: control.accName + "Label"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, Utils.scaleDimension(90))
                text: control.text
                style: control.currentStyle.textStyle
                color: control.textColor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                visible: text !== ""
            }
        }
    }

    Keys.onPressed: function (event) {
        ControlHelpers.pressKey(event, CustomKeyNavigation, Utils, function () { control.clicked() })
    }

    Accessible.role: Locators.role(Window.window, Accessible.Button)
    Accessible.name: Locators.name(Window.window, accName, text)
}
