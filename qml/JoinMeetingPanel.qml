import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0

// The panel at the left of the start screen that holds the join form.
Rectangle {
    id: panel

    default property alias content: form.data

    objectName: "pnlJoinMeeting"
    width: Utils.scaleDimension(Style.joinMeetingPanelWidth)
    color: Colors.colorSurfaceElevated

    Item {
        id: form
        anchors.fill: parent
        anchors.topMargin: Utils.scaleDimension(88)
        anchors.leftMargin: Utils.scaleDimension(72)
        anchors.rightMargin: Utils.scaleDimension(72)
        anchors.bottomMargin: Utils.scaleDimension(32)
    }
}
