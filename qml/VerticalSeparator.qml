import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0

Rectangle {
    implicitWidth: Utils.scaleDimension(Style.separatorSize)
    implicitHeight: Utils.scaleDimension(Style.verticalSeparatorHeight)
    color: Colors.dividerSurfaceInverse
}
