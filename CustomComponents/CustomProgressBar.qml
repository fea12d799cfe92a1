import QtQuick 2.15
import QtQuick.Controls 2.15

// A flat progress bar filling from the left.
ProgressBar {
    id: control

    padding: 0

    background: Rectangle {
        color: Colors.colorSurfacePrimaryInverse
    }

    contentItem: Item {
        Rectangle {
            objectName: "progressFill"
            width: control.visualPosition * control.width
            height: parent.height
            color: Colors.colorSurfaceBrandPrimary
        }
    }
}
