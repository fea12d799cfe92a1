pragma Singleton
import QtQuick 2.15
import "ControlHelpers.js" as ControlHelpers

// Colours of CustomDropdown: styles[status] for the closed control,
// stylesDelegate[mode][status] for the items of its list. Each gives backgroundColor,
// borderColor and textColor; the closed control also opacity.
QtObject {
    readonly property string _default: "default"
    readonly property string inverse: "inverse"

    readonly property string focus: "focus"
    readonly property string active: "active"
    readonly property string pressed: "pressed"
    readonly property string hover: "hover"
    readonly property string disabled: "disabled"

    readonly property var statuses: [_default, focus, active, pressed, hover, disabled]

    // Assigned once, when the singleton is made, rather than bound: a change of language
    // re-evaluates the singletons' bindings, and a new table would make every control that
    // reads it evaluate its style again (the theme is read once).
    property var styles
    property var stylesDelegate

    Component.onCompleted: {
        styles = buildControl()
        stylesDelegate = {
            // Light rows in the default mode, dark ones in the inverse mode.
            "default": buildDelegate("dropdownSubItem", Colors.colorTextPrimary),
            "inverse": buildDelegate("dropdownSubItemInverse", Colors.colorTextPrimaryInverse)
        }
    }

    function buildControl() {
        var table = {}
        for (var s = 0; s < statuses.length; ++s) {
            var status = statuses[s]
            // The focused control keeps the default fill; only its border shows the focus.
            var fill = Colors["dropdownItemBg" + ControlHelpers.titleCase(status === focus ? _default : status)]
            var text = Colors.colorTextPrimary
            if (status === active)
                text = Colors.colorTextPrimaryInverse
            else if (status === disabled)
                text = Colors.colorTextDisabled
            table[status] = {
                "backgroundColor": fill,
                // Outlined: the resting fill may be that of the page it stands on.
                "borderColor": status === focus ? Colors.dropdownItemStrokeFocusOutline
                                                : status === active ? fill : Colors.colorStrokePrimary,
                "textColor": text,
                "opacity": status === disabled ? 0.5 : 1
            }
        }
        return table
    }

    function buildDelegate(prefix, text) {
        var table = {}
        for (var s = 0; s < statuses.length; ++s) {
            var status = statuses[s]
            var fill = Colors[prefix + "Bg" + ControlHelpers.titleCase(status)]
            table[status] = {
                "backgroundColor": fill,
                "borderColor": status === focus ? Colors[prefix + "StrokeFocusOutline"] : fill,
                "textColor": status === disabled ? Colors.colorTextDisabled : text
            }
        }
        return table
    }
}
