import QtQuick 2.15
import CustomComponents 1.0

// A control of the presented video (play, pause, stop, seek).
IconButton {
    iconWidth: Style.videoControlButtonWidth
    overlayVisible: false
}
