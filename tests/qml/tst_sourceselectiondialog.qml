import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import "qrc:/qml" as App
import "../support/qml"

// The source selection dialog, driven like a user would with scripted source lists.
TestCase {
    id: testCase
    name: "SourceSelectionDialog"
    when: windowShown

    // Long enough for a loaded two-core machine running the sanitizers; a wait ends as soon as the thing comes.
    readonly property int eventTimeoutMs: 60000
    readonly property QtObject connection: Client.connection
    readonly property QtObject sourceManager: Client.connection.sourceManager

    ListModel { id: screens }
    ListModel { id: windows }

    LocatorWindow {
        id: window

        App.SourceSelectionDialog {
            id: dialog
        }
    }

    function item(name) {
        const found = findChild(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function row(list, index) {
        return findChild(item(list), "sourceSelectionItem" + index)
    }

    function clickRow(list, index) {
        const target = row(list, index)
        verify(target, list + " row " + index)
        mouseClick(target)
    }

    function addRows(model, titles) {
        for (let i = 0; i < titles.length; ++i)
            model.append({ "id": 100 + i, "title": titles[i] })
    }

    function reopen() {
        dialog.closeDialog()
        tryCompare(dialog, "visible", false, eventTimeoutMs)
        dialog.showDialog()
        tryCompare(dialog, "opened", true, eventTimeoutMs)
    }

    function init() {
        connection.invited = false
        connection.reconnecting = false
        connection.session = Qt.createQmlObject("import QtQml 2.15; QtObject { property bool splitViewShareAudio: false }", testCase)
        connection.meeting.status = Meeting.MeetingIdle
        connection.calls = []
        sourceManager.calls = []
        sourceManager.shareAudio = false
        screens.clear()
        windows.clear()
        sourceManager.availableScreens = screens
        sourceManager.availableWindows = windows
        // In a meeting (the dialog closes on the join screen).
        connection.status = Connection.Connected
        App.States.state = App.States.meetingState
        dialog.showDialog()
        tryCompare(dialog, "opened", true, eventTimeoutMs)
    }

    function cleanup() {
        dialog.closeDialog()
        tryCompare(dialog, "visible", false, eventTimeoutMs)
    }

    function test_openingStartsAndClosingStops() {
        compare(sourceManager.calls, ["start"])
        dialog.closeDialog()
        tryCompare(dialog, "visible", false, eventTimeoutMs)
        compare(sourceManager.calls, ["start", "stop"])
        compare(item("sourceSelectionTitle").text, "Choose what to share")
    }

    function test_nothingListed() {
        verify(!item("sourceSelectionScreensCaption").visible)
        verify(!item("sourceSelectionWindowsCaption").visible)
        verify(!item("sourceSelectionScreens").visible)
        verify(!item("sourceSelectionWindows").visible)
        verify(!item("sourceSelectionShare").enabled)
        verify(!item("sourceSelectionShareAudio").enabled)
    }

    function test_listsFollowTheModels() {
        addRows(windows, ["Editor", "Browser"])
        tryCompare(item("sourceSelectionWindowsCaption"), "visible", true, eventTimeoutMs)
        compare(item("sourceSelectionWindowsCaption").text, "Window (2)")
        verify(!item("sourceSelectionScreensCaption").visible)
        addRows(screens, ["ignored", "ignored"])
        tryCompare(item("sourceSelectionScreensCaption"), "visible", true, eventTimeoutMs)
        compare(item("sourceSelectionScreensCaption").text, "Entire screen")
        // Screens are numbered, windows show their titles.
        tryVerify(() => row("sourceSelectionScreens", 1) !== null, eventTimeoutMs)
        compare(findChild(row("sourceSelectionScreens", 1), "sourceSelectionItem1Text").text, "Screen 2")
        compare(findChild(row("sourceSelectionWindows", 0), "sourceSelectionItem0Text").text, "Editor")
        // Rows arriving do not select anything.
        compare(item("sourceSelectionScreens").currentIndex, -1)
        compare(item("sourceSelectionWindows").currentIndex, -1)
        verify(!item("sourceSelectionShare").enabled)
        windows.setProperty(1, "title", "Browser - news")
        compare(findChild(row("sourceSelectionWindows", 1), "sourceSelectionItem1Text").text, "Browser - news")
    }

    function test_oneSelectionOverBothLists() {
        addRows(screens, ["a", "b"])
        addRows(windows, ["Editor", "Browser"])
        tryVerify(() => row("sourceSelectionWindows", 1) !== null, eventTimeoutMs)
        const screenList = item("sourceSelectionScreens")
        const windowList = item("sourceSelectionWindows")
        const audio = item("sourceSelectionShareAudio")

        clickRow("sourceSelectionScreens", 1)
        compare(screenList.currentIndex, 1)
        verify(row("sourceSelectionScreens", 1).selected)
        verify(item("sourceSelectionShare").enabled)
        verify(audio.enabled)
        verify(audio.checked)

        clickRow("sourceSelectionWindows", 0)
        compare(screenList.currentIndex, -1)
        compare(windowList.currentIndex, 0)
        verify(audio.checked)

        // The selected row again clears the selection.
        clickRow("sourceSelectionWindows", 0)
        compare(windowList.currentIndex, -1)
        verify(!item("sourceSelectionShare").enabled)
        verify(!audio.enabled)
        verify(!audio.checked)
    }

    function test_audioInSplitView_data() {
        return [
            { tag: "split view, audio not allowed", status: Meeting.MeetingSplitView, allowed: false, session: true, audio: false },
            { tag: "split view, audio allowed", status: Meeting.MeetingSplitView, allowed: true, session: true, audio: true },
            { tag: "other meeting", status: Meeting.MeetingIdle, allowed: false, session: true, audio: true },
            { tag: "no local session", status: Meeting.MeetingIdle, allowed: true, session: false, audio: false },
        ]
    }

    function test_audioInSplitView(data) {
        connection.meeting.status = data.status
        connection.session.splitViewShareAudio = data.allowed
        if (!data.session)
            connection.session = null
        addRows(screens, ["a"])
        tryVerify(() => row("sourceSelectionScreens", 0) !== null, eventTimeoutMs)
        clickRow("sourceSelectionScreens", 0)
        compare(item("sourceSelectionShareAudio").checked, data.audio)
        compare(item("sourceSelectionShareAudio").enabled, data.audio)
    }

    function test_share_data() {
        return [
            { tag: "screen", list: "sourceSelectionScreens", row: 1, invited: false, untickAudio: false,
              selected: "selectScreen 1", outcome: "startPresent", audio: true },
            { tag: "window without sound", list: "sourceSelectionWindows", row: 0, invited: false, untickAudio: true,
              selected: "selectWindow 0", outcome: "startPresent", audio: false },
            { tag: "window for an invitation", list: "sourceSelectionWindows", row: 1, invited: true, untickAudio: false,
              selected: "selectWindow 1", outcome: "acceptInvitation", audio: true },
        ]
    }

    function test_share(data) {
        if (data.invited) {
            // An invitation arriving closes the dialog; it is opened again for it.
            connection.invited = true
            tryCompare(dialog, "visible", false, eventTimeoutMs)
            dialog.showDialog()
            tryCompare(dialog, "opened", true, eventTimeoutMs)
        }
        addRows(screens, ["a", "b"])
        addRows(windows, ["Editor", "Browser"])
        tryVerify(() => row(data.list, data.row) !== null, eventTimeoutMs)
        clickRow(data.list, data.row)
        if (data.untickAudio)
            mouseClick(item("sourceSelectionShareAudio"))
        sourceManager.calls = []
        mouseClick(item("sourceSelectionShare"))
        tryCompare(dialog, "visible", false, eventTimeoutMs)
        compare(sourceManager.calls, [data.selected, "stop"])
        compare(sourceManager.shareAudio, data.audio)
        compare(connection.calls, [data.outcome])
    }

    function test_shareWhileReconnecting() {
        addRows(screens, ["a"])
        tryVerify(() => row("sourceSelectionScreens", 0) !== null, eventTimeoutMs)
        clickRow("sourceSelectionScreens", 0)
        connection.reconnecting = true
        mouseClick(item("sourceSelectionShare"))
        wait(50)
        verify(dialog.visible)
        compare(connection.calls, [])
        compare(sourceManager.calls, ["start"])
    }

    function test_closeIcon_data() {
        return [
            { tag: "no invitation", invited: false, calls: [] },
            { tag: "pending invitation", invited: true, calls: ["rejectInvitation"] },
        ]
    }

    function test_closeIcon(data) {
        if (data.invited) {
            connection.invited = true
            tryCompare(dialog, "visible", false, eventTimeoutMs)
            dialog.showDialog()
            tryCompare(dialog, "opened", true, eventTimeoutMs)
        }
        mouseClick(item("sourceSelectionClose"))
        tryCompare(dialog, "visible", false, eventTimeoutMs)
        compare(connection.calls, data.calls)
    }

    function test_closesWhenLeavingTheMeeting() {
        App.States.state = App.States.joinState
        tryCompare(dialog, "visible", false, eventTimeoutMs)
    }

    function test_selectionDoesNotSurviveReopening() {
        addRows(screens, ["a"])
        tryVerify(() => row("sourceSelectionScreens", 0) !== null, eventTimeoutMs)
        clickRow("sourceSelectionScreens", 0)
        reopen()
        compare(item("sourceSelectionScreens").currentIndex, -1)
        verify(!item("sourceSelectionShare").enabled)
    }
}
