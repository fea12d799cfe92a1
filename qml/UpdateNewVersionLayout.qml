import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The announcement of a new release with its download and remind-me-later buttons.
Column {
    id: layout

    objectName: "lytUpdateNewVersion"
    spacing: Utils.scaleDimension(30)
    width: Utils.scaleDimension(Style.updatePanelWidth - Style.updatePanelLeftMargin - Style.updatePanelRightMargin)

    Column {
        width: parent.width
        spacing: Utils.scaleDimension(32)

        Column {
            width: parent.width
            spacing: Utils.scaleDimension(30)

            CustomText {
                objectName: "txtUpdateNewVersionTitle"
                width: parent.width
                text: Strings.updatePanelNewVersionText
                style: CustomText.Styles.HeadingsSmallBold
                color: Colors.colorTextPrimary
                wrapMode: Text.WordWrap
            }

            CustomText {
                objectName: "txtUpdateNewVersionDetail"
                width: parent.width
                text: Strings.updatePanelDetailNewVersionTextLine1 + "\n"
                      + Strings.updatePanelDetailNewVersionTextLine2 + "\n\n"
                      + Strings.updatePanelDetailNewVersionTextLine3
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextSecondary
                wrapMode: Text.WordWrap
            }
        }
    }

    Flow {
        width: parent.width
        spacing: Utils.scaleDimension(16)

        CustomButton {
            objectName: "btnUpdateDownload"
            text: Strings.updatePanelDetailDownloadBtnText
            enabled: !Client.version.updateStarted
            onClicked: Client.version.downloadUpdate()
        }

        CustomButton {
            objectName: "btnUpdateRemind"
            text: Strings.updatePanelRemindBtnText
            buttonAction: CustomButtonStyle.neutral
            onClicked: States.state = States.joinState
        }
    }
}
