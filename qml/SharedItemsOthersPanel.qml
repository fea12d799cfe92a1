import QtQuick 2.15

// The Other tab's grid of cards.
SharedItemsVideosPanel {
    objectName: "gridSharedItemsOthers"
    delegate: SharedItemsOthersDelegate {}
}
