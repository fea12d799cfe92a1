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
            width: Utils.scaleDimension(432)
            height: Math.max(parent.height, implicitHeight)
            anchors.horizontalCenter: parent.horizontalCenter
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
