import QtQuick 2.15

// Developer shortcuts: outlines of items and the frame-rate overlays.
Item {
    Shortcut {
        sequence: "Ctrl+Shift+H"
        context: Qt.ApplicationShortcut
        onActivated: States.helpers = !States.helpers
    }
    Shortcut {
        sequence: "Ctrl+Shift+F"
        context: Qt.ApplicationShortcut
        onActivated: States.fpsIndicators = !States.fpsIndicators
    }
}
