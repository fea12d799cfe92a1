import QtQuick 2.15
import Screen 1.0
import AVCore 1.0
import CustomComponents 1.0
import Corvane 1.0

// The remote presenter's screen with its annotations and the cameras.
Item {
    id: view

    property var presenter: meeting ? meeting.presenter : null
    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    readonly property var meeting: connection ? connection.meeting : null
    readonly property bool isWhiteBoard: !!presenter && presenter.type === Session.SessionTypeWhiteboard
    // What the video item reports; the annotations follow them.
    property size frameSize: videoOut.frameSize
    property int frameRotation: videoOut.frameRotation
    readonly property var annotation: geometry(presenter, frameSize.width, frameSize.height, frameRotation,
                                               videoOut.width, videoOut.height, width, height)
    property alias videoOut: videoOut
    property alias whiteBoard: whiteBoard
    property alias presenterCamera: presenterCamera
    property alias receiverCamera: receiverCamera

    // The annotations' scale and size over a frame fw × fh turned by rotation, shown in
    // an item outWidth × outHeight inside a view viewWidth × viewHeight.
    function geometry(presenter, fw, fh, rotation, outWidth, outHeight, viewWidth, viewHeight) {
        if (!presenter)
            return { scale: 1.0, width: 0, height: 0 }
        const turned = rotation !== 0 && rotation !== 180
        const isNative = presenter.type === Session.SessionTypeAirplay || presenter.type === Session.SessionTypeGoogleCast
                       || presenter.type === Session.SessionTypeMiracast
        const size = presenter.size
        let scale
        if (presenter.type === Session.SessionTypeWhiteboard)
            scale = Math.min(viewWidth / size.width, viewHeight / size.height)
        else if (fw === 0)
            scale = 1.0
        else {
            const outScale = turned ? Math.min(outWidth / fh, outHeight / fw) : Math.min(outWidth / fw, outHeight / fh)
            const clientScale = isNative ? 1.0 : Math.min(fw / size.width, fh / size.height)
            scale = outScale * clientScale
        }
        // A presenter that has not told its size gives an infinite scale (or none): the
        // annotations are then left out, where they would cover the window and take
        // every click.
        if (!isFinite(scale))
            scale = 0.0
        let width
        let height
        if (isNative) {
            width = turned ? fh : fw
            height = turned ? fw : fh
        } else {
            width = turned ? size.height : size.width
            height = turned ? size.width : size.height
        }
        if (scale === 0.0)
            return { scale: 0.0, width: 0, height: 0 }
        return { scale: scale, width: width, height: height }
    }

    function itemFor(label) {
        if (label === "screenAD")
            return videoOut
        if (label === "cameraAD")
            return presenterCamera
        if (label === "camera")
            return receiverCamera
        return null
    }

    onPresenterChanged: {
        if (typeof clearAnnotationsDialog !== "undefined" && clearAnnotationsDialog)
            clearAnnotationsDialog.close()
        videoOut.source = null
        presenterCamera.source = null
        receiverCamera.source = null
        if (!presenter)
            return
        fpsIndicator.resetStats()
        if (!session || presenter.uid === session.uid)
            return
        receiverCamera.source = session.getSource("camera")
        if (presenter.type !== Session.SessionTypeWhiteboard) {
            videoOut.source = session.getSource("screenAD")
            presenterCamera.source = session.getSource("cameraAD")
        }
        presenter.setWhiteboard(whiteBoard)
    }

    Connections {
        target: view.session
        ignoreUnknownSignals: true
        function onSourceAdded(id) {
            if (!view.presenter)
                return
            const item = view.itemFor(id)
            if (item)
                item.source = view.session.getSource(id)
        }
        function onSourceRemoved(id) {
            const item = view.itemFor(id)
            if (item)
                item.source = null
        }
    }

    objectName: "itmPresenter"

    KUQTSurfaceItem {
        id: videoOut
        objectName: "videoOut"
        anchors.fill: parent
        visible: !!view.presenter && view.presenter.screenEnabled && !view.isWhiteBoard
        rotation: frameRotation
    }

    Whiteboard {
        id: whiteBoard
        objectName: "whiteBoard"
        anchors.centerIn: view.isWhiteBoard ? view : videoOut
        transparent: true
        clip: true
        currentShape: States.wbTool
        lineColor: States.wbColor
        visible: !!view.presenter && (view.isWhiteBoard || view.frameSize.width !== 0)
        scale: view.annotation.scale
        width: view.annotation.width
        height: view.annotation.height
    }

    // The developer overlay of the rate the screen's frames arrive at.
    FpsIndicator {
        id: fpsIndicator
        objectName: "fpsIndicator"
        anchors.left: videoOut.left
        anchors.top: videoOut.top
        videoOutput: videoOut
    }

    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Utils.scaleDimension(Style.regularMargin)
        spacing: Utils.scaleDimension(8)

        WebCam {
            id: presenterCamera
            objectName: "presenterCamera"
            width: Utils.scaleDimension(200)
            height: Utils.scaleDimension(150)
            visible: !!view.presenter && view.presenter.camEnabled
        }

        WebCam {
            id: receiverCamera
            objectName: "receiverCamera"
            width: Utils.scaleDimension(200)
            height: Utils.scaleDimension(150)
            visible: !!view.meeting && !!view.meeting.receiver && view.meeting.receiver.camEnabled
        }
    }
}
