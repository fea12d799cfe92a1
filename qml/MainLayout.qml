import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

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

        // Made when a join starts or when it first shows, not with the window: the join
        // screen, where every start lands, hides it. Once made it stays.
        Loader {
            id: leftMenuPanel

            readonly property bool needed: visible || Client.connection.status !== Connection.Idle

            height: parent.height
            visible: !States.hideMenu
            active: false
            sourceComponent: LeftPanel {}

            onNeededChanged: {
                if (needed)
                    active = true
            }
            Component.onCompleted: {
                if (needed)
                    active = true
            }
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
