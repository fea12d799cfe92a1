import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// Asked before a join while the user has not made the streaming quality their default.
ModalDialog {
    id: dialog

    property string meetingID: ""
    property string attendeeName: ""

    objectName: "dlgQuality"
    closePolicy: Popup.NoAutoClose
    padding: Utils.scaleDimension(30)
    width: Utils.scaleDimension(500)

    background: Rectangle {
        color: Colors.colorSurfaceElevated
        radius: Utils.scaleDimension(Style.dialogRadiusDefault)
    }

    contentItem: Column {
        spacing: Utils.scaleDimension(24)

        Accessible.role: Locators.role(Window.window, Accessible.Dialog)
        Accessible.name: Locators.name(Window.window, "dlgQuality")

        CustomText {
            objectName: "txtQualityTitle"
            width: parent.width
            text: Strings.streamingQualityPopupTitle
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimary
        }

        CustomText {
            width: parent.width
            text: Strings.streamingQualityPopupText
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondary
            wrapMode: Text.WordWrap
        }

        ClientCustomDropdown {
            id: qualityDropdown
            objectName: "ddQuality"
            width: parent.width
            model: StreamingQualityModel {}
            textRole: "description"
            valueRole: "name"
            // The 1080p choice at the first question of a run, then the last one picked.
            currentIndex: 1
            onActivated: function (index) { Client.settings.screenMaxSize = index }
        }

        CheckBoxButton {
            id: rememberCheckBox
            objectName: "chkQualityRemember"
            // The label wraps within the dialog.
            textWidth: parent.width - widthCheckBox - spacing
            text: Strings.streamingQualitySettingsRememberChoiceText
            checked: !Client.settings.askResolution
        }

        CustomButton {
            objectName: "btnQualityConfirm"
            text: Strings.streamingQualityPopupConfirmBtn
            onClicked: {
                if (rememberCheckBox.checked)
                    Client.settings.askResolution = false
                Client.settings.screenMaxSize = qualityDropdown.currentIndex
                Client.startConnectionProcess(dialog.attendeeName, dialog.meetingID)
                dialog.close()
            }
        }
    }
}
