pragma Singleton
import QtQml 2.15

// The "Client" of the meeting suites: settings, discovery, feature flags and a scripted
// meeting connection; calls records what the views asked of the client, in order.
QtObject {
    id: client

    property QtObject config: QtObject {
        function appName() { return "My App" }
        function releaseChannel() { return "beta" }
        function environment() { return "" }
        function isDaveno() { return false }
        function isStandalone() { return false }
        function support() { return "https://support.example.org/" }
        function privacyUrl() { return "https://www.example.org/privacy" }
        function joinvelmoraUrl() { return "https://join.example.org/" }
    }
    property QtObject version: QtObject {
        property string lastVersion: "1.2.3"
        property string currentVersion: "1.2.3"
        property int buildNumber: 45
        property bool updateAvailable: false
    }
    property QtObject settings: QtObject {
        property string name: ""
        property bool askResolution: false
    }
    property QtObject system: QtObject {
        property string outputDevice: ""
    }
    property QtObject featureFlagsManager: QtObject {
        property var enabled: []
        function isEnabled(flag) { return enabled.indexOf(flag) >= 0 }
    }
    property QtObject discoveryManager: QtObject {
        property int state: 0
        property int itemCount: 0
        property int resumed: 0
        signal receiverSelected(string meetingId)
        function resume() { ++resumed }
        function start(force) {}
    }
    property string oAuthEmail: ""
    property string oAuthName: ""
    property string oAuthAvatarUrl: ""
    property var connection: null
    property var calls: []

    signal broadcastAvailable()
    signal credentialsCreateSessionError(int code)
    signal localNetworkPermissionNotGranted()
    signal oAuthUserChanged()

    function startConnectionProcess(name, meetingId) { calls.push("startConnectionProcess " + name + " " + meetingId) }
    function connectWithID() { calls.push("connectWithID") }
    function sendAnalyticPopupBtnJoinMeeting() { calls.push("sendAnalyticPopupBtnJoinMeeting") }
    function disconnectFromMeeting() { calls.push("disconnectFromMeeting") }
    function startBroadcast() { calls.push("startBroadcast") }
    function reviewPermissions() { calls.push("reviewPermissions") }
    function enableOAuthLogin(region) { calls.push("enableOAuthLogin") }
}
