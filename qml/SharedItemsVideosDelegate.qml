import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0
import "SharedItems.js" as SharedItems
import "Format.js" as Format

// A shared video's card: ready to present (or presenting), uploading, or failed.
Rectangle {
    id: card

    readonly property var mediaList: Client.connection.meeting.mediaList
    readonly property var session: Client.connection.session
    readonly property var limitations: Client.connection.limitations
    readonly property bool reconnecting: !!Client.connection.reconnecting
    readonly property bool moderatorModeEnabled: !!limitations && !!limitations.moderatorMode
    readonly property int teacherStatus: session ? session.teacherStatus : Session.TeacherStatusNone
    readonly property bool playing: model.status === Media.StatusPlaying || model.status === Media.StatusPaused
    readonly property bool uploading: model.status === Media.StatusUploading
    readonly property bool failed: model.error !== Media.NoError
    readonly property bool canceled: model.error === Media.UploadCanceled
    readonly property int row: index + 1

    function present() {
        if (reconnecting)
            return
        if (moderatorModeEnabled && teacherStatus !== Session.TeacherStatusActive)
            sharedItemsPanel.showPresentingDisabledDialog()
        else if (States.activeTeacher && sharedItemsPanel.gridViewModeEnabled)
            sharedItemsPanel.showPresentingGridViewDisabledDialog()
        else
            mediaList.playMediaItem(model.id)
    }

    function stopPresenting() {
        if (reconnecting)
            return
        if (moderatorModeEnabled && !States.activeTeacher)
            sharedItemsPanel.showPresentingDisabledDialog()
        else if (States.activeTeacher && sharedItemsPanel.gridViewModeEnabled)
            sharedItemsPanel.showPresentingGridViewDisabledDialog()
        else
            mediaList.stopMediaItem(model.id)
    }

    function remove() {
        if (reconnecting)
            return
        const id = model.id
        mainModalDialog.showDialog(Strings.sharedItemsRemoveVideoDialogTitle, Strings.sharedItemsRemoveVideoDialogMessage,
                                   false, [Strings.sharedItemsRemoveVideoDialogRemoveBtn,
                                           Strings.sharedItemsRemoveVideoDialogCancelBtn],
                                   [function () { mediaList.removeMedia("", id) }])
    }

    objectName: "SharedItemsVideosCard" + row
    width: Utils.scaleDimension(Style.desktopSharedItemDelegateWidth)
    height: Utils.scaleDimension(Style.desktopSharedItemDelegateHeight)
    color: Colors.colorSurfaceElevated
    radius: Utils.scaleDimension(7)
    border.width: 1
    border.color: failed ? Colors.textFieldDefaultStrokeError : Colors.colorSurfaceElevated

    layer.enabled: true
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: card.width
            height: card.height
            radius: Utils.scaleDimension(5)
        }
    }

    // Ready: the thumbnail, the name and kind, and the buttons.
    ColumnLayout {
        anchors.fill: parent
        visible: card.playing || (!card.uploading && !card.failed)
        spacing: 0

        CustomImage {
            Layout.alignment: Qt.AlignHCenter
            source: card.playing ? Assets.sharedItemsVideoPanelPlayingVideoThumbnail
                                 : Assets.sharedItemsVideoPanelVideoThumbnail
        }

        CustomText {
            objectName: "txtSharedItemsVideosName" + card.row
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
            objectName: "txtSharedItemsVideosTypeSize" + card.row
            Layout.fillWidth: true
            Layout.leftMargin: Utils.scaleDimension(20)
            Layout.rightMargin: Utils.scaleDimension(20)
            text: Format.fill("%1  ·  %2", [SharedItems.extension(model.name), Strings.humanFileSize(model.filesize)])
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextSecondary
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Utils.scaleDimension(20)

            Item {
                Layout.preferredWidth: presentButton.visible ? presentButton.width : stopButton.width
                Layout.preferredHeight: presentButton.height

                CustomButton {
                    id: presentButton
                    objectName: "btnSharedItemsVideosPresent" + card.row
                    text: Strings.sharedItemsPresentBtn
                    visible: !card.playing && !card.uploading && !card.failed
                    enabled: !(card.moderatorModeEnabled && (card.teacherStatus !== Session.TeacherStatusActive
                                                             || sharedItemsPanel.gridViewModeEnabled))
                    onClicked: card.present()
                }

                CustomButton {
                    id: stopButton
                    objectName: "btnSharedItemsVideosStop" + card.row
                    text: Strings.sharedItemsStopPresentingBtn
                    buttonAction: CustomButtonStyle.destructive
                    imageLeftSource: Assets.icStop
                    visible: card.playing
                    enabled: presentButton.enabled
                    onClicked: card.stopPresenting()
                }

                // A disabled button still explains why.
                MouseArea {
                    anchors.fill: parent
                    enabled: !presentButton.enabled
                    onClicked: card.playing ? card.stopPresenting() : card.present()
                }
            }

            Item { Layout.fillWidth: true }

            IconButton {
                objectName: "SharedItemsVideosRemove" + card.row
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
        visible: card.uploading && !card.failed && !card.playing
        title: Strings.sharedItemsUploadingVideoTitle
        locator: "txtSharedItemsVideos"
        row: card.row
        name: model.name
        uploadedSize: model.uploadingSize || 0
        fileSize: model.filesize || 0
        onCancel: if (!card.reconnecting) card.mediaList.cancelUpload(model.id)
    }

    SharedItemsErrorLayout {
        anchors.fill: parent
        visible: card.failed && !card.playing
        canceled: card.canceled
        locator: "txtSharedItemsVideos"
        row: card.row
        name: model.name
        onRetry: if (!card.reconnecting) card.mediaList.retryAddMedia(model.id)
        onRemove: if (!card.reconnecting) card.mediaList.removeMedia("", model.id)
    }
}
