import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// What is being presented, over a scripted client where the real one has no way in: the
// sources a presenter change or a new track binds (a session without a call has none),
// the capture of the presenter's view (it waits for the upload to the receiver), the
// views without the screen-preview switch (the real Client reads its switches once, from
// the shipped file, which turns it on) and a video that is ready but not yet played (the
// real meeting shows only a playing or paused one).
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
    Component { id: feedComponent; FrameFeed {} }

    PresenterPanel { id: presenterPanel; width: 1200; height: 800; visible: true }
    PresentingScreenPanel { id: presentingPanel; width: 1200; height: 800; visible: false }
    MeetingGridView { id: gridView; width: 1200; height: 800; visible: false }
    MeetingPresentingYourVideo { id: yourVideo; width: 1200; height: 800; visible: false }

    TestCase {
        name: "PresentingScripted"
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

        // The developer overlay on the presenter's screen, fed by the screen's source: off
        // until asked for, then the rate the frames come at, from nothing for each presenter.
        function test_frameRateOverlay_data() {
            return [
                {tag: "15 a second", rate: 15},
                {tag: "30 a second", rate: 30}
            ]
        }

        function test_frameRateOverlay(data) {
            const feed = createTemporaryObject(feedComponent, host)
            session.sources = {screenAD: feed.source}
            meeting.presenter = participant({uid: "ann", name: "Ann", screenEnabled: true, size: Qt.size(64, 36)})
            const overlay = child(presenterPanel, "fpsIndicator")
            compare(child(presenterPanel, "videoOut").source, feed.source)
            verify(!overlay.visible)
            States.fpsIndicators = true
            verify(overlay.visible)
            compare(overlay.text, "")

            // Two and a half seconds: the source's count of the last second has settled.
            feed.start(data.rate)
            tryVerify(function () { return feed.pushed >= data.rate * 5 / 2 }, TestTools.eventTimeoutMs)
            feed.stop()
            wait(0)
            const shown = /^\[ FPS:([0-9.]+) \]$/.exec(overlay.text)
            verify(shown, overlay.text)
            verify(Math.abs(Number(shown[1]) - data.rate) <= 1, overlay.text)

            meeting.presenter = participant({uid: "bob", name: "Bob", screenEnabled: true, size: Qt.size(64, 36)})
            compare(overlay.text, "")
            compare(overlay.frames, 0)
        }

        function test_captureGrabsThePresenterView() {
            States.capturePresenterView()
            compare(meeting.calls, ["grabItem itmPresenter"])
        }

        function test_presentingScreenApproval_data() {
            return [
                {tag: "no preview flag", flag: false, moderator: true, title: "Sharing your screen...", spinner: true},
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
                {tag: "preview off never awaits", grid: true, screen: true, flag: false, title: "Screen sharing…", subtitle: "You're sharing your screen in grid view.", header: true}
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

        function test_yourVideo_data() {
            return [
                {tag: "ready", status: Media.StatusReady, play: true, text: "Ready to play"}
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
    }
}
