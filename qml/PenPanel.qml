import QtQuick 2.15
import QtQuick.Controls 2.15
import Screen 1.0
import CustomComponents 1.0

// The pen colours in a column, popped up to the right of the tool column's pen button
// and vertically centred on it; a press outside the button closes it.
Popup {
    id: panel

    x: parent ? parent.width : 0
    y: parent ? -(height - parent.height) / 2 : 0
    width: Utils.scaleDimension(80)
    height: Utils.scaleDimension(204)
    padding: 0
    closePolicy: Popup.CloseOnPressOutsideParent

    background: Image {
        source: Assets.penSliderVBackground
    }

    contentItem: Column {
        leftPadding: Utils.scaleDimension(3)
        topPadding: Utils.scaleDimension(19)
        bottomPadding: Utils.scaleDimension(23)

        PenColors {
            prefix: "Vertical"
        }
    }
}
