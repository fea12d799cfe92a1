import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The main area, the navigation bar, the meeting screen, its idle view and the header.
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
        name: "MeetingPanels"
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

        function test_mainPanelShowsOneScreen_data() {
            return [
                {tag: "join", state: "Join", screen: "pnlMainStart"},
                {tag: "update", state: "Update", screen: "pnlMainStart"},
                {tag: "joining", state: "Joining", screen: "pnlMainStart"},
                {tag: "settings", state: "Settings", screen: "pnlMainSettings"},
                {tag: "meeting", state: "Meeting", screen: "pnlMainMeeting"},
                {tag: "presenter", state: "Presenter", screen: "pnlMainPresenting"},
                {tag: "attendees", state: "Attendees", screen: "pnlMainAttendees"},
                {tag: "remote control", state: "RemoteControl", screen: "pnlMainRemoteControl"},
                {tag: "disconnecting", state: "Disconnecting", screen: "pnlMainDisconnecting"},
                {tag: "shared items", state: "SharedItems", screen: "pnlMainSharedItems"}
            ]
        }

        function test_mainPanelShowsOneScreen(data) {
            States.state = data.state
            const screens = ["pnlMainStart", "pnlMainSettings", "pnlMainMeeting", "pnlMainPresenting",
                             "pnlMainAttendees", "pnlMainRemoteControl", "pnlMainDisconnecting", "pnlMainSharedItems"]
            const visible = screens.filter(function (name) { return child(mainPanel, name).visible })
            compare(visible, [data.screen])
        }

        function test_collapseButton_data() {
            return [
                {tag: "presenting, active display", status: Meeting.MeetingPresenting, state: "Meeting", activeDisplay: true, board: false, shown: true},
                {tag: "presenting whiteboard", status: Meeting.MeetingPresenting, state: "Meeting", activeDisplay: false, board: true, shown: true},
                {tag: "presenting, no active display", status: Meeting.MeetingPresenting, state: "Meeting", activeDisplay: false, board: false, shown: false},
                {tag: "attendees state", status: Meeting.MeetingPresenting, state: "Attendees", activeDisplay: true, board: false, shown: false},
                {tag: "idle", status: Meeting.MeetingIdle, state: "Meeting", activeDisplay: true, board: false, shown: false}
            ]
        }

        function test_collapseButton(data) {
            meeting.presenter = data.board ? whiteboard : other
            meeting.status = data.status
            connection.limitations.activeDisplayAllow = data.activeDisplay
            States.state = data.state
            compare(child(mainPanel, "btnMainCollapse").visible, data.shown)
        }

        function test_leftPanelItems_data() {
            return [
                {tag: "no teacher", teacher: Session.TeacherStatusNone, lobby: false, participants: false, shared: true},
                {tag: "waiting teacher", teacher: Session.TeacherStatusWaitingConfirmation, lobby: false, participants: true, shared: true},
                {tag: "active teacher in lobby", teacher: Session.TeacherStatusActive, lobby: true, participants: true, shared: false}
            ]
        }

        function test_leftPanelItems(data) {
            session.teacherStatus = data.teacher
            connection.limitations.lobbyMode = data.lobby
            compare(child(leftPanel, "LeftPanelAttendees").visible, data.participants)
            compare(child(leftPanel, "LeftPanelSharedItems").visible, data.shared)
            verify(child(leftPanel, "LeftPanelSession").visible)
            verify(child(leftPanel, "LeftPanelExit").visible)
        }

        function test_sessionItemPicksTheState_data() {
            return [
                {tag: "controlling", capable: true, controlling: true, isAD: true, teacher: true, state: "RemoteControl"},
                {tag: "presenter teacher", capable: false, controlling: false, isAD: true, teacher: true, state: "Presenter"},
                {tag: "presenter guest", capable: false, controlling: false, isAD: true, teacher: false, state: "Meeting"},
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

        function test_navigationItemsPickTheView() {
            session.teacherStatus = Session.TeacherStatusActive
            mouseClick(child(leftPanel, "LeftPanelAttendees"))
            compare(States.activeView, States.attendeesView)
            mouseClick(child(leftPanel, "LeftPanelSharedItems"))
            compare(States.activeView, States.sharedItemsView)
        }

        function test_exit() {
            mouseClick(child(leftPanel, "LeftPanelExit"))
            compare(openedDialog(), ["Are you sure you want to leave this session now?",
                                     "You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving."])
            verify(!mainModalDialog.positive)
            compare(child(mainModalDialog.contentItem, "btnMainModalDestructive").text, "Exit session")
            compare(child(mainModalDialog.contentItem, "btnMainModalNegative").text, "Cancel")
            mainModalDialog.acceptButton()
            compare(Client.calls, ["disconnectFromMeeting"])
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
                {tag: "idle", status: Meeting.MeetingIdle, view: "pnlMeetingIdle"},
                {tag: "grid", status: Meeting.MeetingSplitView, view: "pnlMeetingGrid"},
                {tag: "presenter, active display", status: Meeting.MeetingPresenting, activeDisplay: true, view: "pnlMeetingPresenter"},
                {tag: "whiteboard", status: Meeting.MeetingPresenting, activeDisplay: false, board: true, view: "pnlMeetingPresenter"},
                {tag: "screen not allowed", status: Meeting.MeetingPresenting, activeDisplay: false, view: "pnlMeetingScreen"},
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

        function test_previewDenied_data() {
            return [
                {tag: "sharing guest", screen: true, teacher: Session.TeacherStatusNone, dialog: true},
                {tag: "not sharing", screen: false, teacher: Session.TeacherStatusNone, dialog: false},
                {tag: "active teacher", screen: true, teacher: Session.TeacherStatusActive, dialog: false}
            ]
        }

        function test_previewDenied(data) {
            session.screenEnabled = data.screen
            session.teacherStatus = data.teacher
            meeting.previewNotApproved()
            if (!data.dialog) {
                verify(!denyPreviewDialog.visible)
                return
            }
            tryVerify(function () { return denyPreviewDialog.opened }, TestTools.eventTimeoutMs)
            compare([denyPreviewDialog.title, denyPreviewDialog.message],
                    ["Screen share denied", "Your screen share was not approved by the moderator"])
            verify(denyPreviewDialog.positive)
            compare(child(denyPreviewDialog.contentItem, "btnMainModalPrimary").text, "Ok")
        }

        function test_idleTexts_data() {
            const noOne = "No one’s presenting right now"
            const shareOrInvite = "Share your screen or invite someone else to share…"
            return [
                {tag: "lobby teacher", lobby: true, teacher: true, title: noOne, subtitle: shareOrInvite},
                {tag: "lobby guest", lobby: true, title: "Waiting for invite…", subtitle: "You can only present your screen when invited from the main display."},
                {tag: "grid", grid: true, title: "Grid view has been enabled", subtitle: "Multiple participants can share their screen at the same time."},
                {tag: "grid in lobby", grid: true, lobby: true, title: "Waiting for invite…", subtitle: "Multiple participants can share their screen at the same time."},
                {tag: "moderator mode guest", moderator: true, title: noOne, subtitle: "Moderator mode is enabled. You can only present your screen when invited from the main display."},
                {tag: "teacher with remote control", teacher: true, remote: true, title: noOne, subtitle: "When you’re ready, you can share your screen or control the main display."},
                {tag: "teacher", teacher: true, moderator: true, title: noOne, subtitle: shareOrInvite},
                {tag: "guest", title: noOne, subtitle: "Hold tight, or be the first to present..."}
            ]
        }

        function test_idleTexts(data) {
            States.state = States.meetingState
            connection.limitations.lobbyMode = !!data.lobby
            connection.limitations.moderatorMode = !!data.moderator
            States.activeTeacher = !!data.teacher
            States.remoteControlCapable = !!data.remote
            meeting.status = data.grid ? Meeting.MeetingSplitView : Meeting.MeetingIdle
            const idle = child(mainPanel, "pnlMeetingIdle")
            const title = child(idle, "txtNoOnePresentingTitle")
            const subtitle = child(idle, "txtNoOnePresentingText")
            compare(title.text, data.title)
            compare(subtitle.text, data.subtitle)
            compare(title.Accessible.name, "txtNoOnePresentingTitle|" + data.title)
            compare(subtitle.Accessible.name, "txtNoOnePresentingText|" + data.subtitle)
        }

        function test_idleButtons_data() {
            return [
                {tag: "guest", share: true, invite: false, remote: false},
                {tag: "moderator mode guest", moderator: true, share: false, invite: false, remote: false},
                {tag: "teacher", teacher: true, moderator: true, share: true, invite: true, remote: false},
                {tag: "teacher with remote control", teacher: true, capable: true, share: true, invite: false, remote: true},
                {tag: "grid", teacher: true, capable: true, grid: true, share: false, invite: false, remote: false}
            ]
        }

        function test_idleButtons(data) {
            connection.limitations.moderatorMode = !!data.moderator
            States.activeTeacher = !!data.teacher
            States.remoteControlCapable = !!data.capable
            meeting.status = data.grid ? Meeting.MeetingSplitView : Meeting.MeetingIdle
            const idle = child(mainPanel, "pnlMeetingIdle")
            compare(child(idle, "btnIdleShare").visible, data.share)
            compare(child(idle, "btnIdleInvite").visible, data.invite)
            compare(child(idle, "btnIdleRemoteControl").visible, data.remote)
        }

        function test_idleShareWaitsForThePresenterChange() {
            const share = child(child(mainPanel, "pnlMeetingIdle"), "btnIdleShare")
            meeting.adChangeStatus = Meeting.ADChangeWaitingToPresenter
            verify(!share.enabled)
            meeting.adChangeStatus = Meeting.ADChangeIdle
            verify(share.enabled)
        }

        function test_shareRequest_data() {
            return [
                {tag: "nobody presents", presenter: "", title: ""},
                {tag: "a participant presents", presenter: "ann", title: "Ann is presenting"},
                {tag: "the whiteboard presents", presenter: "wb", title: "Whiteboard is presenting"},
                {tag: "already the presenter", presenter: "ann", isAD: true, title: ""}
            ]
        }

        function test_shareRequest(data) {
            States.state = States.meetingState
            meeting.presenter = data.presenter === "ann" ? other : data.presenter === "wb" ? whiteboard : null
            session.isAD = !!data.isAD
            for (const place of [[child(mainPanel, "pnlMeetingIdle"), "btnIdleShare"], [header, "btnHeaderShare"]]) {
                sourceSelectionDialog.calls = []
                mouseClick(child(place[0], place[1]))
                if (data.title === "") {
                    compare(sourceSelectionDialog.calls, ["showDialog"])
                    verify(!mainModalDialog.visible)
                    continue
                }
                compare(sourceSelectionDialog.calls, [])
                compare(openedDialog(), [data.title,
                        "Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display."])
                compare(child(mainModalDialog.contentItem, "btnMainModalPrimary").text, "Become presenter")
                mainModalDialog.acceptButton()
                compare(sourceSelectionDialog.calls, ["showDialog"])
            }
        }

        function test_reconnectingIgnoresTheButtons() {
            States.state = States.meetingState
            States.activeTeacher = true
            States.remoteControlCapable = false
            const idle = child(mainPanel, "pnlMeetingIdle")
            connection.reconnecting = true
            mouseClick(child(idle, "btnIdleShare"))
            mouseClick(child(header, "btnHeaderShare"))
            compare(sourceSelectionDialog.calls, [])
            // Inviting sends nothing: it only changes the view.
            mouseClick(child(idle, "btnIdleInvite"))
            compare(States.activeView, States.attendeesView)

            States.activeView = States.sessionView
            States.remoteControlCapable = true
            mouseClick(child(idle, "btnIdleRemoteControl"))
            compare(connection.remoteControlController.calls, [])

            header.gridViewMode = true
            mouseClick(child(header, "btnHeaderResume"))
            mouseClick(child(header, "btnHeaderStop"))
            compare(connection.calls, [])
        }

        function test_idleRemoteControl() {
            States.remoteControlCapable = true
            States.activeView = States.attendeesView
            mouseClick(child(child(mainPanel, "pnlMeetingIdle"), "btnIdleRemoteControl"))
            compare(States.activeView, States.sessionView)
            compare(connection.remoteControlController.calls, ["begin"])
        }

        function test_headerFirstLine_data() {
            return [
                {tag: "plain", presenterMode: false, grid: false, presenter: "ann", text: "", plain: true},
                {tag: "presenter", presenterMode: true, presenter: "ann", text: "Ann"},
                {tag: "whiteboard", presenterMode: true, presenter: "wb", text: "Whiteboard"},
                {tag: "nobody", presenterMode: true, presenter: "", text: ""},
                {tag: "grid", grid: true, presenter: "ann", text: "Me"},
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
                {tag: "meeting", share: true, resume: false, pause: false, stop: false},
                {tag: "sharing", screen: true, share: false, resume: false, pause: false, stop: false},
                {tag: "moderator mode guest", moderator: true, share: false, resume: false, pause: false, stop: false},
                {tag: "moderator mode teacher", moderator: true, teacher: true, share: true, resume: false, pause: false, stop: false},
                {tag: "presenter state", state: "Presenter", share: false, resume: false, pause: false, stop: true, stopText: "Stop presenting"},
                {tag: "own media", media: true, share: false, resume: false, pause: false, stop: true, stopText: "Stop presenting"},
                {tag: "grid, paused", grid: true, share: false, resume: true, pause: false, stop: true, stopText: "Stop sharing"},
                {tag: "grid, sharing", grid: true, screen: true, share: false, resume: false, pause: true, stop: true, stopText: "Stop sharing"}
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

        function test_headerPauseToggle_data() {
            return [
                {tag: "screen only", audio: false, calls: ["setScreenEnabled false"]},
                {tag: "with computer sound", audio: true, calls: ["setScreenEnabled false", "setOutputEnabled false"]}
            ]
        }

        function test_headerPauseToggle(data) {
            header.gridViewMode = true
            session.screenEnabled = true
            session.outputEnabled = true
            session.splitViewShareAudio = data.audio
            mouseClick(child(header, "btnHeaderPause"))
            compare(connection.calls, data.calls)
        }

        function test_headerStop_data() {
            return [
                {tag: "grid", grid: true, calls: ["leaveSplitView"], media: []},
                {tag: "presenter state", state: "Presenter", calls: ["stopPresent"], media: []},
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
