import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The remote-control screen: its panels and dialogs by status, the stop and soft keys,
// the mapping of the view onto the display's frame and the keys sent.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 1900
    height: 1200

    MainModalDialog { id: mainModalDialog }

    Component { id: connectionComponent; FakeConnection {} }
    Component { id: sessionComponent; FakeSession {} }
    Component { id: meetingComponent; FakeMeeting {} }
    Component { id: controllerComponent; FakeRemoteControlController {} }

    RemoteControlPanel {
        id: panel
        width: 1200
        height: 900
    }

    PresenterRemoteControl {
        id: image
        x: 1200
        width: 500
        height: 500
    }

    TestCase {
        name: "RemoteControl"
        when: windowShown

        property var connection: null
        property var controller: null

        function init() {
            controller = createTemporaryObject(controllerComponent, host)
            connection = createTemporaryObject(connectionComponent, host, {
                session: createTemporaryObject(sessionComponent, host, {uid: "me", name: "Me"}),
                meeting: createTemporaryObject(meetingComponent, host, {id: "4242"}),
                status: Connection.Connected, remoteControlController: controller
            })
            Client.connection = connection
            // The main window's States: the connected meeting in the session view.
            States.activeView = States.sessionView
            States.wbTool = WhiteBoardManager.ToolNone
            tryCompare(States, "state", States.meetingState, TestTools.eventTimeoutMs)
        }

        function cleanup() {
            mainModalDialog.close()
            Client.connection = null
        }

        function child(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }

        function test_statusTable_data() {
            return [
                {tag: "request", status: RemoteControlManager.RequestBegin, loading: true, connected: false, state: "RemoteControl"},
                {tag: "connected", status: RemoteControlManager.ControlConnected, loading: false, connected: true, state: "RemoteControl"},
                {tag: "denied", status: RemoteControlManager.RequestDenied, dialog: ["Remote Control Issue", "There was an issue retrieving the main display screen for Remote Control, so please try again."]},
                {tag: "issue", status: RemoteControlManager.Issue, dialog: ["Remote Control Issue", "There was an issue retrieving the main display screen for Remote Control, so please try again."]},
                {tag: "ended", status: RemoteControlManager.Ended, dialog: ["Remote Control Ended", "An unexpected issue has ended the Remote Control of the main display."]},
                {tag: "stopped", status: RemoteControlManager.Stopped, dialog: ["Remote Control Stopped", "Remote control has been stopped on the main display. You can no longer control the screen remotely."]},
                {tag: "request end", status: RemoteControlManager.RequestEnd},
                {tag: "error", status: RemoteControlManager.ErrorOccurred}
            ]
        }

        function test_statusTable(data) {
            controller.remoteControlStatus = data.status
            compare(child(panel, "pnlRemoteControlLoading").visible, !!data.loading)
            compare(child(panel, "pnlRemoteControlConnected").visible, !!data.connected)
            tryCompare(States, "state", data.state || States.meetingState, TestTools.eventTimeoutMs)
            if (!data.dialog) {
                verify(!mainModalDialog.visible)
                return
            }
            tryVerify(function () { return mainModalDialog.opened }, TestTools.eventTimeoutMs)
            compare([mainModalDialog.title, mainModalDialog.message], data.dialog)
            verify(mainModalDialog.positive)
            compare(child(mainModalDialog.contentItem, "btnMainModalPrimary").text, "OK")
            mouseClick(child(mainModalDialog.contentItem, "btnMainModalPrimary"))
            compare(controller.calls, ["controlCompletionEvent"])
        }

        function test_okWhileReconnectingDoesNothing() {
            controller.remoteControlStatus = RemoteControlManager.Ended
            tryVerify(function () { return mainModalDialog.opened }, TestTools.eventTimeoutMs)
            connection.reconnecting = true
            mainModalDialog.acceptButton()
            compare(controller.calls, [])
        }

        function test_cancelWhileLoading() {
            controller.remoteControlStatus = RemoteControlManager.RequestBegin
            mouseClick(child(panel, "txtRemoteControlCancel"))
            compare(controller.calls, ["end"])
        }

        function test_connectedPanel() {
            controller.remoteControlStatus = RemoteControlManager.ControlConnected
            compare(child(panel, "txtRemoteControlMeetingId").text, "ID: 4242")
            const stop = child(panel, "btnRemoteControlStop")
            connection.reconnecting = true
            mouseClick(stop)
            compare(controller.calls.filter(function (c) { return c === "end" }), [])
            connection.reconnecting = false
            mouseClick(stop)
            compare(controller.calls.filter(function (c) { return c === "end" }), ["end"])

            controller.calls = []
            for (const name of ["btnSoftKeyBack", "btnSoftKeyHome", "btnSoftKeyApps"])
                mouseClick(child(panel, name))
            compare(controller.calls, [["softKey", RemoteControlManager.ButtonActionBack],
                                       ["softKey", RemoteControlManager.ButtonActionHome],
                                       ["softKey", RemoteControlManager.ButtonActionOpenApps]])
        }

        function test_letterbox() {
            controller.remoteControlStatus = RemoteControlManager.ControlConnected
            const inner = child(panel, "itmPresenterRemoteControl")
            inner.frameSize = Qt.size(1920, 1080)
            const screen = child(panel, "rectRemoteControlScreen")
            const holder = child(panel, "rectRemoteControlHolder")
            tryVerify(function () { return Math.abs(inner.width / inner.height - 1920 / 1080) < 0.01 }, TestTools.eventTimeoutMs)
            compare(screen.width, holder.width - inner.widthSpaces)
            compare(screen.height, holder.height - inner.heightSpaces)
            verify(inner.heightSpaces > 0)
            compare(controller.calls.filter(function (c) { return c[0] === "resolution" }), [["resolution", 1920, 1080]])
        }

        function test_mapping_data() {
            return [
                {tag: "centre", x: 500, y: 500, frame: [960, 540]},
                {tag: "above the frame", x: 500, y: 100, frame: [960, 0]},
                {tag: "below the frame", x: 0, y: 990, frame: [0, 1080]},
                {tag: "inside the top edge", x: 1000, y: 218.75, frame: [1920, 0]}
            ]
        }

        function test_mapping(data) {
            image.frameSize = Qt.size(1920, 1080)
            const s = image.getScaleWithOffset(1000, 1000)
            fuzzyCompare(s.scale, 1000 / 1920, 1e-9)
            fuzzyCompare(s.offsetY, 218.75, 1e-9)
            compare(s.offsetX, 0)
            const point = image.viewToFrameCoordinate(data.x, data.y, 1000, 1000)
            fuzzyCompare(point.x, data.frame[0], 1e-6)
            fuzzyCompare(point.y, data.frame[1], 1e-6)
        }

        function test_extraSpacing() {
            image.widthSpaces = 0
            image.heightSpaces = 0
            image.frameSize = Qt.size(0, 0)
            image.updateExtraSpacing(1000, 1000)
            compare([image.widthSpaces, image.heightSpaces], [0, 0])
            image.frameSize = Qt.size(1920, 1080)
            image.updateExtraSpacing(1000, 1000)
            compare([image.widthSpaces, image.heightSpaces], [0, 438])
            image.frameSize = Qt.size(1080, 1920)
            image.updateExtraSpacing(1000, 1000)
            compare([image.widthSpaces, image.heightSpaces], [438, 0])
        }

        function test_mouse() {
            image.frameSize = Qt.size(1000, 1000)
            controller.calls = []
            mouseClick(image, 250, 100, Qt.LeftButton)
            mouseClick(image, 250, 100, Qt.RightButton)
            const pressesAndReleases = controller.calls.filter(function (c) { return c[0] === "press" || c[0] === "release" })
            compare(pressesAndReleases, [["press", 500, 200, Qt.LeftButton], ["release", 500, 200, Qt.LeftButton],
                                         ["press", 500, 200, Qt.RightButton], ["release", 500, 200, Qt.RightButton]])
            controller.calls = []
            mouseMove(image, 50, 25)
            compare(controller.calls.filter(function (c) { return c[0] === "move" })[0], ["move", 100, 50, 0])
            mouseWheel(image, 50, 25, 0, 120)
            compare(controller.calls.filter(function (c) { return c[0] === "wheel" }), [["wheel", 0, 120]])
        }

        function test_keysSendReleasesOnly() {
            mouseClick(image, 10, 10)
            tryVerify(function () { return findChild(image, "txtRemoteControlKeys").activeFocus }, TestTools.eventTimeoutMs)
            controller.calls = []
            keyPress(Qt.Key_A, Qt.NoModifier)
            compare(controller.calls, [])
            keyRelease(Qt.Key_A, Qt.NoModifier)
            compare(controller.calls, [["key", Qt.Key_A, "a", true]])

            controller.calls = []
            keyPress(Qt.Key_B, Qt.NoModifier)
            TestTools.autoRepeatPress(image, Qt.Key_B, "b")
            TestTools.autoRepeatPress(image, Qt.Key_B, "b")
            keyRelease(Qt.Key_B, Qt.NoModifier)
            // The repeats took the composed text; the last release reports the key alone.
            compare(controller.calls, [["key", Qt.Key_B, "b", true], ["key", Qt.Key_B, "b", true],
                                       ["key", Qt.Key_B, "", true]])
        }
    }
}
