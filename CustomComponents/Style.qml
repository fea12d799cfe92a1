pragma Singleton
import QtQuick 2.15
import Corvane 1.0

// Fixed sizes in design pixels (documents scale them with Utils.scaleDimension), the
// fonts, the theme's radii and the edition flags.
QtObject {
    // Partner edition of the client.
    readonly property bool davenoBrandingClient: Client.config.isDaveno()
    // Editions of the receiver application, whose configuration the client does not have.
    readonly property bool hollinBranding: false
    readonly property bool quorralBranding: false
    readonly property bool davenoBranding: false
    readonly property bool vanillaBranding: false
    readonly property bool mardellBranding: false
    readonly property bool windowsNoBranding: false
    // The standard edition's logo sizes, as the receiver edition flags are all false.
    readonly property int homeLogoWidth: 270
    readonly property int splashLogoWidth: 495
    readonly property int logoRightMargin: 48

    // Window modes
    readonly property string maximized: "Maximized"
    readonly property string fullScreen: "FullScreen"

    // Documents use the family names (fontRegular.name, fontBold.name).
    readonly property FontLoader fontRegular: FontLoader {
        source: "qrc:/CustomComponents/fonts/Inter-Regular.ttf"
    }
    readonly property FontLoader fontBold: FontLoader {
        source: "qrc:/CustomComponents/fonts/Inter-Bold.ttf"
    }
    // The sign-in button of the identity provider's own look.
    readonly property FontLoader fontRobotoMedium: FontLoader {
        source: "qrc:/CustomComponents/fonts/Roboto-Medium.ttf"
    }

    // The size scale used for paddings, spacings and radii.
    readonly property QtObject sizes: QtObject {
        readonly property int size0: 0
        readonly property int size1: 1
        readonly property int size2: 2
        readonly property int size3: 4
        readonly property int size4: 6
        readonly property int size5: 8
        readonly property int size6: 12
        readonly property int size7: 16
        readonly property int size8: 20
        readonly property int size9: 24
        readonly property int size10: 32
        readonly property int size11: 40
        readonly property int size12: 48
        readonly property int size13: 56
        readonly property int size14: 64
        readonly property int size15: 72
        readonly property int size16: 80
        readonly property int size17: 88
        readonly property int size18: 96
        readonly property int size19: 104
        readonly property int size20: 112
        readonly property int size21: 120
        readonly property int size22: 128
        readonly property int size23: 136
        readonly property int size24: 144
        readonly property int size25: 152
        readonly property int size26: 160
        readonly property int sizeFull: 999
    }

    // Radii of the theme
    readonly property int buttonRadiusDefault: ThemeManager.parameter("buttonRadiusDefault")
    readonly property int textFieldRadiusDefault: ThemeManager.parameter("textFieldRadiusDefault")
    readonly property int toastRadiusDefault: ThemeManager.parameter("toastRadiusDefault")
    readonly property int dropdownRadiusDefault: ThemeManager.parameter("dropdownRadiusDefault")
    readonly property int switchRadiusDefault: ThemeManager.parameter("switchRadiusDefault")
    readonly property int alertRadiusDefault: ThemeManager.parameter("alertRadiusDefault")
    readonly property int dialogRadiusDefault: ThemeManager.parameter("dialogRadiusDefault")
    readonly property int checkboxRadiusDefault: ThemeManager.parameter("checkboxRadiusDefault")
    readonly property int buttonRadiusNone: ThemeManager.parameter("buttonRadiusNone")
    readonly property int switchRadiusFocus: ThemeManager.parameter("switchRadiusFocus")
    readonly property int checkboxRadiusFocus: ThemeManager.parameter("checkboxRadiusFocus")
    readonly property int badgeRadiusDefault: ThemeManager.parameter("badgeRadiusDefault")
    readonly property int radiobuttonRadiusDefault: ThemeManager.parameter("radiobuttonRadiusDefault")
    readonly property int radiobuttonRadiusFocus: ThemeManager.parameter("radiobuttonRadiusFocus")

    // Image sizes
    readonly property int iconTinyWidth: 16
    readonly property int iconWidth: 24
    readonly property int iconMediumWidth: 32
    readonly property int iconLargeWidth: 40
    readonly property int iconExtraLargeWidth: 64
    readonly property int sharedItemEmptyIconWidth: 220
    readonly property int thumbnailIconWidth: 120
    readonly property int avatarMediumIconWidth: 50
    readonly property int avatarLargeIconWidth: 80
    readonly property int sliderBackgroundWidth: 66
    readonly property int sliderBackgroundHeight: 190
    readonly property int spinnerWidth: 30
    readonly property int spinnerHeight: 30
    readonly property int attendeeEmptyIconWidth: 320
    readonly property int settingsPageHeigth: 768
    readonly property int settingsPageWidth: 1200
    readonly property int settingsIconWidth: 18
    readonly property int settingsLockWidth: 64
    readonly property int settingsLockHeight: 64
    readonly property int presenterInactiveIconWidth: 300

    // Dialog sizes
    readonly property int dialogWidth: 500
    readonly property int dialogHeight: 340
    readonly property int attendeeDialogWidth: 400
    readonly property int attendeeDialogTopMargin: 55
    readonly property int attendeeDialogBottomMargin: 63
    readonly property int lockSettingsDialogWidth: 368
    readonly property int lockSettingsDialogBottomPadding: 50

    // Dropdown
    readonly property int dropdownHeight: 60
    readonly property int dropdownWidth: 240
    readonly property int dropdownItemRadiusDefault: sizes.size5
    readonly property int dropdownSubItemRadiusDefault: sizes.size5

    // Modal dialog
    readonly property int modalDialogWidth: 512
    readonly property int iconButtonRadius: sizes.size6
    readonly property int onlineInstructionMaximumWidth: 940
    readonly property bool modalDialogEffects: true
    readonly property int toastRadius: 6
    readonly property int webPanelTextFieldRadius: 4

    // Casting button
    readonly property int castingButtonHeight: 40

    // Broadcast dialog
    readonly property int broadcastDialogWidth: 496
    readonly property int broadcastDialogHeight: 652
    readonly property int broadcastDialogListWidth: 432
    readonly property int broadcastDisplaysPanelHeight: 312
    readonly property int broadcastMeetingInputWidth: 315
    readonly property int broadcastMeetingBtnMinimumWidth: 83
    readonly property int broadcastParticipantPanelHeight: 56
    readonly property int broadcastButtonHeight: 48
    readonly property int displayDelegateHeight: 40
    readonly property int broadcasBadgeSize: 40
    readonly property int broadcastExtraGiantMargin: sizes.size11
    readonly property int broadcastGiantMargin: sizes.size10
    readonly property int broadcastBigMargin: sizes.size9
    readonly property int broadcastMargin: sizes.size7
    readonly property int broadcastSmallMargin: sizes.size5
    readonly property int broadcastTinyMargin: sizes.size3
    readonly property int broadcastFontSize: 16
    readonly property int broadcastSmallFontSize: 14

    // Broadcast option
    readonly property int broadcastOptionWidth: 432
    readonly property int broadcastOptionHeight: 68
    readonly property int broadcastOptionRowSpacing: 8
    readonly property int broadcastOptionColumnSpacing: 4
    readonly property int broadcastOptionTextWidth: 322

    // Floating windows
    readonly property int floatingWindowDropShadowSize: 8
    readonly property int floatingWindowRadiusSize: 8
    readonly property int floatingWindowDragIconWidth: 7
    readonly property int floatingWindowIconWidth: 60
    readonly property int floatingWindowMargin: 24

    // Participant list
    readonly property int attendeeListEmptyHeight: 368
    readonly property int attendeeListEmptyHeightModerated: 344
    readonly property int attendeeListWidth: 460
    readonly property int attendeeListUserHeight: 72
    readonly property int attendeeListViewInviteBoxMaxHeight: 256
    readonly property int attendeeListViewExtended3x3MaxHeight: 184
    readonly property int attendeeListViewRegularMaxHeight: 336

    // Lobby
    readonly property int lobbyMaxAttendeeListSize: 5
    readonly property int lobbyMaxAttendeesInviteBoxSize: 4

    // Toggle
    readonly property int toggleWidth: 56
    readonly property int toggleHeight: 32
    readonly property int togglePadding: 4

    // Settings page
    readonly property int settingsContentElementWidth: 534
    readonly property int settingsContentElementHeight: 60
    readonly property int settingsCheckableButtonHeight: 48
    readonly property int settingsLanguageCheckableButtonHeight: 44

    // PIN panel
    readonly property int pinPanelDescriptionTextWidth: 320

    // Text sizes
    readonly property int titleTextBigSize: 36
    readonly property int titleTextRegularSize: 28

    // Icon and image sizes
    readonly property int videoControlButtonWidth: 84
    readonly property int backButtonWidth: 12
    readonly property int penColorButtonWidth: 26

    // Logo
    readonly property int appLogoWidth: 141

    // Panels and texts
    readonly property int mainPanelTitleMaximumWidth: 700
    readonly property int sharingScreenTextMaximumWidth: 400
    readonly property int mainPanelTextMaximumWidth: 400
    readonly property int navigationButtonWidth: 100
    readonly property int navigationButtonHeight: 90
    readonly property int navigationButtonSpinnerWidth: 90

    // Panel graphics
    readonly property int presentingGraphicWidth: 88
    readonly property int sharedItemsFooterGraphicWidth: 60
    readonly property int toastTextMaxWidth: 800
    readonly property int meetingPanelHeaderBackgroundModeHeight: 130
    readonly property int meetingPanelHeaderNoBackgroundModeHeight: 78
    readonly property int presentMediaGraphicWidth: 90
    readonly property int toastMaxWidth: 300

    // Rectangles
    readonly property int radius: 6

    // Update panel
    readonly property int updatePanelTopMargin: 112
    readonly property int updatePanelLeftMargin: 100
    readonly property int updatePanelRightMargin: 50
    readonly property int updatePanelWidth: 584
    readonly property int updatePanelProgressBarWidth: 267
    readonly property int updatePanelProgressBarHeight: 6

    // Progress bar
    readonly property int progressBarHeight: 6

    // Join panel
    readonly property int joinMeetingPanelFooterFontSize: 16
    readonly property int joinMeetingPanelWidth: 576
    readonly property int joinMeetingTextFieldWidth: 360
    readonly property int joinMeetingPinTextFieldWidth: 104
    readonly property int joinMeetingTextFieldHeight: 50

    // Left panel
    readonly property int leftPanelWidth: 110
    readonly property int leftPanelBorderWidth: 1

    // Collapse button
    readonly property int collapseButtonWidth: 30
    readonly property int collapseButtonHeight: 75

    // Check box button
    readonly property int checkBoxButtonWidth: 24
    readonly property int checkBoxButtonHeight: 24
    readonly property int checkBoxButtonPadding: -3
    readonly property int checkBoxButtonRadius: 4

    // Combo box
    readonly property int comboBoxControlWidth: 300
    readonly property int comboBoxControlHeight: 50
    readonly property int comboBoxControlBorderWidth: 2
    readonly property int comboBoxControlLeftPadding: 15
    readonly property int comboBoxControlRightPadding: 10
    readonly property int comboBoxControlPopupBorderWidth: 1
    readonly property int comboBoxControlPopupRadius: 3

    // Settings panel
    readonly property int settingsPanelTopMargin: 90
    readonly property int settingsPanelLeftMargin: 90
    readonly property int settingsPanelRightMargin: 15
    readonly property int settingsPanelBottomMargin: 15
    readonly property int settingsPanelTabBarWidth: 310
    readonly property int settingsPanelTabBarHeight: 32
    readonly property int settingsPanelTextMaxWidth: 700

    // Proxy text fields
    readonly property int proxyTextFieldBorderWidth: 2
    readonly property int proxyTextFieldLongWidth: 315
    readonly property int proxyTextFieldMediumWidth: 240
    readonly property int proxyTextFieldShortWidth: 80

    // Logo margins
    readonly property int logoTopMargin: 90
    readonly property int logoBottomMargin: 32
    readonly property bool versionTextAtTop: false

    // Screen margins
    readonly property int regularMargin: 16

    // Button spinner sizes
    readonly property int buttonSmallSpinnerSize: 20
    readonly property int buttonMediumSpinnerSize: 30
    readonly property int buttonBigSpinnerSize: 30
    readonly property int buttonHugeSpinnerSize: 30

    // Button radius sizes
    readonly property int buttonSmallRadiusSize: 2
    readonly property int buttonMediumRadiusSize: 3
    readonly property int buttonBigRadiusSize: 4
    readonly property int buttonHugeRadiusSize: 5

    // Modal dialog (desktop)
    readonly property int modalDialogMaxWidth: 500
    readonly property int modalDialogPadding: 30
    readonly property int becomePresenterDialogMaxWidth: 300

    // Share-link dialog
    readonly property int shareLinkDialogWidth: 500
    readonly property int shareLinkDialogTopPadding: 24
    readonly property int shareLinkDialogBottomPadding: 24
    readonly property int shareLinkDialogLeftPadding: 24
    readonly property int shareLinkDialogRightPadding: 24

    // Source selection dialog
    readonly property int sourceSelectionDialogPadding: 16
    readonly property int sourceSelectionDialogWidth: 496
    readonly property int sourceSelectionDialogHeight: 564
    readonly property int sourceSelectionControlWidth: 464
    readonly property int sourceSelectionControlHeight: 88
    readonly property int sourceSelectionControlRadius: 8
    readonly property int sourceSelectionPreviewWidth: 112
    readonly property int sourceSelectionPreviewHeight: 64
    readonly property int sourceSelectionPreviewRadius: 4
    readonly property int sourceSelectionTitleTextSize: 20
    readonly property int sourceSelectionRegularTextSize: 14
    readonly property int sourceSelectionDialogRadius: 12
    readonly property int sourceSelectionDialogCheckBoxWidth: 18
    readonly property int sourceSelectionDialogCheckBoxHeight: 18
    readonly property int sourceSelectionListSpacing: 8
    readonly property int sourceSelectionItemMargin: 12
    readonly property int sourceSelectionItemRowSpacing: 20
    readonly property int sourceSelectionItemSelectedBorderWidth: 1
    readonly property int sourceSelectionItemUnselectedBorderWidth: 0

    // Streaming quality popup
    readonly property int streamingQualityPopupWidth: 620
    readonly property int streamingQualityComboBoxControlWidth: 560
    readonly property int streamingQualityComboBoxControlHeight: 77

    // Partner region selector dialog
    readonly property int davenoRegionSelectorPopupWidth: 538
    readonly property int davenoRegionSelectorPopupRadioBoxHeight: 48

    // Share-screen window
    readonly property int shareScreenToolbarButtonWidth: 80
    readonly property int shareScreenToolbarButtonHeight: 65
    readonly property int shareScreenToolbarWindowBorderWidth: 1

    // Remote control
    readonly property int remoteControlPopupWidth: 520
    readonly property int remoteControlSoftKeysHeight: 46

    // Horizontal menu button
    readonly property int horizontalMenuButtonWidth: 76
    readonly property int horizontalMenuButtonHeight: 30

    // Horizontal pen panel
    readonly property int horizontalPenPanelWidth: 200
    readonly property int horizontalPenPanelHeight: 50

    // Separators
    readonly property int separatorSize: 1
    readonly property int verticalSeparatorHeight: 45

    // Tool button
    readonly property int toolButtonWidth: 100
    readonly property int toolButtonHeight: 75

    // Participants panel and list
    readonly property int desktopAttendeeListWidth: 460
    readonly property int desktopAttendeeListUserHeight: 73
    readonly property int desktopAttendeeListHeight: 310
    readonly property int desktopAttendeeLargeListHeight: 334

    // Discovery list
    readonly property int discoveryListTitleFontSize: 20
    readonly property int discoveryListSubtitleFontSize: 16
    readonly property int discoveryListItemSpacing: 8
    readonly property int discoveryListTopMargin: 24
    readonly property int discoveryListWidth: 480
    readonly property int discoveryListHeight: 304

    // Discovery list item
    readonly property int discoveryListDelegateWidth: 480
    readonly property int dicoveryListDelegateHeight: 64
    readonly property int dicoveryListDelegateIconSize: 48
    readonly property int dicoveryListDelegateIconMargin: 8
    readonly property int dicoveryListDelegateButtonMargin: 8
    readonly property int dicoveryListDelegateFontSize: 16
    readonly property int dicoveryListDelegateTextMargin: 16

    // Shared items
    readonly property int desktopSharedItemDelegateWidth: 320
    readonly property int desktopSharedItemDelegateHeight: 350
}
