import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0
import "SharedItems.js" as SharedItems

// A shared web link's card: ready to present (or presenting), or failed.
Rectangle {
    id: card

    readonly property var mediaList: Client.connection.meeting.mediaList
    readonly property var session: Client.connection.session
    readonly property var limitations: Client.connection.limitations
    readonly property bool reconnecting: !!Client.connection.reconnecting
    readonly property bool moderatorModeEnabled: !!limitations && !!limitations.moderatorMode
    readonly property int teacherStatus: session ? session.teacherStatus : Session.TeacherStatusNone
    readonly property bool playing: model.status === Media.StatusPlaying || model.status === Media.StatusPaused
    readonly property bool failed: model.error !== Media.NoError
    readonly property int row: index + 1

    function present() {
        if (reconnecting)
            return
        if (moderatorModeEnabled && !States.activeTeacher)
            sharedItemsPanel.showPresentingDisabledDialog()
        else if (States.activeTeacher && sharedItemsPanel.gridViewModeEnabled)
            sharedItemsPanel.showPresentingGridViewDisabledDialog()
        else
            mediaList.playMediaItem(model.id)
    }

    function stopPresenting() {
        if (reconnecting)
            return
        if (moderatorModeEnabled && teacherStatus !== Session.TeacherStatusActive)
            sharedItemsPanel.showPresentingDisabledDialog()
        else if (teacherStatus === Session.TeacherStatusActive && sharedItemsPanel.gridViewModeEnabled)
            sharedItemsPanel.showPresentingGridViewDisabledDialog()
        else
            mediaList.stopMediaItem(model.id)
    }

    function remove() {
        if (reconnecting)
            return
        const id = model.id
        mainModalDialog.showDialog(Strings.sharedItemsRemoveLinkDialogTitle, Strings.sharedItemsRemoveLinkDialogMessage,
                                   false, [Strings.sharedItemsRemoveLinkDialogRemoveBtn,
                                           Strings.sharedItemsRemoveLinkDialogCancelBtn],
                                   [function () {
                                       if (!Client.connection.reconnecting)
                                           card.mediaList.removeMedia("", id)
                                   }])
    }

    objectName: "SharedItemsLinksCard" + row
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
        visible: card.playing || !card.failed
        spacing: 0

        CustomImage {
            Layout.alignment: Qt.AlignHCenter
            source: card.playing ? Assets.sharedItemsVideoPanelPlayingVideoThumbnail
                                 : Assets.sharedItemsLinksPanelLinkThumbnail
        }

        CustomText {
            objectName: "txtSharedItemsLinksDomain" + card.row
            Layout.fillWidth: true
            Layout.leftMargin: Utils.scaleDimension(20)
            Layout.rightMargin: Utils.scaleDimension(20)
            text: SharedItems.extractRootDomain(model.name)
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        CustomText {
            objectName: "txtSharedItemsLinksName" + card.row
            Layout.fillWidth: true
            Layout.leftMargin: Utils.scaleDimension(20)
            Layout.rightMargin: Utils.scaleDimension(20)
            text: model.name
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Utils.scaleDimension(20)

            Item {
                Layout.preferredWidth: presentButton.visible ? presentButton.width : stopButton.width
                Layout.preferredHeight: presentButton.height

                CustomButton {
                    id: presentButton
                    objectName: "btnSharedItemsLinksPresent" + card.row
                    text: Strings.sharedItemsPresentBtn
                    visible: !card.playing && !card.failed
                    enabled: !(card.moderatorModeEnabled && (card.teacherStatus !== Session.TeacherStatusActive
                                                             || sharedItemsPanel.gridViewModeEnabled))
                    onClicked: card.present()
                }

                CustomButton {
                    id: stopButton
                    objectName: "btnSharedItemsLinksStop" + card.row
                    text: Strings.sharedItemsStopPresentingBtn
                    buttonAction: CustomButtonStyle.destructive
                    imageLeftSource: Assets.icStop
                    visible: card.playing && card.mediaList.presenting
                    enabled: presentButton.enabled
                    onClicked: card.stopPresenting()
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: !presentButton.enabled
                    onClicked: card.playing ? card.stopPresenting() : card.present()
                }
            }

            Item { Layout.fillWidth: true }

            IconButton {
                objectName: "SharedItemsLinksRemove" + card.row
                accessibleName: Strings.iconButtonRemove.arg(model.name)
                iconWidth: Style.iconLargeWidth
                defaultImage: Assets.sharedItemsRemoveItemIconDefault
                hoverImage: Assets.sharedItemsRemoveItemIconHover
                pressedImage: Assets.sharedItemsRemoveItemIconPressed
                onClicked: card.remove()
            }
        }
    }

    SharedItemsErrorLayout {
        anchors.fill: parent
        visible: card.failed && !card.playing
        locator: "txtSharedItemsLinks"
        row: card.row
        name: model.name
        onRetry: if (!card.reconnecting) card.mediaList.retryAddMedia(model.id)
        onRemove: if (!card.reconnecting) card.mediaList.removeMedia("", model.id)
    }
}
