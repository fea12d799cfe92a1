pragma Singleton
import QtQuick 2.15

// Colours of CustomSwitch: style[mode][status] gives trackColor, knobColor, borderColor
// and opacity.
QtObject {
    readonly property string on: "on"
    readonly property string off: "off"

    readonly property string _default: "default"
    readonly property string disabled: "disabled"
    readonly property string focus: "focus"

    // Assigned once, when the singleton is made, rather than bound: a change of language
    // re-evaluates the singletons' bindings, and a new table would make every control that
    // reads it evaluate its style again (the theme is read once).
    property var style

    Component.onCompleted: {
        style = {
            "on": build(Colors.colorSurfaceSuccess),
            "off": build(Colors.colorSurfaceSecondary)
        }
    }

    function build(track) {
        var table = {}
        var statuses = [_default, disabled, focus]
        for (var s = 0; s < statuses.length; ++s) {
            table[statuses[s]] = {
                "trackColor": track,
                "knobColor": Colors.colorSurfaceElevated,
                "borderColor": statuses[s] === focus ? Colors.colorStrokeFocusOutline : Colors.transparent,
                "opacity": statuses[s] === disabled ? 0.5 : 1
            }
        }
        return table
    }
}
