pragma Singleton
import QtQuick 2.15

// Spinner images by the colour of what they turn on.
QtObject {
    readonly property var icon: ({
        "primaryInverse": ComponentAssets.icSpinnerDark,
        "primary": ComponentAssets.icSpinnerWhite,
        "brandPrimary": ComponentAssets.icSpinnerPrimary,
        "error": ComponentAssets.icSpinnerError
    })
}
