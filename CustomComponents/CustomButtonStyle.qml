pragma Singleton
import QtQuick 2.15
import "ControlHelpers.js" as ControlHelpers

// Colours and parts shown of CustomButton, by action, type and status:
// style[action][type][status] gives backgroundColor, borderColor, textColor, opacity,
// leftImageVisible, textVisible, rightImageVisible, spinnerVisible and spinnerIcon.
QtObject {
    id: buttonStyle

    readonly property string small: "small"
    readonly property string big: "big"

    readonly property string _default: "default"
    readonly property string destructive: "destructive"
    readonly property string neutral: "neutral"

    readonly property string primary: "primary"
    readonly property string secondary: "secondary"
    readonly property string tertiary: "tertiary"

    readonly property string hover: "hover"
    readonly property string pressed: "pressed"
    readonly property string focus: "focus"
    readonly property string loading: "loading"
    readonly property string disabled: "disabled"

    readonly property var actions: [_default, destructive, neutral]
    readonly property var types: [primary, secondary, tertiary]
    readonly property var statuses: [_default, hover, pressed, focus, loading, disabled]

    // Assigned once, when the singleton is made, rather than bound: a change of language
    // re-evaluates the singletons' bindings, and a new table would make every control that
    // reads it evaluate its style again (the theme is read once).
    property var style

    Component.onCompleted: {
        style = build()
    }

    function spinnerIcon(action, type) {
        if (action === neutral)
            return CustomSpinnerStyle.icon.primaryInverse
        if (type === primary)
            return CustomSpinnerStyle.icon.primary
        return action === destructive ? CustomSpinnerStyle.icon.error : CustomSpinnerStyle.icon.brandPrimary
    }

    function textColor(action, type) {
        if (action === neutral)
            return Colors.colorTextPrimary
        if (type === primary)
            return Colors.colorTextPrimaryInverse
        return action === destructive ? Colors.colorTextError : Colors.colorTextBrandPrimary
    }

    // Fill and border of one cell; a status without its own colour key takes the one of
    // the table.
    function colours(action, type, status) {
        var X = "button" + ControlHelpers.titleCase(action)
        var clear = Colors.transparent
        if (type === primary) {
            var fill
            if (status === disabled && action === _default)
                fill = Colors.buttonDefaultPrimaryBgDefault
            else
                fill = Colors[X + "PrimaryBg" + ControlHelpers.titleCase(status)]
            return {
                "fill": fill,
                "border": status === focus ? Colors.buttonDefaultPrimaryStrokeFocusOutline : clear
            }
        }
        if (type === secondary) {
            var border
            if (status === focus)
                border = action === destructive ? Colors.buttonDestructiveSecondaryStrokeFocusOutline
                                                : Colors.buttonDefaultSecondaryStrokeFocusOutline
            else
                border = Colors[X + "SecondaryStroke" + ControlHelpers.titleCase(status)]
            return {
                "fill": status === hover ? Colors[X + "SecondaryBgHover"] : clear,
                "border": border
            }
        }
        return {
            "fill": status === hover ? Colors[X + "TertiaryBgHover"] : clear,
            "border": status === focus ? Colors.buttonDefaultTertiaryStrokeFocusOutline : clear
        }
    }

    function build() {
        var table = {}
        for (var a = 0; a < actions.length; ++a) {
            var action = actions[a]
            table[action] = {}
            for (var t = 0; t < types.length; ++t) {
                var type = types[t]
                table[action][type] = {}
                for (var s = 0; s < statuses.length; ++s) {
                    var status = statuses[s]
                    var cell = colours(action, type, status)
                    var isLoading = status === loading
                    table[action][type][status] = {
                        "backgroundColor": cell.fill,
                        "borderColor": cell.border,
                        "textColor": textColor(action, type),
                        "opacity": status === disabled ? 0.5 : 1,
                        "leftImageVisible": !isLoading,
                        "textVisible": !isLoading,
                        "rightImageVisible": !isLoading,
                        "spinnerVisible": isLoading,
                        "spinnerIcon": spinnerIcon(action, type)
                    }
                }
            }
        }
        return table
    }
}
