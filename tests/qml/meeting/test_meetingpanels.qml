import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The main area, the navigation bar, the meeting screen, its idle view and the header, in
// a meeting of the real Client that the receiver plays.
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

        readonly property var connection: Client.connection
        readonly property var meeting: connection.meeting

        function init() {
            Client.settings.name = "Me"
            sourceSelectionDialog.calls = []
            stopSharingScreenDialog.calls = []
            States.activeView = States.sessionView
            header.presenterMode = false
            header.gridViewMode = false
            header.backgroundMode = false
        }

        function cleanup() {
            mainModalDialog.close()
            denyPreviewDialog.close()
            verify(Receiver.leave())
            Receiver.signOut()
        }

        // A participant's node; presenting: shown on the main display.
        function participant(uid, name, presenting) {
            return {uid: uid, name: name, deviceType: "desktop", deviceOS: "linux", activeDisplay: !!presenting}
        }

        function whiteboard(presenting) {
            return {uid: "wb", name: "Board", deviceType: "whiteboard", activeDisplay: !!presenting}
        }

        // The nodes of the meeting with that presenter ("ann", "wb" or nobody).
        function nodes(presenter) {
            return [participant("ann", "Ann", presenter === "ann"), whiteboard(presenter === "wb")]
        }

        // Joins meeting 123456 with Ann and the whiteboard, the limitations given over
        // those of a plain meeting (the main display and the whiteboard allowed).
        function join(presenter, limitations) {
            const given = {activeDisplayAllow: true, whiteBoardAllow: true}
            for (const key in limitations || {})
                given[key] = limitations[key]
            verify(Receiver.join("123456", {nodes: nodes(presenter), limitations: given}))
            compare(connection.status, Connection.Connected)
        }

        // The receiver makes the local user the session's teacher with that status.
        function setTeacher(status) {
            Receiver.send({subject: "set-teacher", target: Receiver.clientUid, teacher: status})
            compare(connection.session.teacherStatus, status)
        }

        // Signed in, joined and made the active teacher by the receiver.
        function joinAsActiveTeacher(presenter, limitations) {
            Receiver.signIn()
            join(presenter, limitations)
            setTeacher(Session.TeacherStatusActive)
            verify(States.activeTeacher)
        }

        // The receiver opens its grid.
        function openGrid() {
            Receiver.send({subject: "presentation-mode", body: {success: true}})
            compare(meeting.status, Meeting.MeetingSplitView)
        }

        // The receiver's word about its grid to this client ("invite", "kick", ...).
        function presentation(word, shareAudio) {
            Receiver.send({subject: "presentation",
                           body: {message: word, presentationId: "123456", "share-audio": !!shareAudio}})
        }

        // Invited into the open grid and accepted, as the invitation's button does.
        function shareInGrid(shareAudio) {
            openGrid()
            presentation("invite", shareAudio)
            verify(connection.invited)
            connection.acceptInvitation()
            verify(connection.session.splitView)
            compare(connection.session.splitViewShareAudio, !!shareAudio)
        }

        // The receiver's shared items: one of that type playing on the main display.
        function playOnDisplay(type) {
            Receiver.send({subject: "mediaList", mediaList: [{id: "video-7", type: type, status: Media.StatusPlaying,
                                                              name: "Clip", owner: "Receiver", ownerId: "r", fileSize: 3}]})
            tryVerify(function () { return !!meeting.activeMedia }, TestTools.eventTimeoutMs)
            compare(meeting.activeMedia.id, "video-7")
        }

        // The local user plays the shared video on the main display, as the shared items'
        // play button does.
        function presentOwnVideo() {
            playOnDisplay(Media.TypeVideo)
            meeting.mediaList.playMediaItem("video-7")
            verify(meeting.mediaList.presenting)
        }

        // The meeting the row describes: teacher (an active one), lobby, moderator,
        // remote (the receiver allows remote control) and preview (the moderator approves
        // shared screens) modes, and the grid.
        function joinAs(data) {
            const limitations = {lobbyMode: !!data.lobby, moderatorMode: !!data.moderator,
                                 remoteControlAllow: !!data.remote || !!data.capable,
                                 "preview-screen-allow": !!data.preview}
            if (data.teacher)
                joinAsActiveTeacher(data.presenter, limitations)
            else
                join(data.presenter, limitations)
            if (data.grid)
                openGrid()
            compare(States.activeTeacher, !!data.teacher)
            compare(States.remoteControlCapable, !!data.teacher && (!!data.remote || !!data.capable))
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
            join()
            States.state = data.state
            const screens = ["pnlMainStart", "pnlMainSettings", "pnlMainMeeting", "pnlMainPresenting",
                             "pnlMainAttendees", "pnlMainRemoteControl", "pnlMainDisconnecting", "pnlMainSharedItems"]
            const visible = screens.filter(function (name) { return child(mainPanel, name).visible })
            compare(visible, [data.screen])
        }

        function test_collapseButton_data() {
            return [
                {tag: "presenting, active display", presenter: "ann", state: "Meeting", activeDisplay: true, shown: true},
                {tag: "presenting whiteboard", presenter: "wb", state: "Meeting", activeDisplay: false, shown: true},
                {tag: "presenting, no active display", presenter: "ann", state: "Meeting", activeDisplay: false, shown: false},
                {tag: "attendees state", presenter: "ann", state: "Attendees", activeDisplay: true, shown: false},
                {tag: "idle", presenter: "", state: "Meeting", activeDisplay: true, shown: false}
            ]
        }

        function test_collapseButton(data) {
            join(data.presenter, {activeDisplayAllow: data.activeDisplay})
            compare(meeting.status, data.presenter ? Meeting.MeetingPresenting : Meeting.MeetingIdle)
            States.state = data.state
            compare(child(mainPanel, "btnMainCollapse").visible, data.shown)
        }

        function test_leftPanelItems_data() {
            return [
                {tag: "no teacher", signedIn: false, lobby: false, participants: false, shared: true},
                {tag: "waiting teacher", signedIn: true, lobby: false, participants: true, shared: true},
                {tag: "active teacher in lobby", signedIn: true, teacher: Session.TeacherStatusActive, lobby: true, participants: true, shared: false}
            ]
        }

        function test_leftPanelItems(data) {
            if (data.signedIn)
                Receiver.signIn()
            join("", {lobbyMode: data.lobby})
            if (data.teacher !== undefined)
                setTeacher(data.teacher)
            compare(connection.session.teacherStatus,
                    data.teacher !== undefined ? data.teacher
                                               : data.signedIn ? Session.TeacherStatusWaitingConfirmation
                                                               : Session.TeacherStatusNone)
            compare(child(leftPanel, "LeftPanelAttendees").visible, data.participants)
            compare(child(leftPanel, "LeftPanelSharedItems").visible, data.shared)
            verify(child(leftPanel, "LeftPanelSession").visible)
            verify(child(leftPanel, "LeftPanelExit").visible)
        }

        // The local user presents (asked of the connection as the share button does);
        // controlling: an active teacher allowed to controls the main display.
        function test_sessionItemPicksTheState_data() {
            return [
                {tag: "controlling", teacher: true, controlling: true, state: "RemoteControl"},
                {tag: "presenter teacher", teacher: true, state: "Presenter"},
                {tag: "presenter guest", teacher: false, state: "Meeting"}
            ]
        }

        function test_sessionItemPicksTheState(data) {
            if (data.controlling) {
                joinAsActiveTeacher("", {remoteControlAllow: true})
                connection.remoteControlController.begin()
                verify(States.remoteControlControlling)
            } else {
                if (data.teacher)
                    Receiver.signIn()
                join()
            }
            connection.startPresent()
            verify(connection.session.isAD)
            States.state = States.attendeesState
            States.activeView = States.attendeesView
            waitForRendering(leftPanel)
            mouseClick(child(leftPanel, "LeftPanelSession"))
            compare(States.activeView, States.sessionView)
            compare(States.state, data.state)
        }

        // The own item starts playing on the main display: the session view comes back,
        // unless the user controls the main display.
        function test_presentedMediaBringsTheSessionView_data() {
            return [{tag: "no control", controlling: false, view: "SessionView"},
                    {tag: "controlling", controlling: true, view: "SharedItemsView"}]
        }

        function test_presentedMediaBringsTheSessionView(data) {
            joinAsActiveTeacher("", {remoteControlAllow: true})
            if (data.controlling) {
                connection.remoteControlController.begin()
                verify(States.remoteControlControlling)
            }
            States.activeView = States.sharedItemsView
            presentOwnVideo()
            compare(States.activeView, data.view)
        }

        function test_navigationItemsPickTheView() {
            joinAsActiveTeacher()
            mouseClick(child(leftPanel, "LeftPanelAttendees"))
            compare(States.activeView, States.attendeesView)
            mouseClick(child(leftPanel, "LeftPanelSharedItems"))
            compare(States.activeView, States.sharedItemsView)
        }

        function test_exit() {
            join()
            mouseClick(child(leftPanel, "LeftPanelExit"))
            compare(openedDialog(), ["Are you sure you want to leave this session now?",
                                     "You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving."])
            verify(!mainModalDialog.positive)
            compare(child(mainModalDialog.contentItem, "btnMainModalDestructive").text, "Exit session")
            compare(child(mainModalDialog.contentItem, "btnMainModalNegative").text, "Cancel")
            Receiver.clearSent()
            mainModalDialog.acceptButton()
            compare(Receiver.sentSubjects(), ["disconnect"])
            // The call that was not there ends at once.
            compare(connection.status, Connection.Idle)
        }

        function test_meetingPanelViews_data() {
            return [
                {tag: "idle", presenter: "", view: "pnlMeetingIdle"},
                {tag: "grid", presenter: "", grid: true, view: "pnlMeetingGrid"},
                {tag: "presenter, active display", presenter: "ann", activeDisplay: true, view: "pnlMeetingPresenter"},
                {tag: "whiteboard", presenter: "wb", activeDisplay: false, view: "pnlMeetingPresenter"},
                {tag: "screen not allowed", presenter: "ann", activeDisplay: false, view: "pnlMeetingScreen"},
                {tag: "someone's video", presenter: "", media: Media.TypeVideo, view: "pnlMeetingVideo"},
                {tag: "own video", presenter: "", media: Media.TypeVideo, own: true, view: "pnlMeetingYourVideo"},
                {tag: "web link", presenter: "", media: Media.TypeWeb, view: "pnlMeetingWebLink"}
            ]
        }

        function test_meetingPanelViews(data) {
            join(data.presenter, {activeDisplayAllow: data.activeDisplay !== false})
            if (data.grid)
                openGrid()
            if (data.own)
                presentOwnVideo()
            else if (data.media)
                playOnDisplay(data.media)
            States.state = States.meetingState
            const views = ["pnlMeetingIdle", "pnlMeetingGrid", "pnlMeetingPresenter", "pnlMeetingVideo",
                           "pnlMeetingWebLink", "pnlMeetingScreen", "pnlMeetingYourVideo"]
            compare(views.filter(function (name) { return child(mainPanel, name).visible }), [data.view])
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
            joinAs(data)
            States.state = States.meetingState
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
            joinAs(data)
            const idle = child(mainPanel, "pnlMeetingIdle")
            compare(child(idle, "btnIdleShare").visible, data.share)
            compare(child(idle, "btnIdleInvite").visible, data.invite)
            compare(child(idle, "btnIdleRemoteControl").visible, data.remote)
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
            join(data.presenter)
            // Asked to present while Ann still shows: the receiver has not answered yet.
            if (data.isAD) {
                connection.startPresent()
                verify(connection.session.isAD)
            }
            States.state = States.meetingState
            // The idle view's button shows while nobody presents; the header's always.
            const places = [[header, "btnHeaderShare"]]
            if (!data.presenter)
                places.unshift([child(mainPanel, "pnlMeetingIdle"), "btnIdleShare"])
            for (const place of places) {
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

        // The share button waits while the receiver decides on this client presenting.
        function test_idleShareWaitsForThePresenterChange() {
            join()
            const share = child(child(mainPanel, "pnlMeetingIdle"), "btnIdleShare")
            verify(share.enabled)
            connection.startPresent()
            compare(meeting.adChangeStatus, Meeting.ADChangeWaitingToPresenter)
            verify(!share.enabled)
            Receiver.send({subject: "active-display-response", body: {success: false}})
            compare(meeting.adChangeStatus, Meeting.ADChangeIdle)
            verify(share.enabled)
        }

        // The receiver drops this client from its grid before the moderator approved its
        // screen (the meeting asks for approval): a sharing guest is told so.
        function test_previewDenied_data() {
            return [
                {tag: "sharing guest", screen: true, teacher: false, dialog: true},
                {tag: "not sharing", screen: false, teacher: false, dialog: false},
                {tag: "active teacher", screen: true, teacher: true, dialog: false}
            ]
        }

        function test_previewDenied(data) {
            joinAs({teacher: data.teacher, preview: true})
            shareInGrid()
            verify(!connection.session.isScreenApproved)
            connection.setScreenEnabled(data.screen)
            presentation("kick")
            verify(!connection.session.splitView)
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

        // While the link to the receiver is being restored, the buttons that would ask
        // something of it do nothing; inviting only changes the view.
        function test_reconnectingIgnoresTheButtons() {
            joinAsActiveTeacher("", {moderatorMode: true})
            States.state = States.meetingState
            const idle = child(mainPanel, "pnlMeetingIdle")
            Receiver.loseLink()
            verify(connection.reconnecting)
            mouseClick(child(idle, "btnIdleShare"))
            mouseClick(child(header, "btnHeaderShare"))
            compare(sourceSelectionDialog.calls, [])
            mouseClick(child(idle, "btnIdleInvite"))
            compare(States.activeView, States.attendeesView)

            // The receiver allows remote control only from a join on.
            verify(Receiver.leave())
            joinAsActiveTeacher("", {remoteControlAllow: true})
            verify(States.remoteControlCapable)
            States.activeView = States.sessionView
            Receiver.loseLink()
            verify(connection.reconnecting)
            Receiver.clearSent()
            mouseClick(child(idle, "btnIdleRemoteControl"))
            compare(connection.remoteControlController.remoteControlStatus, RemoteControlManager.Idle)

            header.gridViewMode = true
            mouseClick(child(header, "btnHeaderResume"))
            mouseClick(child(header, "btnHeaderStop"))
            verify(!connection.session.screenEnabled)
            compare(Receiver.sentSubjects(), [])
        }

        function test_idleRemoteControl() {
            joinAsActiveTeacher("", {remoteControlAllow: true})
            verify(States.remoteControlCapable)
            Receiver.clearSent()
            mouseClick(child(child(mainPanel, "pnlMeetingIdle"), "btnIdleRemoteControl"))
            compare(States.activeView, States.sessionView)
            compare(connection.remoteControlController.remoteControlStatus, RemoteControlManager.RequestBegin)
            compare(Receiver.sentSubjects(), ["begin-remote-control"])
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
            join(data.presenter)
            if (data.media)
                presentOwnVideo()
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
            joinAs({moderator: data.moderator, teacher: data.teacher})
            if (data.media)
                presentOwnVideo()
            States.state = data.state || States.meetingState
            connection.setScreenEnabled(!!data.screen)
            compare(connection.session.screenEnabled, !!data.screen)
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
                {tag: "screen only", audio: false},
                {tag: "with computer sound", audio: true}
            ]
        }

        // Pausing the own share in the grid stops the screen, and the computer's sound
        // where it was shared.
        function test_headerPauseToggle(data) {
            join()
            shareInGrid(data.audio)
            // The computer's sound chosen with the screen, as the source selection does.
            connection.sourceManager.shareAudio = true
            connection.setScreenEnabled(true)
            connection.setOutputEnabled(true)
            verify(connection.session.outputEnabled)
            header.gridViewMode = true
            mouseClick(child(header, "btnHeaderPause"))
            verify(!connection.session.screenEnabled)
            compare(connection.session.outputEnabled, !data.audio)
        }

        // Stop leaves the grid (the receiver is told), or ends the own presenting.
        function test_headerStop_data() {
            return [
                {tag: "grid", grid: true, sent: ["mute-screen", "presentation"]},
                {tag: "presenter state", state: "Presenter", sent: ["active-display-change"]},
                {tag: "own media", media: true, sent: ["stopMedia"]}
            ]
        }

        function test_headerStop(data) {
            join()
            if (data.grid) {
                shareInGrid()
            } else if (data.media) {
                presentOwnVideo()
            } else {
                connection.startPresent()
                Receiver.send({subject: "active-display-response", body: {success: true}})
                compare(meeting.adChangeStatus, Meeting.ADChangePresenter)
            }
            States.state = data.state || States.meetingState
            header.gridViewMode = !!data.grid
            Receiver.clearSent()
            mouseClick(child(header, "btnHeaderStop"))
            compare(Receiver.sentSubjects(), data.sent)
            if (data.grid) {
                verify(!connection.session.splitView)
                compare(Receiver.lastSent("presentation").body.message, "leave")
            } else if (data.media) {
                compare(Receiver.lastSent(data.sent[0]).mediaId, "video-7")
            } else {
                verify(!connection.session.isAD)
            }
        }
    }
}
