import QtQuick 2.15

// A developer outline of its parent item in a random opaque colour, shown while
// States.helpers is on.
Rectangle {
    anchors.fill: parent
    visible: States.helpers
    color: "transparent"
    border.width: 1
    border.color: Qt.rgba(Math.random(), Math.random(), Math.random(), 1)
}
