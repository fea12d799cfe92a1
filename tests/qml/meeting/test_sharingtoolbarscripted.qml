import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The sharing toolbar over a scripted client where the real one needs what no test here
// has: the pause's sound and microphone flags follow the call's tracks, and the capture
// button waits for the screenshot's upload to the receiver.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 1900
    height: 1200

    Component { id: connectionComponent; FakeConnection {} }
    Component { id: sessionComponent; FakeSession {} }
    Component { id: meetingComponent; FakeMeeting {} }

    QtObject {
        id: whiteboardWindow
        property var calls: []
        function clearWindow() { calls.push("clearWindow") }
    }

    ShareScreenToolbar {
        id: toolbar
        primaryScreenCapture: true
        whiteboardWindow: whiteboardWindow
    }

    TestCase {
        name: "SharingToolbarScripted"
        when: windowShown

        property var connection: null
        property var session: null
        property var meeting: null

        function init() {
            session = createTemporaryObject(sessionComponent, host, {uid: "me", name: "Me", screenEnabled: true, stats: true})
            meeting = createTemporaryObject(meetingComponent, host)
            connection = createTemporaryObject(connectionComponent, host,
                                               {session: session, meeting: meeting, status: Connection.Connected})
            Client.connection = connection
            Analytics.calls = []
            whiteboardWindow.calls = []
            // The main window's States: the connected meeting in the session view.
            States.activeView = States.sessionView
            States.wbTool = WhiteBoardManager.ToolNone
            tryCompare(States, "state", States.meetingState, TestTools.eventTimeoutMs)
            waitForRendering(toolbar)
        }

        function cleanup() {
            Client.connection = null
        }

        function child(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }

        function test_pause_data() {
            return [
                {tag: "pause, sound on", screen: true, input: false, output: false, calls: ["setScreenEnabled false", "setOutputEnabled true"], analytics: ["screenSharePausePressed"], text: "Resume"},
                {tag: "pause, speaking", screen: true, input: true, output: false, calls: ["setScreenEnabled false", "setOutputEnabled false"], analytics: ["screenSharePausePressed"], text: "Resume"},
                {tag: "resume", screen: false, input: false, output: true, calls: ["setScreenEnabled true", "setOutputEnabled false"], analytics: [], text: "Pause"}
            ]
        }

        function test_pause(data) {
            session.screenEnabled = data.screen
            session.outputEnabled = data.output
            connection.inputEnabled = data.input
            mouseClick(child(toolbar, "ShareScreenToolbarPause"))
            compare(connection.calls, data.calls)
            compare(Analytics.calls, data.analytics)
            compare(child(toolbar, "ShareScreenToolbarPause").text, data.text)
        }

        function test_captureWaitsForTheUpload() {
            const capture = child(toolbar, "ShareScreenToolbarCapture")
            mouseClick(capture)
            compare(meeting.calls, ["takeScreenShot"])
            verify(!capture.enabled)
            mouseClick(capture)
            compare(meeting.calls, ["takeScreenShot"])
            meeting.mediaList.uploadingFile = {name: "shot.png"}
            verify(!capture.enabled)
            meeting.mediaList.uploadingFile = null
            verify(capture.enabled)
        }
    }
}
