import QtQml 2.15

// The main window's dialogs that the views only open: what was asked of them, in order.
QtObject {
    property string meetingID: ""
    property string attendeeName: ""
    property var calls: []

    function showDialog(message) { calls.push(message === undefined ? "showDialog" : "showDialog " + message) }
    function open() { calls.push("open") }
    function close() { calls.push("close") }
}
