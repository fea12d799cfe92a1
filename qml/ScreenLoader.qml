import QtQuick 2.15

// A screen of the main panel, made the first time it is shown (or needed) and kept from
// then on: the window's first picture does not wait for screens nobody has opened yet.
Loader {
    // Whether the application state shows this screen.
    property bool shown: false
    // Whether the screen must exist though hidden (it answers the meeting's signals).
    property bool needed: false

    function latch() {
        if (shown || needed)
            active = true
    }

    visible: shown
    active: false
    onShownChanged: latch()
    onNeededChanged: latch()
    Component.onCompleted: latch()
}
