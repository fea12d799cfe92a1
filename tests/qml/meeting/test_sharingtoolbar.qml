import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The sharing toolbar, the statistics window and the web-link dialog over the real
// Client, hosted in a test window, while this client presents its screen.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 1900
    height: 1200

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

        readonly property var connection: Client.connection
        readonly property var session: connection ? connection.session : null
        readonly property var meeting: connection ? connection.meeting : null

        // Joined with the main display and the whiteboard allowed, presenting this
        // client's screen, its statistics shown.
        function init() {
            join({activeDisplayAllow: true, whiteBoardAllow: true})
            whiteboardWindow.calls = []
            // The main window's States: presenting, in the session view.
            States.activeView = States.sessionView
            States.wbTool = WhiteBoardManager.ToolNone
            tryCompare(States, "state", States.presenterState, TestTools.eventTimeoutMs)
            waitForRendering(toolbar)
        }

        function cleanup() {
            shareLinkDialog.close()
            verify(Receiver.leave())
        }

        function join(limitations) {
            verify(Receiver.join("123456", {limitations: limitations}))
            // Asked to present, the receiver agrees; the screen goes out.
            connection.startPresent()
            Receiver.send({subject: "active-display-response", body: {success: true}})
            compare(meeting.presenter, session)
            connection.setScreenEnabled(true)
            session.stats = true
            Receiver.clearSent()
        }

        // The view is reconnecting to the receiver, or no longer.
        function reconnect(on) {
            if (on)
                Receiver.loseLink()
            else
                Receiver.restoreLink()
            compare(connection.reconnecting, on)
            Receiver.clearSent()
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
            // A receiver in lobby mode that allows no whiteboard.
            verify(Receiver.leave())
            verify(Receiver.join("123456", {limitations: {activeDisplayAllow: true, lobbyMode: true, whiteBoardAllow: false}}))
            verify(!child(toolbar, "ShareScreenToolbarCapture").visible)
            verify(!child(toolbar, "ShareScreenToolbarPen").visible)
        }

        function test_stop() {
            reconnect(true)
            mouseClick(child(toolbar, "ShareScreenToolbarStop"))
            compare(Receiver.sentSubjects(), [])
            compare(meeting.presenter, session)
            verify(session.stats)
            reconnect(false)
            mouseClick(child(toolbar, "ShareScreenToolbarStop"))
            compare(Receiver.sentSubjects(), ["active-display-change"])
            verify(!session.isAD)
            verify(!session.stats)
        }

        // The sound and microphone the pause also sets follow the call's tracks, which no
        // test here has: test_sharingtoolbarscripted.qml shows them.
        function test_pause_data() {
            return [
                {tag: "pause", screen: true, analytics: ["client-share-screen-pause"], text: "Resume"},
                {tag: "resume", screen: false, analytics: [], text: "Pause"}
            ]
        }

        function test_pause(data) {
            connection.setScreenEnabled(data.screen)
            const before = Receiver.analyticsEvents().length
            mouseClick(child(toolbar, "ShareScreenToolbarPause"))
            compare(session.screenEnabled, !data.screen)
            compare(Receiver.analyticsEvents().slice(before), data.analytics)
            compare(child(toolbar, "ShareScreenToolbarPause").text, data.text)
        }

        function test_reconnectingIgnoresAllButTheTools() {
            reconnect(true)
            mouseClick(child(toolbar, "ShareScreenToolbarPause"))
            verify(session.screenEnabled)
            mouseClick(child(toolbar, "ShareScreenToolbarPen"))
            compare(States.wbTool, WhiteBoardManager.ToolNone)
            mouseClick(child(toolbar, "ShareScreenToolbarEraser"))
            compare(States.wbTool, WhiteBoardManager.ToolEraser)
            mouseClick(child(toolbar, "ShareScreenToolbarCursor"))
            compare(States.wbTool, WhiteBoardManager.ToolNone)
            mouseClick(child(toolbar, "ShareScreenToolbarClear"))
            compare(Receiver.sentSubjects(), ["drawing_cleared"])
            compare(whiteboardWindow.calls, ["clearWindow"])
            // The capture is taken: the button waits for its upload.
            const capture = child(toolbar, "ShareScreenToolbarCapture")
            mouseClick(capture)
            verify(!capture.enabled)
        }

        // The screenshot's upload to the receiver cannot be played here:
        // test_sharingtoolbarscripted.qml shows the button waiting for it.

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
            Receiver.reportStats("screen", "fps 30")
            Receiver.reportStats("camera", "fps 15")
            Receiver.reportStats("microphone", "ignored")
            compare(findChild(stats.contentItem, "txtStatsReportScreen").text, "fps 30")
            verify(findChild(stats.contentItem, "txtStatsTitleScreen").visible)
            compare(findChild(stats.contentItem, "txtStatsReportCamera").text, "fps 15")
            Receiver.reportStats("screen", "fps 29")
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
                {tag: "scheme before ipv4", url: "http://192.168.1.10", valid: false},
                {tag: "https before ipv4 and path", url: "https://10.0.0.5/index.html", valid: false},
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
            compare(Receiver.sentSubjects(), [])

            field.text = "example.com/page"
            reconnect(true)
            mouseClick(add)
            compare(Receiver.sentSubjects(), [])
            reconnect(false)
            mouseClick(add)
            compare(Receiver.sentSubjects(), ["addMedia"])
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
