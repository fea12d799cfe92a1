import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Qt.labs.platform 1.1 as Platform
import CustomComponents 1.0
import Corvane 1.0

// The application's window: the layout of the screens and every dialog and window the
// screens open. Closing it leaves a running meeting only after the user confirms.
ApplicationWindow {
    id: mainWindow

    property bool reconnecting: false

    // Test locators: off in the released channel.
    readonly property bool qaLocatorsDisabled: Client.config.releaseChannel() === "released"
    readonly property string qaToken: "|"
    readonly property int qaAccessibleNoRole: 0
    readonly property string qaAccessibleNoName: ""
    // The shell's state, for the program's tests.
    readonly property string appState: States.state
    // Set by the program once the window's first frame is on screen.
    property bool pictureShown: false
    // The dialogs made after the first picture (deferredDialogs), under the names the
    // screens call them by.
    readonly property var mainModalDialog: deferredDialogs.item ? deferredDialogs.item.mainModalDialog : null
    readonly property var clearAnnotationsDialog: deferredDialogs.item ? deferredDialogs.item.clearAnnotationsDialog : null
    readonly property var denyPreviewDialog: deferredDialogs.item ? deferredDialogs.item.denyPreviewDialog : null
    readonly property var sourceSelectionDialog: deferredDialogs.item ? deferredDialogs.item.sourceSelectionDialog : null
    readonly property var becomePresenterDialog: deferredDialogs.item ? deferredDialogs.item.becomePresenterDialog : null
    readonly property var stopSharingScreenDialog: deferredDialogs.item ? deferredDialogs.item.stopSharingScreenDialog : null
    readonly property var invitationDialog: deferredDialogs.item ? deferredDialogs.item.invitationDialog : null
    readonly property var streamingQualityDialog: deferredDialogs.item ? deferredDialogs.item.streamingQualityDialog : null
    readonly property var fileBrowser: deferredDialogs.item ? deferredDialogs.item.fileBrowser : null
    readonly property var regionSelectorDialog: deferredDialogs.item ? deferredDialogs.item.regionSelectorDialog : null
    readonly property var toast: deferredDialogs.item ? deferredDialogs.item.toast : null
    readonly property var downloadDialog: deferredDialogs.item ? deferredDialogs.item.downloadDialog : null

    // Accepting an invitation to present: pick what to share.
    function acceptCallback() {
        sourceSelectionDialog.showDialog()
    }

    function cancelCallback() {
        Client.connection.rejectInvitation()
    }

    objectName: "mainWindow"
    visible: true
    width: 1280
    height: 768
    minimumWidth: 1280
    minimumHeight: 768
    title: Client.config.appName()
    color: Colors.colorSurfacePrimary

    Component.onCompleted: {
        x = Screen.virtualX + (Screen.width - width) / 2
        y = Screen.virtualY + (Screen.height - height) / 2
        CustomKeyNavigation.enabled = false
        TranslatorManager.loadLanguages()
        Client.open()
    }

    onClosing: function (close) {
        close.accepted = false
        // At once only where no meeting runs nor is being joined: an announced update shows
        // over a meeting, and the settings can be opened while a join starts.
        if ((States.state === States.joinState || States.state === States.settingsState
                || States.state === States.updateState) && States.connectionStatus === Connection.Idle) {
            Client.close()
            return
        }
        // Asked of a window minimized while the screen is shared (from a task bar): the
        // question shows where the user sees it.
        if (visibility === Window.Minimized || visibility === Window.Hidden)
            showNormal()
        raise()
        mainModalDialog.showDialog(Strings.exitDialogTitle, Strings.exitDialogMessage, false,
                                   [Strings.exitDialogExitBtn, Strings.exitDialogCancelBtn],
                                   [function () { Client.close() }])
    }

    Connections {
        target: Client
        function onClosed() {
            Qt.quit()
        }

        // Said whether or not a sign-in page opened: a sign-in whose redirect cannot be
        // heard ends before any.
        function onOAuthDenied(error) {
            console.warn("[onOAuthDenied]", error)
            mainModalDialog.showDialog(Strings.oauthTokenDeniedErrorDialogTitle, Strings.oauthTokenDeniedErrorDialogText,
                                       true, [Strings.oauthTokenDeniedErrorDialogButton], [])
        }
    }

    Connections {
        target: Client.connection
        ignoreUnknownSignals: true

        function onSessionChanged() {
            console.log("Client.connection onSessionChanged:")
            const connection = Client.connection
            if (connection.session && connection.limitations && connection.limitations.whiteBoardAllow) {
                shareScreenWindowsContainer.whiteboardWindow.clearWindow()
                connection.session.setWhiteboard(shareScreenWindowsContainer.whiteboardWindow.whiteboard)
            }
        }

        function onStatusChanged() {
            const connection = Client.connection
            const session = connection.session
            if (!mainWindow.reconnecting && connection.status === Connection.Connected && session
                    && session.teacherStatus !== Session.TeacherStatusNone
                    && session.teacherStatus !== Session.TeacherStatusActive)
                States.activeView = States.attendeesView
            mainWindow.reconnecting = connection.status === Connection.Reconnecting
            if (connection.status !== Connection.Connected && downloadDialog)
                downloadDialog.close()
        }

        function onInvitedChanged() {
            const connection = Client.connection
            const session = connection.session
            if (connection.invited && session && States.activeTeacher
                    && session.invitationStatus === Session.InvitationSelfInvited) {
                mainWindow.acceptCallback()
            } else if (connection.invited) {
                denyPreviewDialog.close()
                const splitView = connection.meeting && connection.meeting.status === Meeting.MeetingSplitView
                if (splitView)
                    mainModalDialog.showDialog(Strings.invitedToSplitViewDialogTitle,
                                               Strings.invitedToSplitViewDialogMessageLine1 + "\n\n"
                                               + Strings.invitedToSplitViewDialogMessageLine2, true,
                                               [Strings.invitedToSplitViewDialogShareScreenBtn,
                                                Strings.invitedToSplitViewDialogRejectBtn],
                                               [mainWindow.acceptCallback, mainWindow.cancelCallback], false)
                else
                    mainModalDialog.showDialog(Strings.invitedToPresentDialogTitle,
                                               Strings.invitedToPresentDialogMessageLine1 + "\n\n"
                                               + Strings.invitedToPresentDialogMessageLine2, true,
                                               [Strings.invitedToPresentDialogShareScreenBtn,
                                                Strings.invitedToPresentDialogRejectBtn],
                                               [mainWindow.acceptCallback, mainWindow.cancelCallback], false)
            } else {
                console.log("Client Connection Meeting Invitation Removed")
                mainModalDialog.releaseCallbacks()
                mainModalDialog.close()
                sourceSelectionDialog.closeDialog()
            }
            if (session)
                session.invitationStatus = Session.InvitationIdle
        }

        function onScreenRecordingPermissionNotGranted() {
            console.log("Screen recording permission not granted")
            sourceSelectionDialog.closeDialog()
            mainModalDialog.showDialog(Strings.needScreenSharePermissionTitle,
                                       Strings.needScreenSharePermissionMessage, false,
                                       [Strings.needScreenSharingPermissionOk], [])
        }
    }

    MainLayout {
        id: mainLayout
    }

    ShortCuts {
        id: shortCuts
    }

    ShareScreenWindowsContainer {
        id: shareScreenWindowsContainer
    }

    // The dialogs and popups that no start screen shows, made once the window's first
    // picture is on screen (pictureShown, set by the program when the first frame has
    // been swapped), so that the first picture does not wait for them. Until then the
    // window's properties that name them (above) are null; nothing can open them before
    // the window shows.
    Loader {
        id: deferredDialogs
        active: mainWindow.pictureShown
        source: "MainWindowDialogs.qml"
    }

    // The sign-in pages, loaded when the first sign-in page is to be shown (the web
    // engine's processes start with them); the window shows itself from then on.
    Item {
        id: oAuthLoginWindowHolder
        objectName: "oAuthLoginWindowHolder"
        visible: false

        Loader {
            id: oAuthLoginWindowLoader
            active: false
            source: "OAuthLoginWindow.qml"
            onLoaded: {
                console.log("OAuth Login Window Loaded!!")
                item.visible = oAuthLoginWindowHolder.visible
            }
        }

        onVisibleChanged: {
            if (oAuthLoginWindowLoader.item)
                oAuthLoginWindowLoader.item.visible = visible
        }

        Connections {
            target: Client
            enabled: !oAuthLoginWindowLoader.active
            function onOAuthOpenUrl(url) {
                oAuthLoginWindowLoader.active = true
                // Once more for the window that now listens.
                Client.oAuthOpenUrl(url)
            }
        }
    }

}
