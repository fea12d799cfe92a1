import QtQuick 2.15
import QtQuick.Controls 2.15
import Screen 1.0
import CustomComponents 1.0

// The panel at the left of the start screen that holds the join form. The form scrolls
// when it is taller than the panel (a long language with the fields' errors shown).
Rectangle {
    id: panel

    default property alias content: form.data

    objectName: "pnlJoinMeeting"
    width: Utils.scaleDimension(Style.joinMeetingPanelWidth)
    color: Colors.colorSurfaceElevated

    Flickable {
        id: scroller
        objectName: "flJoinMeeting"
        anchors.fill: parent
        anchors.topMargin: Utils.scaleDimension(88)
        anchors.leftMargin: Utils.scaleDimension(72)
        anchors.rightMargin: Utils.scaleDimension(72)
        anchors.bottomMargin: Utils.scaleDimension(32)
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, form.childrenRect.height)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ClientScrollBar {
            parent: scroller.parent
            anchors.top: scroller.top
            anchors.bottom: scroller.bottom
            anchors.left: scroller.right
            policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // The form's own height is the panel's; it may grow beyond (its content's).
        Item {
            id: form
            width: scroller.width
            height: scroller.height
        }
    }
}
