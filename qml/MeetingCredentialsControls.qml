import QtQuick 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The join form: the meeting id and the user's name, and the button that joins. Join
// errors come back as dialogs or as the id field's error.
ColumnLayout {
    id: form

    readonly property var connection: Client.connection
    property bool busy: false
    // A join asked for while the last meeting still ended: it starts once that is over.
    property bool joinWhenEnded: false
    // A join handed to the Client that has not reached the connection yet (its broadcast
    // check, its STUN/TURN servers): a Disconnected or Idle meanwhile is the end of the
    // last meeting, whose call may still be closing, not of this join.
    property bool joinOnItsWay: false

    onBusyChanged: if (!busy) joinOnItsWay = false

    objectName: "frmMeetingCredentials"
    spacing: Utils.scaleDimension(Style.regularMargin)

    // The last meeting is still ending (its call closing): a join can start once it has.
    function lastMeetingEnding(status) {
        return status === Connection.Disconnecting || status === Connection.Disconnected
                || status === Connection.Closed
    }

    function joinMeeting() {
        if (!connection)
            return
        const ending = lastMeetingEnding(connection.status)
        // A join under way, or a meeting: there is nothing to start.
        if (connection.status !== Connection.Idle && !ending)
            return
        States.activeView = States.sessionView
        // Both fields show their error, also when the first one fails.
        const idValid = meetingIdField.validate(Validators.meetingIdValidator)
        const nameValid = nameField.validate(Validators.userNameValidator)
        if (!idValid || !nameValid) {
            Client.discoveryManager.resume()
            return
        }
        busy = true
        if (ending) {
            console.info("Connect while the last meeting is still ending: the join starts once it has ended")
            joinWhenEnded = true
            return
        }
        joinOnItsWay = true
        if (Client.settings.askResolution) {
            streamingQualityDialog.meetingID = meetingIdField.text
            streamingQualityDialog.attendeeName = nameField.text
            streamingQualityDialog.open()
        } else {
            Client.startConnectionProcess(nameField.text, meetingIdField.text)
        }
    }

    function showError(title, message, positive, button) {
        mainModalDialog.showDialog(title, message, positive, [button], [])
    }

    function onJoinError(errorCode) {
        busy = false
        switch (errorCode) {
        case Connection.MeetingFull:
            showError(Strings.meetingFullErrorDialogTitle, Strings.meetingFullErrorDialogText, true, Strings.ok)
            break
        case Connection.LoginAsTeacherNotAllowed:
            showLoginNotAllowed()
            break
        case Connection.LoginAsTeacherNotSupported:
            showError(Strings.joinErrorUpdateRequiredTitle, Strings.joinErrorUpdateRequiredText, false, Strings.ok)
            break
        case Connection.LoginAsTeacherModeratorModeDisabled:
            showError(Strings.joinErrorEnableModeratorModeTitle,
                      Strings.joinErrorEnableModeratorModeText + Strings.joinErrorEnableModeratorModeStep,
                      true, Strings.ok)
            break
        case Connection.TeacherWithOldReceiverModeratorIsOff:
            showError(Strings.joinErrorFailedToConnectTitle,
                      Strings.joinErrorOldReceiverText + "<br/><br/>" + Strings.joinErrorOldReceiverModeratorOffStep,
                      false, Strings.ok)
            break
        case Connection.TeacherWithOldReceiverModeratorIsOn:
            showError(Strings.joinErrorFailedToConnectTitle, Strings.joinErrorOldReceiverText, false, Strings.ok)
            break
        case Connection.TeacherInLobbyNotSupportedYet:
            showError(Strings.joinErrorUnlimitedConnectionsTitle, Strings.joinErrorUnlimitedConnectionsText, false,
                      Strings.ok)
            break
        case Connection.UnknownError:
            showError(Strings.connectionIssueErrorDialogTitle, Strings.connectionIssueErrorDialogText, true,
                      Strings.connectionIssueErrorDialogButton)
            break
        case Connection.CallNotClosed:
            showError(Strings.callNotClosedDialogTitle, Strings.callNotClosedDialogText, true, Strings.ok)
            break
        case Connection.BadStateOfReceiver:
        case Connection.BadMeetingId:
        case Connection.InitializationFailed:
        case Connection.SocketError:
        case Connection.JoinLobbyNotAvailable:
            meetingIdField.errorMode = true
            break
        default:
            showError(Strings.unknownErrorDialogTitle, Strings.unknownErrorDialogText, false, Strings.ok)
            break
        }
    }

    function showLoginNotAllowed() {
        showError(Strings.joinErrorProblemTitle, Strings.joinErrorProblemText, false, Strings.joinErrorProblemButton)
    }

    onVisibleChanged: {
        if (!visible)
            return
        busy = false
        if (meetingIdField.text === "")
            meetingIdField.forceActiveFocus()
        else
            connectButton.forceActiveFocus()
    }

    Connections {
        target: form.connection
        ignoreUnknownSignals: true
        function onConnectionError(errorCode) { form.onJoinError(errorCode) }
        function onStatusChanged() {
            const status = form.connection.status
            if (form.joinWhenEnded && !form.lastMeetingEnding(status)) {
                form.joinWhenEnded = false
                if (status === Connection.Idle) {
                    form.busy = false
                    form.joinMeeting()
                    return
                }
            }
            if (form.joinWhenEnded)
                return
            if (status === Connection.Connecting)
                form.joinOnItsWay = false
            if (form.joinOnItsWay && (status === Connection.Idle || status === Connection.Disconnected))
                return
            if (status === Connection.Idle || status === Connection.Disconnected || status === Connection.Connected)
                form.busy = false
        }
    }

    Connections {
        target: Client
        ignoreUnknownSignals: true
        function onBroadcastAvailable() {
            mainModalDialog.showDialog(Strings.broadcastDialogTitle, Strings.broadcastDialogText, true,
                                       [Strings.broadcastDialogAccept, "", Strings.broadcastDialogReject],
                                       [function () {
                                           form.busy = false
                                           Client.startBroadcast()
                                       }, null, function () {
                                           Client.connectWithID()
                                           Client.sendAnalyticPopupBtnJoinMeeting()
                                       }])
        }
        function onCredentialsCreateSessionError(code) { form.showLoginNotAllowed() }
        function onLocalNetworkPermissionNotGranted() {
            form.busy = false
            mainModalDialog.showDialog(Strings.localNetworkRequiredTitle, Strings.localNetworkRequiredText, true,
                                       [Strings.localNetworkRequiredOpenBtn, Strings.localNetworkRequiredCancelBtn],
                                       [function () { Client.reviewPermissions() }])
        }
    }

    Connections {
        target: Client.discoveryManager
        ignoreUnknownSignals: true
        function onStateChanged() {
            const state = Client.discoveryManager.state
            if (state === DiscoveryManager.Validating) {
                meetingIdField.text = ""
                form.busy = true
            } else if (state === DiscoveryManager.Idle) {
                form.busy = false
            }
        }
        function onReceiverSelected(meetingId) {
            meetingIdField.text = meetingId
            form.joinMeeting()
        }
    }

    CustomText {
        objectName: "txtCredentialsTitle"
        Layout.fillWidth: true
        text: States.teacherLogged ? Strings.credentialsTeacherTitle : Strings.credentialsTitle
        style: CustomText.Styles.HeadingsLargeBold
        color: Colors.colorTextPrimary
        wrapMode: Text.WordWrap
    }

    CustomText {
        objectName: "txtCredentialsSubtitle"
        Layout.fillWidth: true
        text: States.teacherLogged ? Strings.credentialsTeacherSubtitle : Strings.credentialsSubtitle
        style: CustomText.Styles.TextsMediumRegular
        color: Colors.colorTextPrimary
        wrapMode: Text.WordWrap
    }

    TeacherInfoContainer {
        Layout.fillWidth: true
        Layout.preferredWidth: Utils.scaleDimension(440)
        Layout.maximumWidth: Layout.preferredWidth
        visible: States.teacherLogged
    }

    CustomTextField {
        id: meetingIdField
        objectName: "txtFieldMeetingId"
        Layout.fillWidth: true
        title: Strings.credentialsMeetingIdTitle
        errorText: Strings.credentialsMeetingIdError
        validator: Validators.meetingIdValidator
        inputMethodHints: Qt.ImhDigitsOnly
        enabled: !form.busy
        onAccepted: form.joinMeeting()
    }

    CustomTextField {
        id: nameField
        objectName: "txtFieldName"
        Layout.fillWidth: true
        title: Strings.joinMeetingNameTitle
        placeholderText: Strings.credentialsNamePlaceholder
        errorText: Strings.credentialsNameError
        validator: Validators.userNameValidator
        enabled: !form.busy
        text: Client.settings.name
        onTextChanged: if (Client.settings.name !== text) Client.settings.name = text
        onAccepted: form.joinMeeting()
    }

    CustomButton {
        id: connectButton
        objectName: "btnConnect"
        Layout.fillWidth: true
        text: Strings.joinMeetingConnectBtn
        imageRightSource: Assets.icArrowRightDefaultIcon
        loading: form.busy
        onClicked: form.joinMeeting()
        Keys.onReturnPressed: form.joinMeeting()
    }

    ColumnLayout {
        visible: !States.teacherLogged && States.oAuthLoginEnabled
        Layout.fillWidth: true
        spacing: Utils.scaleDimension(8)

        CustomText {
            Layout.fillWidth: true
            text: Strings.credentialsTeacherTitle
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimary
        }

        CustomText {
            Layout.fillWidth: true
            text: Strings.credentialsTeacherSubtitle + "."
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextPrimary
            wrapMode: Text.WordWrap
        }

        // The main window's region question.
        OAuthSignInButton {
            regionSelector: regionSelectorDialog
        }
    }

    Item { Layout.fillHeight: true }

    JoinMeetingPanelFooter {
        Layout.fillWidth: true
    }
}
