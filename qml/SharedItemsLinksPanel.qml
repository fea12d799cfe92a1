import QtQuick 2.15

// The Links tab's grid of cards.
SharedItemsVideosPanel {
    objectName: "gridSharedItemsLinks"
    delegate: SharedItemsLinksDelegate {}
}
