import QtQuick 2.15
import QtQuick.Controls 2.15
import "Locators.js" as Locators

// A dialog whose modal overlay takes the theme's overlay colour; accName names the
// locators of the contents that the documents give it.
Dialog {
    id: control

    property string accName: Locators.ownerName(control, 1)

    Overlay.modal: Rectangle {
        color: Colors.overlayOverlay
    }
}
