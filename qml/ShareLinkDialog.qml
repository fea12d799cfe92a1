import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// Shares a web link with the meeting.
ModalDialog {
    id: dialog

    readonly property var connection: Client.connection

    function showDialog() {
        urlField.resetError()
        urlField.text = ""
        open()
    }

    function addLink() {
        if (connection && connection.reconnecting)
            return
        if (!urlField.validate(Validators.urlFieldValidator))
            return
        connection.meeting.mediaList.addMedia(urlField.text)
        close()
    }

    objectName: "dlgShareLink"
    closePolicy: Popup.NoAutoClose
    padding: Utils.scaleDimension(30)
    width: Utils.scaleDimension(500)

    Connections {
        target: States
        function onStateChanged() {
            if (States.state === States.joinState)
                dialog.close()
        }
    }

    background: Rectangle {
        color: Colors.colorSurfaceElevated
        radius: Utils.scaleDimension(Style.dialogRadiusDefault)
    }

    contentItem: ColumnLayout {
        spacing: Utils.scaleDimension(Style.regularMargin)

        CustomText {
            Layout.fillWidth: true
            text: Strings.shareLinkDialogTitle
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimary
        }

        CustomTextField {
            id: urlField
            objectName: "txtFieldShareLink"
            Layout.fillWidth: true
            title: Strings.shareLinkDialogUrlLabel
            placeholderText: Strings.shareLinkDialogUrlPlaceholder
            errorText: Strings.shareLinkDialogUrlError
            inputMethodHints: Qt.ImhNoPredictiveText
            onAccepted: dialog.addLink()
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Utils.scaleDimension(8)

            CustomButton {
                objectName: "btnShareLinkCancel"
                type: CustomButtonStyle.tertiary
                buttonAction: CustomButtonStyle.neutral
                text: Strings.shareLinkDialogCancelBtn
                onClicked: {
                    urlField.resetError()
                    dialog.close()
                }
            }

            CustomButton {
                objectName: "btnShareLinkAdd"
                enabled: urlField.text !== ""
                text: Strings.shareLinkDialogAddLinkBtn
                onClicked: dialog.addLink()
            }
        }
    }
}
