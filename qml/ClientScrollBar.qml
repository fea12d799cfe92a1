import QtQuick 2.15
import QtQuick.Controls 2.15
import CustomComponents 1.0

// The application's scroll bar: the style's own, with a handle that stands out at least
// 3:1 from the white lists and panels it scrolls (the style draws its pale grey at three
// quarters opacity, 1.6:1 on white). It shows and fades out as the style's does.
ScrollBar {
    id: control

    contentItem: Rectangle {
        implicitWidth: control.interactive ? 6 : 2
        implicitHeight: control.interactive ? 6 : 2
        radius: width / 2
        color: control.pressed ? Colors.buttonNeutralSecondaryStrokePressed : Colors.colorStrokePrimary
        opacity: 0

        states: State {
            name: "active"
            when: control.policy === ScrollBar.AlwaysOn || (control.active && control.size < 1.0)
            PropertyChanges { target: control.contentItem; opacity: 1 }
        }

        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { target: control.contentItem; duration: 200; property: "opacity"; to: 0 }
            }
        }
    }
}
