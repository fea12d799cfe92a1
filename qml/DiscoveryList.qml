import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// A header counting the displays found and the list of them.
Item {
    id: control

    readonly property int itemCount: Client.discoveryManager.itemCount

    objectName: "lstDiscovery"

    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(Style.discoveryListTopMargin)

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(16)

            CustomText {
                objectName: "txtDiscoveryTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Strings.discoveryListHeaderTitle
                style: CustomText.Styles.TextsLargeBold
                color: Colors.colorTextPrimary
            }

            CustomText {
                objectName: "txtDiscoverySubtitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: control.itemCount === 1 ? Strings.discoveryListHeaderSubtitleSingle
                                              : Strings.discoveryListHeaderSubtitle.arg(control.itemCount)
                textFormat: Text.StyledText
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextSecondary
            }
        }

        ListView {
            id: list
            objectName: "lvDiscovery"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Utils.scaleDimension(Style.discoveryListWidth)
            height: Math.min(contentHeight, Utils.scaleDimension(Style.discoveryListHeight))
            spacing: Utils.scaleDimension(Style.discoveryListItemSpacing)
            clip: true
            model: Client.discoveryManager.receiversDiscovered
            delegate: DiscoveryListDelegate {}
        }
    }
}
