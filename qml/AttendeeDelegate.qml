import QtQuick 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0
import "MeetingActions.js" as MeetingActions

// One participant of the attendee lists, with the actions on that participant.
Rectangle {
    id: row

    property string name: ""
    property string uid: ""
    property bool isInGrid: false
    property bool selfAddButton: false
    // The row's isMaximized role, given by the list.
    property bool isMaximized: false

    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property var presenter: meeting ? meeting.presenter : null
    readonly property bool reconnecting: !!connection && connection.reconnecting
    readonly property bool localSession: !!session && uid === session.uid
    readonly property bool stopShown: !!presenter && presenter.uid === uid && !isInGrid

    objectName: "attendee_" + uid
    implicitWidth: Utils.scaleDimension(Style.desktopAttendeeListWidth)
    implicitHeight: Utils.scaleDimension(Style.desktopAttendeeListUserHeight)
    radius: Utils.scaleDimension(Style.sizes.size5)
    color: Colors.colorSurfaceElevated

    Connections {
        target: row.meeting
        ignoreUnknownSignals: true
        function onPresentationUserListReceived() { maximizeButton.loading = false }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(Style.regularMargin)
        anchors.rightMargin: Utils.scaleDimension(Style.regularMargin)
        spacing: Utils.scaleDimension(8)

        CustomText {
            objectName: "txtAttendeeName"
            Layout.fillWidth: true
            text: row.name
            elide: Text.ElideRight
            style: CustomText.Styles.TextsLargeBold
            color: Colors.colorTextPrimary
        }

        CustomButton {
            objectName: "btnAttendeeShare"
            visible: !row.isInGrid && row.localSession && !row.stopShown && !row.selfAddButton
            text: Strings.attendeesPanelShareButton
            onClicked: {
                if (row.reconnecting)
                    return
                MeetingActions.requestShareScreen(row.connection, Strings, Session.SessionTypeWhiteboard,
                                                  mainModalDialog, sourceSelectionDialog)
            }
        }

        IconButton {
            objectName: "btnAttendeeRemove"
            visible: !row.localSession
            accessibleName: Strings.iconButtonRemove.arg(row.name)
            defaultImage: Assets.removeAttendeeIconDefault
            hoverImage: Assets.removeAttendeeIconHover
            pressedImage: Assets.removeAttendeeIconPressed
            onClicked: {
                const uid = row.uid
                const connection = row.connection
                mainModalDialog.showDialog(Strings.removeAttendeeDialogTitle, Strings.removeAttendeeDialogText.arg(row.name),
                                           false, [Strings.removeAttendeeDialogRemoveButton,
                                                   Strings.removeAttendeeDialogCancelButton],
                                           [function () { connection.disconnectClient(uid) }])
            }
        }

        IconButton {
            id: maximizeButton
            objectName: "btnAttendeeMaximize"
            visible: row.isInGrid && !!row.limitations && row.limitations.gridMaximizeAllow
            enabled: !loading
            accessibleName: (row.isMaximized ? Strings.iconButtonMinimizeInGrid
                                             : Strings.iconButtonMaximizeInGrid).arg(row.name)
            defaultImage: row.isMaximized ? Assets.iconAttendeeMinimizeDefault : Assets.iconAttendeeMaximizeDefault
            hoverImage: row.isMaximized ? Assets.iconAttendeeMinimizeHover : Assets.iconAttendeeMaximizeHover
            pressedImage: row.isMaximized ? Assets.iconAttendeeMinimizePressed : Assets.iconAttendeeMaximizePressed
            onClicked: {
                if (row.reconnecting)
                    return
                loading = true
                if (row.isMaximized)
                    row.connection.minimizeClientInGrid(row.uid)
                else
                    row.connection.maximizeClientInGrid(row.uid)
            }
        }

        CustomButton {
            objectName: "btnAttendeeInvite"
            visible: !row.localSession && !row.stopShown && !row.isInGrid
            type: CustomButtonStyle.secondary
            text: Strings.attendeesPanelInviteButton
            onClicked: {
                if (row.reconnecting)
                    return
                if (row.meeting && row.meeting.status === Meeting.MeetingSplitView)
                    row.connection.inviteClientToGrid(row.uid)
                else
                    row.connection.inviteToPresent(row.uid)
            }
        }

        CustomButton {
            objectName: "btnAttendeeAdd"
            visible: row.localSession && row.selfAddButton
            type: CustomButtonStyle.secondary
            text: Strings.sharedItemsAddItemBtn
            onClicked: {
                if (row.reconnecting)
                    return
                row.connection.inviteClientToGrid(row.uid)
                if (!States.remoteControlControlling)
                    States.activeView = States.sessionView
            }
        }

        CustomButton {
            objectName: "btnAttendeeStop"
            visible: row.stopShown
            buttonAction: CustomButtonStyle.destructive
            text: Strings.remoteControlStop
            onClicked: {
                if (row.reconnecting)
                    return
                if (row.localSession)
                    row.connection.stopPresent()
                else
                    row.connection.stopPresentAttendee(row.uid)
            }
        }

        CustomButton {
            objectName: "btnAttendeeRemoveFromGrid"
            visible: row.isInGrid
            buttonAction: CustomButtonStyle.destructive
            text: Strings.attendeesPanelRemoveFromGrid
            onClicked: {
                if (row.reconnecting)
                    return
                row.connection.removeClientFromGrid(row.uid)
            }
        }
    }
}
