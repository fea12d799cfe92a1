import QtQuick 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The main display's screen under control, with the stop button and the soft keys.
ColumnLayout {
    id: panel

    property var remoteControlController: null
    readonly property var connection: Client.connection
    readonly property real softKeysHeight: Utils.scaleDimension(Style.remoteControlSoftKeysHeight)

    function updateSpacing() {
        image.updateExtraSpacing(holder.width, holder.height - softKeysHeight)
    }

    objectName: "pnlRemoteControlConnected"
    spacing: 0

    RowLayout {
        Layout.fillWidth: true

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            CustomText {
                Layout.fillWidth: true
                text: Strings.remoteControlControllingScreen
                wrapMode: Text.WordWrap
                style: CustomText.Styles.HeadingsSmallBold
                color: Colors.colorTextPrimary
            }

            CustomText {
                objectName: "txtRemoteControlMeetingId"
                Layout.fillWidth: true
                text: Strings.remoteControlIDPrefix + (panel.connection && panel.connection.meeting
                                                       ? panel.connection.meeting.id : "")
                wrapMode: Text.WordWrap
                style: CustomText.Styles.TextsSmallRegular
                color: Colors.colorTextPrimary
            }
        }

        Item { Layout.fillWidth: true }

        CustomButton {
            objectName: "btnRemoteControlStop"
            Layout.alignment: Qt.AlignTop
            buttonAction: CustomButtonStyle.destructive
            type: CustomButtonStyle.primary
            status: CustomButtonStyle._default
            buttonSize: CustomButtonStyle.small
            imageRightSource: Assets.icStop
            text: Strings.remoteControlStop
            onClicked: {
                if (panel.connection && panel.connection.reconnecting)
                    return
                if (panel.remoteControlController)
                    panel.remoteControlController.end()
            }
        }
    }

    Rectangle {
        id: holder
        objectName: "rectRemoteControlHolder"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: Utils.scaleDimension(10)
        radius: Utils.scaleDimension(8)
        color: "black"

        onWidthChanged: panel.updateSpacing()
        onHeightChanged: panel.updateSpacing()

        Rectangle {
            objectName: "rectRemoteControlScreen"
            anchors.centerIn: parent
            width: holder.width - image.widthSpaces
            height: holder.height - image.heightSpaces
            radius: Utils.scaleDimension(6)
            color: "black"
            clip: true

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                PresenterRemoteControl {
                    id: image
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    remoteControlController: panel.remoteControlController
                    frameSizeChangedCallback: panel.updateSpacing
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: panel.softKeysHeight
                    color: Colors.remoteControlBarBackground

                    Row {
                        anchors.centerIn: parent

                        CustomButton {
                            objectName: "btnSoftKeyBack"
                            accessibleName: Strings.iconButtonSoftKeyBack
                            background: null
                            imageLeftSource: Assets.iconBackImage
                            onClicked: panel.remoteControlController.softKeysActionEvent(RemoteControlManager.ButtonActionBack)
                        }
                        CustomButton {
                            objectName: "btnSoftKeyHome"
                            accessibleName: Strings.iconButtonSoftKeyHome
                            background: null
                            leftPadding: Utils.scaleDimension(12)
                            rightPadding: Utils.scaleDimension(12)
                            imageLeftSource: Assets.iconHomeImage
                            onClicked: panel.remoteControlController.softKeysActionEvent(RemoteControlManager.ButtonActionHome)
                        }
                        CustomButton {
                            objectName: "btnSoftKeyApps"
                            accessibleName: Strings.iconButtonSoftKeyApps
                            background: null
                            imageLeftSource: Assets.iconAppsImage
                            onClicked: panel.remoteControlController.softKeysActionEvent(RemoteControlManager.ButtonActionOpenApps)
                        }
                    }
                }
            }
        }
    }
}
