import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0

// The displays found nearby, in the area right of the join panel.
Item {
    id: panel

    objectName: "pnlDiscovery"
    anchors.top: parent.top
    anchors.bottom: parent.bottom
    anchors.right: parent.right
    width: parent.width - Utils.scaleDimension(Style.joinMeetingPanelWidth)

    DiscoveryList {
        id: list
        anchors.fill: parent
    }

    VersionAndLogoComponent {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Utils.scaleDimension(40)
        anchors.bottomMargin: Utils.scaleDimension(Style.logoBottomMargin)
        alternativeColors: Style.davenoBrandingClient
        forceShowLogo: Style.davenoBrandingClient
        positionAtTop: false
    }
}
