import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The start screen: the join panel, the displays found nearby (or the join background
// when there are none) and the update panel.
Item {
    id: panel

    readonly property int itemCount: Client.discoveryManager ? Client.discoveryManager.itemCount : 0

    objectName: "pnlInit"

    onVisibleChanged: if (!visible) States.updatePanelActive = false

    JoinImageBackground {
        id: joinBackground
        anchors.fill: parent
        visible: false
    }

    DiscoveryPanel {
        id: discoveryPanel
        visible: false
    }

    JoinMeetingPanel {
        id: joinPanel
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left

        MeetingCredentialsControls {
            id: credentials

            // As tall as the panel, or as its content where that is taller (a long
            // language). Set by handlers, not bound: reading the layout's implicit height
            // may lay it out anew, and so does setting its height; its texts then wrap at
            // their new widths and change that implicit height while a binding on it
            // would still be running (a binding loop: Qt skips the new evaluation, and
            // the height may stay one of the old content). A handler runs again instead.
            function fitHeight() {
                height = Math.max(parent.height, implicitHeight)
            }

            width: Utils.scaleDimension(432)
            anchors.horizontalCenter: parent.horizontalCenter
            onImplicitHeightChanged: fitHeight()
            Component.onCompleted: fitHeight()

            Connections {
                target: credentials.parent
                function onHeightChanged() { credentials.fitHeight() }
            }
        }
    }

    UpdatePanel {
        id: updatePanel
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        visible: false
        onVisibleChanged: if (!visible) States.updatePanelActive = false
    }

    states: [
        State {
            name: "joining"
            when: States.state === States.joiningState
            PropertyChanges { target: discoveryPanel; visible: panel.itemCount > 0 }
            PropertyChanges { target: joinBackground; visible: panel.itemCount === 0 }
        },
        State {
            name: "join"
            when: States.state === States.joinState
            PropertyChanges { target: joinPanel; visible: true }
            PropertyChanges { target: updatePanel; visible: false }
            PropertyChanges { target: discoveryPanel; visible: panel.itemCount > 0 }
            PropertyChanges { target: joinBackground; visible: panel.itemCount === 0 }
        },
        State {
            name: "update"
            when: States.state === States.updateState
            PropertyChanges { target: joinPanel; visible: false }
            PropertyChanges { target: updatePanel; visible: true }
            PropertyChanges { target: discoveryPanel; visible: false }
            PropertyChanges { target: joinBackground; visible: true }
        }
    ]
}
