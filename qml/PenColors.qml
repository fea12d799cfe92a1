import QtQuick 2.15

// The five pen colour buttons of a pen panel, their names starting with prefix
// ("HorizontalColorBlack", "VerticalColorRed", ...).
Repeater {
    property string prefix: ""

    model: [
        { name: "Black", label: Strings.iconButtonPenBlack, color: States.penBlack, normal: Assets.penBlackColorDefault, focus: Assets.penBlackColorFocus },
        { name: "Red", label: Strings.iconButtonPenRed, color: States.penRed, normal: Assets.penRedColorDefault, focus: Assets.penRedColorFocus },
        { name: "Blue", label: Strings.iconButtonPenBlue, color: States.penBlue, normal: Assets.penBlueColorDefault, focus: Assets.penBlueColorFocus },
        { name: "Green", label: Strings.iconButtonPenGreen, color: States.penGreen, normal: Assets.penGreenColorDefault, focus: Assets.penGreenColorFocus },
        { name: "Yellow", label: Strings.iconButtonPenYellow, color: States.penYellow, normal: Assets.penYellowColorDefault, focus: Assets.penYellowColorFocus }
    ]

    PenColorButton {
        objectName: prefix + "Color" + modelData.name
        accessibleName: modelData.label
        penColor: modelData.color
        normalImage: modelData.normal
        focusImage: modelData.focus
    }
}
