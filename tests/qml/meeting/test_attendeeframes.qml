import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The frames the attendee list draws as participants arrive and leave, in a meeting of
// the real Client that the receiver plays: one list over the meeting's attendees (its
// fixed list for four seats, its scrolling list for a thousand), shown once the meeting is
// joined, as a moderator opens it. The local user is not the teacher and not among the
// rows, which are ordered by name alone, so that newcomers can sort above the first row.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 900
    height: 900

    AttendeesList {
        id: attendees
        visible: false
    }

    // Changed for the frame that closes each count.
    Rectangle {
        id: marker
        x: host.width - width
        width: 4
        height: 4
        color: "black"
    }

    FrameCounter {
        id: counter
        item: host
    }

    TestCase {
        name: "AttendeeFrames"
        when: windowShown

        readonly property var connection: Client.connection

        function init() {
            Client.settings.name = "Me"
        }

        function cleanup() {
            attendees.visible = false
            verify(Receiver.leave())
        }

        function node(uid, name) {
            return {uid: uid, name: name, deviceType: "desktop", deviceOS: "linux", "connection-status": 2}
        }

        // Four digits, so that the names sort as the numbers do.
        function numbered(prefix, n) {
            return prefix + " " + ("000" + n).slice(-4)
        }

        // Joins a meeting of seats with "Aaron 0001" … up to first (uids a1 …) and "User
        // 0001" … (uids u1 …), rows in all.
        function join(rows, first, seats) {
            const nodes = []
            for (let n = 1; n <= first; ++n)
                nodes.push(node("a" + n, numbered("Aaron", n)))
            for (let n = 1; n <= rows - first; ++n)
                nodes.push(node("u" + n, numbered("User", n)))
            verify(Receiver.join("123456", {nodes: nodes, limitations: {activeDisplayAllow: true, maxUsers: seats}}))
        }

        // Waits until the view has laid out the change and nothing animates, then until the
        // frame marked after that is shown: the frames drawn since before is what the
        // change drew.
        function framesSince(view, before) {
            tryVerify(function () { return !isPolishScheduled(view) && !counter.animating }, TestTools.eventTimeoutMs,
                      "the view laid out and nothing animating")
            counter.mark()
            marker.color = Qt.colorEqual(marker.color, "black") ? "white" : "black"
            tryVerify(function () { return counter.marked }, TestTools.eventTimeoutMs, "the marked frame shown")
            // The marked frame is not the change's.
            return counter.frames - before - 1
        }

        // Named in the order they come, or, descending, each sorting above those before.
        function arrivals(prefix, count, descending) {
            const changes = []
            for (let i = 1; i <= count; ++i) {
                const n = descending ? count + 1 - i : i
                changes.push({arrive: numbered(prefix, n), uid: prefix + n})
            }
            return changes
        }

        function departures(prefix, count) {
            const changes = []
            for (let n = 1; n <= count; ++n)
                changes.push({leave: prefix + n})
            return changes
        }

        // rows: the attendees at the start, first of them named "Aaron …" (uids a1 …), the
        // others "User …" (uids u1 …); changes: arrivals (a name and a uid) and departures
        // (a uid), each waited for on its own.
        function test_oneFramePerChange_data() {
            return [
                {tag: "scrolling list, 50 arrivals above its first row", seats: 1000, rows: 1000, first: 0,
                    changes: arrivals("Aaron", 50, true)},
                {tag: "scrolling list, 50 arrivals among its shown rows", seats: 1000, rows: 1000, first: 0,
                    changes: arrivals("User 0001", 50)},
                {tag: "scrolling list, 50 arrivals below its shown rows", seats: 1000, rows: 1000, first: 0,
                    changes: arrivals("Zoe", 50)},
                {tag: "scrolling list, its first row leaving 50 times", seats: 1000, rows: 1000, first: 50,
                    changes: departures("a", 50)},
                {tag: "scrolling list, 50 leaving after its first row", seats: 1000, rows: 1000, first: 1,
                    changes: departures("u", 50)},
                {tag: "scrolling list halfway down, 20 arrivals above its first shown row", seats: 1000, rows: 1000,
                    first: 0, scrollTo: 500, changes: arrivals("Aaron", 20, true)},
                {tag: "scrolling list halfway down, 20 leaving above its first shown row", seats: 1000, rows: 1000,
                    first: 20, scrollTo: 500, changes: departures("a", 20)},
                {tag: "fixed list, arrivals above its first row, then their departures", seats: 4, rows: 1, first: 0,
                    changes: arrivals("Aaron", 3, true).concat(departures("Aaron", 3))},
                {tag: "fixed list, arrivals after its first row, then their departures", seats: 4, rows: 1, first: 0,
                    changes: arrivals("Zoe", 3).concat(departures("Zoe", 3))},
                {tag: "fixed list, its first row leaving", seats: 4, rows: 4, first: 3, changes: departures("a", 3)}
            ]
        }

        function test_oneFramePerChange(data) {
            join(data.rows, data.first, data.seats)
            attendees.visible = true
            const fixed = data.seats <= 4
            const view = findChild(attendees, fixed ? "lstAttendeesFixed" : "lstAttendeesScrolling")
            verify(view)
            tryCompare(view, "count", data.rows, TestTools.eventTimeoutMs)
            if (data.scrollTo)
                view.positionViewAtIndex(data.scrollTo, ListView.Beginning)
            framesSince(view, counter.frames)

            const frames = []
            let rows = data.rows
            for (const change of data.changes) {
                const before = counter.frames
                if (change.arrive) {
                    Receiver.send({subject: "connect", body: {node: node(change.uid, change.arrive)}})
                    ++rows
                } else {
                    Receiver.send({subject: "disconnect", source: change.leave, body: {}})
                    --rows
                }
                tryCompare(view, "count", rows, TestTools.eventTimeoutMs)
                frames.push(framesSince(view, before))
            }
            const total = frames.reduce(function (sum, n) { return sum + n }, 0)
            verify(frames.every(function (n) { return n <= 1 }),
                   "at most one frame a change; " + total + " frames for " + data.changes.length + " changes: " + frames.join(" "))
        }
    }
}
