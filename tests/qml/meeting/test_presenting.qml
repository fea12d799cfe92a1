import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// What is being presented: the presenter's screen and its annotations, the local
// presenter's own screen, the grid view, the presented videos and the stop dialog.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 1900
    height: 1200

    MainModalDialog { id: mainModalDialog }
    FakeDialogs { id: sourceSelectionDialog }
    FakeDialogs { id: clearAnnotationsDialog }

    Component { id: connectionComponent; FakeConnection {} }
    Component { id: sessionComponent; FakeSession {} }
    Component { id: meetingComponent; FakeMeeting {} }

    PresenterPanel { id: presenterPanel; width: 1200; height: 800; visible: true }
    PresentingScreenPanel { id: presentingPanel; width: 1200; height: 800; visible: false }
    MeetingGridView { id: gridView; width: 1200; height: 800; visible: false }
    MeetingPresentingScreen { id: presentingScreen; width: 1200; height: 800; visible: false }
    MeetingPresentingVideo { id: presentingVideo; width: 1200; height: 800; visible: false }
    MeetingPresentingYourVideo { id: yourVideo; width: 1200; height: 800; visible: false }
    StopSharingScreenDialog { id: stopDialog }

    TestCase {
        name: "Presenting"
        when: windowShown

        property var connection: null
        property var session: null
        property var meeting: null
        readonly property var presenter: findChild(presenterPanel, "itmPresenter")

        function init() {
            session = createTemporaryObject(sessionComponent, host, {uid: "me", name: "Me"})
            meeting = createTemporaryObject(meetingComponent, host)
            connection = createTemporaryObject(connectionComponent, host,
                                               {session: session, meeting: meeting, status: Connection.Connected})
            Client.connection = connection
            Client.featureFlagsManager.enabled = []
            clearAnnotationsDialog.calls = []
            States.reset()
        }

        function cleanup() {
            stopDialog.close()
            Client.connection = null
        }

        function child(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }

        function participant(properties) {
            return createTemporaryObject(sessionComponent, host, properties)
        }

        function test_pausedPresenterShowsWhoWeWaitFor() {
            meeting.presenter = participant({uid: "ann", name: "Ann", screenEnabled: false})
            verify(child(presenterPanel, "itmPresenterInactive").visible)
            verify(!presenter.visible)
            compare(child(presenterPanel, "txtPresenterInactiveTitle").text, "Waiting on Ann")
            meeting.presenter.screenEnabled = true
            verify(!child(presenterPanel, "itmPresenterInactive").visible)
            verify(presenter.visible)
        }

        function test_annotationGeometry_data() {
            const desktop = Session.SessionTypeDesktop
            return [
                {tag: "no presenter", type: -1, fw: 1920, fh: 1080, r: 0, scale: 1.0, width: 0, height: 0},
                {tag: "whiteboard", type: Session.SessionTypeWhiteboard, size: [1000, 500], fw: 0, fh: 0, r: 0, scale: 0.96, width: 1000, height: 500},
                {tag: "no frame yet", type: desktop, size: [1920, 1080], fw: 0, fh: 0, r: 0, scale: 1.0, width: 1920, height: 1080},
                {tag: "screen", type: desktop, size: [3840, 2160], fw: 1920, fh: 1080, r: 0, scale: 0.25, width: 3840, height: 2160},
                {tag: "turned by 90", type: desktop, size: [1080, 1920], fw: 1080, fh: 1920, r: 90, scale: 0.5, width: 1920, height: 1080},
                {tag: "turned by 270", type: desktop, size: [500, 1000], fw: 1000, fh: 2000, r: 270, scale: 0.96, width: 1000, height: 500},
                {tag: "upside down", type: desktop, size: [1920, 1080], fw: 1920, fh: 1080, r: 180, scale: 0.5, width: 1920, height: 1080},
                {tag: "cast", type: Session.SessionTypeGoogleCast, size: [100, 100], fw: 1920, fh: 1080, r: 0, scale: 0.5, width: 1920, height: 1080},
                {tag: "cast turned", type: Session.SessionTypeAirplay, size: [100, 100], fw: 1080, fh: 1920, r: 90, scale: 0.5, width: 1920, height: 1080},
                {tag: "not laid out, no size", type: desktop, size: [0, 0], fw: 1920, fh: 1080, r: 0, out: [0, 0], scale: 0.0, width: 0, height: 0}
            ]
        }

        // A view 960 × 540 whose video item fills it, unless the row says otherwise.
        function test_annotationGeometry(data) {
            const who = data.type < 0 ? null : participant({uid: "p", name: "P", type: data.type,
                                                             size: Qt.size(data.size[0], data.size[1])})
            const out = data.out || [960, 540]
            const result = presenter.geometry(who, data.fw, data.fh, data.r, out[0], out[1], 960, 540)
            fuzzyCompare(result.scale, data.scale, 1e-9)
            compare([result.width, result.height], [data.width, data.height])
        }

        function test_annotationsFollowTheFrame() {
            const board = participant({uid: "wb", name: "Board", type: Session.SessionTypeWhiteboard,
                                       size: Qt.size(600, 400), screenEnabled: true})
            meeting.presenter = board
            const whiteBoard = child(presenterPanel, "whiteBoard")
            verify(whiteBoard.visible)
            verify(!child(presenterPanel, "videoOut").visible)
            fuzzyCompare(whiteBoard.scale, 2.0, 1e-9)
            compare([whiteBoard.width, whiteBoard.height], [600, 400])

            const screen = participant({uid: "ann", name: "Ann", size: Qt.size(1920, 1080), screenEnabled: true})
            meeting.presenter = screen
            presenter.frameSize = Qt.size(0, 0)
            verify(!whiteBoard.visible)
            presenter.frameSize = Qt.size(1920, 1080)
            verify(whiteBoard.visible)
            fuzzyCompare(whiteBoard.scale, 0.625, 1e-9)
        }

        function test_presenterChangeRebindsTheSources_data() {
            return [
                {tag: "remote screen", uid: "ann", type: Session.SessionTypeDesktop, calls: ["getSource camera", "getSource screenAD", "getSource cameraAD"], board: ["setWhiteboard"]},
                {tag: "whiteboard", uid: "wb", type: Session.SessionTypeWhiteboard, calls: ["getSource camera"], board: ["setWhiteboard"]},
                {tag: "local presenter", uid: "me", type: Session.SessionTypeDesktop, calls: [], board: []}
            ]
        }

        function test_presenterChangeRebindsTheSources(data) {
            const who = data.uid === "me" ? session : participant({uid: data.uid, name: "P", type: data.type, screenEnabled: true})
            session.calls = []
            meeting.presenter = who
            compare(clearAnnotationsDialog.calls, ["close"])
            compare(session.calls.filter(function (call) { return call.indexOf("getSource") === 0 }), data.calls)
            compare(who === session ? session.calls.filter(function (c) { return c === "setWhiteboard" }) : who.calls,
                    data.board)
        }

        function test_sourceEvents() {
            session.sourceAdded("screenAD")
            compare(session.calls, [])
            meeting.presenter = participant({uid: "ann", name: "Ann", screenEnabled: true})
            session.calls = []
            session.sourceAdded("cameraAD")
            session.sourceAdded("unknown")
            compare(session.calls, ["getSource cameraAD"])
        }

        function test_captureGrabsThePresenterView() {
            States.capturePresenterView()
            compare(meeting.calls, ["grabItem itmPresenter"])
        }

        function test_presentingScreenApproval_data() {
            return [
                {tag: "no preview flag", flag: false, moderator: true, title: "Sharing your screen...", spinner: true},
                {tag: "moderator mode off", flag: true, moderator: false, title: "Sharing your screen...", spinner: true},
                {tag: "approved", flag: true, moderator: true, approved: true, title: "Sharing your screen...", spinner: true},
                {tag: "active teacher", flag: true, moderator: true, teacher: true, title: "Sharing your screen...", spinner: true},
                {tag: "awaiting", flag: true, moderator: true, title: "Awaiting approval", spinner: false, message: "Once approved, your screen will be shown on the main display"},
                {tag: "in the grid", flag: false, grid: true, title: "Sharing your screen...", spinner: true, message: "You're sharing your screen in grid view."}
            ]
        }

        function test_presentingScreenApproval(data) {
            presentingPanel.visible = true
            Client.featureFlagsManager.enabled = data.flag ? ["PREVIEW_SCREEN"] : []
            connection.limitations.moderatorMode = !!data.moderator
            session.isScreenApproved = !!data.approved
            session.teacherStatus = data.teacher ? Session.TeacherStatusActive : Session.TeacherStatusNone
            session.splitView = !!data.grid
            compare(child(presentingPanel, "txtPresentingTitle").text, data.title)
            compare(child(presentingPanel, "imgPresentingSpinner").visible, data.spinner)
            compare(child(presentingPanel, "txtPresentingMessage").text,
                    data.message || "Your screen is currently being presented to the main meeting room display")
            presentingPanel.visible = false
        }

        function test_gridViewTexts_data() {
            return [
                {tag: "outside the grid", grid: false, title: "Grid view has been enabled", subtitle: "Multiple participants can share their screen at the same time.", header: false},
                {tag: "sharing, awaiting", grid: true, screen: true, flag: true, title: "Awaiting approval", subtitle: "Once approved, your screen will be shown on the main display", header: true},
                {tag: "sharing, approved", grid: true, screen: true, flag: true, approved: true, title: "Screen sharing…", subtitle: "You're sharing your screen in grid view.", header: true},
                {tag: "paused, awaiting", grid: true, flag: true, title: "Awaiting approval", subtitle: "Once approved, your screen will be shown on the main display", header: true},
                {tag: "paused, approved", grid: true, flag: true, approved: true, title: "Screen sharing paused…", subtitle: "Your screen is hidden from the grid view and cannot be seen on the main display.", header: true},
                {tag: "preview off never awaits", grid: true, screen: true, flag: false, title: "Screen sharing…", subtitle: "You're sharing your screen in grid view.", header: true},
                {tag: "active teacher", grid: true, flag: true, teacher: true, title: "Screen sharing paused…", subtitle: "Your screen is hidden from the grid view and cannot be seen on the main display.", header: true}
            ]
        }

        function test_gridViewTexts(data) {
            gridView.visible = true
            Client.featureFlagsManager.enabled = data.flag ? ["PREVIEW_SCREEN"] : []
            connection.limitations.moderatorMode = true
            session.splitView = data.grid
            session.screenEnabled = !!data.screen
            session.isScreenApproved = !!data.approved
            session.teacherStatus = data.teacher ? Session.TeacherStatusActive : Session.TeacherStatusNone
            compare(child(gridView, "txtGridTitle").text, data.title)
            compare(child(gridView, "txtGridSubtitle").text, data.subtitle)
            compare(child(gridView, "pnlGridHeader").visible, data.header)
            gridView.visible = false
        }

        function test_gridViewInvite() {
            gridView.visible = true
            States.activeTeacher = true
            const invite = child(gridView, "btnGridInvite")
            verify(invite.visible)
            mouseClick(invite)
            compare(States.activeView, States.attendeesView)
            session.screenEnabled = true
            verify(!invite.visible)
            gridView.visible = false
        }

        function test_screenBeingPresented() {
            compare(child(presentingScreen, "txtPresentingScreenInfo").text, "’s screen is currently being shown on the main room display")
            meeting.presenter = participant({uid: "ann", name: "Ann"})
            compare(child(presentingScreen, "txtPresentingScreenInfo").text, "Ann’s screen is currently being shown on the main room display")
            meeting.activeMedia = {id: "v1", name: "Clip.mp4", status: 0}
            compare(child(presentingVideo, "txtPresentingVideoName").text, "Clip.mp4")
        }

        function test_yourVideo_data() {
            return [
                {tag: "ready", status: Media.StatusReady, play: true, text: "Ready to play"},
                {tag: "paused", status: Media.StatusPaused, play: true, text: "Ready to play"},
                {tag: "playing", status: Media.StatusPlaying, play: false, text: "Playing..."}
            ]
        }

        function test_yourVideo(data) {
            yourVideo.visible = true
            meeting.activeMedia = {id: "v9", name: "Mine.mp4", status: data.status}
            waitForRendering(yourVideo)
            compare(child(yourVideo, "btnVideoPlay").visible, data.play)
            compare(child(yourVideo, "btnVideoPause").visible, !data.play)
            compare(child(yourVideo, "spnVideoPlaying").visible, !data.play)
            compare(child(yourVideo, "txtVideoState").text, data.text)
            meeting.mediaList.presenting = true
            compare(child(yourVideo, "txtHeaderFirstLine").text, "Me (you)")
            compare(child(yourVideo, "btnHeaderStop").text, "Stop presenting")
            verify(child(yourVideo, "btnHeaderStop").visible)
            for (const name of ["btnVideoRewind", "btnVideoStop", data.play ? "btnVideoPlay" : "btnVideoPause", "btnVideoForward"])
                mouseClick(child(yourVideo, name))
            compare(meeting.mediaList.calls, ["backMediaItem v9", "stopMediaItem v9",
                                              (data.play ? "playMediaItem v9" : "pauseMediaItem v9"), "forwardMediaItem v9"])
            yourVideo.visible = false
        }

        function test_stopSharingDialog() {
            stopDialog.showDialog("Stop now")
            tryVerify(function () { return stopDialog.opened }, TestTools.eventTimeoutMs)
            compare(child(stopDialog.contentItem, "txtStopSharingMessage").text, "Stop now")
            connection.reconnecting = true
            mouseClick(child(stopDialog.contentItem, "btnStopSharingOk"))
            verify(stopDialog.visible)
            connection.reconnecting = false
            mouseClick(child(stopDialog.contentItem, "btnStopSharingOk"))
            tryVerify(function () { return !stopDialog.visible }, TestTools.eventTimeoutMs)
            // A presenter change never opens it here.
            meeting.presenter = participant({uid: "ann", name: "Ann"})
            verify(!stopDialog.visible)
        }
    }
}
