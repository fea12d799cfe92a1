import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The sharing toolbar, the statistics window and the web-link dialog, hosted in a test
// window.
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

    ShareLinkDialog { id: shareLinkDialog }

    TextInput {
        id: urlProbe
        validator: Validators.urlFieldValidator
    }

    TestCase {
        name: "SharingToolbar"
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
            shareLinkDialog.close()
            Client.connection = null
        }

        function child(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }

        function test_buttons() {
            const names = []
            for (let i = 0; i < toolbar.children.length; ++i) {
                const item = toolbar.children[i]
                if (item.visible && item.objectName !== "")
                    names.push(item.objectName)
            }
            compare(names, ["ShareScreenToolbarStop", "ShareScreenToolbarPause", "ShareScreenToolbarCursor",
                            "ShareScreenToolbarPen", "ShareScreenToolbarEraser", "ShareScreenToolbarClear",
                            "ShareScreenToolbarCapture"])
            connection.limitations.lobbyMode = true
            connection.limitations.whiteBoardAllow = false
            verify(!child(toolbar, "ShareScreenToolbarCapture").visible)
            verify(!child(toolbar, "ShareScreenToolbarPen").visible)
        }

        function test_stop() {
            connection.reconnecting = true
            mouseClick(child(toolbar, "ShareScreenToolbarStop"))
            compare(connection.calls, [])
            verify(session.stats)
            connection.reconnecting = false
            mouseClick(child(toolbar, "ShareScreenToolbarStop"))
            compare(connection.calls, ["stopPresent"])
            verify(!session.stats)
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

        function test_reconnectingIgnoresAllButTheTools() {
            connection.reconnecting = true
            mouseClick(child(toolbar, "ShareScreenToolbarPause"))
            mouseClick(child(toolbar, "ShareScreenToolbarPen"))
            compare(States.wbTool, WhiteBoardManager.ToolNone)
            mouseClick(child(toolbar, "ShareScreenToolbarEraser"))
            compare(States.wbTool, WhiteBoardManager.ToolEraser)
            mouseClick(child(toolbar, "ShareScreenToolbarCursor"))
            compare(States.wbTool, WhiteBoardManager.ToolNone)
            mouseClick(child(toolbar, "ShareScreenToolbarClear"))
            compare(connection.calls, ["clearWhiteboard"])
            compare(whiteboardWindow.calls, ["clearWindow"])
            mouseClick(child(toolbar, "ShareScreenToolbarCapture"))
            compare(meeting.calls, ["takeScreenShot"])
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

        function test_failedCaptureEnablesTheButton() {
            const capture = child(toolbar, "ShareScreenToolbarCapture")
            mouseClick(capture)
            verify(!capture.enabled)
            meeting.screenShotFailed()
            verify(capture.enabled)
        }

        function test_statsWindow() {
            const component = Qt.createComponent("qrc:/qml/StatsWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            const stats = createTemporaryObject(component, host)
            verify(stats.visible)
            verify(!findChild(stats.contentItem, "txtStatsTitleScreen").visible)
            session.localReportCompleted("screen", "fps 30")
            session.localReportCompleted("camera", "fps 15")
            session.localReportCompleted("microphone", "ignored")
            compare(findChild(stats.contentItem, "txtStatsReportScreen").text, "fps 30")
            verify(findChild(stats.contentItem, "txtStatsTitleScreen").visible)
            compare(findChild(stats.contentItem, "txtStatsReportCamera").text, "fps 15")
            session.localReportCompleted("screen", "fps 29")
            compare(findChild(stats.contentItem, "txtStatsReportScreen").text, "fps 29")
            // No sound block here.
            compare(findChild(stats.contentItem, "txtStatsReportAudio"), null)

            TestTools.keyClick(host.Window.window, Qt.Key_S, Qt.ControlModifier)
            TestTools.keyClick(host.Window.window, Qt.Key_T, Qt.ControlModifier)
            tryVerify(function () { return !stats.visible }, TestTools.eventTimeoutMs)
            verify(!session.stats)
            compare(stats.screenReport, "")
            compare(stats.cameraReport, "")
            verify(!findChild(stats.contentItem, "txtStatsTitleScreen").visible)
        }

        function test_urlValidator_data() {
            return [
                {tag: "host", url: "example.com", valid: true},
                {tag: "https and path", url: "https://www.example.com/a/b?c=d#e", valid: true},
                {tag: "http and port", url: "http://example.org:8080", valid: true},
                {tag: "upper case", url: "HTTPS://EXAMPLE.COM", valid: true},
                {tag: "hyphenated labels", url: "my-site.example-host.io/x", valid: true},
                {tag: "ipv4", url: "192.168.1.10:8080/index.html", valid: true},
                {tag: "scheme before ipv4", url: "http://192.168.1.10", valid: true},
                {tag: "no top-level label", url: "localhost", valid: false},
                {tag: "one-letter top label", url: "example.c", valid: false},
                {tag: "digits as top label", url: "example.123", valid: false},
                {tag: "space", url: "exa mple.com", valid: false},
                {tag: "ftp", url: "ftp://example.com", valid: false},
                {tag: "six-digit port", url: "example.com:123456", valid: false},
                {tag: "empty", url: "", valid: false}
            ]
        }

        function test_urlValidator(data) {
            urlProbe.text = data.url
            compare(urlProbe.acceptableInput, data.valid)
        }

        function test_shareLink() {
            shareLinkDialog.showDialog()
            tryVerify(function () { return shareLinkDialog.opened }, TestTools.eventTimeoutMs)
            const field = child(shareLinkDialog.contentItem, "txtFieldShareLink")
            const add = child(shareLinkDialog.contentItem, "btnShareLinkAdd")
            verify(!add.enabled)
            field.text = "not a link"
            mouseClick(add)
            verify(field.errorMode)
            verify(shareLinkDialog.visible)
            compare(meeting.mediaList.calls, [])

            field.text = "example.com/page"
            connection.reconnecting = true
            mouseClick(add)
            compare(meeting.mediaList.calls, [])
            connection.reconnecting = false
            mouseClick(add)
            compare(meeting.mediaList.calls, ["addMedia example.com/page"])
            tryVerify(function () { return !shareLinkDialog.visible }, TestTools.eventTimeoutMs)

            shareLinkDialog.showDialog()
            tryVerify(function () { return shareLinkDialog.opened }, TestTools.eventTimeoutMs)
            compare(field.text, "")
            verify(!field.errorMode)
            field.text = "x"
            mouseClick(add)
            verify(field.errorMode)
            mouseClick(child(shareLinkDialog.contentItem, "btnShareLinkCancel"))
            verify(!field.errorMode)
            tryVerify(function () { return !shareLinkDialog.visible }, TestTools.eventTimeoutMs)
        }

        function test_leavingClosesTheLinkDialog() {
            States.state = States.meetingState
            shareLinkDialog.showDialog()
            tryVerify(function () { return shareLinkDialog.opened }, TestTools.eventTimeoutMs)
            States.state = States.joinState
            tryVerify(function () { return !shareLinkDialog.visible }, TestTools.eventTimeoutMs)
        }
    }
}
