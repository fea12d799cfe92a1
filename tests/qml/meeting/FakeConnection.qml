import QtQml 2.15

// The meeting connection as the views use it: its parts, its flags and a record of the
// actions asked of it, in order.
QtObject {
    property int status: 0
    property bool reconnecting: false
    property bool inputEnabled: false
    property bool localOutputEnabled: true
    property bool capturerActive: false
    property FakeSession session: null
    property FakeMeeting meeting: null
    property var remoteControlController: null
    property QtObject limitations: QtObject {
        property bool activeDisplayAllow: true
        property bool whiteBoardAllow: true
        property bool remoteControlAllow: false
        property bool gridMaximizeAllow: false
        property bool moderatorMode: false
        property bool lobbyMode: false
        property int maxUsers: 4
        property int maxGridUsers: 4
    }
    property var calls: []

    signal connectionError(int errorCode)

    function record(call) { calls.push(call) }
    function isCapturerActive() { return capturerActive }
    function startPresent() { record("startPresent") }
    function stopPresent() { record("stopPresent") }
    function acceptInvitation() { record("acceptInvitation") }
    function rejectInvitation() { record("rejectInvitation") }
    function inviteToPresent(uid) { record("inviteToPresent " + uid) }
    function stopPresentAttendee(uid) { record("stopPresentAttendee " + uid) }
    function disconnectClient(uid) { record("disconnectClient " + uid) }
    function leaveSplitView() { record("leaveSplitView") }
    function openGridView() { record("openGridView") }
    function closeGridView() { record("closeGridView") }
    function inviteClientToGrid(uid) { record("inviteClientToGrid " + uid) }
    function removeClientFromGrid(uid) { record("removeClientFromGrid " + uid) }
    function maximizeClientInGrid(uid) { record("maximizeClientInGrid " + uid) }
    function minimizeClientInGrid(uid) { record("minimizeClientInGrid " + uid) }
    function clearWhiteboard() { record("clearWhiteboard") }
    function setScreenEnabled(enable) {
        record("setScreenEnabled " + enable)
        if (session)
            session.screenEnabled = enable
    }
    function setOutputEnabled(enable) { record("setOutputEnabled " + enable) }
}
