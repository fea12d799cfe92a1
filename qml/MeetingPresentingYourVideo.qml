import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The local user's shared video plays on the main display: its playback controls.
Rectangle {
    id: view

    readonly property var meeting: Client.connection ? Client.connection.meeting : null
    readonly property var mediaList: meeting ? meeting.mediaList : null
    readonly property var activeMedia: meeting ? meeting.activeMedia : null
    readonly property bool playing: !!activeMedia && activeMedia.status === Media.StatusPlaying

    function command(name) {
        if (mediaList && activeMedia)
            mediaList[name](activeMedia.id)
    }

    objectName: "pnlMeetingPresentingYourVideo"
    color: Colors.colorSurfacePrimary

    MeetingPanelHeader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        presenterMode: true
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, Utils.scaleDimension(560))
        spacing: Utils.scaleDimension(Style.regularMargin)

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(Style.regularMargin)

            VideoControlButton {
                objectName: "btnVideoRewind"
                accessibleName: Strings.iconButtonVideoBack
                defaultImage: Assets.meetingVideoControlRwdIconDefault
                hoverImage: Assets.meetingVideoControlRwdIconHover
                pressedImage: Assets.meetingVideoControlRwdIconPressed
                onClicked: view.command("backMediaItem")
            }
            VideoControlButton {
                objectName: "btnVideoStop"
                accessibleName: Strings.iconButtonVideoStop
                defaultImage: Assets.meetingVideoControlStopIconDefault
                hoverImage: Assets.meetingVideoControlStopIconHover
                pressedImage: Assets.meetingVideoControlStopIconPressed
                onClicked: view.command("stopMediaItem")
            }
            VideoControlButton {
                objectName: "btnVideoPlay"
                accessibleName: Strings.iconButtonVideoPlay
                visible: !view.playing
                defaultImage: Assets.meetingVideoControlPlayIconDefault
                hoverImage: Assets.meetingVideoControlPlayIconHover
                pressedImage: Assets.meetingVideoControlPlayIconPressed
                onClicked: view.command("playMediaItem")
            }
            VideoControlButton {
                objectName: "btnVideoPause"
                accessibleName: Strings.iconButtonVideoPause
                visible: view.playing
                defaultImage: Assets.meetingVideoControlPauseIconDefault
                hoverImage: Assets.meetingVideoControlPauseIconHover
                pressedImage: Assets.meetingVideoControlPauseIconPressed
                onClicked: view.command("pauseMediaItem")
            }
            VideoControlButton {
                objectName: "btnVideoForward"
                accessibleName: Strings.iconButtonVideoForward
                defaultImage: Assets.meetingVideoControlFfwdIconDefault
                hoverImage: Assets.meetingVideoControlFfwdIconHover
                pressedImage: Assets.meetingVideoControlFfwdIconPressed
                onClicked: view.command("forwardMediaItem")
            }
        }

        CustomText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.activeMedia ? view.activeMedia.name : ""
            elide: Text.ElideRight
            style: CustomText.Styles.TextsLargeBold
            color: Colors.colorTextPrimary
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Utils.scaleDimension(8)

            CustomSpinner {
                objectName: "spnVideoPlaying"
                visible: view.playing
                running: visible
                icon: ComponentAssets.icSpinnerDark
                width: Utils.scaleDimension(24)
                height: Utils.scaleDimension(24)
            }

            CustomText {
                objectName: "txtVideoState"
                text: view.playing ? Strings.meetingPanelClientPresentingVideoPlaying
                                   : Strings.meetingPanelClientPresentingVideoReady
                style: CustomText.Styles.TextsMediumBold
                color: Colors.colorTextPrimary
            }
        }

        CustomText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.meetingPanelClientPresentingVideoInfo
            wrapMode: Text.WordWrap
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextPrimary
        }
    }
}
