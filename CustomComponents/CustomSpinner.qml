import QtQuick 2.15
import QtQuick.Controls 2.15
import Screen 1.0

// A turning spinner image, running while visible.
BusyIndicator {
    id: control

    property string icon: ComponentAssets.icSpinnerWhite

    implicitWidth: Utils.scaleDimension(24)
    implicitHeight: Utils.scaleDimension(24)
    padding: 0
    running: visible

    contentItem: Image {
        id: spinnerImage
        source: control.icon
        sourceSize: Qt.size(control.width, control.height)
        fillMode: Image.PreserveAspectFit

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 500
            loops: Animation.Infinite
            running: control.visible && control.running
        }
    }
}
