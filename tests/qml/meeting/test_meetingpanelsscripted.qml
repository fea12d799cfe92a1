import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The cases of the meeting panels whose inputs the real Client gives no way to: a running
// screen capturer (the Linux connection reports none), the shared items' own presenting,
// videos and web links, and remote control of a user not allowed to. They run over the
// scripted client.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 1900
    height: 1200

    MainModalDialog { id: mainModalDialog }
    MainModalDialog { id: denyPreviewDialog }
    FakeDialogs { id: sourceSelectionDialog }
    FakeDialogs { id: stopSharingScreenDialog }
    FakeDialogs { id: clearAnnotationsDialog }
    FakeDialogs { id: streamingQualityDialog }

    Component { id: connectionComponent; FakeConnection {} }
    Component { id: sessionComponent; FakeSession {} }
    Component { id: meetingComponent; FakeMeeting {} }
    Component { id: controllerComponent; FakeRemoteControlController {} }

    Row {
        anchors.fill: parent

        LeftPanel {
            id: leftPanel
            height: parent.height
        }

        Item {
            width: parent.width - leftPanel.width
            height: parent.height

            MainPanel {
                id: mainPanel
                anchors.fill: parent
            }
        }
    }

    MeetingPanelHeader {
        id: header
        width: 1500
        y: 1000
    }

    TestCase {
        name: "MeetingPanelsScripted"
        when: windowShown

        property var connection: null
        property var session: null
        property var meeting: null
        property var other: null
        property var whiteboard: null

        function init() {
            session = createTemporaryObject(sessionComponent, host, {uid: "me", name: "Me"})
            other = createTemporaryObject(sessionComponent, host, {uid: "ann", name: "Ann", screenEnabled: true})
            whiteboard = createTemporaryObject(sessionComponent, host,
                                               {uid: "wb", name: "Board", type: Session.SessionTypeWhiteboard})
            meeting = createTemporaryObject(meetingComponent, host)
            connection = createTemporaryObject(connectionComponent, host, {
                session: session, meeting: meeting, status: Connection.Connected,
                remoteControlController: createTemporaryObject(controllerComponent, host)
            })
            Client.connection = connection
            Client.calls = []
            Client.featureFlagsManager.enabled = []
            sourceSelectionDialog.calls = []
            stopSharingScreenDialog.calls = []
            States.reset()
            header.presenterMode = false
            header.gridViewMode = false
            header.backgroundMode = false
        }

        function cleanup() {
            mainModalDialog.close()
            denyPreviewDialog.close()
            Client.connection = null
        }

        function shown(item) {
            for (let it = item; it; it = it.parent) {
                if (!it.visible)
                    return false
            }
            return true
        }

        function child(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }

        function openedDialog() {
            tryVerify(function () { return mainModalDialog.opened }, TestTools.eventTimeoutMs)
            return [mainModalDialog.title, mainModalDialog.message]
        }

        function test_sessionItemPicksTheState_data() {
            return [
                {tag: "controlling but not capable", capable: false, controlling: true, isAD: false, teacher: true, state: "Meeting"}
            ]
        }

        function test_sessionItemPicksTheState(data) {
            States.state = States.attendeesState
            States.activeView = States.attendeesView
            States.remoteControlCapable = data.capable
            States.remoteControlControlling = data.controlling
            States.teacherLogged = data.teacher
            session.isAD = data.isAD
            mouseClick(child(leftPanel, "LeftPanelSession"))
            compare(States.activeView, States.sessionView)
            compare(States.state, data.state)
        }

        function test_exitWhileCapturing() {
            connection.capturerActive = true
            mouseClick(child(leftPanel, "LeftPanelExit"))
            compare(stopSharingScreenDialog.calls, ["showDialog "])
            verify(!mainModalDialog.visible)
        }

        function test_presentedMediaBringsTheSessionView_data() {
            return [{tag: "no control", controlling: false, view: "SessionView"},
                    {tag: "controlling", controlling: true, view: "SharedItemsView"}]
        }

        function test_presentedMediaBringsTheSessionView(data) {
            States.activeView = States.sharedItemsView
            States.remoteControlControlling = data.controlling
            meeting.mediaList.presenting = true
            compare(States.activeView, data.view)
        }

        function test_meetingPanelViews_data() {
            return [
                {tag: "someone's video", status: Meeting.MeetingVideoPlaying, view: "pnlMeetingVideo"},
                {tag: "own video", status: Meeting.MeetingVideoPlaying, presenting: true, view: "pnlMeetingYourVideo"},
                {tag: "web link", status: Meeting.MeetingWebBrowsing, view: "pnlMeetingWebLink"}
            ]
        }

        function test_meetingPanelViews(data) {
            States.state = States.meetingState
            meeting.presenter = data.board ? whiteboard : other
            connection.limitations.activeDisplayAllow = data.activeDisplay !== false
            meeting.mediaList.presenting = !!data.presenting
            meeting.status = data.status
            const views = ["pnlMeetingIdle", "pnlMeetingGrid", "pnlMeetingPresenter", "pnlMeetingVideo",
                           "pnlMeetingWebLink", "pnlMeetingScreen", "pnlMeetingYourVideo"]
            compare(views.filter(function (name) { return child(mainPanel, name).visible }), [data.view])
        }

        function test_headerFirstLine_data() {
            return [
                {tag: "own media", presenterMode: true, presenter: "ann", media: true, text: "Me (you)"}
            ]
        }

        function test_headerFirstLine(data) {
            meeting.presenter = data.presenter === "ann" ? other : data.presenter === "wb" ? whiteboard : null
            meeting.mediaList.presenting = !!data.media
            header.presenterMode = !!data.presenterMode
            header.gridViewMode = !!data.grid
            compare(header.meetingText, "Meeting ID: 123456")
            compare(child(header, "txtHeaderMeetingId").visible, !!data.plain)
            if (data.plain)
                return
            compare(child(header, "txtHeaderFirstLine").text, data.text)
            compare(child(header, "txtHeaderMeetingIdSmall").text, "Meeting ID: 123456")
        }

        function test_headerButtons_data() {
            return [
                {tag: "own media", media: true, share: false, resume: false, pause: false, stop: true, stopText: "Stop presenting"},
            ]
        }

        function test_headerButtons(data) {
            States.state = data.state || States.meetingState
            connection.limitations.moderatorMode = !!data.moderator
            States.activeTeacher = !!data.teacher
            session.screenEnabled = !!data.screen
            meeting.mediaList.presenting = !!data.media
            header.gridViewMode = !!data.grid
            compare(child(header, "btnHeaderShare").visible, data.share)
            compare(child(header, "btnHeaderResume").visible, data.resume)
            compare(child(header, "btnHeaderPause").visible, data.pause)
            compare(child(header, "btnHeaderStop").visible, data.stop)
            if (data.stop)
                compare(child(header, "btnHeaderStop").text, data.stopText)
        }

        function test_headerStop_data() {
            return [
                {tag: "own media", presenting: true, calls: [], media: ["stopMediaItem video-7"]}
            ]
        }

        function test_headerStop(data) {
            States.state = data.state || States.meetingState
            header.gridViewMode = !!data.grid
            meeting.mediaList.presenting = !!data.presenting
            meeting.activeMedia = {id: "video-7", name: "Clip", status: 0}
            mouseClick(child(header, "btnHeaderStop"))
            compare(connection.calls, data.calls)
            compare(meeting.mediaList.calls, data.media)
        }
    }
}
