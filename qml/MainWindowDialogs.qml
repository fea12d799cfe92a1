import QtQuick 2.15

// The main window's dialogs and popups that no start screen shows, made by the window
// once its first picture is on screen; the window hands them to the screens under the
// names below.
Item {
    readonly property var mainModalDialog: mainModalDialogMade
    readonly property var clearAnnotationsDialog: clearAnnotationsDialogMade
    readonly property var denyPreviewDialog: denyPreviewDialogMade
    readonly property var sourceSelectionDialog: sourceSelectionDialogMade
    readonly property var becomePresenterDialog: becomePresenterDialogMade
    readonly property var stopSharingScreenDialog: stopSharingScreenDialogMade
    readonly property var invitationDialog: invitationDialogMade
    readonly property var streamingQualityDialog: streamingQualityDialogMade
    readonly property var fileBrowser: fileBrowserMade
    readonly property var regionSelectorDialog: regionSelectorDialogMade
    readonly property var toast: toastMade
    readonly property var downloadDialog: downloadDialogMade

    MainModalDialog {
        id: mainModalDialogMade
    }

    MainModalDialog {
        id: clearAnnotationsDialogMade
        objectName: "dlgClearAnnotations"
    }

    MainModalDialog {
        id: denyPreviewDialogMade
        objectName: "dlgPreviewDenied"
    }

    SourceSelectionDialog {
        id: sourceSelectionDialogMade
    }

    BecomePresenterDialog {
        id: becomePresenterDialogMade
    }

    StopSharingScreenDialog {
        id: stopSharingScreenDialogMade
    }

    InvitationDialog {
        id: invitationDialogMade
    }

    StreamingQualityPopup {
        id: streamingQualityDialogMade
    }

    FileBrowser {
        id: fileBrowserMade
    }

    RegionSelectorDialog {
        id: regionSelectorDialogMade
    }

    Toast {
        id: toastMade
        objectName: "popMain"
    }

    DownloadFolderDialog {
        id: downloadDialogMade
    }

    ReceiverIdentityDialog {
        id: receiverIdentityDialogMade
    }
}
