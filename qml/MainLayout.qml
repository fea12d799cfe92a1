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

        // The left menu comes with the meeting panels.
        Item {
            id: leftMenuPanel
            objectName: "leftMenuPanel"
            height: parent.height
            width: 0
            visible: !States.hideMenu
        }

        // Exactly one screen by the application state. The meeting screens come with the
        // meeting panels; until then their places are empty.
        Item {
            id: mainPanel
            objectName: "mainPanel"
            width: parent.width - leftMenuPanel.width
            height: parent.height

            readonly property string appState: States.state

            InitPanel {
                id: initPanel
                anchors.fill: parent
                visible: mainPanel.appState === States.joinState || mainPanel.appState === States.updateState
                         || mainPanel.appState === States.joiningState
            }
            SettingsPanel {
                id: settingsPanel
                anchors.fill: parent
            }
            Item {
                id: meetingPanel
                objectName: "meetingPanel"
                anchors.fill: parent
                visible: mainPanel.appState === States.meetingState
            }
            Item {
                id: presentingScreenPanel
                objectName: "presentingScreenPanel"
                anchors.fill: parent
                visible: mainPanel.appState === States.presenterState
            }
            Item {
                id: attendeesPanel
                objectName: "attendeesPanel"
                anchors.fill: parent
                visible: mainPanel.appState === States.attendeesState
            }
            Item {
                id: remoteControlPanel
                objectName: "remoteControlPanel"
                anchors.fill: parent
                visible: mainPanel.appState === States.remoteControlState
            }
            // Made while shown: it lives on the meeting's shared list.
            Loader {
                id: sharedItemsPanel
                anchors.fill: parent
                active: mainPanel.appState === States.sharedItemsState
                sourceComponent: SharedItemsPanel {}
            }
            TransitionPanel {
                id: disconnectingPanel
                objectName: "pnlDisconnecting"
                anchors.fill: parent
                text: Strings.disconnectingTitle
                visible: mainPanel.appState === States.disconnectingState
            }
        }

        // The share-link dialog comes with the meeting panels.
        Item {
            id: shareLinkDialog
            objectName: "shareLinkDialog"
            width: 0
            height: parent.height
        }
    }
}
