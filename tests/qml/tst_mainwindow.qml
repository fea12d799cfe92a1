import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import VelmoraTest 1.0
import "qrc:/qml" as App
import "qrc:/qml"
import "../support/qml"
import "qrc:/qml/SharedItems.js" as SharedItems

// The main window's furniture over the scripted Client: the application states, the
// input validators, the message dialog, the toast, the file browser and the download
// folder dialog.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    // Long enough for a loaded two-core machine running the sanitizers; a wait ends as soon as the thing comes.
    readonly property int eventTimeoutMs: 60000
    readonly property QtObject connection: Client.connection
    property var calls: []

    LocatorWindow {
        id: window

        App.MainModalDialog {
            id: mainModalDialog
        }

        App.Toast {
            id: toast
        }

        App.FileBrowser {
            id: fileBrowser
        }

        App.DownloadFolderDialog {
            id: downloadDialog
        }

        TextInput {
            id: input
        }
    }

    function makeSession(values) {
        const session = Qt.createQmlObject("import QtQml 2.15; QtObject { property bool isAD: false; "
                                           + "property int teacherStatus: 0; property int invitationStatus: 0; "
                                           + "property bool splitViewShareAudio: false }", testCase)
        for (const key in values)
            session[key] = values[key]
        return session
    }

    function resetClient() {
        Client.config.standalone = false
        Client.version.updateAvailable = false
        Client.oAuthEmail = ""
        Client.oAuthName = ""
        connection.status = Connection.Idle
        connection.session = null
        connection.remoteControlController = null
        App.States.updatePanelActive = true
        App.States.activeView = App.States.sessionView
    }

    function cleanup() {
        updatePanelHiddenOnLeave = false
        mainModalDialog.releaseCallbacks()
        mainModalDialog.close()
        toast.close()
        if (fileBrowser.visible)
            fileBrowser.close()
        resetClient()
        // The settings stay while the conditions pick the join screen.
        App.States.state = App.States.joinState
    }

    // Which state wins: the first of the table whose condition holds.
    function test_states_data() {
        return [
            { tag: "idle", status: Connection.Idle, state: "Join", hideMenu: true },
            { tag: "connecting", status: Connection.Connecting, state: "Joining", hideMenu: true },
            { tag: "connected", status: Connection.Connected, state: "Meeting", hideMenu: false },
            { tag: "reconnecting", status: Connection.Reconnecting, state: "Meeting", hideMenu: false },
            { tag: "failed", status: Connection.Failed, state: "Meeting", hideMenu: false },
            { tag: "disconnecting", status: Connection.Disconnecting, state: "Disconnecting", hideMenu: true },
            { tag: "attendees view", status: Connection.Connected, view: "AttendeesView", state: "Attendees",
              hideMenu: false },
            { tag: "shared items view", status: Connection.Connected, view: "SharedItemsView", state: "SharedItems",
              hideMenu: false },
            { tag: "active display", status: Connection.Connected, session: { isAD: true }, state: "Presenter",
              hideMenu: true },
            { tag: "active display, teacher signed in", status: Connection.Connected, session: { isAD: true },
              teacher: true, state: "Presenter", hideMenu: false },
            { tag: "active display in the attendees view", status: Connection.Connected, session: { isAD: true },
              view: "AttendeesView", state: "Attendees", hideMenu: false },
            { tag: "remote control", status: Connection.Connected, controlling: RemoteControlManager.ControlConnected,
              state: "RemoteControl", hideMenu: false },
            { tag: "remote control requested", status: Connection.Connected, session: { isAD: true },
              controlling: RemoteControlManager.RequestBegin, state: "RemoteControl", hideMenu: false },
            { tag: "remote control idle", status: Connection.Connected,
              controlling: RemoteControlManager.Idle, state: "Meeting", hideMenu: false },
            { tag: "update", status: Connection.Idle, update: true, state: "Update", hideMenu: true },
            { tag: "update during a meeting", status: Connection.Connected, session: { isAD: true }, update: true,
              state: "Update", hideMenu: true },
            { tag: "update, standalone", status: Connection.Connected, update: true, standalone: true,
              state: "Meeting", hideMenu: false },
            { tag: "update already dismissed", status: Connection.Idle, update: true, dismissed: true,
              state: "Join", hideMenu: true },
        ]
    }

    function test_states(data) {
        Client.config.standalone = !!data.standalone
        // The flag follows the flavour as the singleton was made with it.
        App.States.updatePanelActive = !data.standalone && !data.dismissed
        if (data.teacher) {
            Client.oAuthEmail = "t@example.org"
            Client.oAuthName = "Teacher"
        }
        connection.session = data.session ? makeSession(data.session) : null
        if (data.controlling !== undefined)
            connection.remoteControlController = Qt.createQmlObject(
                "import QtQml 2.15; QtObject { property int remoteControlStatus: " + data.controlling + " }", testCase)
        App.States.activeView = data.view || App.States.sessionView
        connection.status = data.status
        Client.version.updateAvailable = !!data.update
        tryCompare(App.States, "state", data.state, eventTimeoutMs)
        compare(App.States.hideMenu, data.hideMenu)
    }

    // The states taken, in order, while visited records them.
    property var visited: []
    property string lastState: ""
    // Whether leaving the update panel hides it for good, as the start screen does.
    property bool updatePanelHiddenOnLeave: false

    Connections {
        target: App.States
        function onStateChanged() {
            testCase.visited.push(App.States.state)
            if (testCase.updatePanelHiddenOnLeave && testCase.lastState === App.States.updateState)
                App.States.updatePanelActive = false
            testCase.lastState = App.States.state
        }
    }

    // Makes one change of the conditions (or of the state, by assignment).
    function change(what) {
        switch (what) {
        case "idle": connection.status = Connection.Idle; break
        case "connecting": connection.status = Connection.Connecting; break
        case "connected": connection.status = Connection.Connected; break
        case "attendees view": App.States.activeView = App.States.attendeesView; break
        case "session view": App.States.activeView = App.States.sessionView; break
        case "update": Client.version.updateAvailable = true; break
        case "language": TestHelper.retranslate(); break
        case "settings": App.States.state = App.States.settingsState; break
        // The settings' and the update panel's way back.
        case "join screen": App.States.state = App.States.joinState; break
        default: fail("no change " + what)
        }
    }

    // Each step a change and the screen it takes the window to; the screens taken on the
    // way, from the first step's, are those listed. No change of state may be asked while
    // Qt applies another (it refuses those, with a warning).
    function walkSteps(steps, screens) {
        TestHelper.startLog()
        change(steps[0][0])
        tryCompare(App.States, "state", steps[0][1], eventTimeoutMs)
        visited = [App.States.state]
        for (let i = 1; i < steps.length; ++i) {
            change(steps[i][0])
            tryCompare(App.States, "state", steps[i][1], eventTimeoutMs)
        }
        compare(visited, screens)
        compare(TestHelper.warnings().filter(function (warning) { return warning.indexOf("state change") >= 0 }), [])
    }

    // The settings page follows the conditions when they pick another screen (a join that
    // goes on to the meeting, an announced update) and stays while they pick the same (the
    // bindings evaluated again by a change of language, another view before any meeting).
    function test_settingsWhileConditionsChange_data() {
        return [
            { tag: "language changed", steps: [["settings", "Settings"], ["language", "Settings"]],
              screens: ["Settings"] },
            { tag: "view changed", steps: [["settings", "Settings"], ["attendees view", "Settings"],
                                           ["session view", "Settings"]],
              screens: ["Settings"] },
            { tag: "join to the meeting", steps: [["settings", "Settings"], ["connecting", "Joining"],
                                                  ["connected", "Meeting"]],
              screens: ["Settings", "Joining", "Meeting"] },
            { tag: "join to the participants", steps: [["settings", "Settings"], ["attendees view", "Settings"],
                                                       ["connecting", "Joining"], ["connected", "Attendees"]],
              screens: ["Settings", "Joining", "Attendees"] },
            { tag: "join given up", steps: [["settings", "Settings"], ["connecting", "Joining"], ["idle", "Join"]],
              screens: ["Settings", "Joining", "Join"] },
            { tag: "update announced", steps: [["settings", "Settings"], ["update", "Update"]],
              screens: ["Settings", "Update"] },
        ]
    }

    function test_settingsWhileConditionsChange(data) {
        walkSteps(data.steps, data.screens)
    }

    // Leaving the settings or the update panel for the join screen takes the screen the
    // conditions pick: the joining screen when the settings were opened there, the meeting
    // when an update announced in it is put off (the update panel, hidden as the join
    // screen shows, changes the conditions while the change of state is applied).
    function test_leavingForTheJoinScreen_data() {
        return [
            { tag: "settings, idle", steps: [["settings", "Settings"], ["join screen", "Join"]],
              screens: ["Settings", "Join"] },
            { tag: "settings opened while joining", steps: [["connecting", "Joining"], ["settings", "Settings"],
                                                            ["join screen", "Joining"]],
              screens: ["Joining", "Settings", "Join", "Joining"] },
            { tag: "update put off in a meeting", hidesUpdate: true,
              steps: [["connected", "Meeting"], ["update", "Update"], ["join screen", "Meeting"]],
              screens: ["Meeting", "Update", "Join", "Meeting"] },
        ]
    }

    function test_leavingForTheJoinScreen(data) {
        updatePanelHiddenOnLeave = !!data.hidesUpdate
        walkSteps(data.steps, data.screens)
    }

    // Entering the meeting screen puts the annotation tool down.
    function test_meetingResetsTool() {
        connection.status = Connection.Connected
        tryCompare(App.States, "state", "Meeting", eventTimeoutMs)
        App.States.wbTool = WhiteBoardManager.ToolPen
        connection.status = Connection.Connecting
        tryCompare(App.States, "state", "Joining", eventTimeoutMs)
        compare(App.States.wbTool, WhiteBoardManager.ToolPen)
        connection.status = Connection.Connected
        tryCompare(App.States, "state", "Meeting", eventTimeoutMs)
        compare(App.States.wbTool, WhiteBoardManager.ToolNone)
    }

    // An active teacher (signed in, session active) with the receiver's leave may control.
    function test_teacherFlags() {
        connection.limitations = Qt.createQmlObject("import QtQml 2.15; QtObject { property bool remoteControlAllow: true }",
                                                    testCase)
        connection.session = makeSession({ teacherStatus: Session.TeacherStatusActive })
        verify(!App.States.teacherLogged)
        verify(!App.States.remoteControlCapable)
        Client.oAuthEmail = "t@example.org"
        Client.oAuthName = "Teacher"
        verify(App.States.teacherLogged)
        verify(App.States.activeTeacher)
        verify(App.States.remoteControlCapable)
        connection.session.teacherStatus = Session.TeacherStatusInactive
        verify(!App.States.activeTeacher)
        connection.limitations = null
    }

    function accepts(validator, text) {
        input.validator = validator
        input.text = text
        return input.acceptableInput
    }

    function test_validators_data() {
        const v = App.Validators
        return [
            { tag: "id of 6 digits", validator: v.meetingIdValidator, text: "123456", ok: true },
            { tag: "id of 10 digits", validator: v.meetingIdValidator, text: "1234567890", ok: true },
            { tag: "id of 5 digits", validator: v.meetingIdValidator, text: "12345", ok: false },
            { tag: "id of 7 digits", validator: v.meetingIdValidator, text: "1234567", ok: false },
            { tag: "id of 11 digits", validator: v.meetingIdValidator, text: "12345678901", ok: false },
            { tag: "id with a letter", validator: v.meetingIdValidator, text: "12345a", ok: false },
            { tag: "name of 16", validator: v.userNameValidator, text: "abcdefghijklmnop", ok: true },
            { tag: "name of 17", validator: v.userNameValidator, text: "abcdefghijklmnopq", ok: false },
            { tag: "empty name", validator: v.userNameValidator, text: "", ok: false },
            { tag: "blanks", validator: v.nonEmptyFieldValidator, text: "   ", ok: false },
            { tag: "text", validator: v.nonEmptyFieldValidator, text: " a ", ok: true },
            { tag: "fps 3 digits", validator: v.screenCaptureFPSValidator, text: "120", ok: true },
            { tag: "fps 4 digits", validator: v.screenCaptureFPSValidator, text: "1200", ok: false },
            { tag: "bare host", validator: v.urlFieldValidator, text: "example.com", ok: true },
            { tag: "full address", validator: v.urlFieldValidator,
              text: "https://www.example.co.uk:8443/a/b.html?x=1&y=2#top", ok: true },
            { tag: "upper case", validator: v.urlFieldValidator, text: "HTTP://WWW.EXAMPLE.ORG/Path", ok: true },
            { tag: "address of digits", validator: v.urlFieldValidator, text: "192.168.1.20:8080/x", ok: true },
            { tag: "scheme before an address of digits", validator: v.urlFieldValidator,
              text: "http://192.168.1.20:8080/x", ok: false },
            { tag: "hyphens", validator: v.urlFieldValidator, text: "my-site.example-host.io", ok: true },
            { tag: "no top-level label", validator: v.urlFieldValidator, text: "localhost", ok: false },
            { tag: "one-letter top-level label", validator: v.urlFieldValidator, text: "example.c", ok: false },
            { tag: "other scheme", validator: v.urlFieldValidator, text: "ftp://example.com", ok: false },
            { tag: "blank in the host", validator: v.urlFieldValidator, text: "exa mple.com", ok: false },
            { tag: "blank in the path", validator: v.urlFieldValidator, text: "example.com/a b", ok: false },
            { tag: "port of 6 digits", validator: v.urlFieldValidator, text: "example.com:123456", ok: false },
            { tag: "scheme alone", validator: v.urlFieldValidator, text: "https://", ok: false },
        ]
    }

    function test_validators(data) {
        compare(accepts(data.validator, data.text), data.ok)
    }

    function record(name) {
        return function () { testCase.calls.push(name) }
    }

    // Clicks a button of the message dialog once its row has placed the buttons shown.
    function clickDialogButton(name) {
        const button = findChild(mainModalDialog.contentItem, name)
        verify(button && button.visible, name)
        button.parent.forceLayout()
        mouseClick(button)
    }

    // Opening a second dialog over the first cancels the first.
    function test_secondDialogCancelsFirst() {
        calls = []
        mainModalDialog.showDialog("First", "one", true, ["Yes", "No"], [record("accept 1"), record("cancel 1")])
        tryCompare(mainModalDialog, "opened", true, eventTimeoutMs)
        mainModalDialog.showDialog("Second", "two", false, ["Remove", "Keep"], [record("accept 2"), record("cancel 2")])
        compare(calls, ["cancel 1"])
        tryCompare(mainModalDialog, "opened", true, eventTimeoutMs)
        compare(mainModalDialog.title, "Second")
        verify(!findChild(mainModalDialog.contentItem, "btnMainModalPrimary").visible)
        clickDialogButton("btnMainModalDestructive")
        compare(calls, ["cancel 1", "accept 2"])
        tryCompare(mainModalDialog, "visible", false, eventTimeoutMs)
    }

    // Without closing on acceptance (the invitation), the positive button leaves it open.
    function test_dialogStaysOpen() {
        calls = []
        mainModalDialog.showDialog("Invited", "share?", true, ["Share my screen", "Cancel"],
                                   [record("accept"), record("cancel")], false)
        tryCompare(mainModalDialog, "opened", true, eventTimeoutMs)
        clickDialogButton("btnMainModalPrimary")
        compare(calls, ["accept"])
        verify(mainModalDialog.opened)
        clickDialogButton("btnMainModalNegative")
        compare(calls, ["accept", "cancel"])
        tryCompare(mainModalDialog, "visible", false, eventTimeoutMs)
    }

    function test_dialogAndTheJoinScreen_data() {
        return [
            { tag: "opened in the meeting", before: [Connection.Connected], after: [Connection.Idle],
              closed: true },
            // A join error told once the leave it caused is over (the statuses of a leave
            // in one turn): the join screen comes only once the screens of the leave have
            // been applied, after the dialog.
            { tag: "opened as a leave through Disconnecting ends",
              before: [Connection.Connected, Connection.Disconnecting, Connection.Disconnected, Connection.Idle],
              after: [], closed: false },
            { tag: "opened on the join screen, then a join and its end",
              before: [], after: [Connection.Connecting, Connection.Idle], closed: true }
        ]
    }

    // Returning to the join screen closes the dialogs of the meeting, not one that was
    // opened for the join screen itself.
    function test_dialogAndTheJoinScreen(data) {
        for (let i = 0; i < data.before.length; ++i) {
            connection.status = data.before[i]
            // The last step of the leave goes in the same turn as the dialog.
            if (data.before[i] === Connection.Connected)
                tryCompare(App.States, "state", "Meeting", eventTimeoutMs)
        }
        mainModalDialog.showDialog("T", "M", true, ["Ok"], [])
        tryCompare(mainModalDialog, "opened", true, eventTimeoutMs)
        for (let i = 0; i < data.after.length; ++i) {
            connection.status = data.after[i]
            tryCompare(App.States, "state", data.after[i] === Connection.Idle ? "Join" : "Joining", eventTimeoutMs)
        }
        tryCompare(App.States, "state", "Join", eventTimeoutMs)
        // A change still to come, the state's own completion, has come.
        tryCompare(App.States, "applying", false, eventTimeoutMs)
        if (data.closed)
            tryCompare(mainModalDialog, "visible", false, eventTimeoutMs)
        else
            verify(mainModalDialog.opened)
    }

    // An empty message closes the toast and shows nothing.
    function test_toast() {
        toast.show("Saved")
        tryCompare(toast, "opened", true, eventTimeoutMs)
        compare(toast.text, "Saved")
        toast.show("")
        tryCompare(toast, "visible", false, eventTimeoutMs)
        wait(0)
        verify(!toast.visible)
        toast.showQuick("Copied")
        tryCompare(toast, "opened", true, eventTimeoutMs)
        compare(toast.closeAfter, 1000)
        verify(!toast.showIcon)
        // It goes away by itself.
        tryCompare(toast, "visible", false, eventTimeoutMs)
        toast.closeAfter = 3000
        toast.showIcon = true
    }

    // A second show while the browser is open changes nothing.
    function test_fileBrowserAlreadyOpen() {
        fileBrowser.show("Choose a file", 1, ["All files (*.*)"], "", record("first"))
        tryCompare(fileBrowser, "visible", true, eventTimeoutMs)
        TestHelper.startLog()
        fileBrowser.show("Other", 6, ["Images (*.png)"], "", record("second"))
        verify(TestHelper.warnings().indexOf("FileDialog already opened") >= 0, TestHelper.warnings().join("\n"))
        compare(fileBrowser.title, "Choose a file")
        compare(fileBrowser.nameFilters, ["All files (*.*)"])
        calls = []
        fileBrowser.accepted()
        compare(calls, ["first"])
        fileBrowser.close()
        tryCompare(fileBrowser, "visible", false, eventTimeoutMs)
    }

    // The chosen folder is handed over with the item's last name component, then the
    // item is fetched; names that leave nothing usable are refused.
    function test_downloadDialog_data() {
        return [
            { tag: "plain", name: "clip.mp4", saved: "clip.mp4" },
            { tag: "parent folders", name: "../../.bashrc", saved: ".bashrc" },
            { tag: "absolute", name: "/etc/passwd", saved: "passwd" },
            { tag: "backslashes", name: "..\\..\\notes.txt", saved: "notes.txt" },
            { tag: "empty", name: "", saved: "" },
            { tag: "dot", name: ".", saved: "" },
            { tag: "dot dot", name: "..", saved: "" },
            { tag: "ends in dot dot", name: "a/..", saved: "" },
            { tag: "ends in a slash", name: "a/", saved: "" },
        ]
    }

    function test_downloadDialog(data) {
        calls = []
        const record = function (name) { return function (value) { testCase.calls.push(name + " " + value) } }
        const session = Qt.createQmlObject("import QtQml 2.15; QtObject { property var setDownloadName; "
                                           + "property var setDownloadPath }", testCase)
        session.setDownloadName = record("setDownloadName")
        session.setDownloadPath = record("setDownloadPath")
        connection.session = session
        connection.meeting.mediaList = Qt.createQmlObject("import QtQml 2.15; QtObject { property var downloadMedia }",
                                                          testCase)
        connection.meeting.mediaList.downloadMedia = record("downloadMedia")
        downloadDialog.fileName = data.name
        downloadDialog.fileId = "m-1"
        downloadDialog.folder = "file:///tmp/downloads"
        downloadDialog.accepted()
        if (data.saved === "")
            compare(calls, [])
        else
            compare(calls, ["setDownloadName " + data.saved, "setDownloadPath file:///tmp/downloads", "downloadMedia m-1"])
    }

    // The link cards' heading: the host's root domain.
    function test_extractRootDomain_data() {
        return [
            { tag: "scheme and path", url: "https://www.example.com/a/b", domain: "example.com" },
            { tag: "no scheme", url: "news.example.org/today", domain: "example.org" },
            { tag: "two short labels", url: "http://www.bbc.co.uk/news", domain: "bbc.co.uk" },
            { tag: "port", url: "https://a.b.example.net:8443/x", domain: "example.net" },
            { tag: "query without path", url: "example.com?q=1", domain: "example.com" },
            { tag: "two labels", url: "https://example.com", domain: "example.com" },
            { tag: "one label", url: "localhost:8080", domain: "localhost" },
            { tag: "short last only", url: "https://www.example.io", domain: "example.io" },
        ]
    }

    function test_extractRootDomain(data) {
        compare(SharedItems.extractRootDomain(data.url), data.domain)
    }
}
