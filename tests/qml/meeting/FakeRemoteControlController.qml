import QtQml 2.15

// The remote-control controller: its status and every call, in order.
QtObject {
    property int remoteControlStatus: 1
    property var calls: []

    function begin() { calls.push("begin") }
    function end() { calls.push("end") }
    function controlCompletionEvent() { calls.push("controlCompletionEvent") }
    function mousePressedEvent(point, button) { calls.push(["press", point.x, point.y, button]) }
    function mouseReleasedEvent(point, button) { calls.push(["release", point.x, point.y, button]) }
    function mousePositionChangedEvent(button, point) { calls.push(["move", point.x, point.y, button]) }
    function mouseWheelEvent(angleDelta) { calls.push(["wheel", angleDelta.x, angleDelta.y]) }
    function softKeysActionEvent(button) { calls.push(["softKey", button]) }
    function keyboardActionEvent(key, text, released) { calls.push(["key", key, text, released]) }
    function resolutionChangedEvent(size) { calls.push(["resolution", size.width, size.height]) }
}
