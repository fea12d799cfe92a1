import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import Screen 1.0
import CustomComponents 1.0

// A square image button, with an optional label under the image and a spinner while
// loading; the image may be tinted with color.
Button {
    id: control

    // What a click does, in words: the name a screen reader gives the button. A button
    // showing only its image has no text to take it from.
    property string accessibleName: text
    property color color: Colors.colorSurfaceElevated
    property bool overlayVisible: false
    property int iconWidth: Style.iconWidth
    property int iconRadius: Style.radius
    property url defaultImage: ""
    property url hoverImage: defaultImage
    property url pressedImage: defaultImage
    property color defaultBgColor: Colors.colorSurfaceElevated
    property color hoverBgColor: defaultBgColor
    property color pressedBgColor: defaultBgColor
    property bool loading: false

    implicitWidth: Utils.scaleDimension(iconWidth)
    implicitHeight: Utils.scaleDimension(iconWidth) + (label.visible ? label.implicitHeight + Utils.scaleDimension(4) : 0)
    padding: 0
    hoverEnabled: !Utils.touchScreen()

    background: Rectangle {
        id: backgroundRect
        width: control.width
        height: Utils.scaleDimension(control.iconWidth)
        radius: Utils.scaleDimension(control.iconRadius)
        color: control.defaultBgColor
    }

    contentItem: Item {
        id: content

        Image {
            id: image
            objectName: "img" + control.objectName
            anchors.horizontalCenter: parent.horizontalCenter
            width: Utils.scaleDimension(control.iconWidth)
            height: width
            sourceSize: Qt.size(width, height)
            source: control.defaultImage

            Accessible.role: Locators.role(Window.window, Accessible.Graphic)
            Accessible.name: Locators.name(Window.window, "img" + control.objectName)
        }

        ColorOverlay {
            anchors.fill: image
            source: image
            color: control.color
            visible: control.overlayVisible && image.visible
        }

        CustomText {
            id: label
            anchors.top: image.bottom
            anchors.topMargin: Utils.scaleDimension(4)
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, control.width)
            text: control.text
            style: CustomText.Styles.CaptionsLargeBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: control.text !== ""

            Accessible.role: Locators.role(Window.window, Accessible.StaticText)
            Accessible.name: Locators.name(Window.window, "txt" + control.objectName, control.text)
        }
    }

    CustomSpinner {
        id: spinner
        anchors.centerIn: parent
        icon: ComponentAssets.icSpinnerDark
        visible: false
    }

    Accessible.role: Locators.role(Window.window, Accessible.Button)
    Accessible.name: Locators.name(Window.window, control.objectName, control.accessibleName)

    states: [
        State {
            name: "loading"
            when: control.loading
            PropertyChanges { target: content; visible: false }
            PropertyChanges { target: spinner; visible: true }
        },
        State {
            name: "disabled"
            when: !control.enabled
            PropertyChanges { target: image; opacity: 0.5 }
        },
        State {
            name: "checked"
            when: control.checked
        },
        State {
            name: "pressed"
            when: control.pressed
            PropertyChanges {
                target: image
                source: control.pressedImage != "" ? control.pressedImage : control.hoverImage
            }
            PropertyChanges { target: backgroundRect; color: control.pressedBgColor }
        },
        State {
            name: "hovered"
            when: control.hovered
            PropertyChanges {
                target: image
                source: control.hoverImage
                opacity: control.hoverImage != control.defaultImage ? 1 : 0.7
            }
            PropertyChanges { target: backgroundRect; color: control.hoverBgColor }
        }
    ]
}
