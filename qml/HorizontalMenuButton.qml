import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// The small "MENU" button of the sharing toolbar window.
Button {
    id: control

    implicitWidth: Utils.scaleDimension(Style.horizontalMenuButtonWidth)
    implicitHeight: Utils.scaleDimension(Style.horizontalMenuButtonHeight)
    padding: 0
    hoverEnabled: !Utils.touchScreen()
    text: Strings.menuBtnText

    background: Rectangle {
        id: backgroundRect
        color: Colors.buttonNeutralPrimaryBgDefault
    }

    contentItem: Item {
        CustomText {
            anchors.centerIn: parent
            text: control.text
            style: CustomText.Styles.CaptionsLargeRegular
            color: Colors.colorTextPrimary
        }
    }

    states: [
        // A disabled button stays dimmed with the pointer on it.
        State {
            when: control.pressed && control.enabled
            PropertyChanges { target: backgroundRect; color: Colors.buttonNeutralPrimaryBgPressed }
        },
        State {
            when: control.hovered && control.enabled
            PropertyChanges { target: backgroundRect; color: Colors.buttonNeutralPrimaryBgHover }
        },
        State {
            when: !control.enabled
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]

    Accessible.role: Locators.role(Window.window, Accessible.Button)
    Accessible.name: Locators.name(Window.window, "btnMenuHorizontal", text)
}
