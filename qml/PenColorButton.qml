import QtQuick 2.15
import CustomComponents 1.0

// One pen colour of the pen panels: its "focus" image while it is the pen colour, its
// "default" image otherwise; a click makes it the pen colour and leaves the tool alone.
IconButton {
    id: control

    property color penColor: States.penBlack
    property url normalImage: ""
    property url focusImage: ""
    readonly property bool selected: Qt.colorEqual(States.wbColor, penColor)

    iconWidth: Style.penColorButtonWidth
    overlayVisible: false
    defaultImage: selected ? focusImage : normalImage
    hoverImage: defaultImage
    pressedImage: defaultImage
    defaultBgColor: Colors.transparent

    onClicked: States.wbColor = penColor
}
