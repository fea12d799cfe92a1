import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0

// The window's layout: the left menu, the main panel with the screen of the application
// state, and the share-link dialog, inside the platform's safe margins.
Item {
    id: layout

    property rect safeMargins: Qt.rect(0, 0, 0, 0)

    objectName: "mainLayout"
    anchors.fill: parent
    anchors.leftMargin: Utils.scaleDimension(safeMargins.x)
    anchors.topMargin: Utils.scaleDimension(safeMargins.y)
    anchors.rightMargin: Utils.scaleDimension(safeMargins.width)
    anchors.bottomMargin: Utils.scaleDimension(safeMargins.height)

    Component.onCompleted: safeMargins = Utils.platformSafeMargins()

    Row {
        anchors.fill: parent
        spacing: 0

        LeftPanel {
            id: leftMenuPanel
            height: parent.height
            visible: !States.hideMenu
        }

        // Exactly one screen by the application state.
        MainPanel {
            id: mainPanel
            width: parent.width - (leftMenuPanel.visible ? leftMenuPanel.width : 0)
            height: parent.height
        }

        ShareLinkDialog {
            id: shareLinkDialog
        }
    }
}
