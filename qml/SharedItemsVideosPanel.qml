import QtQuick 2.15
import QtQuick.Controls 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The Videos tab's grid of cards over the filtered list; the other tabs are this grid
// with their own card.
GridView {
    id: grid

    objectName: "gridSharedItemsVideos"
    model: Client.connection.meeting.mediaList.filterProxyModel
    clip: true
    flow: GridView.FlowLeftToRight
    cellWidth: Utils.scaleDimension(Style.desktopSharedItemDelegateWidth + Style.sizes.size7)
    cellHeight: Utils.scaleDimension(Style.desktopSharedItemDelegateHeight + Style.sizes.size9)
    topMargin: Utils.scaleDimension(5)
    ScrollBar.vertical: ClientScrollBar {}

    footer: Item {
        width: grid.width
        height: Utils.scaleDimension(266)

        SharedItemsFooter {
            anchors.centerIn: parent
        }
    }

    delegate: SharedItemsVideosDelegate {}
}
