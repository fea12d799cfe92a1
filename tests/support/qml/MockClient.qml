pragma Singleton
import QtQml 2.15

// The "Client" of the QML suites: the configuration and version values the documents
// read, settable by the tests.
QtObject {
    property QtObject config: QtObject {
        property string appNameValue: "My App"
        property string channel: "beta"
        property string environmentValue: ""
        property bool daveno: false
        property bool standalone: false

        function appName() { return appNameValue }
        function releaseChannel() { return channel }
        function environment() { return environmentValue }
        function isDaveno() { return daveno }
        function isStandalone() { return standalone }
        function support() { return "https://support.example.org/" }
        function privacyUrl() { return "https://www.example.org/privacy" }
        function joinvelmoraUrl() { return "https://join.example.org/" }
    }

    // The signed-in teacher.
    property string oAuthEmail: ""
    property string oAuthName: ""

    // No displays found nearby.
    property QtObject discoveryManager: QtObject {
        property int itemCount: 0
        property var receiversDiscovered: null
        property int state: 0
    }

    // The version manager; calls records downloadUpdate.
    property QtObject version: QtObject {
        property string lastVersion: "9.9.9"
        property string currentVersion: "1.2.3"
        property int buildNumber: 45
        property bool updateAvailable: false
        property bool updateStarted: false
        property real downloadSize: 0
        property real downloadBytesReceived: 0
        property var calls: []

        signal downloadSuccess(string filePath)
        signal downloadIncorrect()

        function downloadUpdate() { calls.push("downloadUpdate"); updateStarted = true; return true }
    }

    // The meeting connection, as far as the source selection dialog uses it. calls
    // records what was called, in order.
    property QtObject connection: QtObject {
        property int status: 0
        property var remoteControlController: null
        property var limitations: null
        property bool invited: false
        property bool reconnecting: false
        property QtObject session: QtObject {
            property bool splitViewShareAudio: false
        }
        property QtObject meeting: QtObject {
            property int status: 0
            property var mediaList: null
        }
        property var calls: []

        function rejectInvitation() { calls.push("rejectInvitation") }
        function acceptInvitation() { calls.push("acceptInvitation") }
        function startPresent() { calls.push("startPresent") }

        property QtObject sourceManager: QtObject {
            property var availableScreens: null
            property var availableWindows: null
            property bool shareAudio: false
            property var calls: []

            function start() { calls.push("start") }
            function stop() { calls.push("stop") }
            function selectScreen(row) { calls.push("selectScreen " + row) }
            function selectWindow(row) { calls.push("selectWindow " + row) }
        }
    }
}
