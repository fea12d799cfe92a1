import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0
import "Format.js" as Format

// The download's progress: the bytes received of the announced package size.
Column {
    id: layout

    objectName: "lytUpdateDownloading"
    spacing: Utils.scaleDimension(35)
    width: Utils.scaleDimension(Style.updatePanelWidth - Style.updatePanelLeftMargin - Style.updatePanelRightMargin)

    CustomText {
        objectName: "txtUpdateDownloadingTitle"
        width: parent.width
        text: Strings.updatePanelDownloadingText
        style: CustomText.Styles.HeadingsSmallBold
        color: Colors.colorTextPrimary
        wrapMode: Text.WordWrap
    }

    Column {
        spacing: Utils.scaleDimension(15)

        CustomProgressBar {
            objectName: "barUpdateDownloading"
            width: Utils.scaleDimension(Style.updatePanelProgressBarWidth)
            height: Utils.scaleDimension(Style.updatePanelProgressBarHeight)
            value: Client.version.downloadSize > 0
                   ? Client.version.downloadBytesReceived / Client.version.downloadSize : 0
        }

        CustomText {
            objectName: "txtUpdateDownloadingProgress"
            text: Format.fill(Strings.updatePanelDownloadingProgressText,
                              [Strings.humanFileSize(Client.version.downloadBytesReceived),
                               Strings.humanFileSize(Client.version.downloadSize)])
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextSecondary
        }
    }
}
