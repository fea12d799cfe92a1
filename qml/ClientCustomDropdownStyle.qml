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

    readonly property var styles: ({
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
    })
}
