import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import "qrc:/qml" as App
import "qrc:/qml"
import "../support/qml"

// The update panel in the start screen, over the scripted version manager: the
// announcement, the download's progress, its end, "Remind me later" and the standalone
// flavour's message.
TestCase {
    id: testCase
    name: "UpdatePanel"
    when: windowShown

    // Long enough for a loaded two-core machine running the sanitizers; a wait ends as soon as the thing comes.
    readonly property int eventTimeoutMs: 60000
    readonly property QtObject version: Client.version

    LocatorWindow {
        id: window
        width: 1400
        height: 900

        App.InitPanel {
            id: initPanel
            anchors.fill: parent
        }

        App.MainModalDialog {
            id: mainModalDialog
        }

        App.RegionSelectorDialog {
            id: regionSelectorDialog
        }
    }

    function item(name) {
        const found = findChild(initPanel, name)
        verify(found, name)
        return found
    }

    function shown(name) {
        for (let target = item(name); target; target = target.parent) {
            if (!target.visible)
                return false
        }
        return true
    }

    function init() {
        Client.config.standalone = false
        version.updateAvailable = false
        version.updateStarted = false
        version.downloadSize = 0
        version.downloadBytesReceived = 0
        version.calls = []
        App.States.updatePanelActive = true
        tryCompare(App.States, "state", "Join", eventTimeoutMs)
    }

    function cleanup() {
        mainModalDialog.releaseCallbacks()
        mainModalDialog.close()
    }

    function announce() {
        version.downloadSize = 3 * 1024 * 1024
        version.updateAvailable = true
        tryCompare(App.States, "state", "Update", eventTimeoutMs)
        tryVerify(function () { return shown("pnlUpdate") }, eventTimeoutMs)
    }

    function test_announcement() {
        announce()
        verify(!shown("pnlJoinMeeting"))
        verify(shown("lytUpdateNewVersion"))
        verify(!shown("lytUpdateDownloading"))
        compare(item("txtUpdateNewVersionTitle").text, "A new version is available")
        compare(item("txtUpdateNewVersionDetail").text,
                "My App 9.9.9 (Production beta) is now available - you have 1.2.3.45 (Production beta) installed.\n"
                + "Would you like to download it now?\n\nThis should only take a minute...")
    }

    // The first bytes switch to the progress; the end of the download returns to Join for
    // the rest of the run.
    function test_download_data() {
        return [ { tag: "success", success: true }, { tag: "failure", success: false } ]
    }

    function test_download(data) {
        announce()
        const download = item("btnUpdateDownload")
        mouseClick(download)
        compare(version.calls, ["downloadUpdate"])
        verify(!download.enabled)
        verify(shown("lytUpdateNewVersion"))
        version.downloadBytesReceived = 1536 * 1024
        tryVerify(function () { return shown("lytUpdateDownloading") }, eventTimeoutMs)
        verify(!shown("lytUpdateNewVersion"))
        compare(item("txtUpdateDownloadingProgress").text, "1.5 MB of 3.0 MB")
        fuzzyCompare(item("barUpdateDownloading").value, 0.5, 0.001)
        if (data.success)
            version.downloadSuccess("/tmp/Velmora.1.pkg")
        else
            version.downloadIncorrect()
        tryCompare(App.States, "state", "Join", eventTimeoutMs)
        tryVerify(function () { return !shown("pnlUpdate") }, eventTimeoutMs)
        verify(shown("pnlJoinMeeting"))
        verify(!App.States.updatePanelActive)
    }

    // After "Remind me later" a new announcement shows nothing.
    function test_remindLater() {
        announce()
        mouseClick(item("btnUpdateRemind"))
        tryCompare(App.States, "state", "Join", eventTimeoutMs)
        compare(version.calls, [])
        verify(!App.States.updatePanelActive)
        version.updateAvailable = false
        version.updateAvailable = true
        wait(0)
        compare(App.States.state, "Join")
        verify(!shown("pnlUpdate"))
    }

    // The standalone flavour never shows the panel: a message says where to get it.
    function test_standalone() {
        Client.config.standalone = true
        App.States.updatePanelActive = false
        version.updateAvailable = true
        tryCompare(mainModalDialog, "opened", true, eventTimeoutMs)
        compare(mainModalDialog.title, "Update Available")
        compare(mainModalDialog.message, "There is an update available for the My App standalone client. "
                + "Please visit https://join.example.org/ to get the latest version.")
        compare(App.States.state, "Join")
        verify(!shown("pnlUpdate"))
    }
}
