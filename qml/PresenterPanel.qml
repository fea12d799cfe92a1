import QtQuick 2.15
import CustomComponents 1.0
import Corvane 1.0

// Another participant presents: their screen, or the pause picture while it is paused.
Item {
    id: panel

    readonly property var meeting: Client.connection ? Client.connection.meeting : null
    readonly property var presenterSession: meeting ? meeting.presenter : null

    objectName: "pnlPresenter"
    visible: false

    Connections {
        target: States
        function onCapturePresenterView() {
            if (panel.meeting)
                panel.meeting.grabItem(presenterView)
        }
    }

    PresenterInactive {
        anchors.fill: parent
        visible: !!panel.presenterSession && !panel.presenterSession.screenEnabled
    }

    Presenter {
        id: presenterView
        anchors.fill: parent
        visible: !!panel.presenterSession && panel.presenterSession.screenEnabled
    }

    MeetingPanelHeader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        backgroundMode: true
        presenterMode: true
    }
}
