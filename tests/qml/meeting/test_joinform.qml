import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The join form over the real Client: validation, the join itself, and the answers to
// join errors, broadcasts and discovery.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 1900
    height: 1200

    MainModalDialog { id: mainModalDialog }
    FakeDialogs { id: streamingQualityDialog }
    RegionSelectorDialog { id: regionSelectorDialog }

    MeetingCredentialsControls {
        id: form
        width: 600
        height: 1100
    }

    TestCase {
        name: "JoinForm"
        when: windowShown

        readonly property var connection: Client.connection
        readonly property var idField: findChild(form, "txtFieldMeetingId")
        readonly property var nameField: findChild(form, "txtFieldName")
        readonly property var connectButton: findChild(form, "btnConnect")

        function init() {
            Client.settings.askResolution = false
            Client.discoveryManager.resume()
            streamingQualityDialog.calls = []
            compare(States.state, States.joinState)
            States.activeView = States.sessionView
            idField.text = ""
            idField.resetError()
            nameField.resetError()
            form.busy = false
        }

        function cleanup() {
            mainModalDialog.close()
            verify(Receiver.leave())
            Receiver.signOut()
        }

        function fill(meetingId, name) {
            idField.text = meetingId
            nameField.text = name
        }

        // Waits for the join the form started to reach the connection.
        function waitForJoin(meetingId) {
            tryCompare(connection, "status", Connection.Connecting, TestTools.eventTimeoutMs)
            compare(connection.meeting.id, meetingId)
        }

        // The meetings whose joins were started before now: a join of our own, started
        // last, comes through once those did.
        function joinsStarted() {
            Client.startConnectionProcess("Probe", "135790")
            waitForJoin("135790")
            const started = Receiver.checkedMeetings()
            compare(started[started.length - 1], "135790")
            return started.slice(0, started.length - 1)
        }

        function test_invalidFields_data() {
            return [
                {tag: "seven digits", id: "1234567", name: "Alex", idError: true, nameError: false},
                {tag: "five digits", id: "12345", name: "Alex", idError: true, nameError: false},
                {tag: "letters", id: "12345a", name: "Alex", idError: true, nameError: false},
                {tag: "empty name", id: "123456", name: "", idError: false, nameError: true},
                {tag: "seventeen letters", id: "123456", name: "ABCDEFGHIJKLMNOPQ", idError: false, nameError: true},
                {tag: "both", id: "1234567", name: "", idError: true, nameError: true}
            ]
        }

        function test_invalidFields(data) {
            // A receiver picked from the discovered list waits for the join procedure: a
            // refused join resumes the discovery.
            Client.discoveryManager.selectReceiver("m-3", "")
            compare(Client.discoveryManager.state, DiscoveryManager.Validating)
            fill(data.id, data.name)
            mouseClick(connectButton)
            compare(idField.errorMode, data.idError)
            compare(nameField.errorMode, data.nameError)
            compare(Client.discoveryManager.state, DiscoveryManager.Idle)
            verify(!form.busy)
            compare(joinsStarted(), [])
        }
        function test_join_data() {
            return [
                {tag: "six digits", id: "123456", name: "Alex"},
                {tag: "ten digits", id: "1234567890", name: "Sixteen letters!"}
            ]
        }

        function test_join(data) {
            States.activeView = States.attendeesView
            fill(data.id, data.name)
            mouseClick(connectButton)
            compare(States.activeView, States.sessionView)
            verify(form.busy)
            verify(!idField.enabled && !nameField.enabled)
            compare(Client.settings.name, data.name)
            compare(Client.discoveryManager.state, DiscoveryManager.Idle)
            waitForJoin(data.id)
            compare(Receiver.checkedMeetings(), [data.id])
        }

        function test_askResolutionHandsTheJoinToTheQualityDialog() {
            Client.settings.askResolution = true
            fill("654321", "Sam")
            mouseClick(connectButton)
            compare(streamingQualityDialog.calls, ["open"])
            compare(streamingQualityDialog.meetingID, "654321")
            compare(streamingQualityDialog.attendeeName, "Sam")
            form.busy = false
            compare(joinsStarted(), [])
        }

        function test_notIdleDoesNothing_data() {
            return [
                {tag: "connecting", status: Connection.Connecting},
                {tag: "connected", status: Connection.Connected}
            ]
        }

        // A join under way, or a meeting: Connect starts nothing, not even the checks.
        function test_notIdleDoesNothing(data) {
            if (data.status === Connection.Connecting)
                Receiver.startJoin("246802")
            else
                verify(Receiver.join("246802"))
            compare(connection.status, data.status)
            States.activeView = States.attendeesView
            fill("1234567", "")
            mouseClick(connectButton)
            verify(!idField.errorMode && !nameField.errorMode)
            compare(States.activeView, States.attendeesView)
            compare(connection.status, data.status)
            compare(connection.meeting.id, "246802")
            compare(Receiver.checkedMeetings(), [])
        }

        function test_joinOnceTheLastMeetingEnded_data() {
            return [
                {tag: "valid", id: "135791", name: "Alex", joins: true},
                {tag: "invalid", id: "1234567", name: "", joins: false}
            ]
        }

        // Connect while the last meeting still ends (its call closing, which the receiver
        // ended): the fields are checked, and a valid join waits, busy, until the
        // connection is Idle, then starts by itself.
        function test_joinOnceTheLastMeetingEnded(data) {
            verify(Receiver.join("246802"))
            Receiver.setSessionStatus(Session.SessionDisconnecting)
            compare(connection.status, Connection.Disconnecting)
            States.activeView = States.attendeesView
            fill(data.id, data.name)
            mouseClick(connectButton)
            compare(idField.errorMode, !data.joins)
            compare(nameField.errorMode, !data.joins)
            compare(States.activeView, States.sessionView)
            compare(form.busy, data.joins)
            compare(connection.status, Connection.Disconnecting)

            Receiver.setSessionStatus(Session.SessionDisconnected)
            if (!data.joins) {
                compare(connection.status, Connection.Idle)
                verify(!form.busy)
                compare(joinsStarted(), [])
                return
            }
            waitForJoin(data.id)
            verify(form.busy)
            compare(Receiver.checkedMeetings(), [data.id])
        }

        function test_returnJoins_data() {
            return [{tag: "in the id field", field: "txtFieldMeetingId"}, {tag: "in the name field", field: "txtFieldName"}]
        }

        function test_returnJoins(data) {
            fill("123456", "Alex")
            findChild(form, data.field).forceActiveFocus()
            keyClick(Qt.Key_Return)
            waitForJoin("123456")
            compare(Receiver.checkedMeetings(), ["123456"])
        }
        function test_connectionError_data() {
            const problem = ["Problem encountered", "We've encountered a problem with your previous action. Please try again or contact your system administrator for assistance."]
            return [
                {tag: "meeting full", code: Connection.MeetingFull, dialog: ["Session full", "Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again."], positive: true, button: "Ok"},
                {tag: "teacher not allowed", code: Connection.LoginAsTeacherNotAllowed, dialog: ["There’s been a problem", "We encountered an issue while trying to connect.<br><br>Please check your internet connection and try again."], positive: false, button: "OK"},
                {tag: "teacher not supported", code: Connection.LoginAsTeacherNotSupported, dialog: ["Update required", "Before you can control a session, you must update the main display to the latest version."], positive: false, button: "Ok"},
                {tag: "moderator mode disabled", code: Connection.LoginAsTeacherModeratorModeDisabled, dialog: ["Enable Moderator mode", "Before you can control the session, you must first enable Moderator mode.<br/><br/>Go to the main display and turn on Moderator mode in Settings > Session Management, then connect again."], positive: true, button: "Ok"},
                {tag: "old receiver, moderator off", code: Connection.TeacherWithOldReceiverModeratorIsOff, dialog: ["Failed to connect", "There was a problem trying to connect. Please ensure this app and the main display are on the latest version.<br/><br/>After updating, ensure Moderator mode is enabled in Settings > Session Management, then connect again."], positive: false, button: "Ok"},
                {tag: "old receiver, moderator on", code: Connection.TeacherWithOldReceiverModeratorIsOn, dialog: ["Failed to connect", "There was a problem trying to connect. Please ensure this app and the main display are on the latest version."], positive: false, button: "Ok"},
                {tag: "teacher in lobby", code: Connection.TeacherInLobbyNotSupportedYet, dialog: ["Unlimited Connections isn't supported yet", "With Unlimited Connections enabled, the session can only be controlled from the main display..<br/><br/>To continue, go to the main display and disable Unlimited Connections in Settings > Session Management."], positive: false, button: "Ok"},
                {tag: "unknown error", code: Connection.UnknownError, dialog: ["Connection issue", "An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin."], positive: true, button: "OK"},
                {tag: "bad state of receiver", code: Connection.BadStateOfReceiver, idError: true},
                {tag: "bad meeting id (13)", code: 13, idError: true},
                {tag: "initialization failed", code: Connection.InitializationFailed, idError: true},
                {tag: "socket error", code: Connection.SocketError, idError: true},
                {tag: "lobby not available", code: Connection.JoinLobbyNotAvailable, idError: true},
                {tag: "connect timeout (15)", code: 15, dialog: problem, positive: false, button: "Ok"},
                {tag: "lobby leave failed (20)", code: 20, dialog: problem, positive: false, button: "Ok"},
                {tag: "bad pin", code: Connection.BadPin, dialog: problem, positive: false, button: "Ok"},
                {tag: "duplicated uid", code: Connection.DuplicatedUId, dialog: problem, positive: false, button: "Ok"},
                {tag: "moderator mode enabled", code: Connection.LoginAsTeacherModeratorModeEnabled, dialog: problem, positive: false, button: "Ok"}
            ]
        }

        // The receiver refuses the join with the error's code.
        function test_connectionError(data) {
            fill("123456", "Alex")
            mouseClick(connectButton)
            verify(form.busy)
            waitForJoin("123456")
            Receiver.subscribe("ok")
            verify(form.busy)
            Receiver.send({subject: "connection-refused", body: {reason: data.code}})
            verify(!form.busy)
            // The join is over: the start screen is back and a new join can start.
            compare(connection.status, Connection.Idle)
            compare(States.state, States.joinState)
            if (data.idError) {
                verify(idField.errorMode)
                verify(!mainModalDialog.visible)
                return
            }
            verify(!idField.errorMode)
            tryVerify(function () { return mainModalDialog.opened }, TestTools.eventTimeoutMs)
            compare([mainModalDialog.title, mainModalDialog.message], data.dialog)
            compare(mainModalDialog.positive, data.positive)
            const button = findChild(mainModalDialog.contentItem, data.positive ? "btnMainModalPrimary"
                                                                                : "btnMainModalDestructive")
            compare(button.text, data.button)
        }

        function test_statusClearsBusy_data() {
            return [
                {tag: "idle", status: Connection.Idle, busy: false},
                {tag: "disconnected", status: Connection.Disconnected, busy: false},
                {tag: "connected", status: Connection.Connected, busy: false},
                {tag: "connecting", status: Connection.Connecting, busy: true}
            ]
        }

        function test_statusClearsBusy(data) {
            fill("123456", "Alex")
            mouseClick(connectButton)
            waitForJoin("123456")
            Receiver.setConnectionStatus(Connection.Reconnecting)
            Receiver.setConnectionStatus(data.status)
            compare(form.busy, data.busy)
        }

        // The broadcast check finds the meeting's display broadcasting: the user views
        // the broadcast or joins all the same.
        function test_broadcastQuestion() {
            Receiver.setBroadcastAvailable(true)
            fill("654321", "Alex")
            mouseClick(connectButton)
            tryVerify(function () { return mainModalDialog.opened }, TestTools.eventTimeoutMs)
            compare(mainModalDialog.title, "Broadcasting Main Display")
            compare(findChild(mainModalDialog.contentItem, "btnMainModalPrimary").text, "View broadcast")
            compare(findChild(mainModalDialog.contentItem, "btnMainModalSecondary").text, "Join session")
            compare(connection.status, Connection.Idle)
            mouseClick(findChild(mainModalDialog.contentItem, "btnMainModalSecondary"))
            verify(form.busy)
            waitForJoin("654321")
            compare(Receiver.analyticsEvents(), ["popup-btn-join-meeting"])
            compare(Receiver.openedUrls(), [])

            verify(Receiver.leave())
            Receiver.setBroadcastAvailable(true)
            mouseClick(connectButton)
            tryVerify(function () { return mainModalDialog.opened }, TestTools.eventTimeoutMs)
            mainModalDialog.acceptButton()
            verify(!form.busy)
            compare(Receiver.analyticsEvents(), ["popup-btn-join-bcast-to-ppants"])
            compare(Receiver.openedUrls().length, 1)
            verify(Receiver.openedUrls()[0].endsWith("/654321"), Receiver.openedUrls()[0])
            compare(connection.status, Connection.Idle)
        }

        // The Client's signal, which the program raises where the system asks for local
        // network access (not on Linux); the permission review does nothing here.
        function test_localNetworkPermission() {
            form.busy = true
            Client.localNetworkPermissionNotGranted()
            verify(!form.busy)
            tryVerify(function () { return mainModalDialog.opened }, TestTools.eventTimeoutMs)
            compare([mainModalDialog.title, mainModalDialog.message],
                    ["Local network access is required",
                     "To connect, open settings and allow local network access for this app."])
            mainModalDialog.acceptButton()
            tryVerify(function () { return !mainModalDialog.opened }, TestTools.eventTimeoutMs)
        }

        // A receiver picked from the discovered list: its meeting id replaces the typed
        // one and the join starts once the discovery checked it.
        function test_discovery() {
            Receiver.setInternet(true)
            idField.text = "999999"
            nameField.text = "Alex"
            Client.discoveryManager.selectReceiver("m-7", "777777")
            compare(idField.text, "")
            verify(form.busy)
            tryCompare(idField, "text", "777777", TestTools.eventTimeoutMs)
            waitForJoin("777777")
            compare(Receiver.checkedMeetings(), ["777777"])
            Client.discoveryManager.resume()
            verify(!form.busy)
        }

        function test_headingFollowsSignIn_data() {
            return [
                {tag: "guest", teacher: false, title: "Share your screen", subtitle: "Connect to the session to share your screen."},
                {tag: "teacher", teacher: true, title: "Control your session", subtitle: "Invite participants to share and take control of your session"}
            ]
        }

        function test_headingFollowsSignIn(data) {
            if (data.teacher)
                Receiver.signIn()
            compare(States.teacherLogged, data.teacher)
            compare(findChild(form, "txtCredentialsTitle").text, data.title)
            compare(findChild(form, "txtCredentialsSubtitle").text, data.subtitle)
        }
    }
}
