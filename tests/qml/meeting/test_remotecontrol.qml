import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The remote-control screen over the real Client: its panels and dialogs by the status
// the receiver's answers give, the stop and soft keys, the mapping of the view onto the
// display's frame and the keys sent.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 1900
    height: 1200

    MainModalDialog { id: mainModalDialog }

    // The one status the controller never takes from the receiver's answers.
    QtObject {
        id: erringController
        property int remoteControlStatus: RemoteControlManager.Idle
    }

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

    SignalSpy { id: begins; signalName: "beginRequest" }
    SignalSpy { id: ends; signalName: "endRequest" }
    SignalSpy { id: completions; signalName: "controlCompletion" }
    SignalSpy { id: softKeys; signalName: "softKeysAction" }
    SignalSpy { id: presses; signalName: "mousePressed" }
    SignalSpy { id: releases; signalName: "mouseReleased" }
    SignalSpy { id: moves; signalName: "mousePositionChanged" }
    SignalSpy { id: wheels; signalName: "mouseWheelChanged" }
    SignalSpy { id: keys; signalName: "keyboardAction" }
    SignalSpy { id: resolutions; signalName: "resolutionChanged" }

    TestCase {
        name: "RemoteControl"
        when: windowShown

        readonly property var connection: Client.connection
        property var controller: null
        readonly property var spies: [begins, ends, completions, softKeys, presses, releases, moves, wheels, keys,
                                      resolutions]

        // Joined to meeting 4242, whose receiver allows remote control, as its active
        // teacher, in the session view.
        function init() {
            verify(Receiver.join("4242", {limitations: {remoteControlAllow: true}}))
            Receiver.send({subject: "set-teacher", target: Receiver.clientUid, teacher: Session.TeacherStatusActive})
            compare(connection.session.teacherStatus, Session.TeacherStatusActive)
            controller = connection.remoteControlController
            compare(controller.remoteControlStatus, RemoteControlManager.Idle)
            for (const spy of spies) {
                spy.target = controller
                spy.clear()
            }
            Receiver.clearSent()
            States.activeView = States.sessionView
            States.wbTool = WhiteBoardManager.ToolNone
            tryCompare(States, "state", States.meetingState, TestTools.eventTimeoutMs)
        }

        function cleanup() {
            mainModalDialog.close()
            panel.remoteControlController = Qt.binding(function () {
                return Client.connection ? Client.connection.remoteControlController : null
            })
            verify(Receiver.leave())
        }

        // The teacher asks for control.
        function request() {
            controller.begin()
            compare(controller.remoteControlStatus, RemoteControlManager.RequestBegin)
            compare(Receiver.sentSubjects(), ["begin-remote-control"])
            Receiver.clearSent()
        }

        // The receiver's answer to the request.
        function answer(success) {
            Receiver.send({subject: "begin-remote-control-response", source: Receiver.clientUid,
                           to: Receiver.clientUid, body: {success: success}})
        }

        // The receiver ends the control for reason (0: stopped on the main display).
        function finish(reason) {
            Receiver.send({subject: "remote-control-finished", to: Receiver.clientUid, body: {reason: reason}})
        }

        // Requested, accepted and the display's screen come: control connects once the
        // request's least wait is over.
        function control() {
            request()
            answer(true)
            Receiver.addRemoteSource("screen")
            tryCompare(controller, "remoteControlStatus", RemoteControlManager.ControlConnected, TestTools.eventTimeoutMs)
        }

        // The view is reconnecting to the receiver, or no longer.
        function reconnect(on) {
            if (on)
                Receiver.loseLink()
            else
                Receiver.restoreLink()
            compare(connection.reconnecting, on)
        }

        function child(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }

        function test_statusTable_data() {
            return [
                {tag: "request", reach: "request", loading: true, connected: false, state: "RemoteControl"},
                {tag: "connected", reach: "control", loading: false, connected: true, state: "RemoteControl"},
                {tag: "denied", reach: "deny", dialog: ["Remote Control Issue", "There was an issue retrieving the main display screen for Remote Control, so please try again."]},
                {tag: "issue", reach: "fail", dialog: ["Remote Control Issue", "There was an issue retrieving the main display screen for Remote Control, so please try again."]},
                {tag: "ended", reach: "end", dialog: ["Remote Control Ended", "An unexpected issue has ended the Remote Control of the main display."]},
                {tag: "stopped", reach: "stop", dialog: ["Remote Control Stopped", "Remote control has been stopped on the main display. You can no longer control the screen remotely."]},
                {tag: "request end", reach: "cancel", sent: ["end-remote-control"]},
                {tag: "error", reach: "error"}
            ]
        }

        function test_statusTable(data) {
            switch (data.reach) {
            case "request":
                request()
                break
            case "control":
                control()
                break
            case "deny":
                request()
                answer(false)
                break
            case "fail":
                request()
                finish(2)
                break
            case "end":
                control()
                finish(2)
                break
            case "stop":
                request()
                finish(0)
                break
            case "cancel":
                request()
                controller.end()
                compare(Receiver.sentSubjects(), data.sent)
                break
            case "error":
                panel.remoteControlController = erringController
                erringController.remoteControlStatus = RemoteControlManager.ErrorOccurred
                break
            }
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
            // The controller completed the end itself; OK completes it once more.
            completions.clear()
            mouseClick(child(mainModalDialog.contentItem, "btnMainModalPrimary"))
            compare(completions.count, 1)
            compare(controller.remoteControlStatus, RemoteControlManager.Idle)
        }

        function test_okWhileReconnectingDoesNothing() {
            control()
            finish(2)
            tryVerify(function () { return mainModalDialog.opened }, TestTools.eventTimeoutMs)
            compare(mainModalDialog.title, "Remote Control Ended")
            completions.clear()
            reconnect(true)
            mainModalDialog.acceptButton()
            compare(completions.count, 0)
        }

        function test_cancelWhileLoading() {
            request()
            mouseClick(child(panel, "txtRemoteControlCancel"))
            compare(ends.count, 1)
            compare(Receiver.sentSubjects(), ["end-remote-control"])
            compare(controller.remoteControlStatus, RemoteControlManager.Idle)
        }

        function test_connectedPanel() {
            control()
            compare(child(panel, "txtRemoteControlMeetingId").text, "ID: 4242")
            for (const name of ["btnSoftKeyBack", "btnSoftKeyHome", "btnSoftKeyApps"])
                mouseClick(child(panel, name))
            compare(softKeys.signalArguments.map(function (a) { return a[0] }),
                    [RemoteControlManager.ButtonActionBack, RemoteControlManager.ButtonActionHome,
                     RemoteControlManager.ButtonActionOpenApps])

            const stop = child(panel, "btnRemoteControlStop")
            reconnect(true)
            mouseClick(stop)
            compare(ends.count, 0)
            reconnect(false)
            Receiver.clearSent()
            mouseClick(stop)
            compare(ends.count, 1)
            verify(Receiver.sentSubjects().indexOf("end-remote-control") >= 0)
        }

        function test_letterbox() {
            control()
            resolutions.clear()
            const inner = child(panel, "itmPresenterRemoteControl")
            inner.frameSize = Qt.size(1920, 1080)
            const screen = child(panel, "rectRemoteControlScreen")
            const holder = child(panel, "rectRemoteControlHolder")
            tryVerify(function () { return Math.abs(inner.width / inner.height - 1920 / 1080) < 0.01 }, TestTools.eventTimeoutMs)
            compare(screen.width, holder.width - inner.widthSpaces)
            compare(screen.height, holder.height - inner.heightSpaces)
            verify(inner.heightSpaces > 0)
            compare(resolutions.signalArguments.map(function (a) { return [a[0].width, a[0].height] }), [[1920, 1080]])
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
            mouseClick(image, 250, 100, Qt.LeftButton)
            mouseClick(image, 250, 100, Qt.RightButton)
            const pressesAndReleases = []
            for (let i = 0; i < presses.count; ++i) {
                const press = presses.signalArguments[i]
                const release = releases.signalArguments[i]
                pressesAndReleases.push(["press", press[0].x, press[0].y, press[1]],
                                        ["release", release[0].x, release[0].y, release[1]])
            }
            compare(releases.count, presses.count)
            compare(pressesAndReleases, [["press", 500, 200, Qt.LeftButton], ["release", 500, 200, Qt.LeftButton],
                                         ["press", 500, 200, Qt.RightButton], ["release", 500, 200, Qt.RightButton]])
            moves.clear()
            mouseMove(image, 50, 25)
            verify(moves.count > 0)
            const move = moves.signalArguments[0]
            compare(["move", move[1].x, move[1].y, move[0]], ["move", 100, 50, 0])
            mouseWheel(image, 50, 25, 0, 120)
            compare(wheels.signalArguments.map(function (a) { return ["wheel", a[0].x, a[0].y] }), [["wheel", 0, 120]])
        }

        function keysSent() {
            return keys.signalArguments.map(function (a) { return ["key", a[0], a[1], a[2]] })
        }

        function test_keysSendReleasesOnly() {
            mouseClick(image, 10, 10)
            tryVerify(function () { return findChild(image, "txtRemoteControlKeys").activeFocus }, TestTools.eventTimeoutMs)
            keys.clear()
            keyPress(Qt.Key_A, Qt.NoModifier)
            compare(keysSent(), [])
            keyRelease(Qt.Key_A, Qt.NoModifier)
            compare(keysSent(), [["key", Qt.Key_A, "a", true]])

            keys.clear()
            keyPress(Qt.Key_B, Qt.NoModifier)
            TestTools.autoRepeatPress(image, Qt.Key_B, "b")
            TestTools.autoRepeatPress(image, Qt.Key_B, "b")
            keyRelease(Qt.Key_B, Qt.NoModifier)
            // The repeats took the composed text; the last release reports the key alone.
            compare(keysSent(), [["key", Qt.Key_B, "b", true], ["key", Qt.Key_B, "b", true],
                                 ["key", Qt.Key_B, "", true]])
        }
    }
}
