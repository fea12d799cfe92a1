import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import MeetingTest 1.0
import "qrc:/qml"

// The cases of the meeting panels whose inputs the real Client gives no way to: a running
// screen capturer (the Linux connection reports none), and remote control still asked by
// a user no longer allowed to (the real connection ends it when the role goes). They run
// over the scripted client.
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

    Component { id: connectionComponent; FakeConnection {} }
    Component { id: sessionComponent; FakeSession {} }
    Component { id: meetingComponent; FakeMeeting {} }
    Component { id: controllerComponent; FakeRemoteControlController {} }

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
        name: "MeetingPanelsScripted"
        when: windowShown

        property var connection: null
        property var session: null
        property var meeting: null
        property var other: null
        property var whiteboard: null

        function init() {
            session = createTemporaryObject(sessionComponent, host, {uid: "me", name: "Me"})
            other = createTemporaryObject(sessionComponent, host, {uid: "ann", name: "Ann", screenEnabled: true})
            whiteboard = createTemporaryObject(sessionComponent, host,
                                               {uid: "wb", name: "Board", type: Session.SessionTypeWhiteboard})
            meeting = createTemporaryObject(meetingComponent, host)
            connection = createTemporaryObject(connectionComponent, host, {
                session: session, meeting: meeting, status: Connection.Connected,
                remoteControlController: createTemporaryObject(controllerComponent, host)
            })
            Client.connection = connection
            Client.calls = []
            Client.featureFlagsManager.enabled = []
            sourceSelectionDialog.calls = []
            stopSharingScreenDialog.calls = []
            States.reset()
            header.presenterMode = false
            header.gridViewMode = false
            header.backgroundMode = false
        }

        function cleanup() {
            mainModalDialog.close()
            denyPreviewDialog.close()
            Client.connection = null
        }

        function shown(item) {
            for (let it = item; it; it = it.parent) {
                if (!it.visible)
                    return false
            }
            return true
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

        function test_sessionItemPicksTheState_data() {
            return [
                {tag: "controlling but not capable", capable: false, controlling: true, isAD: false, teacher: true, state: "Meeting"}
            ]
        }

        function test_sessionItemPicksTheState(data) {
            States.state = States.attendeesState
            States.activeView = States.attendeesView
            States.remoteControlCapable = data.capable
            States.remoteControlControlling = data.controlling
            States.teacherLogged = data.teacher
            session.isAD = data.isAD
            mouseClick(child(leftPanel, "LeftPanelSession"))
            compare(States.activeView, States.sessionView)
            compare(States.state, data.state)
        }

        function test_exitWhileCapturing() {
            connection.capturerActive = true
            mouseClick(child(leftPanel, "LeftPanelExit"))
            compare(stopSharingScreenDialog.calls, ["showDialog "])
            verify(!mainModalDialog.visible)
        }

    }
}
