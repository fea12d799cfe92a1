import QtQuick 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0
import "MeetingActions.js" as MeetingActions

// The participants of the meeting as the moderator sees them, with the actions that
// invite, present, open grid view and control the main display.
Item {
    id: panel

    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    readonly property var meeting: connection ? connection.meeting : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property var presenter: meeting ? meeting.presenter : null
    readonly property bool reconnecting: !!connection && connection.reconnecting
    readonly property bool isLocalSessionPresenter: !!presenter && !!session && presenter.uid === session.uid
    readonly property bool isGridViewEnabled: !!meeting && meeting.status === Meeting.MeetingSplitView
    readonly property bool confirmationShown: !!session && session.teacherStatus !== Session.TeacherStatusActive
    readonly property bool waitingConfirmation: !!session
                                                && session.teacherStatus === Session.TeacherStatusWaitingConfirmation

    function rows(model) {
        return model ? model.rowCount() + 0 * revision : 0
    }
    property int revision: 0

    function exitGridView() {
        if (reconnecting)
            return
        if (rows(meeting.gridAttendees) === 0) {
            connection.closeGridView()
            return
        }
        const connection_ = connection
        mainModalDialog.showDialog(Strings.exitGridViewTitle, Strings.exitGridViewSubtitle, false,
                                   [Strings.exitGridViewConirmButton, Strings.exitGridViewCancelButton],
                                   [function () { connection_.closeGridView() }])
    }

    function openGridView() {
        if (reconnecting)
            return
        if (States.remoteControlCapable && States.remoteControlControlling) {
            const connection_ = connection
            mainModalDialog.showDialog(Strings.stopRemoteControlDialogTitle,
                                       Strings.stopRemoteControlDialogMessageLine1 + "<br/><br/>"
                                       + Strings.stopRemoteControlDialogMessageLine2, false,
                                       [Strings.stopRemoteControlDialogStopButton,
                                        Strings.stopRemoteControlDialogCancelButton],
                                       [function () {
                                           if (!connection_.remoteControlController)
                                               return
                                           connection_.remoteControlController.end()
                                           connection_.openGridView()
                                           States.activeView = States.attendeesView
                                       }])
            return
        }
        connection.openGridView()
    }

    objectName: "pnlAttendees"

    Connections {
        target: panel.meeting ? panel.meeting.attendees : null
        ignoreUnknownSignals: true
        function onRowsInserted() { ++panel.revision }
        function onRowsRemoved() { ++panel.revision }
        function onModelReset() { ++panel.revision }
    }
    Connections {
        target: panel.meeting ? panel.meeting.gridAttendees : null
        ignoreUnknownSignals: true
        function onRowsInserted() { ++panel.revision }
        function onRowsRemoved() { ++panel.revision }
        function onModelReset() { ++panel.revision }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Utils.scaleDimension(Style.sizes.size11)
        anchors.rightMargin: Utils.scaleDimension(Style.sizes.size11)
        anchors.topMargin: Utils.scaleDimension(Style.sizes.size11)
        anchors.bottomMargin: Utils.scaleDimension(88)
        spacing: Utils.scaleDimension(Style.regularMargin)

        RowLayout {
            Layout.fillWidth: true
            spacing: Utils.scaleDimension(Style.regularMargin)

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Utils.scaleDimension(8)

                RowLayout {
                    spacing: Utils.scaleDimension(8)

                    CustomText {
                        objectName: "txtAttendeesTitle"
                        Layout.maximumWidth: panel.width / 2
                        text: panel.isGridViewEnabled ? Strings.attendeesPanelGridViewTitle : Strings.attendeesPanelTitle
                        wrapMode: Text.WordWrap
                        style: CustomText.Styles.HeadingsMediumBold
                        color: Colors.colorTextPrimary
                    }

                    CustomText {
                        objectName: "txtAttendeesCount"
                        visible: !panel.isGridViewEnabled
                        text: {
                            if (!panel.session || panel.session.teacherStatus !== Session.TeacherStatusActive)
                                return ""
                            const count = panel.rows(panel.meeting ? panel.meeting.attendees : null)
                            if (panel.limitations && panel.limitations.lobbyMode)
                                return "(" + count + ")"
                            return "(" + count + "/" + (panel.limitations ? panel.limitations.maxUsers : 0) + ")"
                        }
                        style: CustomText.Styles.HeadingsMediumRegular
                        color: Colors.colorTextPrimary
                    }
                }

                CustomText {
                    objectName: "txtAttendeesSubtitle"
                    Layout.fillWidth: true
                    text: panel.isGridViewEnabled
                          ? Strings.attendeesPanelGridViewSubtitle.arg(panel.limitations ? panel.limitations.maxGridUsers : 0)
                          : Strings.attendeesPanelSubtitle
                    wrapMode: Text.WordWrap
                    style: CustomText.Styles.TextsMediumRegular
                    color: Colors.colorTextPrimary
                }
            }

            CustomButton {
                objectName: "btnAttendeesRemoteControl"
                Layout.alignment: Qt.AlignTop
                visible: !panel.isGridViewEnabled && States.remoteControlCapable && !States.remoteControlControlling
                type: CustomButtonStyle.secondary
                text: Strings.meetingPanelRemoteControlBtnText
                onClicked: {
                    if (panel.reconnecting || !panel.connection.remoteControlController)
                        return
                    States.activeView = States.sessionView
                    panel.connection.remoteControlController.begin()
                }
            }

            CustomButton {
                objectName: "btnAttendeesShare"
                Layout.alignment: Qt.AlignTop
                visible: States.activeTeacher && !panel.isLocalSessionPresenter && !panel.isGridViewEnabled
                text: Strings.meetingPanelShareSreenBtnText
                onClicked: {
                    if (panel.reconnecting)
                        return
                    MeetingActions.requestShareScreen(panel.connection, Strings, Session.SessionTypeWhiteboard,
                                                      mainModalDialog, sourceSelectionDialog)
                }
            }

            CustomButton {
                objectName: "btnAttendeesExitGrid"
                Layout.alignment: Qt.AlignTop
                visible: panel.isGridViewEnabled && States.activeTeacher
                buttonAction: CustomButtonStyle.destructive
                text: Strings.attendeesPanelExitGridView
                onClicked: panel.exitGridView()
            }

            CustomButton {
                objectName: "btnAttendeesStopPresenting"
                Layout.alignment: Qt.AlignTop
                visible: panel.isLocalSessionPresenter && !panel.isGridViewEnabled
                buttonAction: CustomButtonStyle.destructive
                text: Strings.meetingPanelStopPresentingBtnText
                onClicked: {
                    if (panel.reconnecting)
                        return
                    panel.connection.stopPresent()
                }
            }
        }

        ColumnLayout {
            objectName: "colConfirmConnection"
            visible: panel.confirmationShown
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            spacing: Utils.scaleDimension(Style.regularMargin)

            Image {
                Layout.alignment: Qt.AlignHCenter
                source: Assets.confirmConnectionGraphic
            }

            CustomText {
                objectName: "txtConfirmTitle"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: Utils.scaleDimension(510)
                horizontalAlignment: Text.AlignHCenter
                text: panel.waitingConfirmation ? Strings.attendeesPanelConfirmConnectionTitle
                                                : Strings.attendeesPanelTeacherInactiveTitle
                wrapMode: Text.WordWrap
                style: CustomText.Styles.HeadingsSmallBold
                color: Colors.colorTextPrimary
            }

            CustomText {
                objectName: "txtConfirmText"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: Utils.scaleDimension(510)
                horizontalAlignment: Text.AlignHCenter
                text: panel.waitingConfirmation ? Strings.attendeesPanelConfirmConnectionText
                                                : Strings.attendeesPanelTeacherInactiveText
                wrapMode: Text.WordWrap
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextPrimary
            }
        }

        ColumnLayout {
            objectName: "colAttendeeList"
            visible: !panel.confirmationShown && !panel.isGridViewEnabled
            Layout.alignment: Qt.AlignHCenter
            spacing: Utils.scaleDimension(Style.regularMargin)

            AttendeesList {}

            GridViewControl {
                Layout.preferredWidth: Utils.scaleDimension(Style.desktopAttendeeListWidth)
                onClicked: panel.openGridView()
            }
        }

        RowLayout {
            objectName: "rowGridLists"
            visible: !panel.confirmationShown && panel.isGridViewEnabled
            Layout.alignment: Qt.AlignHCenter
            spacing: 0

            AttendeesList {
                objectName: "lstOutsideGrid"
                sessionsModel: panel.meeting ? panel.meeting.outsideGridAttendees : null
                isOutsideGridList: true
                Layout.maximumHeight: Utils.scaleDimension(Style.desktopAttendeeLargeListHeight)
            }

            Image {
                Layout.leftMargin: Utils.scaleDimension(Style.regularMargin)
                Layout.rightMargin: Utils.scaleDimension(Style.regularMargin)
                source: Assets.rightChevronLight
            }

            AttendeesList {
                objectName: "lstGrid"
                sessionsModel: panel.meeting ? panel.meeting.gridAttendees : null
                isGridList: true
                Layout.maximumHeight: Utils.scaleDimension(Style.desktopAttendeeLargeListHeight)
            }
        }

        Item { Layout.fillHeight: true }

        CustomText {
            objectName: "txtAttendeesFooter"
            visible: States.activeTeacher && !panel.isGridViewEnabled
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Utils.scaleDimension(Style.desktopAttendeeListWidth - 40)
            horizontalAlignment: Text.AlignHCenter
            text: Strings.attendeesPanelFooter
            wrapMode: Text.WordWrap
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextPrimary
        }
    }
}
