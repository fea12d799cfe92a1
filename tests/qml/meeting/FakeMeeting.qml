import QtQml 2.15
import QtQml.Models 2.15

// The meeting model: status, presenter, media and the three attendee lists (rows with
// the roles name, uid and isMaximized).
QtObject {
    property string id: "123456"
    property int status: 0
    property var presenter: null
    property var receiver: null
    property var activeMedia: null
    property int adChangeStatus: 0
    property FakeMediaList mediaList: FakeMediaList {}
    property ListModel attendees: ListModel {}
    property ListModel gridAttendees: ListModel {}
    property ListModel outsideGridAttendees: ListModel {}
    property var calls: []

    signal previewNotApproved()
    signal presentationUserListReceived()
    signal screenShotFailed()

    function takeScreenShot() { calls.push("takeScreenShot") }
    function grabItem(item) { calls.push("grabItem " + (item ? item.objectName : "null")) }
}
