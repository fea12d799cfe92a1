import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The participants panel: its lists and seats, the header buttons, grid view and the
// actions of each participant's row.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 1900
    height: 1400

    MainModalDialog { id: mainModalDialog }
    FakeDialogs { id: sourceSelectionDialog }

    Component { id: connectionComponent; FakeConnection {} }
    Component { id: sessionComponent; FakeSession {} }
    Component { id: meetingComponent; FakeMeeting {} }
    Component { id: controllerComponent; FakeRemoteControlController {} }

    AttendeesPanel {
        id: panel
        anchors.fill: parent
    }

    TestCase {
        name: "Attendees"
        when: windowShown

        property var connection: null
        property var session: null
        property var meeting: null

        function init() {
            session = createTemporaryObject(sessionComponent, host,
                                            {uid: "me", name: "Me", teacherStatus: Session.TeacherStatusActive})
            meeting = createTemporaryObject(meetingComponent, host)
            connection = createTemporaryObject(connectionComponent, host, {
                session: session, meeting: meeting, status: Connection.Connected,
                remoteControlController: createTemporaryObject(controllerComponent, host)
            })
            Client.connection = connection
            sourceSelectionDialog.calls = []
            States.reset()
            States.teacherLogged = true
            States.activeTeacher = true
            States.state = States.attendeesState
            States.activeView = States.attendeesView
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

        function shown(item) {
            for (let it = item; it; it = it.parent) {
                if (!it.visible)
                    return false
            }
            return true
        }

        function addRows(model, count, first) {
            for (let i = 0; i < count; ++i) {
                const n = (first || 0) + i
                model.append({name: n === 0 ? "Me" : "User " + n, uid: n === 0 ? "me" : "u" + n, isMaximized: false})
            }
        }

        function seats(column) {
            let count = 0
            for (let i = 0; i < column.children.length; ++i) {
                if (column.children[i].objectName === "emptySeat")
                    ++count
            }
            return count
        }

        function openedDialog() {
            tryVerify(function () { return mainModalDialog.opened }, TestTools.eventTimeoutMs)
            return [mainModalDialog.title, mainModalDialog.message]
        }

        function test_fixedListShowsFreeSeats() {
            connection.limitations.maxUsers = 4
            addRows(meeting.attendees, 2)
            const list = child(child(panel, "colAttendeeList"), "lstAttendees")
            const fixed = child(list, "lstAttendeesFixed")
            verify(fixed.visible)
            verify(!fixed.interactive)
            verify(!child(list, "lstAttendeesScrolling").parent.visible)
            tryCompare(fixed, "count", 2, TestTools.eventTimeoutMs)
            compare(fixed.footerItem.objectName, "colEmptySeats")
            compare(seats(fixed.footerItem), 2)
            meeting.attendees.append({name: "Late", uid: "late", isMaximized: false})
            tryCompare(list, "count", 3, TestTools.eventTimeoutMs)
            compare(seats(fixed.footerItem), 1)
        }

        function test_largeMeetingScrolls_data() {
            return [
                {tag: "four rows", rows: 4, interactive: false},
                {tag: "five rows", rows: 5, interactive: true}
            ]
        }

        function test_largeMeetingScrolls(data) {
            connection.limitations.maxUsers = 6
            addRows(meeting.attendees, data.rows)
            const list = child(child(panel, "colAttendeeList"), "lstAttendees")
            verify(!child(list, "lstAttendeesFixed").visible)
            const scrolling = child(list, "lstAttendeesScrolling")
            verify(shown(scrolling))
            tryCompare(scrolling, "count", data.rows, TestTools.eventTimeoutMs)
            compare(scrolling.interactive, data.interactive)
        }

        function test_header_data() {
            return [
                {tag: "teacher", lobby: false, teacher: Session.TeacherStatusActive, title: "Participants", count: "(3/4)", subtitle: "Invite a participant to share their screen."},
                {tag: "teacher in lobby", lobby: true, teacher: Session.TeacherStatusActive, title: "Participants", count: "(3)", subtitle: "Invite a participant to share their screen."},
                {tag: "inactive teacher", lobby: false, teacher: Session.TeacherStatusInactive, title: "Participants", count: "", subtitle: "Invite a participant to share their screen."},
                {tag: "grid view", grid: true, teacher: Session.TeacherStatusActive, title: "Grid view", countHidden: true, subtitle: "View up to 4 participants on the main display at once."}
            ]
        }

        function test_header(data) {
            addRows(meeting.attendees, 3)
            connection.limitations.lobbyMode = !!data.lobby
            session.teacherStatus = data.teacher
            meeting.status = data.grid ? Meeting.MeetingSplitView : Meeting.MeetingIdle
            compare(child(panel, "txtAttendeesTitle").text, data.title)
            compare(child(panel, "txtAttendeesSubtitle").text, data.subtitle)
            const count = child(panel, "txtAttendeesCount")
            compare(count.visible, !data.countHidden)
            if (!data.countHidden)
                compare(count.text, data.count)
        }

        function test_bodyBlocks_data() {
            return [
                {tag: "none", teacher: Session.TeacherStatusNone, confirm: true, title: "Set yourself as moderator", text: "To control this session, please set yourself as a moderator on the main display."},
                {tag: "inactive", teacher: Session.TeacherStatusInactive, confirm: true, title: "Set yourself as moderator", text: "To control this session, please set yourself as a moderator on the main display."},
                {tag: "waiting", teacher: Session.TeacherStatusWaitingConfirmation, confirm: true, title: "Confirm your connection", text: "You need to confirm your connection on the main display before you can control this session."},
                {tag: "active", teacher: Session.TeacherStatusActive, confirm: false},
                {tag: "active in grid", teacher: Session.TeacherStatusActive, grid: true, confirm: false}
            ]
        }

        function test_bodyBlocks(data) {
            session.teacherStatus = data.teacher
            meeting.status = data.grid ? Meeting.MeetingSplitView : Meeting.MeetingIdle
            compare(child(panel, "colConfirmConnection").visible, data.confirm)
            compare(child(panel, "colAttendeeList").visible, !data.confirm && !data.grid)
            compare(child(panel, "rowGridLists").visible, !data.confirm && !!data.grid)
            if (data.confirm) {
                compare(child(panel, "txtConfirmTitle").text, data.title)
                compare(child(panel, "txtConfirmText").text, data.text)
            }
            compare(child(panel, "txtAttendeesFooter").visible, !data.grid)
            compare(child(panel, "txtAttendeesFooter").text,
                    "Note: When you invite someone to share, whatever is active on the main display will be ended..")
        }

        function test_headerButtons_data() {
            return [
                {tag: "teacher", remote: false, share: true, exit: false, stop: false},
                {tag: "teacher with remote control", capable: true, remote: true, share: true, exit: false, stop: false},
                {tag: "controlling", capable: true, controlling: true, remote: false, share: true, exit: false, stop: false},
                {tag: "presenter", presenter: true, remote: false, share: false, exit: false, stop: true},
                {tag: "grid", grid: true, capable: true, remote: false, share: false, exit: true, stop: false}
            ]
        }

        function test_headerButtons(data) {
            States.remoteControlCapable = !!data.capable
            States.remoteControlControlling = !!data.controlling
            meeting.presenter = data.presenter ? session : null
            meeting.status = data.grid ? Meeting.MeetingSplitView : Meeting.MeetingIdle
            compare(child(panel, "btnAttendeesRemoteControl").visible, data.remote)
            compare(child(panel, "btnAttendeesShare").visible, data.share)
            compare(child(panel, "btnAttendeesExitGrid").visible, data.exit)
            compare(child(panel, "btnAttendeesStopPresenting").visible, data.stop)
        }

        function test_exitGridView() {
            meeting.status = Meeting.MeetingSplitView
            mouseClick(child(panel, "btnAttendeesExitGrid"))
            compare(connection.calls, ["closeGridView"])
            verify(!mainModalDialog.visible)

            connection.calls = []
            addRows(meeting.gridAttendees, 1, 1)
            mouseClick(child(panel, "btnAttendeesExitGrid"))
            compare(connection.calls, [])
            compare(openedDialog(), ["Exit Grid view",
                                     "Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? "])
            compare(child(mainModalDialog.contentItem, "btnMainModalDestructive").text, "Yes, exit")
            mainModalDialog.acceptButton()
            compare(connection.calls, ["closeGridView"])
        }

        function test_openGridView() {
            addRows(meeting.attendees, 2)
            mouseClick(child(panel, "btnGridViewControl"))
            compare(connection.calls, ["openGridView"])
            compare(child(panel, "txtGridViewControlSubtitle").text, "View up to 4 participants on the main display.")
        }

        function test_openGridViewWhileControlling() {
            States.remoteControlCapable = true
            States.remoteControlControlling = true
            States.activeView = States.sessionView
            mouseClick(child(panel, "btnGridViewControl"))
            compare(connection.calls, [])
            compare(openedDialog(), ["Stop Remote Control",
                                     "Grid View cannot be used while Remote Control is active.<br/><br/>To open Grid View, you need to stop controlling the main display."])
            mainModalDialog.acceptButton()
            compare(connection.remoteControlController.calls, ["end"])
            compare(connection.calls, ["openGridView"])
            compare(States.activeView, States.attendeesView)
        }

        function test_remoteControlButton() {
            States.remoteControlCapable = true
            mouseClick(child(panel, "btnAttendeesRemoteControl"))
            compare(States.activeView, States.sessionView)
            compare(connection.remoteControlController.calls, ["begin"])
        }

        function test_stopPresenting() {
            meeting.presenter = session
            mouseClick(child(panel, "btnAttendeesStopPresenting"))
            compare(connection.calls, ["stopPresent"])
        }

        function test_reconnectingIgnoresClicks() {
            connection.reconnecting = true
            States.remoteControlCapable = true
            mouseClick(child(panel, "btnAttendeesRemoteControl"))
            mouseClick(child(panel, "btnAttendeesShare"))
            mouseClick(child(panel, "btnGridViewControl"))
            meeting.presenter = session
            mouseClick(child(panel, "btnAttendeesStopPresenting"))
            meeting.presenter = null
            meeting.status = Meeting.MeetingSplitView
            mouseClick(child(panel, "btnAttendeesExitGrid"))
            compare(connection.calls, [])
            compare(connection.remoteControlController.calls, [])
            compare(sourceSelectionDialog.calls, [])
            verify(!mainModalDialog.visible)
            compare(States.activeView, States.attendeesView)
        }

        // The buttons of one row: which are shown, by where the row is and who it is.
        function test_rowButtons_data() {
            return [
                {tag: "local row", list: "plain", uid: "me", buttons: ["btnAttendeeShare"]},
                {tag: "other row", list: "plain", uid: "u1", buttons: ["btnAttendeeRemove", "btnAttendeeInvite"]},
                {tag: "other presenting", list: "plain", uid: "u1", presenter: "u1", buttons: ["btnAttendeeRemove", "btnAttendeeStop"]},
                {tag: "local presenting", list: "plain", uid: "me", presenter: "me", buttons: ["btnAttendeeStop"]},
                {tag: "local outside grid", list: "outside", uid: "me", buttons: ["btnAttendeeAdd"]},
                {tag: "other outside grid", list: "outside", uid: "u1", buttons: ["btnAttendeeRemove", "btnAttendeeInvite"]},
                {tag: "in grid", list: "grid", uid: "u1", buttons: ["btnAttendeeRemove", "btnAttendeeRemoveFromGrid"]},
                {tag: "in grid, maximising allowed", list: "grid", uid: "u1", maximize: true, buttons: ["btnAttendeeRemove", "btnAttendeeMaximize", "btnAttendeeRemoveFromGrid"]}
            ]
        }

        function rowOf(list, uid) {
            const model = list === "grid" ? meeting.gridAttendees : list === "outside" ? meeting.outsideGridAttendees
                                                                             : meeting.attendees
            model.append({name: uid === "me" ? "Me" : "User 1", uid: uid, isMaximized: false})
            meeting.status = list === "plain" ? Meeting.MeetingIdle : Meeting.MeetingSplitView
            const view = list === "grid" ? child(panel, "lstGrid") : list === "outside" ? child(panel, "lstOutsideGrid")
                                                                                   : child(child(panel, "colAttendeeList"), "lstAttendees")
            tryVerify(function () { return findChild(view, "attendee_" + uid) !== null }, TestTools.eventTimeoutMs, "attendee_" + uid)
            const row = findChild(view, "attendee_" + uid)
            verify(shown(row))
            waitForRendering(row)
            return row
        }

        function test_rowButtons(data) {
            connection.limitations.gridMaximizeAllow = !!data.maximize
            meeting.presenter = data.presenter === "me" ? session : data.presenter
                                                          ? createTemporaryObject(sessionComponent, host, {uid: data.presenter, name: "User 1"})
                                                          : null
            const row = rowOf(data.list, data.uid)
            const names = ["btnAttendeeShare", "btnAttendeeRemove", "btnAttendeeMaximize", "btnAttendeeInvite",
                           "btnAttendeeAdd", "btnAttendeeStop", "btnAttendeeRemoveFromGrid"]
            compare(names.filter(function (name) { return child(row, name).visible }), data.buttons)
        }

        function test_rowActions_data() {
            return [
                {tag: "invite to present", list: "plain", uid: "u1", button: "btnAttendeeInvite", calls: ["inviteToPresent u1"]},
                {tag: "invite to the grid", list: "outside", uid: "u1", button: "btnAttendeeInvite", calls: ["inviteClientToGrid u1"]},
                {tag: "add self", list: "outside", uid: "me", button: "btnAttendeeAdd", calls: ["inviteClientToGrid me"], view: "SessionView"},
                {tag: "add self while controlling", list: "outside", uid: "me", button: "btnAttendeeAdd", controlling: true, calls: ["inviteClientToGrid me"], view: "AttendeesView"},
                {tag: "stop another", list: "plain", uid: "u1", presenter: "u1", button: "btnAttendeeStop", calls: ["stopPresentAttendee u1"]},
                {tag: "stop self", list: "plain", uid: "me", presenter: "me", button: "btnAttendeeStop", calls: ["stopPresent"]},
                {tag: "remove from grid", list: "grid", uid: "u1", button: "btnAttendeeRemoveFromGrid", calls: ["removeClientFromGrid u1"]}
            ]
        }

        function test_rowActions(data) {
            States.remoteControlControlling = !!data.controlling
            meeting.presenter = data.presenter === "me" ? session : data.presenter
                                                          ? createTemporaryObject(sessionComponent, host, {uid: data.presenter, name: "User 1"})
                                                          : null
            const row = rowOf(data.list, data.uid)
            connection.reconnecting = true
            mouseClick(child(row, data.button))
            compare(connection.calls, [])
            connection.reconnecting = false
            mouseClick(child(row, data.button))
            compare(connection.calls, data.calls)
            if (data.view)
                compare(States.activeView, data.view)
        }

        function test_removeParticipant() {
            const row = rowOf("plain", "u1")
            mouseClick(child(row, "btnAttendeeRemove"))
            compare(openedDialog(), ["Remove participant", "Are you sure you want to remove User 1 from the session?"])
            verify(!mainModalDialog.positive)
            compare(child(mainModalDialog.contentItem, "btnMainModalDestructive").text, "Yes, remove")
            mainModalDialog.acceptButton()
            compare(connection.calls, ["disconnectClient u1"])
        }

        function test_maximizeWaitsForTheList() {
            connection.limitations.gridMaximizeAllow = true
            const row = rowOf("grid", "u1")
            const button = child(row, "btnAttendeeMaximize")
            mouseClick(button)
            compare(connection.calls, ["maximizeClientInGrid u1"])
            verify(button.loading)
            verify(!button.enabled)
            mouseClick(button)
            compare(connection.calls, ["maximizeClientInGrid u1"])
            meeting.presentationUserListReceived()
            verify(!button.loading)
            meeting.gridAttendees.setProperty(0, "isMaximized", true)
            mouseClick(button)
            compare(connection.calls, ["maximizeClientInGrid u1", "minimizeClientInGrid u1"])
        }

        function test_rowShareAsksWhileAWhiteboardPresents() {
            meeting.presenter = createTemporaryObject(sessionComponent, host,
                                                      {uid: "wb", name: "Board", type: Session.SessionTypeWhiteboard})
            const row = rowOf("plain", "me")
            mouseClick(child(row, "btnAttendeeShare"))
            compare(openedDialog()[0], "Whiteboard is presenting")
            compare(sourceSelectionDialog.calls, [])
            mainModalDialog.acceptButton()
            compare(sourceSelectionDialog.calls, ["showDialog"])
        }

        function test_gridListHeaderCounts() {
            meeting.status = Meeting.MeetingSplitView
            connection.limitations.maxGridUsers = 6
            addRows(meeting.gridAttendees, 2, 1)
            tryCompare(child(child(panel, "lstGrid"), "txtGridListCount"), "text", "(2/6)", TestTools.eventTimeoutMs)
        }
    }
}
