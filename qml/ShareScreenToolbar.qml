import QtQuick 2.15
import Corvane 1.0
import Screen 1.0
import CustomComponents 1.0
import "PenIcons.js" as PenIcons

// The sharing toolbar: stop, pause or resume, the annotation tools and the capture. The
// pen, eraser and clear buttons show only when the whiteboard is allowed and the primary
// screen is shared. Publishes the pen button's place for the pen panel window. There is
// no sound button here: as on macOS, pausing also silences the computer's sound.
Row {
    id: toolbar

    property var penPanelWindow: null
    property var whiteboardWindow: null
    property bool primaryScreenCapture: false
    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var mediaList: meeting ? meeting.mediaList : null
    readonly property bool reconnecting: !!connection && connection.reconnecting
    readonly property bool annotations: primaryScreenCapture && !!connection && !!connection.limitations
                                        && connection.limitations.whiteBoardAllow
    readonly property real penBtnXPosition: penButton.x
    readonly property real penBtnWidth: penButton.width
    readonly property var penImages: PenIcons.icons(Assets, States, States.wbColor)

    spacing: 0

    ShareScreenToolbarButton {
        objectName: "ShareScreenToolbarStop"
        text: Strings.shareScreenToolbarStopShareBtnText
        defaultImage: Assets.icStop
        activeImage: Assets.icStop
        onClicked: {
            if (toolbar.reconnecting)
                return
            toolbar.connection.stopPresent()
            if (toolbar.session)
                toolbar.session.stats = false
        }
    }

    ShareScreenToolbarButton {
        objectName: "ShareScreenToolbarPause"
        readonly property bool screenEnabled: !!toolbar.session && toolbar.session.screenEnabled
        text: screenEnabled ? Strings.shareScreenToolbarPauseShareBtnText : Strings.shareScreenToolbarResumeShareBtnText
        defaultImage: screenEnabled ? Assets.icPauseToolbar : Assets.icResumeToolbar
        activeImage: defaultImage
        onClicked: {
            const session = toolbar.session
            if (toolbar.reconnecting || !session)
                return
            if (session.screenEnabled)
                Analytics.screenSharePausePressed()
            toolbar.connection.setScreenEnabled(!session.screenEnabled)
            toolbar.connection.setOutputEnabled(!toolbar.connection.inputEnabled && !session.outputEnabled)
        }
    }

    VerticalSeparator { anchors.verticalCenter: parent.verticalCenter }

    ShareScreenToolbarButton {
        objectName: "ShareScreenToolbarCursor"
        text: Strings.shareScreenToolbarCursorBtnText
        defaultImage: Assets.icCursorDefault
        activeImage: Assets.icCursorFocus
        active: States.wbTool === WhiteBoardManager.ToolNone
        onClicked: States.wbTool = WhiteBoardManager.ToolNone
    }

    VerticalSeparator { anchors.verticalCenter: parent.verticalCenter }

    ShareScreenToolbarButton {
        id: penButton
        objectName: "ShareScreenToolbarPen"
        visible: toolbar.annotations
        text: Strings.shareScreenToolbarPenBtnText
        defaultImage: toolbar.penImages[0]
        activeImage: toolbar.penImages[1]
        disableImage: Assets.navBarPenInactiveIcon
        active: States.wbTool === WhiteBoardManager.ToolPen
        focusState: !!toolbar.penPanelWindow && toolbar.penPanelWindow.visible
        onClicked: {
            if (toolbar.connection && toolbar.connection.reconnecting)
                return
            if (States.wbTool === WhiteBoardManager.ToolPen && toolbar.penPanelWindow) {
                if (toolbar.penPanelWindow.visible)
                    toolbar.penPanelWindow.close()
                else
                    toolbar.penPanelWindow.show()
            }
            States.wbTool = WhiteBoardManager.ToolPen
        }
    }

    ShareScreenToolbarButton {
        objectName: "ShareScreenToolbarEraser"
        visible: toolbar.annotations
        text: Strings.shareScreenToolbarEraserBtnText
        defaultImage: Assets.navBarEraserDefaultIcon
        activeImage: Assets.navBarEraserFocusIcon
        active: States.wbTool === WhiteBoardManager.ToolEraser
        onClicked: States.wbTool = WhiteBoardManager.ToolEraser
    }

    ShareScreenToolbarButton {
        objectName: "ShareScreenToolbarClear"
        visible: toolbar.annotations
        text: Strings.shareScreenToolbarClearBtnText
        defaultImage: Assets.navBarClearDefaultIcon
        activeImage: Assets.navBarClearFocusIcon
        onClicked: {
            if (toolbar.connection)
                toolbar.connection.clearWhiteboard()
            if (toolbar.whiteboardWindow)
                toolbar.whiteboardWindow.clearWindow()
        }
    }

    VerticalSeparator {
        anchors.verticalCenter: parent.verticalCenter
        visible: !!toolbar.connection && !!toolbar.connection.limitations && toolbar.connection.limitations.whiteBoardAllow
    }

    ShareScreenToolbarButton {
        id: captureButton
        objectName: "ShareScreenToolbarCapture"
        visible: !toolbar.connection || !toolbar.connection.limitations || !toolbar.connection.limitations.lobbyMode
        text: Strings.shareScreenToolbarCaptureBtnText
        defaultImage: Assets.navBarCaptureDefaultIcon
        activeImage: Assets.navBarCaptureFocusIcon
        onClicked: {
            enabled = false
            toolbar.meeting.takeScreenShot()
        }

        // Usable again once the screenshot's upload is over, or when the screenshot failed.
        Connections {
            target: toolbar.mediaList
            ignoreUnknownSignals: true
            function onUploadingFileChanged() { captureButton.enabled = !toolbar.mediaList.uploadingFile }
        }
        Connections {
            target: toolbar.meeting
            ignoreUnknownSignals: true
            function onScreenShotFailed() { captureButton.enabled = !toolbar.mediaList || !toolbar.mediaList.uploadingFile }
        }
    }
}
