import QtQml 2.15

// The shared items' manager: its presenting flag, the file being uploaded and the
// commands it was given, in order.
QtObject {
    property bool presenting: false
    property var uploadingFile: null
    property var calls: []

    function addMedia(url) { calls.push("addMedia " + url) }
    function backMediaItem(id) { calls.push("backMediaItem " + id) }
    function stopMediaItem(id) { calls.push("stopMediaItem " + id) }
    function playMediaItem(id) { calls.push("playMediaItem " + id) }
    function pauseMediaItem(id) { calls.push("pauseMediaItem " + id) }
    function forwardMediaItem(id) { calls.push("forwardMediaItem " + id) }
}
