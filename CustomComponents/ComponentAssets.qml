pragma Singleton
import QtQuick 2.15
import Corvane 1.0

// Images of the component library, in the theme's images folder.
QtObject {
    readonly property string assetsThemePath: "file:" + ThemeManager.imagesPath()

    // Check box mark
    readonly property string icStrokeDefault: assetsThemePath + "ic-stroke-default.svg"
    readonly property string icSpinnerDark: assetsThemePath + "ic-spinner-dark.svg"
    readonly property string icSpinnerError: assetsThemePath + "ic-spinner-error.svg"
    readonly property string icSpinnerPrimary: assetsThemePath + "ic-spinner-primary.svg"
    readonly property string icSpinnerWhite: assetsThemePath + "ic-spinner-white.svg"
    // Selected dropdown item
    readonly property string icCheckSuccess: assetsThemePath + "ic-check-success.svg"
}
