import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import "Locators.js" as Locators

// An image drawn at its own size scaled to the screen, keeping its aspect ratio.
Item {
    id: control

    property alias source: image.source
    property alias imageLayer: image.layer
    property string accName: Locators.ownerName(control, 1)

    implicitWidth: image.width
    implicitHeight: image.height

    Image {
        id: image
        anchors.centerIn: parent
        width: Utils.scaleDimension(implicitWidth)
        height: Utils.scaleDimension(implicitHeight)
        fillMode: Image.PreserveAspectFit
        smooth: true
        // No mipmaps: drawn at about its own size, they would buy nothing, and a mipmapped
        // picture takes a texture of its own (outside the shared atlas) whose levels are
        // generated when it is first drawn.
    }

    Accessible.role: Locators.role(Window.window, Accessible.Graphic)
    Accessible.name: Locators.name(Window.window, accName)
}
