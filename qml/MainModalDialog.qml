import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// The main window's generic message dialog: a title, a message and up to four buttons
// (primary or destructive positive, secondary positive, negative), each with the
// callback given to showDialog.
ModalDialog {
    id: dialog

    property bool positive: true
    property bool closeOnAccepted: true
    property var acceptCallback: null
    property var cancelCallback: null
    property var acceptSecondaryCallback: null
    property string message: ""
    // Shown once the connection was back at the join screen's status (a join error, told
    // after the leave it caused): reaching the join screen closes the meeting's dialogs,
    // not this one, though the join screen may come later than the dialog (a leave
    // through Disconnecting shows it once the screen before it has been applied).
    property bool forJoinScreen: false

    signal acceptedSecondary()

    function releaseCallbacks() {
        acceptCallback = null
        cancelCallback = null
        acceptSecondaryCallback = null
    }

    // buttons: [positive text, negative text, secondary positive text]; callbacks:
    // [on accept, on cancel, on the secondary button].
    function showDialog(title, message, positive, buttons, callbacks, autoCloseOnAccepted) {
        if (dialog.opened || dialog.visible) {
            const cancel = dialog.cancelCallback
            releaseCallbacks()
            dialog.close()
            if (cancel)
                cancel()
        }
        dialog.forJoinScreen = States.conditionState === States.joinState
        dialog.positive = positive
        dialog.closeOnAccepted = autoCloseOnAccepted === undefined ? true : autoCloseOnAccepted
        dialog.title = title || ""
        dialog.message = message || ""
        primaryButton.text = ""
        secondaryButton.text = ""
        destructiveButton.text = ""
        negativeButton.text = ""
        buttons = buttons || []
        if (positive) {
            primaryButton.text = buttons.length > 0 && buttons[0] ? buttons[0] : ""
            if (buttons.length > 2 && buttons[2] !== null && buttons[2] !== undefined)
                secondaryButton.text = buttons[2]
        } else {
            destructiveButton.text = buttons.length > 0 && buttons[0] ? buttons[0] : ""
        }
        if (buttons.length > 1 && buttons[1])
            negativeButton.text = buttons[1]
        releaseCallbacks()
        callbacks = callbacks || []
        dialog.acceptCallback = callbacks.length > 0 ? callbacks[0] : null
        dialog.cancelCallback = callbacks.length > 1 ? callbacks[1] : null
        dialog.acceptSecondaryCallback = callbacks.length > 2 ? callbacks[2] : null
        dialog.open()
    }

    function acceptButton() {
        const callback = dialog.acceptCallback
        if (dialog.closeOnAccepted) {
            releaseCallbacks()
            dialog.close()
        }
        if (callback)
            callback()
    }

    objectName: "dlgMainModal"
    // The title is shown in the contents.
    header: null
    closePolicy: Popup.NoAutoClose
    padding: Utils.scaleDimension(30)
    width: Utils.scaleDimension(500)

    background: Rectangle {
        color: Colors.colorSurfaceElevated
        radius: Utils.scaleDimension(Style.dialogRadiusDefault)
    }

    contentItem: Column {
        spacing: Utils.scaleDimension(30)

        CustomText {
            id: titleText
            objectName: "txtMainModalTitle"
            width: parent.width
            text: dialog.title
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimary
            wrapMode: Text.WordWrap
            visible: text !== ""
        }

        CustomText {
            id: messageText
            objectName: "txtMainModalMessage"
            width: parent.width
            text: dialog.message
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondary
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
        }

        Row {
            spacing: Utils.scaleDimension(15)
            topPadding: Utils.scaleDimension(10)
            bottomPadding: Utils.scaleDimension(5)

            CustomButton {
                id: primaryButton
                objectName: "btnMainModalPrimary"
                type: CustomButtonStyle.primary
                visible: dialog.positive
                onClicked: dialog.acceptButton()
            }
            CustomButton {
                id: secondaryButton
                objectName: "btnMainModalSecondary"
                type: CustomButtonStyle.secondary
                visible: text !== ""
                onClicked: {
                    const callback = dialog.acceptSecondaryCallback
                    dialog.releaseCallbacks()
                    dialog.close()
                    dialog.acceptedSecondary()
                    if (callback)
                        callback()
                }
            }
            CustomButton {
                id: destructiveButton
                objectName: "btnMainModalDestructive"
                buttonAction: CustomButtonStyle.destructive
                visible: !dialog.positive
                onClicked: dialog.acceptButton()
            }
            CustomButton {
                id: negativeButton
                objectName: "btnMainModalNegative"
                buttonAction: CustomButtonStyle.neutral
                type: CustomButtonStyle.secondary
                visible: text !== ""
                onClicked: {
                    const callback = dialog.cancelCallback
                    dialog.releaseCallbacks()
                    dialog.close()
                    if (callback)
                        callback()
                }
            }
        }
    }

    Connections {
        target: States
        function onStateChanged() {
            if (States.state === States.joinState) {
                if (dialog.visible && !dialog.forJoinScreen) {
                    dialog.releaseCallbacks()
                    dialog.close()
                }
            } else if (States.state !== "") {
                // The window went on to another screen (a new join): the dialog is no
                // longer the join screen's.
                dialog.forJoinScreen = false
            }
        }
    }
}
