pragma Singleton
import QtQuick 2.15

// Spinner images by the colour of what they turn on.
QtObject {
    // Assigned once, when the singleton is made, rather than bound: a change of language
    // re-evaluates the singletons' bindings, and a new table would make every control that
    // reads it evaluate its style again (the theme is read once).
    property var icon

    Component.onCompleted: {
        icon = {
            "primaryInverse": ComponentAssets.icSpinnerDark,
            "primary": ComponentAssets.icSpinnerWhite,
            "brandPrimary": ComponentAssets.icSpinnerPrimary,
            "error": ComponentAssets.icSpinnerError
        }
    }
}
