import QtQuick 2.15
import AVCore 1.0

// A camera picture filling its area; `source` is the video source to show.
Item {
    id: webCam

    property alias source: videoItem.source

    KUQTSurfaceItem {
        id: videoItem
        anchors.fill: parent
    }
}
