import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0

// A whiteboard tool of the side menu and the sharing toolbar.
CustomSidebarItem {
    implicitWidth: Utils.scaleDimension(Style.toolButtonWidth)
    implicitHeight: Utils.scaleDimension(Style.toolButtonHeight)
    showBar: false
    hoverEnabled: false
}
