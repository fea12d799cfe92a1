import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The local user's screen is being shared.
Rectangle {
    id: panel

    readonly property var connection: Client.connection
    readonly property var session: connection ? connection.session : null
    readonly property var limitations: connection ? connection.limitations : null
    readonly property bool isGridViewEnabled: !!session && session.splitView
    readonly property bool approved: !Client.featureFlagsManager.isEnabled("PREVIEW_SCREEN")
                                     || !limitations || !limitations.moderatorMode
                                     || (!!session && !!session.isScreenApproved)
                                     || (!!session && session.teacherStatus === Session.TeacherStatusActive)

    objectName: "pnlPresentingScreen"
    color: Colors.colorSurfacePrimary

    MeetingPanelHeader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, Utils.scaleDimension(560))
        spacing: Utils.scaleDimension(Style.regularMargin)

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.meetingPanelPresentingScreenImage
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(8)

            Image {
                id: spinner
                objectName: "imgPresentingSpinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: panel.approved
                source: ComponentAssets.icSpinnerDark
                sourceSize.width: Utils.scaleDimension(24)
                RotationAnimation on rotation {
                    running: spinner.visible
                    from: 0
                    to: 360
                    duration: 500
                    loops: Animation.Infinite
                }
            }

            CustomText {
                objectName: "txtPresentingTitle"
                text: panel.approved ? Strings.presentingScreenTitle : Strings.awaitingApprovalTitle
                style: CustomText.Styles.HeadingsMediumBold
                color: Colors.colorTextPrimary
            }
        }

        CustomText {
            objectName: "txtPresentingMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: !panel.approved ? Strings.awaitingApprovalDescription
                                  : panel.isGridViewEnabled ? Strings.presentingGridScreenMessage
                                                            : Strings.presentingScreenMessage
            wrapMode: Text.WordWrap
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextPrimary
        }
    }
}
