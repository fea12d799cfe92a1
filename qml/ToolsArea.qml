import QtQuick 2.15
import Corvane 1.0
import CustomComponents 1.0
import "PenIcons.js" as PenIcons

// The annotation tools of the meeting view: pen (with its colour panel), eraser, clear
// and capture. Usable while the presenter's screen is on; in moderator mode pen, eraser
// and clear only explain that annotations are disabled.
Column {
    id: toolsArea

    readonly property var connection: Client.connection
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var presenter: meeting ? meeting.presenter : null
    readonly property var mediaList: meeting ? meeting.mediaList : null
    readonly property bool moderatorModeEnabled: !!connection && !!connection.limitations
                                                 && connection.limitations.moderatorMode
    readonly property var penImages: PenIcons.icons(Assets, States, States.wbColor)
    property alias penPanel: penPanel

    function showAnnotationsDisabled() {
        mainModalDialog.showDialog(Strings.warningDialogAnnotationsDisabledTitle,
                                   Strings.warningDialogAnnotationsDisabledMessage, true,
                                   [Strings.warningDialogAnnotationsDisabledOkBtnText])
    }

    spacing: 0
    enabled: !!presenter && presenter.screenEnabled

    ToolButton {
        id: penButton
        objectName: "Pen"
        width: parent.width
        text: Strings.leftPanelPenBtnText
        defaultImage: toolsArea.penImages[0]
        activeImage: toolsArea.penImages[1]
        active: States.wbTool === WhiteBoardManager.ToolPen
        disabledClickable: toolsArea.moderatorModeEnabled

        onClicked: {
            if (toolsArea.moderatorModeEnabled) {
                toolsArea.showAnnotationsDisabled()
                return
            }
            if (active) {
                if (penPanel.opened)
                    penPanel.close()
                else
                    penPanel.open()
            }
            States.wbTool = WhiteBoardManager.ToolPen
        }
        onVisibleChanged: {
            if (!visible)
                penPanel.close()
        }

        PenPanel {
            id: penPanel
            objectName: "penPanel"
        }
    }

    ToolButton {
        objectName: "Eraser"
        width: parent.width
        text: Strings.leftPanelEraserBtnText
        defaultImage: Assets.navBarEraserDefaultIcon
        activeImage: Assets.navBarEraserFocusIcon
        active: States.wbTool === WhiteBoardManager.ToolEraser
        disabledClickable: toolsArea.moderatorModeEnabled

        onClicked: {
            if (toolsArea.moderatorModeEnabled)
                toolsArea.showAnnotationsDisabled()
            else
                States.wbTool = WhiteBoardManager.ToolEraser
        }
    }

    ToolButton {
        objectName: "Clear"
        width: parent.width
        text: Strings.leftPanelClearBtnText
        defaultImage: Assets.navBarClearDefaultIcon
        activeImage: Assets.navBarClearFocusIcon
        disabledClickable: toolsArea.moderatorModeEnabled

        onClicked: {
            if (toolsArea.moderatorModeEnabled) {
                toolsArea.showAnnotationsDisabled()
                return
            }
            clearDialog.showDialog(Strings.warningDialogClearWhiteboardTitle,
                                   Strings.warningDialogClearWhiteboardMessage, true,
                                   [Strings.warningDialogOk, Strings.warningDialogCancel],
                                   [function () {
                                       if (toolsArea.connection)
                                           toolsArea.connection.clearWhiteboard()
                                   }])
        }
    }

    ToolButton {
        id: captureButton
        objectName: "Capture"
        width: parent.width
        text: Strings.leftPanelCaptureBtnText
        defaultImage: Assets.navBarCaptureDefaultIcon
        activeImage: Assets.navBarCaptureFocusIcon

        onClicked: {
            if (!toolsArea.connection || !toolsArea.meeting)
                return
            captureButton.enabled = false
            States.capturePresenterView()
        }

        // Usable again once the capture's upload (or any other) is over.
        Connections {
            target: toolsArea.mediaList
            ignoreUnknownSignals: true
            function onUploadingFileChanged() {
                captureButton.enabled = !toolsArea.mediaList.uploadingFile
            }
        }
    }

    MainModalDialog {
        id: clearDialog
        objectName: "dlgClearWhiteboard"
    }
}
