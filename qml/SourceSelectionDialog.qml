import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import Corvane 1.0
import AVCore 1.0
import CustomComponents 1.0

// The dialog in which the participant picks one screen or one window to present, and
// whether the computer's sound goes with it. The lists fill while it is open.
ModalDialog {
    id: root

    readonly property var sourceManager: Client.connection ? Client.connection.sourceManager : null
    property var screenListModel: sourceManager ? sourceManager.availableScreens : null
    property var windowListModel: sourceManager ? sourceManager.availableWindows : null
    readonly property int screenCount: screenListModel ? screenListModel.count : 0
    readonly property int windowCount: windowListModel ? windowListModel.count : 0
    readonly property bool canShareAudio: {
        const connection = Client.connection
        if (!connection || !connection.session)
            return false
        return connection.session.splitViewShareAudio
                || !connection.meeting || connection.meeting.status !== Meeting.MeetingSplitView
    }
    readonly property bool hasSelection: screenList.currentIndex >= 0 || windowList.currentIndex >= 0
    readonly property int columnSpacing: Utils.scaleDimension(Style.regularMargin)

    function showDialog() {
        open()
    }

    function closeDialog() {
        close()
    }

    function share() {
        const connection = Client.connection
        if (connection.reconnecting)
            return
        if (screenList.currentIndex >= 0)
            sourceManager.selectScreen(screenList.currentIndex)
        else if (windowList.currentIndex >= 0)
            sourceManager.selectWindow(windowList.currentIndex)
        sourceManager.shareAudio = shareAudioCheck.checked
        if (connection.invited)
            connection.acceptInvitation()
        else
            connection.startPresent()
        close()
    }

    objectName: "sourceSelectionDialog"
    closePolicy: Popup.NoAutoClose
    width: Utils.scaleDimension(Style.sourceSelectionDialogWidth)
    height: Utils.scaleDimension(Style.sourceSelectionDialogHeight)
    padding: Utils.scaleDimension(Style.sourceSelectionDialogPadding)

    background: Rectangle {
        radius: Utils.scaleDimension(Style.sourceSelectionDialogRadius)
        color: Colors.colorSurfaceElevated
    }

    onVisibleChanged: {
        if (visible) {
            sourceManager.start()
            screenList.currentIndex = -1
            windowList.currentIndex = -1
        } else {
            sourceManager.stop()
        }
    }

    Connections {
        target: States
        function onStateChanged() {
            if (States.state === States.joinState)
                root.close()
        }
    }

    Connections {
        target: Client.connection
        ignoreUnknownSignals: true
        function onInvitedChanged() {
            if (Client.connection.invited)
                root.close()
        }
    }

    contentItem: ColumnLayout {
        spacing: root.columnSpacing

        RowLayout {
            id: header
            Layout.fillWidth: true

            CustomText {
                objectName: "sourceSelectionTitle"
                Layout.fillWidth: true
                style: CustomText.Styles.HeadingsSmallBold
                wrapMode: Text.WordWrap
                text: Strings.sourceSelectionDialogTitle
            }

            IconButton {
                objectName: "sourceSelectionClose"
                accessibleName: Strings.iconButtonClose
                defaultImage: Assets.iconCloseDefault
                hoverImage: Assets.iconCloseFocus
                onClicked: {
                    if (Client.connection.invited)
                        Client.connection.rejectInvitation()
                    root.close()
                }
            }
        }

        Flickable {
            id: flickable
            Layout.fillWidth: true
            Layout.preferredHeight: root.availableHeight - header.height - footer.height - 2 * root.columnSpacing
            clip: true
            flickableDirection: Flickable.VerticalFlick
            contentHeight: sources.implicitHeight
            ScrollBar.vertical: ClientScrollBar {}

            Column {
                id: sources
                width: flickable.width
                spacing: root.columnSpacing

                CustomText {
                    objectName: "sourceSelectionScreensCaption"
                    visible: root.screenCount > 0
                    style: CustomText.Styles.TextsSmallBold
                    text: Strings.sourceSelectionDialogEntireScreen
                }

                SourceSelectionList {
                    id: screenList
                    objectName: "sourceSelectionScreens"
                    visible: root.screenCount > 0
                    model: root.screenListModel
                    textPattern: Strings.sourceSelectionDialogScreen
                    onCurrentIndexChanged: {
                        if (currentIndex >= 0)
                            windowList.currentIndex = -1
                        shareAudioCheck.checked = root.canShareAudio && currentIndex >= 0
                    }
                }

                CustomText {
                    objectName: "sourceSelectionWindowsCaption"
                    visible: root.windowCount > 0
                    style: CustomText.Styles.TextsSmallBold
                    text: Strings.sourceSelectionDialogWindow.arg(root.windowCount)
                }

                SourceSelectionList {
                    id: windowList
                    objectName: "sourceSelectionWindows"
                    visible: root.windowCount > 0
                    model: root.windowListModel
                    onCurrentIndexChanged: {
                        if (currentIndex >= 0)
                            screenList.currentIndex = -1
                        shareAudioCheck.checked = root.canShareAudio && currentIndex >= 0
                    }
                }
            }
        }

        RowLayout {
            id: footer
            Layout.fillWidth: true

            Row {
                spacing: Utils.scaleDimension(8)

                CustomCheckBox {
                    id: shareAudioCheck
                    objectName: "sourceSelectionShareAudio"
                    anchors.verticalCenter: parent.verticalCenter
                    accessibleName: Strings.sourceSelectionDialogShareAudio
                    enabled: root.canShareAudio && root.hasSelection
                }

                // Greyed out with its box while no sound can be shared.
                CustomText {
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: shareAudioCheck.enabled
                    style: CustomText.Styles.TextsSmallRegular
                    color: enabled ? Colors.colorTextPrimary : Colors.colorTextDisabled
                    text: Strings.sourceSelectionDialogShareAudio
                }
            }

            Item {
                Layout.fillWidth: true
            }

            CustomButton {
                objectName: "sourceSelectionShare"
                buttonSize: CustomButtonStyle.small
                type: CustomButtonStyle.primary
                enabled: root.hasSelection
                text: Strings.sourceSelectionDialogShare
                onClicked: root.share()
            }
        }
    }
}
