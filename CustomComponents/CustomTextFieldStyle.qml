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

    readonly property var styles: ({
        "default": build(_default, Colors.colorTextPrimaryInverse),
        "inverse": build(inverse, Colors.colorTextPrimary)
    })

    function border(mode, status, fill) {
        if (status === focus)
            return Colors.transparent
        if (mode === _default && (status === _default || status === disabled))
            return fill
        if (mode === inverse && status === _default)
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
                "borderColor": border(mode, status, fill),
                "textColor": text,
                "placeholderColor": Colors.colorTextPlaceholder,
                "opacity": status === disabled ? 0.5 : 1
            }
        }
        return table
    }
}
