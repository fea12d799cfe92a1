import QtQuick 2.15
import QtQuick.Controls 2.15

// A modal dialog centred in its window, over the theme's overlay colour.
CustomDialog {
    id: control

    modal: true
    anchors.centerIn: Overlay.overlay
}
