pragma Singleton
import QtQuick 2.15
import "ControlHelpers.js" as ControlHelpers

// Colours of CustomSidebarItem: style[type][status] gives backgroundColor,
// activeBarColor, borderColor, textColor, textStyle, iconColor and opacity.
QtObject {
    readonly property string item: "item"
    readonly property string subitem: "subitem"

    readonly property string _default: "default"
    readonly property string hover: "hover"
    readonly property string pressed: "pressed"
    readonly property string active: "active"
    readonly property string disabled: "disabled"

    // Assigned once, when the singleton is made, rather than bound: a change of language
    // re-evaluates the singletons' bindings, and a new table would make every control that
    // reads it evaluate its style again (the theme is read once).
    property var style

    Component.onCompleted: {
        style = {
            "item": build("sidebarBgItemBg"),
            "subitem": build("sidebarBgSubItemBg")
        }
    }

    function build(prefix) {
        var table = {}
        var statuses = [_default, hover, pressed, active, disabled]
        for (var s = 0; s < statuses.length; ++s) {
            var status = statuses[s]
            table[status] = {
                "backgroundColor": Colors[prefix + ControlHelpers.titleCase(status)],
                "activeBarColor": status === active ? Colors.sidebarBgItemStrokeActive : Colors.transparent,
                "borderColor": Colors.transparent,
                "textColor": Colors.colorTextPrimary,
                "textStyle": CustomText.Styles.CaptionsLargeBold,
                "iconColor": Colors.colorIconPrimary,
                "opacity": status === disabled ? 0.5 : 1
            }
        }
        return table
    }
}
