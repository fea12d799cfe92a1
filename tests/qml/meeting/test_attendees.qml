import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The participants panel: its lists and seats, the header buttons, grid view and the
// actions of each participant's row, in a meeting of the real Client that the receiver
// plays, the local user ("Me") signed in and made its teacher.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 1900
    height: 1400

    MainModalDialog { id: mainModalDialog }
    FakeDialogs { id: sourceSelectionDialog }

    AttendeesPanel {
        id: panel
        anchors.fill: parent
    }

    TestCase {
        name: "Attendees"
        when: windowShown

        readonly property var connection: Client.connection
        readonly property var meeting: connection.meeting
        readonly property var session: connection.session

        function init() {
            Client.settings.name = "Me"
            sourceSelectionDialog.calls = []
        }

        function cleanup() {
            panel.visible = true
            mainModalDialog.close()
            verify(Receiver.leave())
            Receiver.signOut()
        }

        function participant(n, presenting) {
            return {uid: "u" + n, name: "User " + n, deviceType: "desktop", deviceOS: "linux", activeDisplay: !!presenting}
        }

        // Joins meeting 123456 signed in, with the local user and User 1 … User rows-1 (the
        // local user is the first row) and, when asked, the whiteboard; options:
        // {rows, presenter ("u1", "wb"), whiteboard, limitations (over those of a plain
        // meeting of four), teacher (the local user's status, an active teacher unless given)}.
        function join(options) {
            options = options || {}
            const nodes = []
            for (let n = 1; n < (options.rows === undefined ? 2 : options.rows); ++n)
                nodes.push(participant(n, options.presenter === "u" + n))
            if (options.whiteboard || options.presenter === "wb")
                nodes.push({uid: "wb", name: "Board", deviceType: "whiteboard", activeDisplay: options.presenter === "wb"})
            const limitations = {activeDisplayAllow: true, whiteBoardAllow: true, maxUsers: 4, maxUsersGridView: 4}
            for (const key in options.limitations || {})
                limitations[key] = options.limitations[key]
            Receiver.signIn()
            verify(Receiver.join("123456", {nodes: nodes, limitations: limitations}))
            const teacher = options.teacher === undefined ? Session.TeacherStatusActive : options.teacher
            Receiver.send({subject: "set-teacher", target: Receiver.clientUid, teacher: teacher})
            compare(session.teacherStatus, teacher)
            States.state = States.attendeesState
            States.activeView = States.attendeesView
            if (options.presenter)
                compare(meeting.presenter.uid, options.presenter)
            Receiver.clearSent()
        }

        // Asked to present, the receiver agrees.
        function presentSelf() {
            connection.startPresent()
            Receiver.send({subject: "active-display-response", body: {success: true}})
            compare(meeting.presenter, session)
            Receiver.clearSent()
        }

        // The local user starts controlling the main display.
        function control() {
            connection.remoteControlController.begin()
            verify(States.remoteControlControlling)
            Receiver.clearSent()
        }

        // The receiver opens its grid; uids: those it shows there, in order.
        function openGrid(uids) {
            Receiver.send({subject: "presentation-mode", body: {success: true}})
            compare(meeting.status, Meeting.MeetingSplitView)
            if (uids)
                gridList(uids)
        }

        // The receiver's list of who its grid shows (maximized: the uid shown large).
        function gridList(uids, maximized) {
            Receiver.send({subject: "presentation", body: {message: "user-list", presentationId: "123456",
                                                           users: uids.map(function (uid, i) {
                                                               return {"client-uid": uid, position: i, maximized: uid === maximized}
                                                           })}})
        }

        function who(uid) {
            return uid === Receiver.clientUid ? "me" : uid
        }

        // What the client sent the receiver, one word each.
        function sent() {
            return Receiver.sent().map(function (message) {
                switch (message.subject) {
                case "presentation-mode": return "grid " + (message.body.success ? "open" : "close")
                case "presentation": return message.body.message + " " + who(message.source)
                case "active-display-change": return (message.activate ? "present " : "stop ") + who(message.target)
                case "disconnect": return "disconnect " + who(message.source)
                default: return message.subject
                }
            })
        }

        // What clicking does while the link to the receiver is being restored: nothing sent.
        function whileReconnecting(clicks) {
            Receiver.loseLink()
            compare(connection.reconnecting, true)
            Receiver.clearSent()
            clicks()
            compare(sent(), [])
            Receiver.restoreLink()
            compare(connection.reconnecting, false)
            Receiver.clearSent()
        }

        function child(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }

        // Clicks item once the window shows it where the layout puts it now.
        function click(item) {
            waitForRendering(item)
            mouseClick(item)
        }

        function shown(item) {
            for (let it = item; it; it = it.parent) {
                if (!it.visible)
                    return false
            }
            return true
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
            join({rows: 2})
            const list = child(child(panel, "colAttendeeList"), "lstAttendees")
            const fixed = child(list, "lstAttendeesFixed")
            verify(fixed.visible)
            verify(!fixed.interactive)
            verify(!child(list, "lstAttendeesScrolling").parent.visible)
            tryCompare(fixed, "count", 2, TestTools.eventTimeoutMs)
            compare(fixed.footerItem.objectName, "colEmptySeats")
            compare(seats(fixed.footerItem), 2)
            // A newcomer's node says it is in the meeting ("connection-status" 2, connected).
            Receiver.send({subject: "connect",
                           body: {node: {uid: "late", name: "Late", deviceType: "desktop", deviceOS: "linux",
                                         "connection-status": 2}}})
            tryCompare(list, "count", 3, TestTools.eventTimeoutMs)
            compare(seats(fixed.footerItem), 1)
        }

        // Free seats are made only under the fixed list, and only while it shows; the rows
        // and the count follow the arrivals whatever the size of the meeting.
        function test_seatsOnlyUnderTheShownFixedList_data() {
            return [
                {tag: "four seats", maxUsers: 4, fixed: true, seats: [2, 1]},
                {tag: "four seats, panel hidden", maxUsers: 4, hidden: true, fixed: true, seats: [2, 0], shownSeats: 1},
                {tag: "six seats", maxUsers: 6, fixed: false, seats: [0, 0]},
                {tag: "a thousand seats", maxUsers: 1000, fixed: false, seats: [0, 0]},
                {tag: "four thousand seats", maxUsers: 4000, fixed: false, seats: [0, 0]}
            ]
        }

        function test_seatsOnlyUnderTheShownFixedList(data) {
            join({rows: 2, limitations: {maxUsers: data.maxUsers}})
            const list = child(child(panel, "colAttendeeList"), "lstAttendees")
            const fixed = child(list, "lstAttendeesFixed")
            const scrolling = child(list, "lstAttendeesScrolling")
            const rows = data.fixed ? fixed : scrolling
            const count = child(panel, "txtAttendeesCount")
            compare(fixed.visible, data.fixed)
            tryCompare(rows, "count", 2, TestTools.eventTimeoutMs)
            compare(seats(fixed.footerItem), data.seats[0])
            panel.visible = !data.hidden
            Receiver.send({subject: "connect",
                           body: {node: {uid: "late", name: "Late", deviceType: "desktop", deviceOS: "linux",
                                         "connection-status": 2}}})
            tryCompare(list, "count", 3, TestTools.eventTimeoutMs)
            compare(seats(fixed.footerItem), data.seats[1])
            compare(count.text, "(3/" + data.maxUsers + ")")
            panel.visible = true
            tryCompare(rows, "count", 3, TestTools.eventTimeoutMs)
            compare(seats(fixed.footerItem), data.shownSeats === undefined ? data.seats[1] : data.shownSeats)
            // The moderator first, then by name.
            tryVerify(function () { return rows.itemAtIndex(2) }, TestTools.eventTimeoutMs)
            compare([0, 1, 2].map(function (row) { return rows.itemAtIndex(row).name }), ["Me", "Late", "User 1"])
        }

        function test_largeMeetingScrolls_data() {
            return [
                {tag: "four rows", rows: 4, interactive: false},
                {tag: "five rows", rows: 5, interactive: true}
            ]
        }

        function test_largeMeetingScrolls(data) {
            join({rows: data.rows, limitations: {maxUsers: 6}})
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
            join({rows: 3, teacher: data.teacher, limitations: {lobbyMode: !!data.lobby}})
            if (data.grid)
                openGrid()
            compare(child(panel, "txtAttendeesTitle").text, data.title)
            compare(child(panel, "txtAttendeesSubtitle").text, data.subtitle)
            const count = child(panel, "txtAttendeesCount")
            compare(count.visible, !data.countHidden)
            if (!data.countHidden)
                compare(count.text, data.count)
        }

        // footer: the note on inviting, for an active teacher outside grid view.
        function test_bodyBlocks_data() {
            return [
                {tag: "none", teacher: Session.TeacherStatusNone, confirm: true, footer: false, title: "Set yourself as moderator", text: "To control this session, please set yourself as a moderator on the main display."},
                {tag: "inactive", teacher: Session.TeacherStatusInactive, confirm: true, footer: false, title: "Set yourself as moderator", text: "To control this session, please set yourself as a moderator on the main display."},
                {tag: "waiting", teacher: Session.TeacherStatusWaitingConfirmation, confirm: true, footer: false, title: "Confirm your connection", text: "You need to confirm your connection on the main display before you can control this session."},
                {tag: "active", teacher: Session.TeacherStatusActive, confirm: false, footer: true},
                {tag: "active in grid", teacher: Session.TeacherStatusActive, grid: true, confirm: false, footer: false}
            ]
        }

        function test_bodyBlocks(data) {
            join({teacher: data.teacher})
            if (data.grid)
                openGrid()
            compare(child(panel, "colConfirmConnection").visible, data.confirm)
            compare(child(panel, "colAttendeeList").visible, !data.confirm && !data.grid)
            compare(child(panel, "rowGridLists").visible, !data.confirm && !!data.grid)
            if (data.confirm) {
                compare(child(panel, "txtConfirmTitle").text, data.title)
                compare(child(panel, "txtConfirmText").text, data.text)
            }
            compare(child(panel, "txtAttendeesFooter").visible, data.footer)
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
            join({limitations: {remoteControlAllow: !!data.capable}})
            compare(States.remoteControlCapable, !!data.capable)
            if (data.controlling)
                control()
            if (data.presenter)
                presentSelf()
            if (data.grid)
                openGrid()
            compare(child(panel, "btnAttendeesRemoteControl").visible, data.remote)
            compare(child(panel, "btnAttendeesShare").visible, data.share)
            compare(child(panel, "btnAttendeesExitGrid").visible, data.exit)
            compare(child(panel, "btnAttendeesStopPresenting").visible, data.stop)
        }

        function test_exitGridView() {
            join()
            openGrid()
            click(child(panel, "btnAttendeesExitGrid"))
            compare(sent(), ["grid close"])
            verify(!mainModalDialog.visible)

            Receiver.clearSent()
            gridList(["u1"])
            click(child(panel, "btnAttendeesExitGrid"))
            compare(sent(), [])
            compare(openedDialog(), ["Exit Grid view",
                                     "Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? "])
            compare(child(mainModalDialog.contentItem, "btnMainModalDestructive").text, "Yes, exit")
            mainModalDialog.acceptButton()
            compare(sent(), ["grid close"])
        }

        function test_openGridView() {
            join()
            click(child(panel, "btnGridViewControl"))
            compare(sent(), ["grid open"])
            compare(child(panel, "txtGridViewControlSubtitle").text, "View up to 4 participants on the main display.")
        }

        function test_openGridViewWhileControlling() {
            join({limitations: {remoteControlAllow: true}})
            control()
            States.activeView = States.sessionView
            click(child(panel, "btnGridViewControl"))
            compare(sent(), [])
            compare(openedDialog(), ["Stop Remote Control",
                                     "Grid View cannot be used while Remote Control is active.<br/><br/>To open Grid View, you need to stop controlling the main display."])
            mainModalDialog.acceptButton()
            compare(sent(), ["end-remote-control", "grid open"])
            compare(States.activeView, States.attendeesView)
        }

        function test_remoteControlButton() {
            join({limitations: {remoteControlAllow: true}})
            click(child(panel, "btnAttendeesRemoteControl"))
            compare(States.activeView, States.sessionView)
            compare(sent(), ["begin-remote-control"])
        }

        function test_stopPresenting() {
            join()
            presentSelf()
            click(child(panel, "btnAttendeesStopPresenting"))
            compare(sent(), ["stop me"])
        }

        function test_reconnectingIgnoresClicks() {
            join({limitations: {remoteControlAllow: true}})
            whileReconnecting(function () {
                click(child(panel, "btnAttendeesRemoteControl"))
                click(child(panel, "btnAttendeesShare"))
                click(child(panel, "btnGridViewControl"))
            })
            presentSelf()
            whileReconnecting(function () { click(child(panel, "btnAttendeesStopPresenting")) })
            openGrid()
            whileReconnecting(function () { click(child(panel, "btnAttendeesExitGrid")) })
            compare(sourceSelectionDialog.calls, [])
            verify(!mainModalDialog.visible)
            compare(States.activeView, States.attendeesView)
            verify(!States.remoteControlControlling)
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

        // Joins as the row asks (presenter: "u1", "wb" or "me"; maximize: the grid allows it; controlling)
        // and returns the row of uid ("me": the local user) in list: "plain" (the meeting's
        // list), "outside" (grid view, not in the grid) or "grid" (in the grid).
        function rowOf(data) {
            join({presenter: data.presenter === "me" ? undefined : data.presenter,
                  limitations: {"grid-maximize-allow": !!data.maximize, remoteControlAllow: !!data.controlling}})
            if (data.presenter === "me")
                presentSelf()
            if (data.controlling)
                control()
            if (data.list !== "plain")
                openGrid(data.list === "grid" ? [data.uid] : [])
            const uid = data.uid === "me" ? Receiver.clientUid : data.uid
            const view = data.list === "grid" ? child(panel, "lstGrid") : data.list === "outside" ? child(panel, "lstOutsideGrid")
                                                                                           : child(child(panel, "colAttendeeList"), "lstAttendees")
            tryVerify(function () { return findChild(view, "attendee_" + uid) !== null }, TestTools.eventTimeoutMs, "attendee_" + uid)
            const row = findChild(view, "attendee_" + uid)
            verify(shown(row))
            waitForRendering(row)
            return row
        }

        function test_rowButtons(data) {
            const row = rowOf(data)
            const names = ["btnAttendeeShare", "btnAttendeeRemove", "btnAttendeeMaximize", "btnAttendeeInvite",
                           "btnAttendeeAdd", "btnAttendeeStop", "btnAttendeeRemoveFromGrid"]
            compare(names.filter(function (name) { return child(row, name).visible }), data.buttons)
        }

        function test_rowActions_data() {
            return [
                {tag: "invite to present", list: "plain", uid: "u1", button: "btnAttendeeInvite", sent: ["present u1"]},
                {tag: "invite to the grid", list: "outside", uid: "u1", button: "btnAttendeeInvite", sent: ["invite u1"]},
                {tag: "add self", list: "outside", uid: "me", button: "btnAttendeeAdd", sent: ["invite me"], view: "SessionView"},
                {tag: "add self while controlling", list: "outside", uid: "me", button: "btnAttendeeAdd", controlling: true, sent: ["invite me"], view: "AttendeesView"},
                {tag: "stop another", list: "plain", uid: "u1", presenter: "u1", button: "btnAttendeeStop", sent: ["stop u1"]},
                {tag: "stop self", list: "plain", uid: "me", presenter: "me", button: "btnAttendeeStop", sent: ["stop me"]},
                {tag: "remove from grid", list: "grid", uid: "u1", button: "btnAttendeeRemoveFromGrid", sent: ["kick u1"]}
            ]
        }

        function test_rowActions(data) {
            const row = rowOf(data)
            const button = child(row, data.button)
            whileReconnecting(function () { click(button) })
            click(button)
            compare(sent(), data.sent)
            if (data.view)
                compare(States.activeView, data.view)
        }

        function test_removeParticipant() {
            const row = rowOf({list: "plain", uid: "u1"})
            click(child(row, "btnAttendeeRemove"))
            compare(openedDialog(), ["Remove participant", "Are you sure you want to remove User 1 from the session?"])
            verify(!mainModalDialog.positive)
            compare(child(mainModalDialog.contentItem, "btnMainModalDestructive").text, "Yes, remove")
            mainModalDialog.acceptButton()
            compare(sent(), ["disconnect u1"])
        }

        function test_maximizeWaitsForTheList() {
            const row = rowOf({list: "grid", uid: "u1", maximize: true})
            const button = child(row, "btnAttendeeMaximize")
            click(button)
            compare(sent(), ["maximize u1"])
            verify(button.loading)
            verify(!button.enabled)
            click(button)
            compare(sent(), ["maximize u1"])
            // The receiver's answer: its grid, u1 shown large.
            Receiver.send({subject: "result-presentation",
                           body: {message: "maximize", presentationId: "123456",
                                  users: [{"client-uid": "u1", position: 0, maximized: true}]}})
            verify(!button.loading)
            tryCompare(row, "isMaximized", true, TestTools.eventTimeoutMs)
            click(button)
            compare(sent(), ["maximize u1", "minimize u1"])
        }

        function test_rowShareAsksWhileAWhiteboardPresents() {
            const row = rowOf({list: "plain", uid: "me", presenter: "wb"})
            click(child(row, "btnAttendeeShare"))
            compare(openedDialog()[0], "Whiteboard is presenting")
            compare(sourceSelectionDialog.calls, [])
            mainModalDialog.acceptButton()
            compare(sourceSelectionDialog.calls, ["showDialog"])
        }

        function test_gridListHeaderCounts() {
            join({rows: 3, limitations: {maxUsersGridView: 6}})
            openGrid(["u1", "u2"])
            tryCompare(child(child(panel, "lstGrid"), "txtGridListCount"), "text", "(2/6)", TestTools.eventTimeoutMs)
        }
    }
}
