import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// The page shown while nothing at all has been shared; the tabs' empty pages are this
// page with their own texts.
Item {
    id: page

    property string title: Strings.sharedItemsNoItemsSharedTitle
    property string subtitle: Strings.sharedItemsNoItemsSharedSubTitle

    objectName: "pnlSharedItemsNoItems"

    Column {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: Utils.scaleDimension(16)

        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.sharedItemsPanelNoSharedItemsImage
        }

        CustomText {
            objectName: "txtNoSharedItemsTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.title
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimary
        }

        CustomText {
            objectName: "txtNoSharedItemsSubtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.subtitle
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondary
        }
    }

    SharedItemsFooter {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Utils.scaleDimension(74)
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
