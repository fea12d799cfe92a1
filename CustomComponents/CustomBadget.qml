import QtQuick 2.15
import Screen 1.0

// A rounded badge: an image and a wrapped text in a row.
Item {
    id: control

    property int maximumWidth: 500
    property int paddingTop: 0
    property int paddingBottom: 0
    property int paddingLeft: 0
    property int paddingRight: 0
    property color backgroundColor: Colors.transparent
    property int backgroundRadius: Style.badgeRadiusDefault
    property alias text: label.text
    property alias textColor: label.color
    property alias style: label.style
    property alias image: icon.source
    property int imageWidth: 0

    implicitWidth: row.implicitWidth + Utils.scaleDimension(paddingLeft + paddingRight)
    implicitHeight: row.implicitHeight + Utils.scaleDimension(paddingTop + paddingBottom)

    Rectangle {
        anchors.fill: parent
        color: control.backgroundColor
        radius: Utils.scaleDimension(control.backgroundRadius)
    }

    Row {
        id: row
        x: Utils.scaleDimension(control.paddingLeft)
        y: Utils.scaleDimension(control.paddingTop)
        spacing: Utils.scaleDimension(8)

        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: Utils.scaleDimension(control.imageWidth)
            height: width
            sourceSize: Qt.size(width, height)
            visible: source != ""
        }

        CustomText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Utils.scaleDimension(control.maximumWidth - control.imageWidth
                                                                 - control.paddingLeft - control.paddingRight))
            wrapMode: Text.WordWrap
        }
    }
}
