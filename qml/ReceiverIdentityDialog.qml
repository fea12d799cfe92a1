import QtQuick 2.15
import QtQuick.Controls 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// Shown while a join waits for the user's word on a room display whose certificate
// changed: the display's address, the fingerprints of the certificate trusted before and
// of the one it presents now, and the choice to trust the new one or cancel the join.
// The connection's question (check) decides when it shows; the buttons answer it.
ModalDialog {
    id: dialog

    property QtObject check: Client.connection && Client.connection.receiverIdentity ? Client.connection.receiverIdentity : null

    function follow() {
        if (check && check.pending)
            open()
        else
            close()
    }

    objectName: "dlgReceiverIdentity"
    header: null
    closePolicy: Popup.NoAutoClose
    padding: Utils.scaleDimension(30)
    width: Utils.scaleDimension(500)

    onCheckChanged: follow()
    Component.onCompleted: follow()

    Connections {
        target: dialog.check
        ignoreUnknownSignals: true
        function onChanged() { dialog.follow() }
    }

    background: Rectangle {
        color: Colors.colorSurfaceElevated
        radius: Utils.scaleDimension(Style.dialogRadiusDefault)
    }

    contentItem: Column {
        spacing: Utils.scaleDimension(20)

        CustomText {
            objectName: "txtReceiverIdentityTitle"
            width: parent.width
            text: Strings.receiverIdentityTitle
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimary
            wrapMode: Text.WordWrap
        }

        CustomText {
            objectName: "txtReceiverIdentityMessage"
            width: parent.width
            text: Strings.receiverIdentityMessage.arg(dialog.check ? dialog.check.address : "")
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondary
            wrapMode: Text.WordWrap
        }

        Repeater {
            model: [
                { name: "Previous", label: Strings.receiverIdentityPreviousFingerprint,
                  value: dialog.check ? dialog.check.pinnedFingerprint : "" },
                { name: "New", label: Strings.receiverIdentityNewFingerprint,
                  value: dialog.check ? dialog.check.presentedFingerprint : "" }
            ]

            Column {
                width: parent.width
                spacing: Utils.scaleDimension(6)

                CustomText {
                    objectName: "txtReceiverIdentity" + modelData.name + "Label"
                    width: parent.width
                    text: modelData.label
                    style: CustomText.Styles.TextsSmallBold
                    color: Colors.colorTextPrimary
                    wrapMode: Text.WordWrap
                }

                // Fixed width, so that the byte pairs line up under each other.
                Text {
                    objectName: "txtReceiverIdentity" + modelData.name + "Fingerprint"
                    width: parent.width
                    text: modelData.value
                    color: Colors.colorTextPrimary
                    font.family: "monospace"
                    font.pixelSize: Utils.scaleDimension(14)
                    lineHeight: 1.2
                    wrapMode: Text.WrapAnywhere
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }

        // Wraps where a language's labels are too long for one line.
        Flow {
            width: parent.width
            spacing: Utils.scaleDimension(15)
            topPadding: Utils.scaleDimension(10)
            bottomPadding: Utils.scaleDimension(5)

            CustomButton {
                objectName: "btnReceiverIdentityTrust"
                buttonAction: CustomButtonStyle.destructive
                text: Strings.receiverIdentityTrustBtn
                onClicked: if (dialog.check) dialog.check.trust()
            }
            CustomButton {
                objectName: "btnReceiverIdentityCancel"
                buttonAction: CustomButtonStyle.neutral
                type: CustomButtonStyle.secondary
                text: Strings.receiverIdentityCancelBtn
                onClicked: if (dialog.check) dialog.check.cancel()
            }
        }
    }
}
