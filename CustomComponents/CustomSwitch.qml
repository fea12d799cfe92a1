import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import "Locators.js" as Locators

// An on/off toggle: a rounded track with a round knob.
Switch {
    id: control

    property int togglePadding: Style.togglePadding
    property string mode: CustomSwitchStyle.off
    property string status: CustomSwitchStyle._default
    readonly property var currentStyle: CustomSwitchStyle.style[mode][status]
    readonly property real scaledPadding: Utils.scaleDimension(togglePadding)
    property string accName: Locators.ownerName(control, 1)

    padding: 0
    spacing: 0
    hoverEnabled: !Utils.touchScreen()
    opacity: currentStyle.opacity

    states: [
        State {
            when: !control.enabled && control.checked
            PropertyChanges { target: control; status: CustomSwitchStyle.disabled; mode: CustomSwitchStyle.on }
        },
        State {
            when: !control.enabled
            PropertyChanges { target: control; status: CustomSwitchStyle.disabled }
        },
        State {
            when: control.activeFocus && CustomKeyNavigation.isActive && control.checked
            PropertyChanges { target: control; status: CustomSwitchStyle.focus; mode: CustomSwitchStyle.on }
        },
        State {
            when: control.activeFocus && CustomKeyNavigation.isActive
            PropertyChanges { target: control; status: CustomSwitchStyle.focus }
        },
        State {
            when: control.checked
            PropertyChanges { target: control; mode: CustomSwitchStyle.on }
        }
    ]

    indicator: Rectangle {
        id: track
        implicitWidth: Utils.scaleDimension(Style.toggleWidth)
        implicitHeight: Utils.scaleDimension(Style.toggleHeight)
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.currentStyle.trackColor
        border.width: Utils.scaleDimension(2)
        border.color: control.currentStyle.borderColor

        Rectangle {
            id: knob
            objectName: control.accName + "Knob"
            width: track.height - control.scaledPadding
            height: width
            radius: width / 2
            y: control.scaledPadding / 2
            x: control.checked ? track.width - width - control.scaledPadding / 2 : control.scaledPadding / 2
            color: control.currentStyle.knobColor
        }
    }

    contentItem: Item {}

    Keys.onPressed: function (event) {
        if (Utils.isConfirmationKey(event.key)) {
            event.accepted = true
            control.toggle()
            control.toggled()
        }
    }

    Accessible.role: Locators.role(Window.window, Accessible.CheckBox)
    Accessible.name: Locators.name(Window.window, accName)
}
