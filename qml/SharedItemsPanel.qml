import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The meeting's shared files and links: a tab each for videos, links and other files,
// empty pages while a tab (or the whole list) has nothing, and the "+ Add" popup.
Item {
    id: sharedItemsPanel

    readonly property var connection: Client.connection
    readonly property var mediaList: connection.meeting.mediaList
    readonly property bool reconnecting: !!connection.reconnecting
    readonly property bool gridViewModeEnabled: connection.meeting.status === Meeting.MeetingSplitView
    property alias currentTab: tabBar.currentIndex

    // The list shown in the current tab.
    function setSharedMediaFilter() {
        const filters = [[Media.TypeVideo], [Media.TypeWeb],
                         [Media.TypeDocument, Media.TypePDF, Media.TypeZip, Media.TypeImage, Media.TypeAudio]]
        mediaList.filterProxyModel.setFilterMediaType(filters[tabBar.currentIndex])
    }

    function showPresentingDisabledDialog() {
        mainModalDialog.showDialog(Strings.warningDialogPresentingDisabledTitle,
                                   Strings.warningDialogPresentingDisabledMessage, true,
                                   [Strings.warningDialogPresentingDisabledOkBtnText], [])
    }

    function showPresentingGridViewDisabledDialog() {
        mainModalDialog.showDialog(Strings.warningDialogPresentingDisabledTitle,
                                   Strings.warningDialogPresentingGridViewDisabledMessage, true,
                                   [Strings.warningDialogPresentingDisabledOkBtnText], [])
    }

    objectName: "pnlSharedItems"
    anchors.fill: parent

    Accessible.role: Locators.role(Window.window, Accessible.Pane)
    Accessible.name: Locators.name(Window.window, "pnlSharedItems")

    onVisibleChanged: if (visible) setSharedMediaFilter()
    Component.onCompleted: setSharedMediaFilter()

    Connections {
        target: sharedItemsPanel.mediaList
        function onMediaAdded(media) {
            if (media && media.status === Media.StatusUploading) {
                if (media.type === Media.TypeVideo)
                    tabBar.currentIndex = 0
                else if (media.type === Media.TypeWeb || media.type === Media.TypeWebVideo)
                    tabBar.currentIndex = 1
                else
                    tabBar.currentIndex = 2
            }
            sharedItemsPanel.setSharedMediaFilter()
        }
        function onErrorMedia(error, type) {
            console.warn("ErrorMedia", error)
            const session = sharedItemsPanel.connection.session
            if (error === Media.AnotherUploadInProgress && !(session && session.isAD))
                mainModalDialog.showDialog(Strings.uploadInProgressDialogErrorTitle,
                                           Strings.uploadInProgressDialogErrorMessage, false,
                                           [Strings.uploadInProgressDialogOkBtn], [])
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(50)
        anchors.rightMargin: Utils.scaleDimension(50)
        anchors.topMargin: Utils.scaleDimension(36)
        spacing: 0

        RowLayout {
            Layout.fillWidth: true

            Column {
                CustomText {
                    objectName: "txtSharedItemsTitle"
                    text: Strings.sharedItemsPanelTitle
                    style: CustomText.Styles.HeadingsMediumBold
                    color: Colors.colorTextPrimary
                }
                CustomText {
                    objectName: "txtSharedItemsSubtitle"
                    text: Strings.sharedItemsPanelSubtitle
                    style: CustomText.Styles.TextsMediumRegular
                    color: Colors.colorTextSecondary
                }
            }

            Item { Layout.fillWidth: true }

            CustomText {
                objectName: "txtSharedItemsFileUploading"
                visible: !!sharedItemsPanel.mediaList.uploadingFile
                text: Strings.sharedItemsUploadingFileLabel
                style: CustomText.Styles.TextsSmallRegular
                color: Colors.colorTextSecondary
            }

            CustomButton {
                id: addButton
                objectName: "btnSharedItemsAdd"
                text: Strings.sharedItemsAddItemBtn
                onClicked: {
                    if (!sharedItemsPanel.reconnecting)
                        sharePopup.open()
                }

                SharedItemsSharePopup {
                    id: sharePopup
                    x: addButton.width - width
                    y: addButton.height
                }
            }
        }

        TabBar {
            id: tabBar
            objectName: "tabSharedItems"
            Layout.preferredWidth: Utils.scaleDimension(310)
            Layout.preferredHeight: Utils.scaleDimension(31)
            Layout.topMargin: Utils.scaleDimension(24)
            spacing: Utils.scaleDimension(40)
            background: Item {}
            onCurrentIndexChanged: sharedItemsPanel.setSharedMediaFilter()

            Repeater {
                model: [
                    { "name": "txtVideosTab", "text": Strings.sharedItemsPanelVideosTabTitle },
                    { "name": "txtLinksTab", "text": Strings.sharedItemsPanelLinksTabTitle },
                    { "name": "txtOtherTab", "text": Strings.sharedItemsPanelOtherTabTitle }
                ]

                TabButton {
                    id: tab
                    objectName: modelData.name
                    width: implicitWidth
                    padding: 0
                    text: modelData.text
                    background: Item {}

                    contentItem: CustomText {
                        id: tabText
                        text: tab.text
                        style: tab.checked ? CustomText.Styles.TextsLargeBold : CustomText.Styles.TextsLargeRegular
                        color: Colors.colorTextPrimary
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: tabText.implicitWidth
                        height: Utils.scaleDimension(3)
                        color: Colors.colorSurfaceBrandPrimary
                        visible: tab.checked
                    }

                    Accessible.role: Locators.role(Window.window, Accessible.PageTab)
                    Accessible.name: Locators.name(Window.window, modelData.name, text)
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            StackLayout {
                anchors.fill: parent
                visible: sharedItemsPanel.mediaList.files.count !== 0
                currentIndex: tabBar.currentIndex

                Repeater {
                    model: 3

                    // Every tab shares the one filtered list, so only the current page loads.
                    Item {
                        readonly property bool empty: sharedItemsPanel.mediaList.filterProxyModel.numItems === 0
                        readonly property bool current: index === tabBar.currentIndex

                        Loader {
                            anchors.fill: parent
                            anchors.topMargin: Utils.scaleDimension(90)
                            active: parent.empty && parent.current
                            sourceComponent: [noVideos, noLinks, noOthers][index]
                        }
                        Loader {
                            anchors.fill: parent
                            anchors.topMargin: Utils.scaleDimension(45)
                            active: !parent.empty && parent.current
                            sourceComponent: [videosPage, linksPage, othersPage][index]
                        }
                    }
                }
            }

            SharedItemsNoItemsPanel {
                anchors.fill: parent
                anchors.topMargin: Utils.scaleDimension(90)
                visible: sharedItemsPanel.mediaList.files.count === 0
            }
        }
    }

    Component { id: noVideos; SharedItemsNoSharedVideosPanel {} }
    Component { id: noLinks; SharedItemsNoSharedLinksPanel {} }
    Component { id: noOthers; SharedItemsNoSharedOthersPanel {} }
    Component { id: videosPage; SharedItemsVideosPanel {} }
    Component { id: linksPage; SharedItemsLinksPanel {} }
    Component { id: othersPage; SharedItemsOthersPanel {} }
}
