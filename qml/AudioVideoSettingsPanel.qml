import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The streaming tab: the streaming quality and the remote-input (touchback) permission.
ScrollView {
    id: panel

    readonly property bool voIPSupported: Client.config.voIPSupported()
    // Set while the controls are set back: that is not the user asking for touchback.
    property bool resetting: false

    // Sets the controls back to the stored preferences.
    function resetControls() {
        resetting = true
        highFrameRateCheckBox.checked = Client.settings.highFrameRate
        touchbackCheckBox.checked = Client.settings.enableTouchback
        muteLocalAudioCheckBox.checked = Client.settings.muteLocalAudio
        qualityDropdown.currentIndex = Client.settings.screenMaxSize
        resetting = false
    }

    objectName: "pnlSettingsAudioVideo"
    clip: true
    contentWidth: availableWidth
    ScrollBar.vertical.policy: voIPSupported ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

    Column {
        width: panel.availableWidth
        spacing: Utils.scaleDimension(24)

        CustomText {
            objectName: "txtSettingsStreamingQuality"
            text: Strings.settingsPanelStreamingQualityTitle
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
        }

        ClientCustomDropdown {
            id: qualityDropdown
            objectName: "ddSettingsStreamingQuality"
            // The settings page's element width, as far as the page has room; a choice too
            // long even for that wraps.
            width: Math.min(parent.width, Utils.scaleDimension(Style.settingsContentElementWidth))
            model: StreamingQualityModel {}
            textRole: "description"
            valueRole: "name"
            currentIndex: Client.settings.screenMaxSize
        }

        CheckBoxButton {
            id: highFrameRateCheckBox
            objectName: "highFrameRate"
            // Shown only where the platform offers a higher frame rate.
            visible: false
            text: Strings.settingsPanelStreamingHighFrameRateTitle
            checked: Client.settings.highFrameRate
        }

        CheckBoxButton {
            id: muteLocalAudioCheckBox
            objectName: "MuteLocalAudio"
            visible: false
            text: Strings.settingsPanelAudioVideoMuteLocalAudioTitle
            checked: Client.settings.muteLocalAudio
        }

        Column {
            width: parent.width
            spacing: Utils.scaleDimension(8)

            CheckBoxButton {
                id: touchbackCheckBox
                objectName: "chkSettingsTouchback"
                // The label wraps within the page.
                textWidth: parent.width - widthCheckBox - spacing
                text: Strings.settingsPanelStreamingTouchbackControlTitle
                checked: Client.settings.enableTouchback
                // Stays checked only when the program may send input to the desktop.
                onCheckedChanged: {
                    if (checked && !panel.resetting && States.state === States.settingsState)
                        checked = Client.accessibilityPermission(true)
                }
            }

            CustomText {
                objectName: "txtSettingsTouchbackExplanation"
                width: parent.width
                text: Strings.settingsPanelStreamingTouchbackControlSubtitle
                textFormat: Text.StyledText
                style: CustomText.Styles.TextsSmallRegular
                color: Colors.colorTextSecondary
                wrapMode: Text.WordWrap
            }
        }

        Row {
            spacing: Utils.scaleDimension(16)

            CustomButton {
                objectName: "btnSettingsStreamingOk"
                text: Strings.audioVideoOptionsOkBtnText
                onClicked: {
                    if (Client.settings.screenMaxSize !== qualityDropdown.currentIndex)
                        Client.settings.screenMaxSize = qualityDropdown.currentIndex
                    Client.settings.askResolution = false
                    if (Client.settings.muteLocalAudio !== muteLocalAudioCheckBox.checked)
                        Client.settings.muteLocalAudio = muteLocalAudioCheckBox.checked
                    Client.settings.enableTouchback = touchbackCheckBox.checked
                    Client.settings.highFrameRate = highFrameRateCheckBox.checked
                    States.state = States.joinState
                }
            }

            CustomButton {
                objectName: "btnSettingsStreamingCancel"
                type: CustomButtonStyle.secondary
                text: Strings.audioVideoOptionsCancelBtnText
                onClicked: {
                    panel.resetControls()
                    States.state = States.joinState
                }
            }
        }

        VersionAndLogoComponent {
            anchors.right: parent.right
            visible: panel.voIPSupported
        }
    }

    Connections {
        target: States
        function onStateChanged() {
            if (States.state !== States.settingsState)
                return
            panel.resetControls()
            // Without the permission, touchback cannot work: the stored choice goes.
            if (!Client.accessibilityPermission(false)) {
                touchbackCheckBox.checked = false
                Client.settings.enableTouchback = false
            }
        }
    }
}
