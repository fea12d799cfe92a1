import QtQuick 2.15
import QtQuick.Controls 2.15
import CustomComponents 1.0

// Frames per second of a video view and its latency averaged over up to 300 reports,
// while States.fpsIndicators is on.
Label {
    id: indicator

    property var videoOutput: null
    property int frames: 0
    property real fps: 0
    property real latencySum: 0
    property bool latencyAdded: false

    // A new stream starts from nothing.
    function resetStats() {
        frames = 0
        fps = 0
        latencySum = 0
        latencyAdded = false
        text = ""
    }

    visible: States.fpsIndicators
    font.family: Style.fontBold.name
    font.pixelSize: 24
    color: "white"
    background: Rectangle {
        id: backgroundRect
        color: "black"
        opacity: 0.1
    }

    Component.onCompleted: {
        if (!videoOutput)
            console.error("This component needs that you define the property of videoOutput")
    }

    Connections {
        target: indicator.videoOutput ? indicator.videoOutput.source : null
        ignoreUnknownSignals: true
        function onFrameStats(frameWidth, frameHeight, fps, latency) {
            if (!States.fpsIndicators)
                return
            if (indicator.frames > 300) {
                indicator.frames = 0
                indicator.latencySum = 0
                indicator.latencyAdded = false
                backgroundRect.color = Colors.fpsIndicatorBackgroundColor
            }
            indicator.frames += 1
            // The source counts the frames of the last second and reports that rate only
            // when it changes: a mean over the reports would weigh the climb from the
            // first frame as much as the steady rate.
            indicator.fps = fps
            if (latency > 0) {
                indicator.latencySum += latency
                indicator.latencyAdded = true
            }
            let text = "[ FPS:" + indicator.fps.toFixed(2)
            if (indicator.latencyAdded)
                text += " Latency:" + (indicator.latencySum / indicator.frames).toFixed(2) + "ms"
            indicator.text = text + " ]"
        }
    }
}
