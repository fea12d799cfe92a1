import QtQml 2.15

// A participant's session as the views read it. calls records getSource and
// setWhiteboard; getSource answers from sources (label: source object).
QtObject {
    property string uid: ""
    property string name: ""
    property int type: 1
    property bool isAD: false
    property bool screenEnabled: false
    property bool outputEnabled: false
    property bool camEnabled: false
    property bool splitView: false
    property bool splitViewShareAudio: false
    property int teacherStatus: 0
    property bool isScreenApproved: false
    property bool stats: false
    property size size: Qt.size(0, 0)
    property var calls: []
    property var sources: ({})

    signal sourceAdded(string id)
    signal sourceRemoved(string id)
    signal localReportCompleted(string descriptor, string report)

    function getSource(label) {
        calls.push("getSource " + label)
        return sources[label] || null
    }
    function setWhiteboard(whiteboard) { calls.push("setWhiteboard") }
}
