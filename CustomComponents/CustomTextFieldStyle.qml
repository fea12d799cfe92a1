pragma Singleton
import QtQuick 2.15
import "ControlHelpers.js" as ControlHelpers

// Colours of CustomTextField: styles[mode][status] gives backgroundColor, borderColor,
// textColor, placeholderColor and opacity.
QtObject {
    readonly property string _default: "default"
    readonly property string inverse: "inverse"

    readonly property string active: "active"
    readonly property string error: "error"
    readonly property string focus: "focus"
    readonly property string hover: "hover"
    readonly property string disabled: "disabled"

    readonly property var statuses: [_default, active, error, focus, hover, disabled]

    // Assigned once, when the singleton is made, rather than bound: a change of language
    // re-evaluates the singletons' bindings, and a new table would make every control that
    // reads it evaluate its style again (the theme is read once).
    property var styles

    Component.onCompleted: {
        // Both modes have light fills: the text is the primary text colour in both.
        styles = {
            "default": build(_default, Colors.colorTextPrimary),
            "inverse": build(inverse, Colors.colorTextPrimary)
        }
    }

    function border(mode, status) {
        if (status === focus)
            return Colors.transparent
        // A field at rest is outlined: its fill may be that of the panel it stands on.
        if (status === _default)
            return Colors.textFieldDefaultStrokeDefault
        return Colors["textField" + ControlHelpers.titleCase(mode) + "Stroke" + ControlHelpers.titleCase(status)]
    }

    function build(mode, text) {
        var table = {}
        for (var s = 0; s < statuses.length; ++s) {
            var status = statuses[s]
            var fill = Colors["textField" + ControlHelpers.titleCase(mode) + "Bg" + ControlHelpers.titleCase(status)]
            table[status] = {
                "backgroundColor": fill,
                "borderColor": border(mode, status),
                "textColor": text,
                "placeholderColor": Colors.colorTextPlaceholder,
                "opacity": status === disabled ? 0.5 : 1
            }
        }
        return table
    }
}
