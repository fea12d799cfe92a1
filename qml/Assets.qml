pragma Singleton
import QtQuick 2.15
import Corvane 1.0

// Images of the application documents, in the theme's images folder (several names share
// a file).
QtObject {
    readonly property string assetsPath: "file:" + ThemeManager.imagesPath()

    // Backgrounds, logos and panel graphics
    readonly property string backgroundImage: assetsPath + "background.png"
    readonly property string backgroundImageIpad: assetsPath + "background_ipad.png"
    readonly property string appLogo: assetsPath + "app-logo.svg"
    readonly property string appLogoAlternative: assetsPath + "app-logo-alt.svg"
    readonly property string meetingPanelNoPresenterImage: assetsPath + "graphic-participants.svg"
    readonly property string meetingPanelPresentingVideoImage: assetsPath + "graphic-sharing-alt.svg"
    readonly property string meetingPanelPresentingLinkImage: assetsPath + "graphic-sharing-alt.svg"
    readonly property string meetingPanelPresentingScreenImage: assetsPath + "graphic-sharing.svg"
    readonly property string iconPresenting: assetsPath + "graphic-sharing.svg"
    readonly property string iconPresentingPaused: assetsPath + "graphic-sharing.svg"
    readonly property string iconAvatarTeacherDefault: assetsPath + "avatar-teacher-med.svg"

    // Broadcast button
    readonly property string broadcastBubblePrimary: assetsPath + "bubble_primary.svg"
    readonly property string broadcastBubbleDark: assetsPath + "bubble_dark.svg"

    // Pen slider backgrounds
    readonly property string penSliderVBackground: assetsPath + "slider-bg.svg"
    readonly property string penSliderHBackground: assetsPath + "slider-bg-horizontal.svg"

    // Share icon
    readonly property string iconShareDefault: assetsPath + "ic-present-default.svg"
    readonly property string iconShareFocus: assetsPath + "ic-present-focus.svg"
    readonly property string iconShareActive: assetsPath + "ic-present-active.svg"

    // Navigation and toolbar icons
    readonly property string navBarAttendeesDefaultIcon: assetsPath + "ic-participants-default.svg"
    readonly property string navBarAttendeesFocusIcon: assetsPath + "ic-participants-focus.svg"
    readonly property string navBarSharedItemsDefaultIcon: assetsPath + "ic-shared-items-default.svg"
    readonly property string navBarSharedItemsFocusIcon: assetsPath + "ic-shared-items-focus.svg"
    readonly property string navBarExitDefaultIcon: assetsPath + "ic-exit-default.svg"
    readonly property string navBarExitFocusIcon: assetsPath + "ic-exit-focus.svg"
    readonly property string navBarPenInactiveIcon: assetsPath + "ic-pen-inactive.svg"
    readonly property string navBarPenBlackDefaultIcon: assetsPath + "ic-pen-black-default.svg"
    readonly property string navBarPenBlackFocusIcon: assetsPath + "ic-pen-black-focus.svg"
    readonly property string navBarPenBlueDefaultIcon: assetsPath + "ic-pen-blue-default.svg"
    readonly property string navBarPenBlueFocusIcon: assetsPath + "ic-pen-blue-focus.svg"
    readonly property string navBarPenGreenDefaultIcon: assetsPath + "ic-pen-green-default.svg"
    readonly property string navBarPenGreenFocusIcon: assetsPath + "ic-pen-green-focus.svg"
    readonly property string navBarPenRedDefaultIcon: assetsPath + "ic-pen-red-default.svg"
    readonly property string navBarPenRedFocusIcon: assetsPath + "ic-pen-red-focus.svg"
    readonly property string navBarPenYellowDefaultIcon: assetsPath + "ic-pen-yellow-default.svg"
    readonly property string navBarPenYellowFocusIcon: assetsPath + "ic-pen-yellow-focus.svg"
    readonly property string navBarCaptureDefaultIcon: assetsPath + "ic-capture-default.svg"
    readonly property string navBarCaptureFocusIcon: assetsPath + "ic-capture-focus.svg"
    readonly property string navBarEraserDefaultIcon: assetsPath + "ic-eraser-default.svg"
    readonly property string navBarEraserFocusIcon: assetsPath + "ic-eraser-focus.svg"
    readonly property string navBarClearDefaultIcon: assetsPath + "ic-clear-default.svg"
    readonly property string navBarClearFocusIcon: assetsPath + "ic-clear-focus.svg"
    readonly property string iconTakeOver: assetsPath + "present_media_graphic.svg"
    readonly property string iconCloseDefault: assetsPath + "ic-close-default.svg"
    readonly property string iconCloseFocus: assetsPath + "ic-close-focus.svg"
    readonly property string icArrowDownDefaultIcon: assetsPath + "ic-chevron-down-default.svg"
    readonly property string icArrowRightDefaultIcon: assetsPath + "ic-arrow-right-default.svg"
    readonly property string radioBtnDefaultIcon: assetsPath + "ic-radio-default.svg"
    readonly property string radioBtnFocusIcon: assetsPath + "ic-radio-focus.svg"
    readonly property string iconCheckWhite: assetsPath + "ic-check-white.svg"

    // Pen colour picker
    readonly property string penBlackColorFocus: assetsPath + "pen-black-colour-focus.svg"
    readonly property string penBlackColorDefault: assetsPath + "pen-black-colour-default.svg"
    readonly property string penBlueColorFocus: assetsPath + "pen-blue-colour-focus.svg"
    readonly property string penBlueColorDefault: assetsPath + "pen-blue-colour-default.svg"
    readonly property string penGreenColorFocus: assetsPath + "pen-green-colour-focus.svg"
    readonly property string penGreenColorDefault: assetsPath + "pen-green-colour-default.svg"
    readonly property string penRedColorFocus: assetsPath + "pen-red-colour-focus.svg"
    readonly property string penRedColorDefault: assetsPath + "pen-red-colour-default.svg"
    readonly property string penYellowColorFocus: assetsPath + "pen-yellow-colour-focus.svg"
    readonly property string penYellowColorDefault: assetsPath + "pen-yellow-colour-default.svg"

    // Share-screen toolbar
    readonly property string icStop: assetsPath + "ic-stop.svg"
    readonly property string icResumeToolbar: assetsPath + "ic-resume-primary.svg"
    readonly property string icPause: assetsPath + "ic-pause.svg"
    readonly property string icPauseToolbar: assetsPath + "ic-pause-sharing.svg"
    readonly property string icCursorFocus: assetsPath + "ic-cursor-focus.svg"
    readonly property string icCursorDefault: assetsPath + "ic-cursor-default.svg"
    readonly property string icSoundFocus: assetsPath + "ic-sound-focus.svg"
    readonly property string icSoundDefault: assetsPath + "ic-sound-default.svg"

    // Shared items
    readonly property string sharedItemsPanelNoSharedItemsImage: assetsPath + "graphic-items.svg"
    readonly property string sharedItemsPanelSharePopupBackground: assetsPath + "select-bg.svg"
    readonly property string sharedItemsPanelSharePopupBackgroundIPad: assetsPath + "select-bg-ipad.svg"
    readonly property string sharedItemsPanelSelectShareFileIpadImage: assetsPath + "select-share-file-graphic.svg"
    readonly property string sharedItemsPanelSelectShareMediaIpadImage: assetsPath + "share-media-ipad.svg"
    readonly property string sharedItemsPanelSelectShareFileImage: assetsPath + "select-share-file-graphic.svg"
    readonly property string sharedItemsPanelSelectShareLinkImage: assetsPath + "select-share-web-graphic.svg"
    readonly property string sharedItemsVideoPanelVideoThumbnail: assetsPath + "video-thumbnail-large.svg"
    readonly property string sharedItemsVideoPanelPlayingVideoThumbnail: assetsPath + "video-present-thumbnail.svg"
    readonly property string sharedItemsLinksPanelLinkThumbnail: assetsPath + "web-thumbnail-large.svg"
    readonly property string sharedItemsOthersPanelDocThumbnail: assetsPath + "doc-thumbnail-large.svg"
    readonly property string sharedItemsOthersPanelImgThumbnail: assetsPath + "img-thumbnail-large.svg"
    readonly property string sharedItemsOthersPanelAudioThumbnail: assetsPath + "audio-thumbnail-large.svg"
    readonly property string sharedItemsOthersPanelZipThumbnail: assetsPath + "zip-thumbnail-large.svg"
    readonly property string sharedItemsRemoveItemIconDefault: assetsPath + "ic-remove-default.svg"
    readonly property string sharedItemsRemoveItemIconHover: assetsPath + "ic-remove-hover.svg"
    readonly property string sharedItemsRemoveItemIconPressed: assetsPath + "ic-remove-focus.svg"
    readonly property string sharedItemsUploadItemIcon: assetsPath + "ic-upload-primary.svg"
    readonly property string sharedItemsUploadItemErrorIcon: assetsPath + "ic-upload-alert.svg"

    // Presenter
    readonly property string pausedPresenterGraphicImage: assetsPath + "graphic-sharing.svg"

    // Video controls
    readonly property string meetingVideoControlRwdIconDefault: assetsPath + "ic-rwd-default.svg"
    readonly property string meetingVideoControlRwdIconHover: assetsPath + "ic-rwd-hover.svg"
    readonly property string meetingVideoControlRwdIconPressed: assetsPath + "ic-rwd-pressed.svg"
    readonly property string meetingVideoControlStopIconDefault: assetsPath + "ic-stop-default.svg"
    readonly property string meetingVideoControlStopIconHover: assetsPath + "ic-stop-hover.svg"
    readonly property string meetingVideoControlStopIconPressed: assetsPath + "ic-stop-pressed.svg"
    readonly property string meetingVideoControlPlayIconDefault: assetsPath + "ic-play-default.svg"
    readonly property string meetingVideoControlPlayIconHover: assetsPath + "ic-play-hover.svg"
    readonly property string meetingVideoControlPlayIconPressed: assetsPath + "ic-play-pressed.svg"
    readonly property string meetingVideoControlPauseIconDefault: assetsPath + "ic-pause-default.svg"
    readonly property string meetingVideoControlPauseIconHover: assetsPath + "ic-pause-hover.svg"
    readonly property string meetingVideoControlPauseIconPressed: assetsPath + "ic-pause-pressed.svg"
    readonly property string meetingVideoControlFfwdIconDefault: assetsPath + "ic-ffwd-default.svg"
    readonly property string meetingVideoControlFfwdIconHover: assetsPath + "ic-ffwd-hover.svg"
    readonly property string meetingVideoControlFfwdIconPressed: assetsPath + "ic-ffwd-pressed.svg"
    readonly property string gridViewImage: assetsPath + "graphic-control.svg"

    // Invitation to present
    readonly property string iconInvitedToPresent: assetsPath + "graphic-control.svg"

    // Google sign-in and teacher session
    readonly property string googleIcon: assetsPath + "ic-google.svg"
    readonly property string closeTeacherSessionIconDefault: assetsPath + "ic-x-default.svg"
    readonly property string closeTeacherSessionIconHover: assetsPath + "ic-x-hover.svg"
    readonly property string closeTeacherSessionIconPressed: assetsPath + "ic-x-pressed.svg"

    // Participants panel
    readonly property string removeAttendeeIconDefault: assetsPath + "ic-attendee-remove-default.svg"
    readonly property string removeAttendeeIconHover: assetsPath + "ic-attendee-remove-hover.svg"
    readonly property string removeAttendeeIconPressed: assetsPath + "ic-attendee-remove-pressed.svg"
    readonly property string iconAttendeeMaximizeDefault: assetsPath + "ic-attendee-maximize-default.svg"
    readonly property string iconAttendeeMaximizeHover: assetsPath + "ic-attendee-maximize-hover.svg"
    readonly property string iconAttendeeMaximizePressed: assetsPath + "ic-attendee-maximize-pressed.svg"
    readonly property string iconAttendeeMinimizeDefault: assetsPath + "ic-attendee-minimize-default.svg"
    readonly property string iconAttendeeMinimizeHover: assetsPath + "ic-attendee-minimize-hover.svg"
    readonly property string iconAttendeeMinimizePressed: assetsPath + "ic-attendee-minimize-pressed.svg"
    readonly property string confirmConnectionGraphic: assetsPath + "confirm-graphic.svg"
    readonly property string rightChevronLight: assetsPath + "ic-chev-right-light.svg"

    // Grid control
    readonly property string gridIcon: assetsPath + "ic-grid.svg"
    readonly property string rightChevron: assetsPath + "ic-chev-right.svg"

    // Remote control
    readonly property string iconBackImage: assetsPath + "ic-back.svg"
    readonly property string iconHomeImage: assetsPath + "ic-home.svg"
    readonly property string iconAppsImage: assetsPath + "ic-apps.svg"

    // Discovery list
    readonly property string iconDiscoveryListDelegate: assetsPath + "ic-discovery-list-delegate.svg"
}
