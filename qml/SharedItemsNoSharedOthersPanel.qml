import QtQuick 2.15

// The Other tab while no other file has been shared.
SharedItemsNoItemsPanel {
    objectName: "pnlSharedItemsNoOthers"
    title: Strings.sharedItemsNoOthersSharedTitle
    subtitle: Strings.sharedItemsNoOthersSharedSubTitle
}
