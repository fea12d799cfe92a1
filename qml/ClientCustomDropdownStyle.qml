pragma Singleton
import QtQuick 2.15
import CustomComponents 1.0

// Colours of ClientCustomDropdown: styles[status] gives backgroundColor, textColor and
// borderColor.
QtObject {
    readonly property string _default: "default"
    readonly property string active: "active"
    readonly property string hover: "hover"
    readonly property string disabled: "disabled"

    // Assigned once, when the singleton is made, rather than bound: a change of language
    // re-evaluates the singletons' bindings, and a new table would make every control that
    // reads it evaluate its style again (the theme is read once).
    property var styles

    Component.onCompleted: {
        styles = {
            "default": {
                "backgroundColor": Colors.textFieldDefaultBgDefault,
                "textColor": Colors.colorTextBrandSecondary,
                "borderColor": Colors.dividerSurfaceInverse
            },
            "active": {
                "backgroundColor": Colors.textFieldDefaultBgDefault,
                "textColor": Colors.colorTextBrandSecondary,
                "borderColor": Colors.textFieldDefaultStrokeActive
            },
            "hover": {
                "backgroundColor": Colors.textFieldDefaultBgDefault,
                "textColor": Colors.colorTextBrandSecondary,
                "borderColor": Colors.textFieldDefaultStrokeHover
            },
            "disabled": {
                "backgroundColor": Colors.dropdownItemBgDisabled,
                "textColor": Colors.colorTextDisabled,
                "borderColor": Colors.dropdownItemBgDisabled
            }
        }
    }
}
