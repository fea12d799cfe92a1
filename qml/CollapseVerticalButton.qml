import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// The narrow "MENU" tab that hides and shows the side menu.
Button {
    id: control

    objectName: "btnFullScreen"
    implicitWidth: Utils.scaleDimension(30)
    implicitHeight: Utils.scaleDimension(75)
    padding: 0
    hoverEnabled: !Utils.touchScreen()
    text: Strings.menuBtnText

    onClicked: States.hideMenu = !States.hideMenu
    onVisibleChanged: {
        if (visible)
            return
        if (States.state !== States.joinState)
            States.hideMenu = false
        focus = false
    }

    background: Rectangle {
        id: backgroundRect
        color: Colors.buttonButtonItemInverseBgDefault
    }

    contentItem: Item {
        CustomText {
            objectName: control.objectName + "txt"
            anchors.centerIn: parent
            rotation: -90
            text: control.text
            style: CustomText.Styles.CaptionsLargeRegular
            color: Colors.colorTextPrimaryInverse
        }
    }

    states: [
        State {
            when: control.pressed
            PropertyChanges { target: backgroundRect; color: Colors.buttonButtonItemInverseBgPressed }
        },
        State {
            when: control.hovered
            PropertyChanges { target: backgroundRect; color: Colors.buttonButtonItemInverseBgHover }
        },
        State {
            when: !control.enabled
            PropertyChanges { target: backgroundRect; color: Colors.buttonButtonItemInverseBgDisabled }
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]

    Accessible.role: Locators.role(Window.window, Accessible.Button)
    Accessible.name: Locators.name(Window.window, objectName, text)
}
