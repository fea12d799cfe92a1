import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// A button of the side menu and the sharing toolbar: an image over a short label, on a
// plain or pictured background, with a bar at the left edge while active.
Button {
    id: control

    property url defaultImage: ""
    property url activeImage: defaultImage
    property url disableImage: defaultImage
    property color color: Colors.colorSurfaceElevated
    property bool active: false
    property bool showBar: true
    property bool focusState: false
    property bool textMaximumWidth: true
    property url backgroundImageDefault: ""
    property url backgroundImageHover: ""
    property url backgroundImagePressed: ""
    property int textMargin: 10
    // Looks disabled but still takes clicks.
    property bool disabledClickable: false
    readonly property bool pictured: backgroundImageDefault != ""

    implicitWidth: Utils.scaleDimension(100)
    implicitHeight: Utils.scaleDimension(90)
    padding: 0
    hoverEnabled: !Utils.touchScreen()

    background: Rectangle {
        id: backgroundRect
        color: control.pictured ? Colors.colorBasicBlack : control.color

        Image {
            id: backgroundImage
            anchors.fill: parent
            source: control.backgroundImageDefault
            visible: control.pictured
        }

        Rectangle {
            objectName: control.objectName + "ActiveBar"
            width: Utils.scaleDimension(3)
            height: parent.height
            color: Colors.dividerSurfaceInverse
            visible: control.active && control.showBar && !control.pictured
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: Utils.scaleDimension(4)

            Image {
                id: image
                anchors.horizontalCenter: parent.horizontalCenter
                source: control.defaultImage

                Accessible.role: Locators.role(Window.window, Accessible.Graphic)
                Accessible.name: Locators.name(Window.window, "img" + control.objectName,
                                               control.enabled && !control.disabledClickable ? "Enabled" : "Disabled")
            }

            CustomText {
                id: label
                anchors.horizontalCenter: parent.horizontalCenter
                width: control.textMaximumWidth ? Math.min(implicitWidth, control.width - Utils.scaleDimension(control.textMargin))
                                                : implicitWidth
                text: control.text
                style: CustomText.Styles.CaptionsLargeBold
                color: Colors.colorTextTertiary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                visible: control.text !== ""

                Accessible.role: Locators.role(Window.window, Accessible.StaticText)
                Accessible.name: Locators.name(Window.window, "txt" + control.objectName + "Text", control.text)
            }
        }
    }

    // A pressed, active or hovered button lies on the light active surface, under the dark
    // label and icons it keeps (on the dark inverse surface they could not be read).
    states: [
        State {
            name: "disabled"
            when: control.disabledClickable || !control.enabled
            PropertyChanges {
                target: image
                source: control.disableImage
                opacity: control.disableImage != control.defaultImage ? 1 : 0.5
            }
            PropertyChanges { target: label; color: Colors.colorSurfacePrimaryInverse }
        },
        State {
            name: "pressed"
            when: control.pressed || control.focusState
            PropertyChanges { target: backgroundRect; color: Colors.colorSurfaceActive }
            PropertyChanges { target: image; source: control.activeImage }
            PropertyChanges { target: backgroundImage; source: control.backgroundImagePressed }
            PropertyChanges { target: label; color: Colors.colorTextPrimary }
        },
        State {
            name: "active"
            when: control.active
            PropertyChanges { target: backgroundRect; color: Colors.colorSurfaceActive }
            PropertyChanges { target: image; source: control.activeImage }
            PropertyChanges { target: label; color: Colors.colorTextPrimary }
        },
        State {
            name: "hovered"
            when: control.hovered
            PropertyChanges { target: backgroundRect; color: Colors.colorSurfaceActive }
            PropertyChanges { target: backgroundImage; source: control.backgroundImageHover }
            PropertyChanges { target: label; color: Colors.colorTextPrimary }
        }
    ]
}
