import QtQuick 2.15

// The broadcast control of the grid view; broadcasting from this platform has no button,
// so it only keeps the grid's layout.
Item {
    property bool isModal: false
    property bool isRecording: false
    property int textWidth: 0
}
