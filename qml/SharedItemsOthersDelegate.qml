import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0
import "SharedItems.js" as SharedItems
import "Format.js" as Format

// A shared document, picture, sound or archive: ready to download, uploading, or failed.
Rectangle {
    id: card

    readonly property var mediaList: Client.connection.meeting.mediaList
    readonly property bool reconnecting: !!Client.connection.reconnecting
    readonly property bool uploading: model.status === Media.StatusUploading
    readonly property bool failed: model.error !== Media.NoError
    readonly property int row: index + 1

    function kindLabel() {
        switch (model.type) {
        case Media.TypeAudio: return Strings.sharedItemsOthersListAudioFileType
        case Media.TypeZip: return Strings.sharedItemsOthersListZipFileType
        case Media.TypeImage: return Strings.sharedItemsOthersListImageFileType
        case Media.TypePDF: return Strings.sharedItemsOthersListPdfFileType
        }
        return SharedItems.extension(model.name) === "TXT" ? Strings.sharedItemsOthersListTextFileType
                                                           : Strings.sharedItemsOthersListDocFileType
    }

    function thumbnail() {
        switch (model.type) {
        case Media.TypeAudio: return Assets.sharedItemsOthersPanelAudioThumbnail
        case Media.TypeZip: return Assets.sharedItemsOthersPanelZipThumbnail
        case Media.TypeImage: return Assets.sharedItemsOthersPanelImgThumbnail
        }
        return Assets.sharedItemsOthersPanelDocThumbnail
    }

    function download() {
        if (reconnecting)
            return
        downloadDialog.fileName = model.name
        downloadDialog.fileId = model.id
        downloadDialog.open()
    }

    function remove() {
        if (reconnecting)
            return
        const id = model.id
        mainModalDialog.showDialog(Strings.sharedItemsRemoveOtherDialogTitle, Strings.sharedItemsRemoveOtherDialogMessage,
                                   false, [Strings.sharedItemsRemoveOtherDialogRemoveBtn,
                                           Strings.sharedItemsRemoveOtherDialogCancelBtn],
                                   [function () {
                                       if (!Client.connection.reconnecting)
                                           card.mediaList.removeMedia("", id)
                                   }])
    }

    objectName: "SharedItemsOthersCard" + row
    width: Utils.scaleDimension(Style.desktopSharedItemDelegateWidth)
    height: Utils.scaleDimension(Style.desktopSharedItemDelegateHeight)
    color: Colors.colorSurfaceElevated
    radius: Utils.scaleDimension(8)
    border.width: 1
    border.color: failed ? Colors.textFieldDefaultStrokeError : Colors.colorSurfaceElevated

    layer.enabled: true
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: card.width
            height: card.height
            radius: Utils.scaleDimension(8)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !card.uploading && !card.failed
        spacing: 0

        CustomImage {
            Layout.alignment: Qt.AlignHCenter
            source: card.thumbnail()
        }

        CustomText {
            objectName: "txtSharedItemsOthersName" + card.row
            Layout.fillWidth: true
            Layout.leftMargin: Utils.scaleDimension(20)
            Layout.rightMargin: Utils.scaleDimension(20)
            text: model.name
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        CustomText {
            objectName: "txtSharedItemsOthersTypeSize" + card.row
            Layout.fillWidth: true
            Layout.leftMargin: Utils.scaleDimension(20)
            Layout.rightMargin: Utils.scaleDimension(20)
            text: Format.fill("%1  ·  %2", [card.kindLabel(), Strings.humanFileSize(model.filesize)])
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextSecondary
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Utils.scaleDimension(20)

            CustomButton {
                objectName: "btnSharedItemsOthersDownload" + card.row
                text: Strings.sharedItemsOthersDownloadBtn
                type: CustomButtonStyle.secondary
                onClicked: card.download()
            }

            Item { Layout.fillWidth: true }

            IconButton {
                objectName: "SharedItemsOtherRemove" + card.row
                accessibleName: Strings.iconButtonRemove.arg(model.name)
                iconWidth: Style.iconLargeWidth
                defaultImage: Assets.sharedItemsRemoveItemIconDefault
                hoverImage: Assets.sharedItemsRemoveItemIconHover
                pressedImage: Assets.sharedItemsRemoveItemIconPressed
                onClicked: card.remove()
            }
        }
    }

    SharedItemsUploadingLayout {
        anchors.fill: parent
        visible: card.uploading && !card.failed
        title: Strings.sharedItemsUploadingFileTitle
        locator: "txtSharedItemsOthers"
        row: card.row
        name: model.name
        uploadedSize: model.uploadingSize || 0
        fileSize: model.filesize || 0
        onCancel: card.mediaList.cancelUpload(model.id)
    }

    SharedItemsErrorLayout {
        anchors.fill: parent
        visible: card.failed
        canceled: model.error === Media.UploadCanceled
        locator: "txtSharedItemsOthers"
        row: card.row
        name: model.name
        onRetry: card.mediaList.retryAddMedia(model.id)
        onRemove: card.mediaList.removeMedia("", model.id)
    }
}
