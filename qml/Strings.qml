pragma Singleton
import QtQuick 2.15
import Corvane 1.0
import "Format.js" as Format

// Every text of the interface, in English. The translator supplies the other languages
// under the context "Strings"; the templates with %1, %2... are filled by the documents
// that show them, except the four that fill themselves from the configuration and the
// version. The texts only marked for translation are kept in list models and translated
// by the dropdowns that show them.
QtObject {
    // Leave and join-error dialogs
    readonly property string warningDialogLeaveMeetingTitle: qsTr("Leave session")
    readonly property string warningDialogLeaveMeetingMessage: qsTr("Are you sure you want to leave this session?")
    readonly property string warningDialogLeaveMeetingPositiveBtnText: qsTr("Leave")
    readonly property string warningDialogLeaveMeetingCancelBtnText: qsTr("Cancel")
    readonly property string warningDialogJoinMeetingErrorTitle: qsTr("There's been a problem!")
    readonly property string warningDialogJoinMeetingErrorSignalingErrorMessage: qsTr("An error was encountered with the signaling service, so a connection couldn't be made with the receiver. Please try again later.")
    readonly property string warningDialogJoinMeetingErrorOkBtnText: qsTr("OK")

    // Join panel
    readonly property string joinMeetingPanelTitle: qsTr("Join a session")
    readonly property string joinMeetingPanelSubtitle: qsTr("Enter the meeting ID shown on the main display to join the session.")
    readonly property string joinMeetingPanelTeacherTitle: qsTr("Join as a moderator")
    readonly property string joinMeetingPanelTeacherSubtitle: qsTr("Enter the meeting ID shown on the main display to moderate the session.")
    readonly property string joinMeetingPanelTeacherConnecting: qsTr("Connecting as:")
    readonly property string joinMeetingIdTitle: qsTr("Meeting ID")
    readonly property string joinMeetingIdHint: qsTr("Enter meeting ID")
    readonly property string joinMeetingNameTitle: qsTr("Your name")
    readonly property string joinMeetingNameTextFieldHint: qsTr("Enter your name")
    readonly property string joinMeetingNameHint: qsTr("Your name is shown to the other participants.")
    readonly property string joinMeetingNameTeacherHint: qsTr("Your name is shown to the participants of the session.")
    readonly property string joinMeetingConnectBtn: qsTr("Connect")
    readonly property string joinMeetingConnectBtnLoading: qsTr("Connecting...")
    readonly property string joinMeetingTeacherConnectTitle: qsTr("Are you a teacher?")
    readonly property string joinMeetingTeacherGoogleSignIn: qsTr("Sign in with Google")
    readonly property string joinMeetingTeacherDavenoSignIn: qsTr("Sign in as a Teacher")
    readonly property string joinMeetingNeedHelpLink: Client.config.support()
    readonly property string joinMeetingPrivacyPolicyLink: Client.config.privacyUrl()
    readonly property string joinMeetingErrorModeMeetingId: qsTr("Please enter a valid meeting ID")
    readonly property string joinMeetingErrorModeName: qsTr("Please enter a name of 1 to 16 characters")
    readonly property string joinMeetingAppVersion: qsTr("v%1.%2")
    readonly property string joinMeetingEnviornmentChannel: qsTr(" - %1 / %2")
    readonly property string joinMeetingSettingsBtnText: qsTr("Settings")
    readonly property string joinMeetingNeedHelpBtnText: qsTr("Need help?")
    readonly property string joinMeetingPrivacyPolicyBtnText: qsTr("Privacy policy")
    readonly property string joinMeetingFooterLong: qsTr("A <b>Orvanta</b> Solution")
    readonly property string joinMeetingFooterBtnSeparator: qsTr("·")

    // Left panel
    readonly property string leftPanelMeetingBtnText: qsTr("Session")
    readonly property string leftPanelAttendeesBtnText: qsTr("Participants")
    readonly property string leftPanelSharedItemsBtnText: qsTr("Shared items")
    readonly property string leftPanelExitBtnText: qsTr("Exit")
    readonly property string leftPanelPenBtnText: qsTr("Pen")
    readonly property string leftPanelEraserBtnText: qsTr("Eraser")
    readonly property string leftPanelClearBtnText: qsTr("Clear")
    readonly property string leftPanelCaptureBtnText: qsTr("Capture")

    // Meeting panel
    readonly property string meetingPanelNoPresentingText: qsTr("Nobody is presenting at the moment")
    readonly property string meetingPanelNoPresentingRemoteControlAvailableText: qsTr("Nobody is presenting at the moment. You can share your screen or take remote control of the main display.")
    readonly property string meetingPanelFirstPresentingText: qsTr("Be the first to share your screen")
    readonly property string meetingPanelTeacherLoggedText: qsTr("You are moderating this session")
    readonly property string meetingPanelRemoteControlAllowedText: qsTr("You can control the main display remotely")
    readonly property string meetingPanelShareSreenBtnText: qsTr("Share my screen")
    readonly property string meetingPanelInviteBtnText: qsTr("Invite a participant")
    readonly property string meetingPanelRemoteControlBtnText: qsTr("Remote Control")
    readonly property string presenterEmptyTitle: qsTr("Waiting on %1")
    readonly property string presenterEmptySubtitle: qsTr("Waiting on the participant to share their screen or present a video.")
    readonly property string presenterEmptyInviteAttendee: qsTr("Invite a participant")
    readonly property string presenterMeetingID: qsTr("Meeting ID: %1")
    readonly property string meetingPanelBeingPresentingVideoTitle: qsTr("Video being presented...")
    readonly property string meetingPanelBeingPresentingVideoInfo: qsTr("This video is currently being shown on the main room display")
    readonly property string meetingPanelBeingPresentingLinkTitle: qsTr("Web link being presented...")
    readonly property string meetingPanelBeingPresentingLinkInfo: qsTr("This web link is currently being shown on the main room display")
    readonly property string meetingPanelBeingPresentingScreenTitle: qsTr("Screen being presented...")
    readonly property string meetingPanelBeingPresentingScreenInfo: qsTr("%1’s screen is currently being shown on the main room display")
    readonly property string meetingPanelClientPresentingVideoInfo: qsTr("This video is currently being shown on the main room display")
    readonly property string meetingPanelClientPresentingVideoReady: qsTr("Ready to play")
    readonly property string meetingPanelClientPresentingVideoPlaying: qsTr("Playing...")
    readonly property string meetingPanelStopPresentingBtnText: qsTr("Stop presenting")
    readonly property string meetingPanelYouPresenter: qsTr("You")
    readonly property string meetingPanelWhiteboardPresenter: qsTr("Whiteboard")

    // Meeting panel in grid view
    readonly property string gridViewSessionTitle: qsTr("Grid view is active")
    readonly property string gridViewSessionSubtitle: qsTr("Several participants can share their screens on the main display at once.")

    // Clear-whiteboard dialog
    readonly property string warningDialogClearWhiteboardTitle: qsTr("Are you sure you want to clear all annotations?")
    readonly property string warningDialogClearWhiteboardMessage: qsTr("This cannot be undone, all participants' annotations will be removed")
    readonly property string warningDialogOk: qsTr("Ok")
    readonly property string warningDialogCancel: qsTr("Cancel")

    // Settings panels (audio and video, streaming, proxy)
    readonly property string settingsPanelTitle: qsTr("Settings")
    readonly property string settingsPanelAudioVideoTabTitle: qsTr("Audio & Video")
    readonly property string settingsPanelStreamingTabTitle: qsTr("Streaming")
    readonly property string settingsPanelAudioVideoMuteLocalAudioTitle: qsTr("Mute my computer while sharing")
    readonly property string settingsPanelAudioVideoMuteLocalAudioSubtitle: qsTr("Your computer's sound is played only on the main display while you share it.")
    readonly property string settingsPanelStreamingTouchbackControlTitle: qsTr("Touchback control")
    readonly property string settingsPanelStreamingTouchbackControlSubtitle: qsTr("Enable touchback so that you can control your device from the main display.<br><b>Note:</b> this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.")
    readonly property string settingsPanelStreamingHighFrameRateTitle: qsTr("High frame rate")
    readonly property string settingsPanelStreamingHighFrame1: qsTr("Share your screen at a higher frame rate for smoother video.")
    readonly property string settingsPanelStreamingHighFrame2: qsTr("This uses more network bandwidth and processing power.")
    readonly property string settingsPanelProxyTabTitle: qsTr("Set proxy")
    readonly property string audioVideoSettingsPanelTitle: qsTr("Audio & video")
    readonly property string audioVideoSettingsCameraSectionTitle: qsTr("Camera")
    readonly property string audioVideoSettingsMicSectionTitle: qsTr("Microphone")
    readonly property string audioVideoSettingsSpeakersSectionTitle: qsTr("Speakers")
    readonly property string audioVideoSettingsQualitySectionTitle: qsTr("Streaming quality")
    readonly property string audioVideoOptionsOkBtnText: qsTr("OK")
    readonly property string audioVideoOptionsCancelBtnText: qsTr("Cancel")
    readonly property string settingsPanelStreamingQualityTitle: qsTr("Select streaming quality:")
    readonly property string proxySettingsNoProxyOptionTitle: qsTr("No proxy")
    readonly property string proxySettingsAutoDetectOptionTitle: qsTr("Auto-detect proxy settings")
    readonly property string proxySettingsAutoConfigurationScriptOptionTitle: qsTr("Use automatic configuration script")
    readonly property string proxySettingsManuallyOptionTitle: qsTr("Setup proxy manually")
    readonly property string proxySettingsScriptUrlSectionTitle: qsTr("Script address")
    readonly property string proxySettingsProxyTypeSectionTitle: qsTr("Proxy type")
    readonly property string proxySettingsProxyTypeHTTP: qsTr("HTTP")
    readonly property string proxySettingsProxyTypeSOCK5: qsTr("SOCK5")
    readonly property string proxySettingsHostAddressSectionTitle: qsTr("Host address")
    readonly property string proxySettingsPortSectionTitle: qsTr("Port")
    readonly property string proxySettingsPasswordSuggestionTitle: qsTr("If proxy requires a password:")
    readonly property string proxySettingsUsernameSectionTitle: qsTr("Username")
    readonly property string proxySettingsPasswordSectionTitle: qsTr("Password")
    readonly property string proxySettingsApplyBtnText: qsTr("Apply")
    readonly property string proxySettingsCancelBtnText: qsTr("Cancel")
    readonly property string proxySettingsIncompleteParametersErrorTitle: qsTr("Incomplete proxy parameters")
    readonly property string proxySettingsAutoConfScriptErrorMessage: qsTr("Please enter the address of the automatic configuration script.")
    readonly property string proxySettingsHostPortErrorMessage: qsTr("When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.")
    readonly property string proxySettingsCredentialsErrorMessage: qsTr("When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.")
    readonly property string proxySettingsSetProxySuccessTitle: qsTr("Success")
    readonly property string proxySettingsSetProxyErrorTitle: "Error applying Proxy Settings"
    readonly property string proxySettingsSetProxyErrorMessage: qsTr("Error type: %1")
    readonly property string proxySettingsSaveBtnText: qsTr("Save")
    readonly property string proxySettingsSetProxySuccessMessage: qsTr("Your proxy has been set successfully.")
    readonly property string proxySettingsSetProxyUnknownMessage: qsTr("The proxy settings could not be applied. Please check them and try again.")
    readonly property string proxySettingsDialogOkBtnText: qsTr("OK")

    // Update panel
    readonly property string updatePanelNewVersionText: qsTr("A new version is available")
    readonly property string updatePanelDetailNewVersionTextLine1: Format.fill(
        qsTr("%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed."),
        [Client.config.appName(), Client.version.lastVersion, Client.config.environment() || "Production",
         Client.config.releaseChannel(), Client.version.currentVersion + "." + Client.version.buildNumber])
    readonly property string updatePanelDetailNewVersionTextLine2: qsTr("Would you like to download it now?")
    readonly property string updatePanelDetailNewVersionTextLine3: qsTr("This should only take a minute...")
    readonly property string updatePanelDetailDownloadBtnText: qsTr("Download update")
    readonly property string updatePanelRemindBtnText: qsTr("Remind me later")
    readonly property string updatePanelDownloadingText: qsTr("Downloading update...")
    readonly property string updatePanelDownloadingProgressText: qsTr("%1 of %2")

    // Standalone update message
    readonly property string standaloneUpdateTitle: qsTr("Update Available")
    readonly property string standaloneUpdateMessage: Format.fill(
        qsTr("There is an update available for the %1 standalone client. Please visit %2 to get the latest version."),
        [Client.config.appName(), Client.config.joinvelmoraUrl()])
    readonly property string standaloneUpdateButton: qsTr("OK")

    // Share-screen toolbar
    readonly property string shareScreenToolbarStopShareBtnText: qsTr("Stop")
    readonly property string shareScreenToolbarResumeShareBtnText: qsTr("Resume")
    readonly property string shareScreenToolbarPauseShareBtnText: qsTr("Pause")
    readonly property string shareScreenToolbarSoundBtnText: qsTr("Sound")
    readonly property string shareScreenToolbarMicBtnText: qsTr("Microphone")
    readonly property string shareScreenToolbarCameraBtnText: qsTr("Camera")
    readonly property string shareScreenToolbarCursorBtnText: qsTr("Cursor")
    readonly property string shareScreenToolbarPenBtnText: qsTr("Pen")
    readonly property string shareScreenToolbarEraserBtnText: qsTr("Eraser")
    readonly property string shareScreenToolbarClearBtnText: qsTr("Clear")
    readonly property string shareScreenToolbarCaptureBtnText: qsTr("Capture")
    readonly property string menuBtnText: qsTr("MENU")

    // Web link being presented
    readonly property string linkPresentingTitle: qsTr("Web link being presented...")
    readonly property string linkPresentingSubtitle: qsTr("This web link is currently being shown on the main room display")

    // Disconnecting panel
    readonly property string disconnectingTitle: qsTr("Leaving the session...")

    // Leave-meeting dialog
    readonly property string leaveMeetingDialogTitle: qsTr("Leave session")
    readonly property string leaveMeetingDialogMessage: qsTr("Are you sure you want to leave this session?")
    readonly property string leaveMeetingDialogConfirmBtn: qsTr("Leave")
    readonly property string leaveMeetingDialogCancelBtn: qsTr("Cancel")

    // Exit dialog
    readonly property string exitDialogTitle: Format.fill(qsTr("Exit %1"), [Client.config.appName()])
    readonly property string exitDialogMessage: Format.fill(qsTr("Are you sure you want to leave this session and exit %1?"), [Client.config.appName()])
    readonly property string exitDialogExitBtn: qsTr("Exit session")
    readonly property string exitDialogCancelBtn: qsTr("Cancel")

    // Start-sharing and become-presenter dialogs
    readonly property string startShareScreenOtherPresentingDialogTitle: qsTr("%1 is presenting")
    readonly property string startShareScreenOtherPresentingDialogMessage: qsTr("Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.")
    readonly property string startShareScreenOtherPresentingDialogOkBtn: qsTr("Become presenter")
    readonly property string startShareScreenOtherPresentingDialogCancelBtn: qsTr("Cancel")
    readonly property string becomePresenterDialogTitle: qsTr("What would you like to present?")
    readonly property string becomePresenterDialogShareScreenBtn: qsTr("Share my screen")
    readonly property string becomePresenterDialogPresentPhotosBtn: qsTr("Present photos")
    readonly property string becomePresenterDialogConfirmationTitle: qsTr("%1 is presenting")
    readonly property string becomePresenterDialogConfirmationMessage: qsTr("Someone else is currently presenting. Do you want to take over and present to the main display?")
    readonly property string becomePresenterDialogConfirmationAcceptBtn: qsTr("Become presenter")
    readonly property string becomePresenterDialogConfirmationCancelBtn: qsTr("Cancel")

    // Participants panel and its dialogs
    readonly property string attendeesPanelTitle: qsTr("Participants")
    readonly property string attendeesPanelGridViewTitle: qsTr("Grid view")
    readonly property string attendeesPanelExitGridView: qsTr("Exit Grid view")
    readonly property string attendeesPanelGridListHeader: qsTr("Added to Grid")
    readonly property string attendeesPanelRemoveFromGrid: qsTr("Remove")
    readonly property string attendeesPanelFooter: qsTr("Note: When you invite someone to share, whatever is active on the main display will be ended..")
    readonly property string attendeesPanelSubtitle: qsTr("Invite a participant to share their screen.")
    readonly property string attendeesPanelGridViewSubtitle: qsTr("View up to %1 participants on the main display at once.")
    readonly property string attendeesPanelConfirmConnectionTitle: qsTr("Confirm your connection")
    readonly property string attendeesPanelConfirmConnectionText: qsTr("You need to confirm your connection on the main display before you can control this session.")
    readonly property string attendeesPanelTeacherInactiveTitle: qsTr("Set yourself as moderator")
    readonly property string attendeesPanelTeacherInactiveText: qsTr("To control this session, please set yourself as a moderator on the main display.")
    readonly property string attendeesPanelYouText: qsTr("(You)")
    readonly property string attendeesPanelSharingText: qsTr("Sharing")
    readonly property string attendeesPanelShareButton: qsTr("Share")
    readonly property string attendeesPanelInviteButton: qsTr("Invite")
    readonly property string removeAttendeeDialogTitle: qsTr("Remove participant")
    readonly property string removeAttendeeDialogText: qsTr("Are you sure you want to remove %1 from the session?")
    readonly property string removeAttendeeDialogRemoveButton: qsTr("Yes, remove")
    readonly property string removeAttendeeDialogCancelButton: qsTr("Cancel")
    readonly property string exitGridViewTitle: qsTr("Exit Grid view")
    readonly property string exitGridViewSubtitle: qsTr("Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? ")
    readonly property string exitGridViewConirmButton: qsTr("Yes, exit")
    readonly property string stopRemoteControlDialogTitle: qsTr("Stop Remote Control")
    readonly property string stopRemoteControlDialogMessageLine1: qsTr("Grid View cannot be used while Remote Control is active.")
    readonly property string stopRemoteControlDialogMessageLine2: qsTr("To open Grid View, you need to stop controlling the main display.")
    readonly property string stopRemoteControlDialogStopButton: qsTr("Stop Controlling")
    readonly property string stopRemoteControlDialogCancelButton: qsTr("Cancel")

    // Shared items
    readonly property string sharedItemsPanelTitle: qsTr("Shared items")
    readonly property string sharedItemsPanelSubtitle: qsTr("Share files and web links with other participants")
    readonly property string sharedItemsPanelVideosTabTitle: qsTr("Videos")
    readonly property string sharedItemsPanelLinksTabTitle: qsTr("Links")
    readonly property string sharedItemsPanelOtherTabTitle: qsTr("Other")
    readonly property string sharedItemsAddItemBtn: qsTr("+ Add")
    readonly property string sharedItemsAddItemBtnLoading: qsTr("Adding...")
    readonly property string sharedItemsNoItemsSharedTitle: qsTr("Nothing has been shared yet")
    readonly property string sharedItemsNoItemsSharedSubTitle: qsTr("Be the first to upload a file, or share a link...")
    readonly property string sharedItemsNoVideosSharedTitle: qsTr("No videos have been shared yet")
    readonly property string sharedItemsNoVideosSharedSubTitle: qsTr("Upload a video file from your computer...")
    readonly property string sharedItemsNoLinkssSharedTitle: qsTr("No links have been shared yet")
    readonly property string sharedItemsNoLinksSharedSubTitle: qsTr("Share a web link...")
    readonly property string sharedItemsNoOthersSharedTitle: qsTr("No other files have been shared yet")
    readonly property string sharedItemsNoOthersSharedSubTitle: qsTr("Be the first to share a document, PDF, image etc...")
    readonly property string sharedItemsDeletedWarningMessage: qsTr("Please note, all shared items will be removed when your session ends.")
    readonly property string sharedItemsShareFileBtnTitle: qsTr("Share a file")
    readonly property string sharedItemsShareFileBtnSubtitle: qsTr("Share a file from your computer")
    readonly property string sharedItemsShareLinkBtnTitle: qsTr("Share a link")
    readonly property string sharedItemsShareLinkBtnSubtitle: qsTr("Share a web link or web video")
    readonly property string sharedItemsShareMediaBtnTitle: qsTr("Share media")
    readonly property string sharedItemsShareMediaBtnSubtitle: qsTr("Share photos and videos from your device")
    readonly property string sharedItemsPresentBtn: qsTr("Present")
    readonly property string sharedItemsStopPresentingBtn: qsTr("Stop presenting")
    readonly property string sharedItemsUploadingVideoTitle: qsTr("Uploading video...")
    readonly property string sharedItemsUploadingLinkTitle: qsTr("Adding web link...")
    readonly property string sharedItemsUploadingFileTitle: qsTr("Uploading file...")
    readonly property string sharedItemsUploadProgressMessage: qsTr("%1 of %2")
    readonly property string sharedItemsUploadCancelBtn: qsTr("Cancel")
    readonly property string sharedItemsUploadErrorTitle: qsTr("Upload error!")
    readonly property string sharedItemsUploadErrorMessage: qsTr("Upload failed. Please try again")
    readonly property string sharedItemsUploadErrorTryAgainBtn: qsTr("Try again")
    readonly property string sharedItemsUploadErrorCancelBtn: qsTr("Cancel")
    readonly property string sharedItemsUploadCanceledTitle: qsTr("Upload canceled!")
    readonly property string sharedItemsUploadCanceledMessage: qsTr("Upload canceled. Please try again")
    readonly property string sharedItemsUploadCanceledRemoveBtn: qsTr("Remove")
    readonly property string sharedItemsUploadingFileLabel: qsTr("File being uploaded...")
    readonly property string sharedItemsRemoveVideoDialogTitle: qsTr("Are you sure you want to remove this video from shared items?")
    readonly property string sharedItemsRemoveVideoDialogMessage: qsTr("This cannot be undone and will be removed from the shared items of all connected participants.")
    readonly property string sharedItemsRemoveVideoDialogRemoveBtn: qsTr("Yes, remove")
    readonly property string sharedItemsRemoveVideoDialogCancelBtn: qsTr("Cancel")
    readonly property string sharedItemsRemoveLinkDialogTitle: qsTr("Are you sure you want to remove this web link from shared items?")
    readonly property string sharedItemsRemoveLinkDialogMessage: qsTr("This cannot be undone and will be removed from the shared items of all connected participants.")
    readonly property string sharedItemsRemoveLinkDialogRemoveBtn: qsTr("Yes, remove")
    readonly property string sharedItemsRemoveLinkDialogCancelBtn: qsTr("Cancel")
    readonly property string sharedItemsRemoveOtherDialogTitle: qsTr("Are you sure you want to remove this file from shared items?")
    readonly property string sharedItemsRemoveOtherDialogMessage: qsTr("This cannot be undone and will be removed from the shared items of all connected participants.")
    readonly property string sharedItemsRemoveOtherDialogRemoveBtn: qsTr("Yes, remove")
    readonly property string sharedItemsRemoveOtherDialogCancelBtn: qsTr("Cancel")
    readonly property string sharedItemsOthersListDocFileType: qsTr("Document")
    readonly property string sharedItemsOthersListZipFileType: qsTr("Zip file")
    readonly property string sharedItemsOthersListImageFileType: qsTr("Image file")
    readonly property string sharedItemsOthersListAudioFileType: qsTr("Audio file")
    readonly property string sharedItemsOthersListTextFileType: qsTr("Plain text file")
    readonly property string sharedItemsOthersListPdfFileType: qsTr("Pdf file")
    readonly property string sharedItemsOthersDownloadBtn: qsTr("Download")
    readonly property string sharedItemsOthersDownloadBtnLoading: qsTr("Downloading...")
    readonly property string sharedItemsAddFileBrowserTitle: qsTr("Choose a file")
    readonly property string sharedItemsMediaDownloaded: qsTr("%1 downloaded")

    // Share-link dialog
    readonly property string shareLinkDialogTitle: qsTr("Share a web link")
    readonly property string shareLinkDialogSubtitleOne: qsTr("Enter the address of a web page or web video.")
    readonly property string shareLinkDialogSubtitleTwo: qsTr("It is added to the shared items of every participant.")
    readonly property string shareLinkDialogError: qsTr("Please enter a valid web address")
    readonly property string shareLinkDialogAddBtn: qsTr("Add")
    readonly property string shareLinkDialogCancelBtn: qsTr("Cancel")
    readonly property string shareLinkDialogWebHint: qsTr("https://")

    // Invitation to present
    readonly property string invitedToPresentDialogTitle: qsTr("You've been invited to present")
    readonly property string invitedToPresentDialogMessageLine1: qsTr("Someone has invited you to share your screen to the main session room display.")
    readonly property string invitedToPresentDialogMessageLine2: qsTr("What would you like to do?")
    readonly property string invitedToPresentDialogShareScreenBtn: qsTr("Share my screen")
    readonly property string invitedToPresentDialogRejectBtn: qsTr("Cancel")

    // Invitation to share in grid view
    readonly property string invitedToSplitViewDialogTitle: qsTr("You've been invited to share")
    readonly property string invitedToSplitViewDialogMessageLine1: qsTr("Someone has invited you to share your screen to the main display.")
    readonly property string invitedToSplitViewDialogMessageLine2: qsTr("What would you like to do?")
    readonly property string invitedToSplitViewDialogShareScreenBtn: qsTr("Share my screen")
    readonly property string invitedToSplitViewDialogRejectBtn: qsTr("Cancel")

    // Grid-view sharing, upload-in-progress and streaming-quality dialogs, presenting screen
    readonly property string splitViewScreenIdleTitle: qsTr("Grid view has been enabled")
    readonly property string splitViewScreenIdleSubtitle: qsTr("Multiple participants can share their screen at the same time.")
    readonly property string splitViewScreenSharingTitle: qsTr("Screen sharing…")
    readonly property string splitViewScreenSharingSubtitle: qsTr("You're sharing your screen in grid view.")
    readonly property string splitViewScreenSharingButtonPause: qsTr("Pause share")
    readonly property string splitViewScreenSharingButtonResume: qsTr("Resume share")
    readonly property string splitViewScreenSharingButtonStop: qsTr("Stop share")
    readonly property string splitViewScreenSharingPausedTitle: qsTr("Screen sharing paused…")
    readonly property string splitViewScreenSharingPausedSubtitle: qsTr("Your screen is hidden from the grid view and cannot be seen on the main display.")
    readonly property string uploadInProgressDialogErrorTitle: qsTr("Unable to add your file at this time")
    readonly property string uploadInProgressDialogErrorMessage: qsTr("Another file is being uploaded to the session, please wait for the upload to complete and try again.")
    readonly property string uploadInProgressDialogOkBtn: qsTr("OK")
    readonly property string streamingQualitySettingsTitle: qsTr("Streaming quality")
    readonly property string streamingQualitySettingsText: qsTr("Choose the quality of the screen you share.")
    readonly property string streamingQualitySettingsCancelBtn: qsTr("Cancel")
    readonly property string streamingQualitySettingsProceedBtn: qsTr("Proceed")
    readonly property string streamingQualitySettingsFasterOptionTitle: QT_TRANSLATE_NOOP("Strings", "<b>Faster, more stable performance</b>")
    readonly property string streamingQualitySettingsFasterOptionText: QT_TRANSLATE_NOOP("Strings", "Streaming quality is set to 720p")
    readonly property string streamingQualitySettingsSlowerOptionTitle: QT_TRANSLATE_NOOP("Strings", "<b>Higher quality, can slow performance</b>")
    readonly property string streamingQualitySettingsSlowerOptionText: QT_TRANSLATE_NOOP("Strings", "Streaming quality is set to 1080p")
    readonly property string streamingQualitySettingsRecommendedSuffix: QT_TRANSLATE_NOOP("Strings", " (recommended)")
    readonly property string streamingQualitySettingsRememberChoiceText: qsTr("Remember my choice and set as default")
    readonly property string streamingQualityPopupTitle: qsTr("Performance")
    readonly property string streamingQualityPopupText: qsTr("Set your default streaming quality:")
    readonly property string streamingQualityPopupConfirmBtn: qsTr("Confirm")
    readonly property string streamingQualitySettingsApplyInfoText: qsTr("You can change this later in the settings.")
    readonly property string presentingScreenTitle: qsTr("Sharing your screen...")
    readonly property string presentingScreenMessage: qsTr("Your screen is currently being presented to the main meeting room display")
    readonly property string presentingGridScreenMessage: qsTr("You're sharing your screen in grid view.")

    // Preview approval
    readonly property string awaitingApprovalTitle: qsTr("Awaiting approval")
    readonly property string awaitingApprovalDescription: qsTr("Once approved, your screen will be shown on the main display")
    readonly property string screenShareDenied: qsTr("Screen share declined")
    readonly property string screenShareDeniedSubtitle: qsTr("The moderator declined to show your screen on the main display.")
    readonly property string screenShareDeniedSubtitleIpad: qsTr("The moderator declined to show your screen on the main display.")

    // Invited to present (tablet layout)
    readonly property string invitedToPresentTitle: qsTr("You've been invited to present")
    readonly property string invitedToPresentSubtitle: qsTr("Share your screen to the main display.")
    readonly property string invitedToPresentRejectInvitation: qsTr("No thanks")

    // Invited to share in grid view (tablet layout)
    readonly property string invitedToSplitViewTitle: qsTr("You've been invited to share")
    readonly property string invitedToSplitViewSubtitle: qsTr("Share your screen to the grid on the main display.")
    readonly property string invitedToSplitViewRejectInvitation: qsTr("No thanks")

    // Broadcast button
    readonly property string broadcastStartPresenting: qsTr("Tap circle to share screen")
    readonly property string broadcastStopPresenting: qsTr("Tap circle to stop sharing")

    // Stop-broadcast messages
    readonly property string joinSessionStopBroadcast: qsTr("Please stop sharing your screen before joining a session.")
    readonly property string exitSessionStopBroadcast: qsTr("You have left the session. Please stop sharing your screen.")
    readonly property string finishedPresentingStopBroadcast: qsTr("You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone's status bar.")
    readonly property string okStopBroadcast: qsTr("OK")

    // Language settings
    readonly property string languageSettingsChangeLanguageDialogTitle: qsTr("Change language (%1)")
    readonly property string languageSettingsChangeLanguageDialogMessage: qsTr("The application language will be set to %1. Please apply to confirm this change.")
    readonly property string languageSettingsChangeLanguageDialogApply: qsTr("Apply")
    readonly property string languageSettingsChangeLanguageDialogCancel: qsTr("Cancel")
    readonly property string languageSettingsLanguageTitle: qsTr("Language")
    readonly property string settingsPanelLanguageTabTitle: qsTr("Language")
    readonly property string languageSettingsApplyBtnText: qsTr("Apply")
    readonly property string languageSettingsCancelBtnText: qsTr("Cancel")
    readonly property string languageSettingsSaveBtnText: qsTr("Save")
    readonly property string languageSettingsSelectionTitle: qsTr("Language selection:")

    // Session-full dialog
    readonly property string meetingFullErrorDialogTitle: qsTr("Session full")
    readonly property string meetingFullErrorDialogText: qsTr("Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.")
    readonly property string meetingFullErrorDialogButton: qsTr("OK")

    // Teacher sign-in not supported dialog
    readonly property string loginAsTeacherNotSupportedDialogTitle: qsTr("Moderator sign-in not supported")
    readonly property string loginAsTeacherNotSupportedDialogText: qsTr("The main display of this session does not support signing in as a moderator. Please update its software.")
    readonly property string loginAsTeacherNotSupportedDialogButton: qsTr("OK")

    // Teacher sign-in with moderator mode dialog
    readonly property string loginAsTeacherModeratorModeDialogTitle: qsTr("Moderator mode needed")
    readonly property string loginAsTeacherModeratorModeDialogText: qsTr("To moderate this session, turn on moderator mode on the main display.")
    readonly property string loginAsTeacherModeratorModeDialogButton: qsTr("OK")

    // Sign-in window (the identity provider's pages)
    readonly property string oAuthLoginWindowTitle: qsTr("Sign in")

    // OAuth token error dialog
    readonly property string oauthTokenErrorDialogTitle: qsTr("Sign-in expired")
    readonly property string oauthTokenErrorDialogText: qsTr("Your sign-in has expired. Please sign in again.")
    readonly property string oauthTokenErrorDialogButton: qsTr("OK")

    // OAuth token denied dialog
    readonly property string oauthTokenDeniedErrorDialogTitle: qsTr("Unable to Sign In")
    readonly property string oauthTokenDeniedErrorDialogText: qsTr("We encountered an issue while signing in to your account. Please contact your IT admin for assistance.")
    readonly property string oauthTokenDeniedErrorDialogButton: qsTr("OK")

    // Connection-issue dialog
    readonly property string connectionIssueErrorDialogTitle: qsTr("Connection issue")
    readonly property string connectionIssueErrorDialogText: qsTr("An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.")
    readonly property string connectionIssueErrorDialogButton: qsTr("OK")

    // Call-not-closed dialog
    readonly property string callNotClosedDialogTitle: qsTr("Restart needed")
    readonly property string callNotClosedDialogText: Format.fill(
        qsTr("The last call could not be closed. Please restart %1 to join a meeting."), [Client.config.appName()])

    // Unknown-error dialog
    readonly property string unknownErrorDialogTitle: qsTr("Problem encountered")
    readonly property string unknownErrorDialogText: qsTr("We've encountered a problem with your previous action. Please try again or contact your system administrator for assistance.")
    readonly property string unknownErrorDialogButton: qsTr("OK")

    // Moderator mode
    readonly property string meetingPanelModeratorModeEnabledText: qsTr("Moderator mode is enabled")
    readonly property string warningDialogAnnotationsDisabledTitle: qsTr("Annotations disabled")
    readonly property string warningDialogAnnotationsDisabledMessage: qsTr("Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.")
    readonly property string warningDialogAnnotationsDisabledOkBtnText: qsTr("Ok, got it")
    readonly property string warningDialogPresentingDisabledTitle: qsTr("Presenting disabled")
    readonly property string warningDialogPresentingDisabledMessage: qsTr("Moderator mode is enabled. Shared items can only be presented from the main display.")
    readonly property string warningDialogPresentingDisabledOkBtnText: qsTr("Ok, got it")
    readonly property string warningDialogPresentingGridViewDisabledMessage: qsTr("Grid view is currently active, so presenting this item is disabled. If you need to present this item, you'll first need to exit Grid view.")

    // Screen-recording permission dialog
    readonly property string needScreenSharePermissionTitle: qsTr("We need your permission")
    readonly property string needScreenSharePermissionMessage: qsTr("Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.")
    readonly property string needScreenSharingPermissionOk: qsTr("Ok, got it")

    // Presenting screen (tablet layout)
    readonly property string splitViewSharingTitle: qsTr("Screen sharing…")
    readonly property string splitViewSharingSubtitle: qsTr("You're sharing your screen in grid view.")
    readonly property string splitViewSharingPausedTitle: qsTr("Screen sharing paused…")
    readonly property string splitViewSharingPausedSubtitle: qsTr("Your screen is hidden from the grid view and cannot be seen on the main display.")
    readonly property string meetingPresentingScreenTitle: qsTr("Sharing your screen...")
    readonly property string meetingPresentingScreenSubtitle: qsTr("Your screen is currently being presented to the main meeting room display")
    readonly property string meetingPresentingPausedScreenTitle: qsTr("Screen sharing paused")
    readonly property string meetingPresentingPausedScreenSubtitle: qsTr("Your screen cannot be seen on the main display until you resume.")
    readonly property string meetingPresentingPauseBtn: qsTr("Pause share")
    readonly property string meetingPresentingResumeShareBtn: qsTr("Resume share")

    // Local network access dialog (tablet layout)
    readonly property string localNetworkAccessDialogTitle: qsTr("Local network access")
    readonly property string localNetworkAccessDialogMessage: qsTr("Allow access to the local network to find displays nearby.")
    readonly property string localNetworkAccessDialogOkBtnText: qsTr("Allow")
    readonly property string localNetworkAccessDialogCancelBtnText: qsTr("Cancel")

    // Lobby mode
    readonly property string lobbyMeetingPanelNoPresentingText: qsTr("Waiting for the moderator to let you in")
    readonly property string lobbyMeetingPanelLobbyModeEnabledText: qsTr("Lobby mode is enabled")

    // Shared media file types
    readonly property string sharedItemsDocFileType: qsTr("Document")
    readonly property string sharedItemsZipFileType: qsTr("Zip file")
    readonly property string sharedItemsAudioFileType: qsTr("Audio file")
    readonly property string sharedItemsTextFileType: qsTr("Plain text file")
    readonly property string sharedItemsPdfFileType: qsTr("Pdf file")
    readonly property string sharedItemsImageFileType: qsTr("Image file")
    readonly property string sharedItemsVideoFileType: qsTr("Video file")

    // Source selection dialog
    readonly property string sourceSelectionDialogTitle: qsTr("Choose what to share")
    readonly property string sourceSelectionDialogEntireScreen: qsTr("Entire screen")
    readonly property string sourceSelectionDialogScreen: qsTr("Screen")
    readonly property string sourceSelectionDialogWindow: qsTr("Window (%1)")
    readonly property string sourceSelectionDialogShareAudio: qsTr("Share audio")
    readonly property string sourceSelectionDialogShare: qsTr("Share")

    // Remote control panel
    readonly property string remoteControlLoadingMessage: qsTr("Starting remote control")
    readonly property string remoteControlLoadingCancel: qsTr("Cancel")
    readonly property string remoteControlControllingScreen: qsTr("Controlling screen")
    readonly property string remoteControlIDPrefix: qsTr("ID: ")
    readonly property string remoteControlStop: qsTr("Stop")

    // Remote control dialogs
    readonly property string remoteControlDialogStoppedTitle: qsTr("Remote Control Stopped")
    readonly property string remoteControlDialogStoppedMessage: qsTr("Remote control has been stopped on the main display. You can no longer control the screen remotely.")
    readonly property string remoteControlDialogEndedTitle: qsTr("Remote Control Ended")
    readonly property string remoteControlDialogEndedMessage: qsTr("An unexpected issue has ended the Remote Control of the main display.")
    readonly property string remoteControlDialogIssueTitle: qsTr("Remote Control Issue")
    readonly property string remoteControlDialogIssueMessage: qsTr("There was an issue retrieving the main display screen for Remote Control, so please try again.")
    readonly property string remoteControlDialogOkBtn: qsTr("OK")

    // Broadcast dialog
    readonly property string broadcastDialogTitle: qsTr("Broadcasting Main Display")
    readonly property string broadcastDialogText: qsTr("There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you're here to share your screen.")
    readonly property string broadcastDialogAccept: qsTr("View broadcast")
    readonly property string broadcastDialogReject: qsTr("Join session")

    // Discovery list
    readonly property string discoveryListHeaderTitle: qsTr("Available displays")
    readonly property string discoveryListHeaderSubtitleSingle: qsTr("We have found <b>1</b> display nearby")
    readonly property string discoveryListHeaderSubtitle: qsTr("We have found <b>%1</b> displays nearby")
    readonly property string discoveryListJoinButton: qsTr("Join")

    // Grid view control
    readonly property string gridViewControlTitle: qsTr("Grid view")
    readonly property string gridViewControlSubtitle: qsTr("View up to %1 participants on the main display.")

    // Teacher connection with moderator mode
    readonly property string caatEnableModeratorModeTitle: qsTr("Enable moderator mode")
    readonly property string caatFailedToConnect: qsTr("Could not connect as a moderator. Please try again.")
    readonly property string caatEnableModeratorModeText: qsTr("Turn on moderator mode on the main display to moderate this session.")
    readonly property string caatUpdateOldReceiverWithModeratorModeOff: qsTr("The main display needs a software update before you can moderate this session.")
    readonly property string caatUpdateOldReceiverWithModeratorMode: qsTr("The main display needs a software update to support moderator mode.")
    readonly property string caatUnlimitedConnectionsNotSupportedYetTitle: qsTr("Too many participants")
    readonly property string caatUnlimitedConnectionsNotSupportedYetText: qsTr("Moderating a session with unlimited participants is not supported yet.")

    // Partner region selector dialog
    readonly property string davenoRegionSelectorTitle: qsTr("Select your region")
    readonly property string davenoRegionSelectorMessage: qsTr("Choose your region to connect to the correct server.")
    readonly property string davenoRegionSelectorUS: qsTr("United States and the Rest of the World")
    readonly property string davenoRegionSelectorEU: qsTr("Europe only")
    readonly property string davenoRegionSelectorOk: qsTr("Continue")
    readonly property string davenoRegionSelectorCancel: qsTr("Cancel")

    // Join form and its error dialogs
    readonly property string credentialsTitle: qsTr("Share your screen")
    readonly property string credentialsSubtitle: qsTr("Connect to the session to share your screen.")
    readonly property string credentialsTeacherTitle: qsTr("Control your session")
    readonly property string credentialsTeacherSubtitle: qsTr("Invite participants to share and take control of your session")
    readonly property string credentialsMeetingIdTitle: qsTr("Session ID")
    readonly property string credentialsMeetingIdError: qsTr("Enter the ID shown on the main display")
    readonly property string credentialsNamePlaceholder: qsTr("e.g. Alex Morgan")
    readonly property string credentialsNameError: qsTr("Please enter a name, it can be anything you like")
    readonly property string joinErrorProblemTitle: qsTr("There’s been a problem")
    readonly property string joinErrorProblemText: qsTr("We encountered an issue while trying to connect.<br><br>Please check your internet connection and try again.")
    readonly property string joinErrorProblemButton: qsTr("OK")
    readonly property string joinErrorUpdateRequiredTitle: qsTr("Update required")
    readonly property string joinErrorUpdateRequiredText: qsTr("Before you can control a session, you must update the main display to the latest version.")
    readonly property string joinErrorEnableModeratorModeTitle: qsTr("Enable Moderator mode")
    readonly property string joinErrorEnableModeratorModeText: qsTr("Before you can control the session, you must first enable Moderator mode.<br/><br/>")
    readonly property string joinErrorEnableModeratorModeStep: qsTr("Go to the main display and turn on Moderator mode in Settings > Session Management, then connect again.")
    readonly property string joinErrorFailedToConnectTitle: qsTr("Failed to connect")
    readonly property string joinErrorOldReceiverText: qsTr("There was a problem trying to connect. Please ensure this app and the main display are on the latest version.")
    readonly property string joinErrorOldReceiverModeratorOffStep: qsTr("After updating, ensure Moderator mode is enabled in Settings > Session Management, then connect again.")
    readonly property string joinErrorUnlimitedConnectionsTitle: qsTr("Unlimited Connections isn't supported yet")
    readonly property string joinErrorUnlimitedConnectionsText: qsTr("With Unlimited Connections enabled, the session can only be controlled from the main display..<br/><br/>To continue, go to the main display and disable Unlimited Connections in Settings > Session Management.")
    readonly property string localNetworkRequiredTitle: qsTr("Local network access is required")
    readonly property string localNetworkRequiredText: qsTr("To connect, open settings and allow local network access for this app.")
    readonly property string localNetworkRequiredOpenBtn: qsTr("Open settings")
    readonly property string localNetworkRequiredCancelBtn: qsTr("Cancel")
    readonly property string receiverIdentityTitle: qsTr("The room display's identity has changed")
    readonly property string receiverIdentityMessage: qsTr("The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.")
    readonly property string receiverIdentityPreviousFingerprint: qsTr("Previous fingerprint (SHA-256)")
    readonly property string receiverIdentityNewFingerprint: qsTr("New fingerprint (SHA-256)")
    readonly property string receiverIdentityTrustBtn: qsTr("Trust and connect")
    readonly property string receiverIdentityCancelBtn: qsTr("Cancel")

    // Meeting panels
    readonly property string leftPanelExitDialogTitle: qsTr("Are you sure you want to leave this session now?")
    readonly property string leftPanelExitDialogMessage: qsTr("You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.")
    readonly property string leftPanelExitDialogExitBtn: qsTr("Exit session")
    readonly property string leftPanelExitDialogCancelBtn: qsTr("Cancel")
    readonly property string screenShareDeniedTitle: qsTr("Screen share denied")
    readonly property string screenShareDeniedMessage: qsTr("Your screen share was not approved by the moderator")
    readonly property string meetingPanelHeaderYou: qsTr("(you)")
    readonly property string meetingPanelStopSharingBtnText: qsTr("Stop sharing")
    readonly property string meetingIdleNoOnePresentingTitle: qsTr("No one’s presenting right now")
    readonly property string meetingIdleWaitingForInviteTitle: qsTr("Waiting for invite…")
    readonly property string meetingIdleShareOrInviteText: qsTr("Share your screen or invite someone else to share…")
    readonly property string meetingIdleLobbyText: qsTr("You can only present your screen when invited from the main display.")
    readonly property string meetingIdleModeratorModeText: qsTr("Moderator mode is enabled. You can only present your screen when invited from the main display.")
    readonly property string meetingIdleRemoteControlText: qsTr("When you’re ready, you can share your screen or control the main display.")
    readonly property string meetingIdleHoldTightText: qsTr("Hold tight, or be the first to present...")
    readonly property string exitGridViewCancelButton: qsTr("Cancel")
    readonly property string shareLinkDialogUrlLabel: qsTr("Website url")
    readonly property string shareLinkDialogUrlPlaceholder: qsTr("www.example.com")
    readonly property string shareLinkDialogUrlError: qsTr("This doesn’t look like a valid web link. Please try again")
    readonly property string shareLinkDialogAddLinkBtn: qsTr("Add link")

    // Names a screen reader gives the buttons that show only an icon: what a click does.
    // %1 is the participant's or the shared item's name.
    readonly property string iconButtonRemove: qsTr("Remove %1")
    readonly property string iconButtonMaximizeInGrid: qsTr("Show %1 large in the grid")
    readonly property string iconButtonMinimizeInGrid: qsTr("Show %1 at normal size in the grid")
    readonly property string iconButtonClose: qsTr("Close")
    readonly property string iconButtonSignOut: qsTr("Sign out")
    readonly property string iconButtonPenBlack: qsTr("Black pen")
    readonly property string iconButtonPenRed: qsTr("Red pen")
    readonly property string iconButtonPenBlue: qsTr("Blue pen")
    readonly property string iconButtonPenGreen: qsTr("Green pen")
    readonly property string iconButtonPenYellow: qsTr("Yellow pen")
    readonly property string iconButtonVideoBack: qsTr("Skip back")
    readonly property string iconButtonVideoStop: qsTr("Stop video")
    readonly property string iconButtonVideoPlay: qsTr("Play video")
    readonly property string iconButtonVideoPause: qsTr("Pause video")
    readonly property string iconButtonVideoForward: qsTr("Skip forward")
    readonly property string iconButtonSoftKeyBack: qsTr("Back")
    readonly property string iconButtonSoftKeyHome: qsTr("Home")
    readonly property string iconButtonSoftKeyApps: qsTr("Apps")

    // Common
    readonly property string ok: qsTr("Ok")

    // A byte count for the progress texts: at least 0.1 KB, one decimal.
    function humanFileSize(bytes) {
        var units = [" KB", " MB", " GB", " TB", " PB", " EB", " ZB", " YB"]
        var value = bytes / 1024
        var unit = 0
        while (value > 1024 && unit < units.length - 1) {
            value /= 1024
            ++unit
        }
        return Math.max(value, 0.1).toFixed(1) + units[unit]
    }
}
