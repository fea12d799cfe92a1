import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// The reminder under the shared items that they end with the session.
Item {
    implicitHeight: footerText.implicitHeight
    implicitWidth: footerText.width

    CustomText {
        id: footerText
        objectName: "txtSharedItemsRemoved"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, Utils.scaleDimension(Style.mainPanelTextMaximumWidth))
        text: Strings.sharedItemsDeletedWarningMessage
        style: CustomText.Styles.TextsSmallRegular
        color: Colors.colorTextSecondary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
