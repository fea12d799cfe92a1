.pragma library

// Actions shared by the meeting views.

// "Whiteboard" for a whiteboard presenter, else the presenter's name.
function presenterName(presenter, strings, whiteboardType) {
    if (!presenter)
        return ""
    return presenter.type === whiteboardType ? strings.meetingPanelWhiteboardPresenter : presenter.name
}

// Opens the screen and window picker; while someone else presents, asks first whether
// to take over. ignoreAccept, when given, is asked again when the user accepts.
function requestShareScreen(connection, strings, whiteboardType, modalDialog, picker, ignoreAccept) {
    const session = connection ? connection.session : null
    const meeting = connection ? connection.meeting : null
    const presenter = meeting ? meeting.presenter : null
    if (session && !session.isAD && presenter) {
        modalDialog.showDialog(strings.startShareScreenOtherPresentingDialogTitle.arg(
                                   presenterName(presenter, strings, whiteboardType)),
                               strings.startShareScreenOtherPresentingDialogMessage, true,
                               [strings.startShareScreenOtherPresentingDialogOkBtn,
                                strings.startShareScreenOtherPresentingDialogCancelBtn],
                               [function () {
                                   if (ignoreAccept && ignoreAccept())
                                       return
                                   picker.showDialog()
                               }])
        return
    }
    picker.showDialog()
}
