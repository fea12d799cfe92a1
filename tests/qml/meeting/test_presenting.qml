import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// What is being presented, in a meeting of the real Client that the receiver plays: the
// presenter's screen and its annotations, the local presenter's own screen, the grid
// view, the presented videos and the stop dialog.
Item {
    id: host

    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"

    width: 1900
    height: 1200

    MainModalDialog { id: mainModalDialog }
    FakeDialogs { id: sourceSelectionDialog }
    FakeDialogs { id: clearAnnotationsDialog }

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

        readonly property var connection: Client.connection
        readonly property var meeting: connection.meeting
        readonly property var session: connection.session
        readonly property var presenter: findChild(presenterPanel, "itmPresenter")

        function init() {
            Client.settings.name = "Me"
            clearAnnotationsDialog.calls = []
            States.activeView = States.sessionView
        }

        function cleanup() {
            stopDialog.close()
            presentingPanel.visible = false
            gridView.visible = false
            yourVideo.visible = false
            verify(Receiver.leave())
            Receiver.signOut()
        }

        function child(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }

        // A participant's node: device "desktop", "whiteboard", "airplay", ...; size: its
        // screen's [width, height]; presenting: shown on the main display; paused: its
        // screen muted.
        function node(uid, name, options) {
            const given = options || {}
            const size = given.size || [0, 0]
            return {uid: uid, name: name, deviceType: given.device || "desktop", deviceOS: "linux",
                    width: size[0], height: size[1], activeDisplay: !!given.presenting, mutedScreen: !!given.paused}
        }

        // Joins meeting 123456 with those participants, the limitations given over those of
        // a plain meeting (the main display and the whiteboard allowed).
        function join(nodes, limitations) {
            const given = {activeDisplayAllow: true, whiteBoardAllow: true}
            for (const key in limitations || {})
                given[key] = limitations[key]
            verify(Receiver.join("123456", {nodes: nodes || [], limitations: given}))
            compare(connection.status, Connection.Connected)
        }

        // The receiver shows uid's screen on the main display.
        function present(uid) {
            Receiver.send({subject: "active-display", target: uid})
            compare(meeting.presenter ? meeting.presenter.uid : "", uid)
        }

        // The receiver tells that uid paused or resumed its screen.
        function pauseScreen(uid, paused) {
            Receiver.send({subject: "mute-screen", body: {uid: uid, mute: paused}})
        }

        // The receiver plays one shared video on the main display.
        function playOnDisplay(id, name, status) {
            Receiver.send({subject: "mediaList", mediaList: [{id: id, type: Media.TypeVideo, status: status,
                                                              name: name, owner: "Receiver", ownerId: "r", fileSize: 3}]})
            tryVerify(function () { return !!meeting.activeMedia }, TestTools.eventTimeoutMs)
            compare(meeting.activeMedia.id, id)
        }

        // The meeting the row describes, the local user in the grid (invited and accepted, as
        // the invitation's button does) where it says so: moderator mode on or off, the
        // receiver asking to approve shared screens unless "preview" is false, the local
        // user signed in and made the active teacher, its screen approved, shared or paused.
        function joinAs(data) {
            if (data.teacher)
                Receiver.signIn()
            join([], {moderatorMode: !!data.moderator, "preview-screen-allow": data.preview !== false})
            if (data.teacher) {
                Receiver.send({subject: "set-teacher", target: Receiver.clientUid, teacher: Session.TeacherStatusActive})
                compare(session.teacherStatus, Session.TeacherStatusActive)
            }
            if (data.grid) {
                Receiver.send({subject: "presentation-mode", body: {success: true}})
                compare(meeting.status, Meeting.MeetingSplitView)
                Receiver.send({subject: "presentation", body: {message: "invite", presentationId: "123456"}})
                verify(connection.invited)
                connection.acceptInvitation()
                verify(session.splitView)
            }
            if (data.approved)
                Receiver.send({subject: "receiver-preview-screen", to: Receiver.clientUid, body: {action: "approve"}})
            compare(!!session.isScreenApproved, !!data.approved || data.preview === false)
            // Accepting the invitation starts the share: a paused one is paused after.
            connection.setScreenEnabled(!!data.screen)
            compare(session.screenEnabled, !!data.screen)
        }

        // The program ships with the screen-preview switch on; the rows below rely on it.
        function initTestCase() {
            verify(Client.featureFlagsManager.isEnabled("PREVIEW_SCREEN"))
        }

        function test_pausedPresenterShowsWhoWeWaitFor() {
            join([node("ann", "Ann", {presenting: true, paused: true})])
            compare(meeting.presenter.uid, "ann")
            verify(child(presenterPanel, "itmPresenterInactive").visible)
            verify(!presenter.visible)
            compare(child(presenterPanel, "txtPresenterInactiveTitle").text, "Waiting on Ann")
            pauseScreen("ann", false)
            verify(meeting.presenter.screenEnabled)
            verify(!child(presenterPanel, "itmPresenterInactive").visible)
            verify(presenter.visible)
        }

        // The presenter's device and screen size come from its node.
        function test_annotationGeometry_data() {
            const desktop = Session.SessionTypeDesktop
            return [
                {tag: "no presenter", fw: 1920, fh: 1080, r: 0, scale: 1.0, width: 0, height: 0},
                {tag: "whiteboard", device: "whiteboard", type: Session.SessionTypeWhiteboard, size: [1000, 500], fw: 0, fh: 0, r: 0, scale: 0.96, width: 1000, height: 500},
                {tag: "no frame yet", device: "desktop", type: desktop, size: [1920, 1080], fw: 0, fh: 0, r: 0, scale: 1.0, width: 1920, height: 1080},
                {tag: "screen", device: "desktop", type: desktop, size: [3840, 2160], fw: 1920, fh: 1080, r: 0, scale: 0.25, width: 3840, height: 2160},
                {tag: "turned by 90", device: "desktop", type: desktop, size: [1080, 1920], fw: 1080, fh: 1920, r: 90, scale: 0.5, width: 1920, height: 1080},
                {tag: "turned by 270", device: "desktop", type: desktop, size: [500, 1000], fw: 1000, fh: 2000, r: 270, scale: 0.96, width: 1000, height: 500},
                {tag: "upside down", device: "desktop", type: desktop, size: [1920, 1080], fw: 1920, fh: 1080, r: 180, scale: 0.5, width: 1920, height: 1080},
                {tag: "cast", device: "googleCast", type: Session.SessionTypeGoogleCast, size: [100, 100], fw: 1920, fh: 1080, r: 0, scale: 0.5, width: 1920, height: 1080},
                {tag: "cast turned", device: "airplay", type: Session.SessionTypeAirplay, size: [100, 100], fw: 1080, fh: 1920, r: 90, scale: 0.5, width: 1920, height: 1080},
                {tag: "not laid out, no size", device: "desktop", type: desktop, size: [0, 0], fw: 1920, fh: 1080, r: 0, out: [0, 0], scale: 0.0, width: 0, height: 0},
                // A presenter that has not told its size (0 × 0) would give an infinite
                // scale: the annotations are left out.
                {tag: "screen, no size", device: "desktop", type: desktop, size: [0, 0], fw: 1920, fh: 1080, r: 0, scale: 0.0, width: 0, height: 0},
                {tag: "screen turned, no size", device: "desktop", type: desktop, size: [0, 0], fw: 1080, fh: 1920, r: 90, scale: 0.0, width: 0, height: 0},
                {tag: "whiteboard, no size", device: "whiteboard", type: Session.SessionTypeWhiteboard, size: [0, 0], fw: 0, fh: 0, r: 0, scale: 0.0, width: 0, height: 0},
                {tag: "cast, no size", device: "googleCast", type: Session.SessionTypeGoogleCast, size: [0, 0], fw: 1920, fh: 1080, r: 0, scale: 0.5, width: 1920, height: 1080}
            ]
        }

        // A view 960 × 540 whose video item fills it, unless the row says otherwise.
        function test_annotationGeometry(data) {
            join(data.device ? [node("p", "P", {device: data.device, size: data.size, presenting: true})] : [])
            const who = meeting.presenter
            compare(who ? who.type : -1, data.device ? data.type : -1)
            const out = data.out || [960, 540]
            const result = presenter.geometry(who, data.fw, data.fh, data.r, out[0], out[1], 960, 540)
            fuzzyCompare(result.scale, data.scale, 1e-9)
            compare([result.width, result.height], [data.width, data.height])
        }

        function test_annotationsFollowTheFrame() {
            join([node("wb", "Board", {device: "whiteboard", size: [600, 400], presenting: true}),
                  node("ann", "Ann", {size: [1920, 1080]})])
            compare(meeting.presenter.uid, "wb")
            const whiteBoard = child(presenterPanel, "whiteBoard")
            verify(whiteBoard.visible)
            verify(!child(presenterPanel, "videoOut").visible)
            fuzzyCompare(whiteBoard.scale, 2.0, 1e-9)
            compare([whiteBoard.width, whiteBoard.height], [600, 400])

            present("ann")
            // The size of the frame the video item would report.
            presenter.frameSize = Qt.size(0, 0)
            verify(!whiteBoard.visible)
            presenter.frameSize = Qt.size(1920, 1080)
            verify(whiteBoard.visible)
            fuzzyCompare(whiteBoard.scale, 0.625, 1e-9)
        }

        // Preview on (the switch and the receiver's limitation); moderator mode decides
        // whether the shared screen waits for approval.
        function test_presentingScreenApproval_data() {
            return [
                {tag: "moderator mode off", moderator: false, title: "Sharing your screen...", spinner: true},
                {tag: "approved", moderator: true, approved: true, title: "Sharing your screen...", spinner: true},
                {tag: "active teacher", moderator: true, teacher: true, title: "Sharing your screen...", spinner: true},
                {tag: "awaiting", moderator: true, title: "Awaiting approval", spinner: false, message: "Once approved, your screen will be shown on the main display"},
                {tag: "in the grid", moderator: false, grid: true, screen: true, title: "Sharing your screen...", spinner: true, message: "You're sharing your screen in grid view."},
                {tag: "awaiting in the grid", moderator: true, grid: true, screen: true, title: "Awaiting approval", spinner: false, message: "Once approved, your screen will be shown on the main display"}
            ]
        }

        function test_presentingScreenApproval(data) {
            joinAs(data)
            presentingPanel.visible = true
            compare(child(presentingPanel, "txtPresentingTitle").text, data.title)
            compare(child(presentingPanel, "imgPresentingSpinner").visible, data.spinner)
            compare(child(presentingPanel, "txtPresentingMessage").text,
                    data.message || "Your screen is currently being presented to the main meeting room display")
        }

        function test_gridViewTexts_data() {
            return [
                {tag: "outside the grid", grid: false, title: "Grid view has been enabled", subtitle: "Multiple participants can share their screen at the same time.", header: false},
                {tag: "sharing, awaiting", grid: true, screen: true, title: "Awaiting approval", subtitle: "Once approved, your screen will be shown on the main display", header: true},
                {tag: "sharing, approved", grid: true, screen: true, approved: true, title: "Screen sharing…", subtitle: "You're sharing your screen in grid view.", header: true},
                {tag: "paused, awaiting", grid: true, title: "Awaiting approval", subtitle: "Once approved, your screen will be shown on the main display", header: true},
                {tag: "paused, approved", grid: true, approved: true, title: "Screen sharing paused…", subtitle: "Your screen is hidden from the grid view and cannot be seen on the main display.", header: true},
                {tag: "meeting without approval", grid: true, screen: true, preview: false, title: "Screen sharing…", subtitle: "You're sharing your screen in grid view.", header: true},
                {tag: "active teacher", grid: true, teacher: true, title: "Screen sharing paused…", subtitle: "Your screen is hidden from the grid view and cannot be seen on the main display.", header: true}
            ]
        }

        function test_gridViewTexts(data) {
            data.moderator = true
            joinAs(data)
            gridView.visible = true
            compare(child(gridView, "txtGridTitle").text, data.title)
            compare(child(gridView, "txtGridSubtitle").text, data.subtitle)
            compare(child(gridView, "pnlGridHeader").visible, data.header)
        }

        function test_gridViewInvite() {
            joinAs({teacher: true})
            verify(States.activeTeacher)
            gridView.visible = true
            const invite = child(gridView, "btnGridInvite")
            verify(invite.visible)
            mouseClick(invite)
            compare(States.activeView, States.attendeesView)
            connection.setScreenEnabled(true)
            verify(!invite.visible)
        }

        function test_screenBeingPresented() {
            join([node("ann", "Ann")])
            compare(child(presentingScreen, "txtPresentingScreenInfo").text, "’s screen is currently being shown on the main room display")
            present("ann")
            compare(child(presentingScreen, "txtPresentingScreenInfo").text, "Ann’s screen is currently being shown on the main room display")
            playOnDisplay("v1", "Clip.mp4", Media.StatusPlaying)
            compare(child(presentingVideo, "txtPresentingVideoName").text, "Clip.mp4")
        }

        // The local user's own video on the main display, as the shared items' play button
        // starts it; its buttons ask the receiver.
        function test_yourVideo_data() {
            return [
                {tag: "paused", status: Media.StatusPaused, play: true, text: "Ready to play"},
                {tag: "playing", status: Media.StatusPlaying, play: false, text: "Playing..."}
            ]
        }

        function test_yourVideo(data) {
            join()
            yourVideo.visible = true
            playOnDisplay("v9", "Mine.mp4", data.status)
            waitForRendering(yourVideo)
            compare(child(yourVideo, "btnVideoPlay").visible, data.play)
            compare(child(yourVideo, "btnVideoPause").visible, !data.play)
            compare(child(yourVideo, "spnVideoPlaying").visible, !data.play)
            compare(child(yourVideo, "txtVideoState").text, data.text)
            meeting.mediaList.playMediaItem("v9")
            verify(meeting.mediaList.presenting)
            compare(child(yourVideo, "txtHeaderFirstLine").text, "Me (you)")
            compare(child(yourVideo, "btnHeaderStop").text, "Stop presenting")
            verify(child(yourVideo, "btnHeaderStop").visible)
            Receiver.clearSent()
            const sent = []
            for (const name of ["btnVideoRewind", "btnVideoStop", data.play ? "btnVideoPlay" : "btnVideoPause", "btnVideoForward"]) {
                mouseClick(child(yourVideo, name))
                const subjects = Receiver.sentSubjects()
                const last = subjects[subjects.length - 1]
                sent.push(last + " " + Receiver.lastSent(last).mediaId)
            }
            compare(sent, ["stepBackMedia v9", "stopMedia v9", (data.play ? "playMedia v9" : "pauseMedia v9"),
                           "stepForwardMedia v9"])
            compare(Receiver.sentSubjects().length, 4)
        }

        function test_stopSharingDialog() {
            join([node("ann", "Ann")])
            stopDialog.showDialog("Stop now")
            tryVerify(function () { return stopDialog.opened }, TestTools.eventTimeoutMs)
            compare(child(stopDialog.contentItem, "txtStopSharingMessage").text, "Stop now")
            Receiver.loseLink()
            verify(connection.reconnecting)
            mouseClick(child(stopDialog.contentItem, "btnStopSharingOk"))
            verify(stopDialog.visible)
            Receiver.restoreLink()
            verify(!connection.reconnecting)
            mouseClick(child(stopDialog.contentItem, "btnStopSharingOk"))
            tryVerify(function () { return !stopDialog.visible }, TestTools.eventTimeoutMs)
            // A presenter change never opens it here.
            present("ann")
            verify(!stopDialog.visible)
        }
    }
}
