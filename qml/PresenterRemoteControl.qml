import QtQuick 2.15
import Screen 1.0
import AVCore 1.0
import CustomComponents 1.0
import Corvane 1.0

// The main display's screen under control: mouse, wheel and keys go to the display, in
// the pixels of its frame.
Rectangle {
    id: control

    property var remoteControlController: Client.connection ? Client.connection.remoteControlController : null
    property var controllerSession: Client.connection ? Client.connection.session : null
    property var frameSizeChangedCallback: null
    property real widthSpaces: 0
    property real heightSpaces: 0
    // The frame's size as the video item reports it.
    property size frameSize: videoItem.frameSize

    function getScaleWithOffset(viewWidth, viewHeight) {
        const viewAspect = viewWidth / viewHeight
        const frameAspect = frameSize.width / frameSize.height
        if (frameAspect > viewAspect) {
            const scale = viewWidth / frameSize.width
            return { scale: scale, offsetX: 0, offsetY: (viewHeight - frameSize.height * scale) / 2 }
        }
        const scale = viewHeight / frameSize.height
        return { scale: scale, offsetX: (viewWidth - frameSize.width * scale) / 2, offsetY: 0 }
    }

    function viewToFrameCoordinate(mouseX, mouseY, viewWidth, viewHeight) {
        const s = getScaleWithOffset(viewWidth, viewHeight)
        const x = Math.min(Math.max((mouseX - s.offsetX) / s.scale, 0), frameSize.width)
        const y = Math.min(Math.max((mouseY - s.offsetY) / s.scale, 0), frameSize.height)
        return Qt.point(x, y)
    }

    function updateExtraSpacing(viewWidth, viewHeight) {
        if (frameSize.width <= 0 || frameSize.height <= 0)
            return
        const s = getScaleWithOffset(viewWidth, viewHeight)
        widthSpaces = Math.ceil(2 * s.offsetX)
        heightSpaces = Math.ceil(2 * s.offsetY)
    }

    function frameChanged() {
        if (frameSizeChangedCallback)
            frameSizeChangedCallback()
        if (remoteControlController)
            remoteControlController.resolutionChangedEvent(frameSize)
    }

    objectName: "itmPresenterRemoteControl"
    color: "transparent"
    focus: true

    onFrameSizeChanged: frameChanged()
    onVisibleChanged: {
        if (visible)
            keyInput.forceActiveFocus()
        else
            focus = false
    }

    Connections {
        target: control.remoteControlController
        ignoreUnknownSignals: true
        function onRemoteControlStatusChanged() {
            if (control.remoteControlController.remoteControlStatus === RemoteControlManager.ControlConnected
                    && control.controllerSession)
                videoItem.source = control.controllerSession.getSource("screen")
        }
    }

    KUQTSurfaceItem {
        id: videoItem
        objectName: "videoRemoteControl"
        anchors.fill: parent
        rotation: frameRotation
        source: control.controllerSession ? control.controllerSession.getSource("screen") : null
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseRemoteControl"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        onPressed: {
            if (!keyInput.activeFocus)
                keyInput.forceActiveFocus()
            if (control.remoteControlController)
                control.remoteControlController.mousePressedEvent(
                            control.viewToFrameCoordinate(mouse.x, mouse.y, width, height), mouse.button)
        }
        onReleased: {
            if (control.remoteControlController)
                control.remoteControlController.mouseReleasedEvent(
                            control.viewToFrameCoordinate(mouse.x, mouse.y, width, height), mouse.button)
        }
        onPositionChanged: {
            if (control.remoteControlController)
                control.remoteControlController.mousePositionChangedEvent(
                            mouse.buttons, control.viewToFrameCoordinate(mouse.x, mouse.y, width, height))
        }
        onWheel: {
            if (control.remoteControlController)
                control.remoteControlController.mouseWheelEvent(wheel.angleDelta)
        }
    }

    // Composes characters (a dead key followed by a vowel gives one accented character);
    // every key goes out as a release, a held key as a series of releases.
    TextEdit {
        id: keyInput
        objectName: "txtRemoteControlKeys"
        // Hidden by opacity: an invisible item cannot hold the focus.
        width: 0
        height: 0
        opacity: 0
        focus: true

        Keys.onPressed: {
            // A first press goes on to the field, which composes its text.
            event.accepted = event.isAutoRepeat
            if (event.isAutoRepeat && control.remoteControlController) {
                control.remoteControlController.keyboardActionEvent(event.key, event.text, true)
                keyInput.text = ""
            }
        }
        Keys.onReleased: {
            const composed = keyInput.text
            keyInput.text = ""
            if (!event.isAutoRepeat && control.remoteControlController)
                control.remoteControlController.keyboardActionEvent(event.key, composed, true)
        }
    }
}
