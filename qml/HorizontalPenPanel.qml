import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0

// The pen colours in a row, as the sharing toolbar's pen panel window shows them.
Item {
    id: panel

    width: Utils.scaleDimension(184)
    height: Utils.scaleDimension(66)

    Image {
        anchors.fill: parent
        source: Assets.penSliderHBackground
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(12)
        anchors.rightMargin: Utils.scaleDimension(16)
        anchors.topMargin: Utils.scaleDimension(8)

        PenColors {
            prefix: "Horizontal"
        }
    }
}
