import QtQuick 2.15

// The Videos tab while no video has been shared.
SharedItemsNoItemsPanel {
    objectName: "pnlSharedItemsNoVideos"
    title: Strings.sharedItemsNoVideosSharedTitle
    subtitle: Strings.sharedItemsNoVideosSharedSubTitle
}
