import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The "+ Add" popup: share a file from the computer or a web link.
Popup {
    id: popup

    readonly property bool reconnecting: !!Client.connection.reconnecting

    function shareFile() {
        if (reconnecting)
            return
        console.log("add shared item FILE!")
        fileBrowser.show(Strings.sharedItemsAddFileBrowserTitle, 1, ["All files (*.*)"], "", function () {
            console.log("sharedItemsBrowseDialog: selected file: " + fileBrowser.file)
            Client.connection.meeting.mediaList.addMedia(fileBrowser.file)
        })
        popup.close()
    }

    function shareLink() {
        if (reconnecting)
            return
        console.log("add shared item LINK!")
        shareLinkDialog.open()
        popup.close()
    }

    objectName: "popSharedItemsShare"
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: Utils.scaleDimension(20)
    width: Utils.scaleDimension(360)
    height: Utils.scaleDimension(206)

    background: Image {
        source: Assets.sharedItemsPanelSharePopupBackground
    }

    Connections {
        target: States
        function onStateChanged() {
            popup.close()
        }
    }

    contentItem: Row {
        Repeater {
            model: [
                { "name": "btnSharedItemsShareFile", "image": Assets.sharedItemsPanelSelectShareFileImage,
                  "title": Strings.sharedItemsShareFileBtnTitle, "caption": Strings.sharedItemsShareFileBtnSubtitle },
                { "name": "btnSharedItemsShareLink", "image": Assets.sharedItemsPanelSelectShareLinkImage,
                  "title": Strings.sharedItemsShareLinkBtnTitle, "caption": Strings.sharedItemsShareLinkBtnSubtitle }
            ]

            Row {
                height: popup.availableHeight

                VerticalSeparator {
                    anchors.verticalCenter: parent.verticalCenter
                    height: Utils.scaleDimension(150)
                    visible: index > 0
                }

                AbstractButton {
                    objectName: modelData.name
                    width: (popup.availableWidth - Utils.scaleDimension(Style.separatorSize)) / 2
                    height: parent.height
                    onClicked: index === 0 ? popup.shareFile() : popup.shareLink()

                    Accessible.role: Locators.role(Window.window, Accessible.Button)
                    Accessible.name: Locators.name(Window.window, modelData.name, modelData.title)

                    contentItem: Column {
                        spacing: Utils.scaleDimension(8)

                        CustomImage {
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: modelData.image
                        }
                        CustomText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.title
                            style: CustomText.Styles.TextsMediumBoldUnderline
                            color: Colors.colorTextPrimary
                        }
                        CustomText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: modelData.caption
                            style: CustomText.Styles.CaptionsSmallRegular
                            color: Colors.colorTextSecondary
                        }
                    }
                }
            }
        }
    }
}
