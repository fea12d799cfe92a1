import QtQuick 2.15

// The Links tab while no link has been shared.
SharedItemsNoItemsPanel {
    objectName: "pnlSharedItemsNoLinks"
    title: Strings.sharedItemsNoLinkssSharedTitle
    subtitle: Strings.sharedItemsNoLinksSharedSubTitle
}
