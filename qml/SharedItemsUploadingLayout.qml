import QtQuick 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import CustomComponents 1.0
import "Format.js" as Format

// A card's upload in progress: the title, the item's name, the bytes sent of its size
// and a Cancel button.
ColumnLayout {
    id: layout

    property string title: ""
    property string name: ""
    property real uploadedSize: 0
    property real fileSize: 0
    // The card's locator prefix and row, for the texts' names.
    property string locator: ""
    property int row: 0

    signal cancel()

    spacing: Utils.scaleDimension(20)

    Item { Layout.preferredHeight: Utils.scaleDimension(15) }

    CustomImage {
        Layout.leftMargin: Utils.scaleDimension(39)
        source: Assets.sharedItemsUploadItemIcon
    }

    Column {
        Layout.fillWidth: true
        Layout.leftMargin: Utils.scaleDimension(39)
        Layout.rightMargin: Utils.scaleDimension(39)

        CustomText {
            objectName: layout.locator + "UploadingTitle" + layout.row
            width: parent.width
            text: layout.title
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
        }

        CustomText {
            objectName: layout.locator + "UploadingName" + layout.row
            width: parent.width
            text: layout.name
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextSecondary
            elide: Text.ElideRight
        }
    }

    CustomText {
        objectName: layout.locator + "UploadingSize" + layout.row
        Layout.leftMargin: Utils.scaleDimension(39)
        text: Format.fill(Strings.sharedItemsUploadProgressMessage,
                          [Strings.humanFileSize(layout.uploadedSize), Strings.humanFileSize(layout.fileSize)])
        style: CustomText.Styles.TextsSmallRegular
        color: Colors.colorTextSecondary
    }

    CustomProgressBar {
        Layout.fillWidth: true
        Layout.leftMargin: Utils.scaleDimension(39)
        Layout.rightMargin: Utils.scaleDimension(39)
        Layout.preferredHeight: Utils.scaleDimension(Style.progressBarHeight)
        value: layout.fileSize > 0 ? layout.uploadedSize / layout.fileSize : 0
    }

    CustomButton {
        objectName: layout.locator + "UploadCancel" + layout.row
        Layout.leftMargin: Utils.scaleDimension(39)
        text: Strings.sharedItemsUploadErrorCancelBtn
        type: CustomButtonStyle.tertiary
        onClicked: layout.cancel()
    }

    Item { Layout.fillHeight: true }
}
