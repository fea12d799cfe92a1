import QtQuick 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import CustomComponents 1.0

// A card whose upload failed or was canceled: what happened, and Try again with Remove
// (a canceled upload) or Cancel.
ColumnLayout {
    id: layout

    property bool canceled: false
    property string name: ""
    property string locator: ""
    property int row: 0

    signal retry()
    signal remove()

    spacing: Utils.scaleDimension(20)

    Item { Layout.preferredHeight: Utils.scaleDimension(15) }

    CustomImage {
        Layout.leftMargin: Utils.scaleDimension(39)
        source: Assets.sharedItemsUploadItemErrorIcon
    }

    Column {
        Layout.fillWidth: true
        Layout.leftMargin: Utils.scaleDimension(39)
        Layout.rightMargin: Utils.scaleDimension(39)

        CustomText {
            objectName: layout.locator + "ErrorTitle" + layout.row
            width: parent.width
            text: layout.canceled ? Strings.sharedItemsUploadCanceledTitle : Strings.sharedItemsUploadErrorTitle
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
        }

        CustomText {
            objectName: layout.locator + "ErrorName" + layout.row
            width: parent.width
            text: layout.name
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextSecondary
            elide: Text.ElideRight
        }

        CustomText {
            objectName: layout.locator + "ErrorMessage" + layout.row
            width: parent.width
            text: layout.canceled ? Strings.sharedItemsUploadCanceledMessage : Strings.sharedItemsUploadErrorMessage
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextSecondary
            wrapMode: Text.WordWrap
        }
    }

    Row {
        Layout.leftMargin: Utils.scaleDimension(39)
        spacing: Utils.scaleDimension(15)

        CustomButton {
            objectName: layout.locator + "TryAgain" + layout.row
            text: Strings.sharedItemsUploadErrorTryAgainBtn
            type: CustomButtonStyle.secondary
            onClicked: layout.retry()
        }

        CustomButton {
            objectName: layout.locator + "ErrorRemove" + layout.row
            text: layout.canceled ? Strings.sharedItemsUploadCanceledRemoveBtn : Strings.sharedItemsUploadErrorCancelBtn
            type: CustomButtonStyle.tertiary
            onClicked: layout.remove()
        }
    }

    Item { Layout.fillHeight: true }
}
