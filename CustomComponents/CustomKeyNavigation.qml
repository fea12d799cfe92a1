pragma Singleton
import QtQuick 2.15

// Keyboard navigation of the controls: focus styles show only while it is active, and it
// becomes active only when enabled.
QtObject {
    property bool enabled: false
    readonly property bool isActive: navigationState.active

    function activate() {
        if (enabled)
            navigationState.active = true
    }

    function deactivate() {
        navigationState.active = false
    }

    readonly property QtObject navigationState: QtObject {
        property bool active: false
    }
}
