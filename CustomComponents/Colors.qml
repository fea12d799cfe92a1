pragma Singleton
import QtQuick 2.15
import Corvane 1.0

// Every colour of the interface. The theme colours carry the names of the theme's keys and
// are read once; a key the theme lacks gives an empty colour (transparent black) and the
// theme manager's warning.
QtObject {
    readonly property color transparent: "transparent"

    // Fixed colours that no theme changes.
    readonly property color googleButtonFill: "#131314"
    readonly property color googleButtonStroke: "#8E918F"
    readonly property color googleButtonFontColor: "#E3E3E3"
    readonly property color remoteControlBarBackground: "#202427"
    readonly property color fpsIndicatorBackgroundColor: rgba(31, 35, 51, 0.4)
    readonly property color sessionStatsBackground: rgba(41, 45, 61, 0.9)
    readonly property color sessionStatsText: "#ffd100"

    // Red, green and blue from 0 to 255, alpha from 0 to 1.
    function rgba(r, g, b, a) {
        return Qt.rgba(r / 255, g / 255, b / 255, a)
    }

    // Text
    readonly property color colorTextPrimary: ThemeManager.color("colorTextPrimary")
    readonly property color colorTextPrimaryInverse: ThemeManager.color("colorTextPrimaryInverse")
    readonly property color colorTextPrimaryAlpha: ThemeManager.color("colorTextPrimaryAlpha")
    readonly property color colorTextSecondary: ThemeManager.color("colorTextSecondary")
    readonly property color colorTextSecondaryInverse: ThemeManager.color("colorTextSecondaryInverse")
    readonly property color colorTextTertiary: ThemeManager.color("colorTextTertiary")
    readonly property color colorTextTertiaryInverse: ThemeManager.color("colorTextTertiaryInverse")
    readonly property color colorTextBrandPrimary: ThemeManager.color("colorTextBrandPrimary")
    readonly property color colorTextBrandSecondary: ThemeManager.color("colorTextBrandSecondary")
    readonly property color colorTextError: ThemeManager.color("colorTextError")
    readonly property color colorTextWarning: ThemeManager.color("colorTextWarning")
    readonly property color colorTextDisabled: ThemeManager.color("colorTextDisabled")
    readonly property color colorTextPlaceholder: ThemeManager.color("colorTextPlaceholder")

    // Surfaces
    readonly property color colorSurfacePrimary: ThemeManager.color("colorSurfacePrimary")
    readonly property color colorSurfacePrimaryInverse: ThemeManager.color("colorSurfacePrimaryInverse")
    readonly property color colorSurfacePrimaryInverseAlpha: ThemeManager.color("colorSurfacePrimaryInverseAlpha")
    readonly property color colorSurfaceSecondary: ThemeManager.color("colorSurfaceSecondary")
    readonly property color colorSurfaceSecondaryInverse: ThemeManager.color("colorSurfaceSecondaryInverse")
    readonly property color colorSurfaceTertiary: ThemeManager.color("colorSurfaceTertiary")
    readonly property color colorSurfaceTertiaryInverse: ThemeManager.color("colorSurfaceTertiaryInverse")
    readonly property color colorSurfaceAlpha: ThemeManager.color("colorSurfaceAlpha")
    readonly property color colorSurfaceAlphaInverse: ThemeManager.color("colorSurfaceAlphaInverse")
    readonly property color colorSurfaceSecondaryAlpha: ThemeManager.color("colorSurfaceSecondaryAlpha")
    readonly property color colorSurfaceElevated: ThemeManager.color("colorSurfaceElevated")
    readonly property color colorSurfaceElevatedAlpha: ThemeManager.color("colorSurfaceElevatedAlpha")
    readonly property color colorSurfaceElevatedSecondary: ThemeManager.color("colorSurfaceElevatedSecondary")
    readonly property color colorSurfaceBrandPrimary: ThemeManager.color("colorSurfaceBrandPrimary")
    readonly property color colorSurfaceBrandPrimaryAccent: ThemeManager.color("colorSurfaceBrandPrimaryAccent")
    readonly property color colorSurfaceActive: ThemeManager.color("colorSurfaceActive")
    readonly property color colorSurfaceInactive: ThemeManager.color("colorSurfaceInactive")
    readonly property color colorSurfaceWhite: ThemeManager.color("colorSurfaceWhite")
    readonly property color colorSurfaceSuccess: ThemeManager.color("colorSurfaceSuccess")
    readonly property color colorSurfaceBase: ThemeManager.color("colorSurfaceBase")
    readonly property color colorSurfaceSecondaryMid: ThemeManager.color("colorSurfaceSecondaryMid")
    readonly property color colorSurfaceBrandPrimaryLight: ThemeManager.color("colorSurfaceBrandPrimaryLight")

    // Icons
    readonly property color colorIconPlaceholder: ThemeManager.color("colorIconPlaceholder")
    readonly property color colorIconBrandPrimary: ThemeManager.color("colorIconBrandPrimary")
    readonly property color colorIconBrandSecondary: ThemeManager.color("colorIconBrandSecondary")
    readonly property color colorIconPrimaryInverse: ThemeManager.color("colorIconPrimaryInverse")
    readonly property color colorIconSecondary: ThemeManager.color("colorIconSecondary")
    readonly property color colorIconTertiary: ThemeManager.color("colorIconTertiary")
    readonly property color colorIconPrimary: ThemeManager.color("colorIconPrimary")
    readonly property color colorIconInfo: ThemeManager.color("colorIconInfo")
    readonly property color colorIconSuccess: ThemeManager.color("colorIconSuccess")
    readonly property color colorIconSuccessInverse: ThemeManager.color("colorIconSuccessInverse")
    readonly property color colorIconError: ThemeManager.color("colorIconError")
    readonly property color colorIconWarning: ThemeManager.color("colorIconWarning")
    readonly property color colorIconDisabled: ThemeManager.color("colorIconDisabled")
    readonly property color colorIconPrimaryHover: ThemeManager.color("colorIconPrimaryHover")
    readonly property color colorIconPrimaryPressed: ThemeManager.color("colorIconPrimaryPressed")

    // Strokes
    readonly property color colorStrokePrimary: ThemeManager.color("colorStrokePrimary")
    readonly property color colorStrokeFocusOutline: ThemeManager.color("colorStrokeFocusOutline")
    readonly property color colorStrokeSecondary: ThemeManager.color("colorStrokeSecondary")

    // Miscellaneous
    readonly property color colorMiscMisc01: ThemeManager.color("colorMiscMisc01")
    readonly property color colorMiscMisc02: ThemeManager.color("colorMiscMisc02")
    readonly property color colorMiscMisc03: ThemeManager.color("colorMiscMisc03")
    readonly property color colorMiscMisc04: ThemeManager.color("colorMiscMisc04")
    readonly property color colorMiscMisc05: ThemeManager.color("colorMiscMisc05")
    readonly property color colorMiscMisc06: ThemeManager.color("colorMiscMisc06")
    readonly property color colorMiscMisc07: ThemeManager.color("colorMiscMisc07")
    readonly property color colorMiscMisc08: ThemeManager.color("colorMiscMisc08")
    readonly property color colorMiscMisc09: ThemeManager.color("colorMiscMisc09")
    readonly property color colorMiscMisc10: ThemeManager.color("colorMiscMisc10")
    readonly property color colorMiscMisc11: ThemeManager.color("colorMiscMisc11")
    readonly property color colorMiscMisc12: ThemeManager.color("colorMiscMisc12")
    readonly property color colorMiscMisc14: ThemeManager.color("colorMiscMisc14")

    // Avatar
    readonly property color colorAvatarBackground: ThemeManager.color("colorAvatarBackground")

    // Basic
    readonly property color colorBasicWhite: ThemeManager.color("colorBasicWhite")
    readonly property color colorBasicBlack: ThemeManager.color("colorBasicBlack")

    // Default buttons
    readonly property color buttonDefaultPrimaryBgDefault: ThemeManager.color("buttonDefaultPrimaryBgDefault")
    readonly property color buttonDefaultSecondaryBgHover: ThemeManager.color("buttonDefaultSecondaryBgHover")
    readonly property color buttonDefaultSecondaryStrokeDefault: ThemeManager.color("buttonDefaultSecondaryStrokeDefault")
    readonly property color buttonDefaultSecondaryStrokeHover: ThemeManager.color("buttonDefaultSecondaryStrokeHover")
    readonly property color buttonDefaultSecondaryStrokePressed: ThemeManager.color("buttonDefaultSecondaryStrokePressed")
    readonly property color buttonDefaultSecondaryStrokeLoading: ThemeManager.color("buttonDefaultSecondaryStrokeLoading")
    readonly property color buttonDefaultSecondaryStrokeFocus: ThemeManager.color("buttonDefaultSecondaryStrokeFocus")
    readonly property color buttonDefaultSecondaryStrokeFocusOutline: ThemeManager.color("buttonDefaultSecondaryStrokeFocusOutline")
    readonly property color buttonDefaultSecondaryStrokeDisabled: ThemeManager.color("buttonDefaultSecondaryStrokeDisabled")
    readonly property color buttonDefaultPrimaryBgHover: ThemeManager.color("buttonDefaultPrimaryBgHover")
    readonly property color buttonDefaultPrimaryBgPressed: ThemeManager.color("buttonDefaultPrimaryBgPressed")
    readonly property color buttonDefaultPrimaryBgLoading: ThemeManager.color("buttonDefaultPrimaryBgLoading")
    readonly property color buttonDefaultPrimaryBgFocus: ThemeManager.color("buttonDefaultPrimaryBgFocus")
    readonly property color buttonDefaultTertiaryBgHover: ThemeManager.color("buttonDefaultTertiaryBgHover")
    readonly property color buttonDefaultTertiaryStrokeFocusOutline: ThemeManager.color("buttonDefaultTertiaryStrokeFocusOutline")
    readonly property color buttonDefaultPrimaryStrokeFocusOutline: ThemeManager.color("buttonDefaultPrimaryStrokeFocusOutline")

    // Destructive buttons
    readonly property color buttonDestructivePrimaryBgDefault: ThemeManager.color("buttonDestructivePrimaryBgDefault")
    readonly property color buttonDestructivePrimaryStrokeFocusOutline: ThemeManager.color("buttonDestructivePrimaryStrokeFocusOutline")
    readonly property color buttonDestructivePrimaryBgHover: ThemeManager.color("buttonDestructivePrimaryBgHover")
    readonly property color buttonDestructivePrimaryBgPressed: ThemeManager.color("buttonDestructivePrimaryBgPressed")
    readonly property color buttonDestructivePrimaryBgLoading: ThemeManager.color("buttonDestructivePrimaryBgLoading")
    readonly property color buttonDestructivePrimaryBgFocus: ThemeManager.color("buttonDestructivePrimaryBgFocus")
    readonly property color buttonDestructivePrimaryBgDisabled: ThemeManager.color("buttonDestructivePrimaryBgDisabled")
    readonly property color buttonDestructiveSecondaryBgHover: ThemeManager.color("buttonDestructiveSecondaryBgHover")
    readonly property color buttonDestructiveSecondaryStrokeDefault: ThemeManager.color("buttonDestructiveSecondaryStrokeDefault")
    readonly property color buttonDestructiveTertiaryBgHover: ThemeManager.color("buttonDestructiveTertiaryBgHover")
    readonly property color buttonDestructiveTertiaryStrokeFocusOutline: ThemeManager.color("buttonDestructiveTertiaryStrokeFocusOutline")
    readonly property color buttonDestructiveSecondaryStrokeHover: ThemeManager.color("buttonDestructiveSecondaryStrokeHover")
    readonly property color buttonDestructiveSecondaryStrokePressed: ThemeManager.color("buttonDestructiveSecondaryStrokePressed")
    readonly property color buttonDestructiveSecondaryStrokeLoading: ThemeManager.color("buttonDestructiveSecondaryStrokeLoading")
    readonly property color buttonDestructiveSecondaryStrokeFocus: ThemeManager.color("buttonDestructiveSecondaryStrokeFocus")
    readonly property color buttonDestructiveSecondaryStrokeFocusOutline: ThemeManager.color("buttonDestructiveSecondaryStrokeFocusOutline")
    readonly property color buttonDestructiveSecondaryStrokeDisabled: ThemeManager.color("buttonDestructiveSecondaryStrokeDisabled")

    // Neutral buttons
    readonly property color buttonNeutralPrimaryBgDefault: ThemeManager.color("buttonNeutralPrimaryBgDefault")
    readonly property color buttonNeutralPrimaryStrokeFocusOutline: ThemeManager.color("buttonNeutralPrimaryStrokeFocusOutline")
    readonly property color buttonNeutralPrimaryBgHover: ThemeManager.color("buttonNeutralPrimaryBgHover")
    readonly property color buttonNeutralPrimaryBgPressed: ThemeManager.color("buttonNeutralPrimaryBgPressed")
    readonly property color buttonNeutralPrimaryBgLoading: ThemeManager.color("buttonNeutralPrimaryBgLoading")
    readonly property color buttonNeutralPrimaryBgFocus: ThemeManager.color("buttonNeutralPrimaryBgFocus")
    readonly property color buttonNeutralPrimaryBgDisabled: ThemeManager.color("buttonNeutralPrimaryBgDisabled")
    readonly property color buttonNeutralSecondaryBgHover: ThemeManager.color("buttonNeutralSecondaryBgHover")
    readonly property color buttonNeutralSecondaryStrokeDefault: ThemeManager.color("buttonNeutralSecondaryStrokeDefault")
    readonly property color buttonNeutralSecondaryStrokeHover: ThemeManager.color("buttonNeutralSecondaryStrokeHover")
    readonly property color buttonNeutralSecondaryStrokePressed: ThemeManager.color("buttonNeutralSecondaryStrokePressed")
    readonly property color buttonNeutralSecondaryStrokeLoading: ThemeManager.color("buttonNeutralSecondaryStrokeLoading")
    readonly property color buttonNeutralSecondaryStrokeFocus: ThemeManager.color("buttonNeutralSecondaryStrokeFocus")
    readonly property color buttonNeutralSecondaryStrokeFocusOutline: ThemeManager.color("buttonNeutralSecondaryStrokeFocusOutline")
    readonly property color buttonNeutralSecondaryStrokeDisabled: ThemeManager.color("buttonNeutralSecondaryStrokeDisabled")
    readonly property color buttonNeutralTertiaryBgHover: ThemeManager.color("buttonNeutralTertiaryBgHover")
    readonly property color buttonNeutralTertiaryStrokeFocusOutline: ThemeManager.color("buttonNeutralTertiaryStrokeFocusOutline")

    // Button items, inverse
    readonly property color buttonButtonItemInverseBgActive: ThemeManager.color("buttonButtonItemInverseBgActive")
    readonly property color buttonButtonItemInverseBgDefault: ThemeManager.color("buttonButtonItemInverseBgDefault")
    readonly property color buttonButtonItemInverseBgDisabled: ThemeManager.color("buttonButtonItemInverseBgDisabled")
    readonly property color buttonButtonItemInverseBgFocus: ThemeManager.color("buttonButtonItemInverseBgFocus")
    readonly property color buttonButtonItemInverseBgHover: ThemeManager.color("buttonButtonItemInverseBgHover")
    readonly property color buttonButtonItemInverseBgPressed: ThemeManager.color("buttonButtonItemInverseBgPressed")
    readonly property color buttonButtonItemInverseStrokeFocusOutline: ThemeManager.color("buttonButtonItemInverseStrokeFocusOutline")

    // Button items
    readonly property color buttonButtonItemBgDefault: ThemeManager.color("buttonButtonItemBgDefault")
    readonly property color buttonButtonItemStrokeFocusOutline: ThemeManager.color("buttonButtonItemStrokeFocusOutline")
    readonly property color buttonButtonItemBgHover: ThemeManager.color("buttonButtonItemBgHover")
    readonly property color buttonButtonItemBgFocus: ThemeManager.color("buttonButtonItemBgFocus")
    readonly property color buttonButtonItemBgPressed: ThemeManager.color("buttonButtonItemBgPressed")
    readonly property color buttonButtonItemBgActive: ThemeManager.color("buttonButtonItemBgActive")
    readonly property color buttonButtonItemBgDisabled: ThemeManager.color("buttonButtonItemBgDisabled")

    // Dropdowns
    readonly property color dropdownItemBgDefault: ThemeManager.color("dropdownItemBgDefault")
    readonly property color dropdownItemBgActive: ThemeManager.color("dropdownItemBgActive")
    readonly property color dropdownItemBgPressed: ThemeManager.color("dropdownItemBgPressed")
    readonly property color dropdownItemBgHover: ThemeManager.color("dropdownItemBgHover")
    readonly property color dropdownItemBgFocus: ThemeManager.color("dropdownItemBgFocus")
    readonly property color dropdownItemStrokeFocusOutline: ThemeManager.color("dropdownItemStrokeFocusOutline")
    readonly property color dropdownItemBgDisabled: ThemeManager.color("dropdownItemBgDisabled")
    readonly property color dropdownSubItemBgDefault: ThemeManager.color("dropdownSubItemBgDefault")
    readonly property color dropdownSubItemStrokeFocusOutline: ThemeManager.color("dropdownSubItemStrokeFocusOutline")
    readonly property color dropdownSubItemBgHover: ThemeManager.color("dropdownSubItemBgHover")
    readonly property color dropdownSubItemBgFocus: ThemeManager.color("dropdownSubItemBgFocus")
    readonly property color dropdownSubItemBgPressed: ThemeManager.color("dropdownSubItemBgPressed")
    readonly property color dropdownSubItemBgActive: ThemeManager.color("dropdownSubItemBgActive")
    readonly property color dropdownSubItemBgDisabled: ThemeManager.color("dropdownSubItemBgDisabled")
    readonly property color dropdownSubItemInverseBgDefault: ThemeManager.color("dropdownSubItemInverseBgDefault")
    readonly property color dropdownSubItemInverseStrokeFocusOutline: ThemeManager.color("dropdownSubItemInverseStrokeFocusOutline")
    readonly property color dropdownSubItemInverseBgHover: ThemeManager.color("dropdownSubItemInverseBgHover")
    readonly property color dropdownSubItemInverseBgFocus: ThemeManager.color("dropdownSubItemInverseBgFocus")
    readonly property color dropdownSubItemInverseBgPressed: ThemeManager.color("dropdownSubItemInverseBgPressed")
    readonly property color dropdownSubItemInverseBgActive: ThemeManager.color("dropdownSubItemInverseBgActive")
    readonly property color dropdownSubItemInverseBgDisabled: ThemeManager.color("dropdownSubItemInverseBgDisabled")

    // Text fields
    readonly property color textFieldDefaultBgDefault: ThemeManager.color("textFieldDefaultBgDefault")
    readonly property color textFieldDefaultBgHover: ThemeManager.color("textFieldDefaultBgHover")
    readonly property color textFieldDefaultBgActive: ThemeManager.color("textFieldDefaultBgActive")
    readonly property color textFieldDefaultBgFocus: ThemeManager.color("textFieldDefaultBgFocus")
    readonly property color textFieldDefaultBgDisabled: ThemeManager.color("textFieldDefaultBgDisabled")
    readonly property color textFieldDefaultStrokeHover: ThemeManager.color("textFieldDefaultStrokeHover")
    readonly property color textFieldDefaultStrokeActive: ThemeManager.color("textFieldDefaultStrokeActive")
    readonly property color textFieldDefaultStrokeFocusOutline: ThemeManager.color("textFieldDefaultStrokeFocusOutline")
    readonly property color textFieldDefaultStrokeError: ThemeManager.color("textFieldDefaultStrokeError")
    readonly property color textFieldDefaultBgError: ThemeManager.color("textFieldDefaultBgError")
    readonly property color textFieldDefaultStrokeDefault: ThemeManager.color("textFieldDefaultStrokeDefault")
    readonly property color textFieldDefaultStrokeDisabled: ThemeManager.color("textFieldDefaultStrokeDisabled")
    readonly property color textFieldInverseBgDefault: ThemeManager.color("textFieldInverseBgDefault")
    readonly property color textFieldInverseBgHover: ThemeManager.color("textFieldInverseBgHover")
    readonly property color textFieldInverseBgActive: ThemeManager.color("textFieldInverseBgActive")
    readonly property color textFieldInverseBgFocus: ThemeManager.color("textFieldInverseBgFocus")
    readonly property color textFieldInverseBgError: ThemeManager.color("textFieldInverseBgError")
    readonly property color textFieldInverseBgDisabled: ThemeManager.color("textFieldInverseBgDisabled")
    readonly property color textFieldInverseStrokeDefault: ThemeManager.color("textFieldInverseStrokeDefault")
    readonly property color textFieldInverseStrokeHover: ThemeManager.color("textFieldInverseStrokeHover")
    readonly property color textFieldInverseStrokeActive: ThemeManager.color("textFieldInverseStrokeActive")
    readonly property color textFieldInverseStrokeFocusOutline: ThemeManager.color("textFieldInverseStrokeFocusOutline")
    readonly property color textFieldInverseStrokeError: ThemeManager.color("textFieldInverseStrokeError")
    readonly property color textFieldInverseStrokeDisabled: ThemeManager.color("textFieldInverseStrokeDisabled")

    // Sidebar
    readonly property color sidebarBgDefault: ThemeManager.color("sidebarBgDefault")
    readonly property color sidebarBgItemBgDefault: ThemeManager.color("sidebarBgItemBgDefault")
    readonly property color sidebarBgItemBgHover: ThemeManager.color("sidebarBgItemBgHover")
    readonly property color sidebarBgItemBgActive: ThemeManager.color("sidebarBgItemBgActive")
    readonly property color sidebarBgItemBgPressed: ThemeManager.color("sidebarBgItemBgPressed")
    readonly property color sidebarBgItemBgDisabled: ThemeManager.color("sidebarBgItemBgDisabled")
    readonly property color sidebarBgItemBgFocus: ThemeManager.color("sidebarBgItemBgFocus")
    readonly property color sidebarBgItemStrokeActive: ThemeManager.color("sidebarBgItemStrokeActive")
    readonly property color sidebarBgItemStrokeFocusOutline: ThemeManager.color("sidebarBgItemStrokeFocusOutline")
    readonly property color sidebarBgSubItemBgDefault: ThemeManager.color("sidebarBgSubItemBgDefault")
    readonly property color sidebarBgSubItemBgHover: ThemeManager.color("sidebarBgSubItemBgHover")
    readonly property color sidebarBgSubItemBgActive: ThemeManager.color("sidebarBgSubItemBgActive")
    readonly property color sidebarBgSubItemBgFocus: ThemeManager.color("sidebarBgSubItemBgFocus")
    readonly property color sidebarBgSubItemBgPressed: ThemeManager.color("sidebarBgSubItemBgPressed")
    readonly property color sidebarBgSubItemBgDisabled: ThemeManager.color("sidebarBgSubItemBgDisabled")
    readonly property color sidebarBgSubItemStrokeFocusOutline: ThemeManager.color("sidebarBgSubItemStrokeFocusOutline")

    // Toasts
    readonly property color toastDefaultBg: ThemeManager.color("toastDefaultBg")
    readonly property color toastDefaultStroke: ThemeManager.color("toastDefaultStroke")
    readonly property color toastDefaultLabel: ThemeManager.color("toastDefaultLabel")
    readonly property color toastDefaultLink: ThemeManager.color("toastDefaultLink")
    readonly property color toastDefaultIcon: ThemeManager.color("toastDefaultIcon")
    readonly property color toastWarningBg: ThemeManager.color("toastWarningBg")
    readonly property color toastWarningStroke: ThemeManager.color("toastWarningStroke")
    readonly property color toastWarningLabel: ThemeManager.color("toastWarningLabel")
    readonly property color toastWarningLink: ThemeManager.color("toastWarningLink")
    readonly property color toastWarningIcon: ThemeManager.color("toastWarningIcon")
    readonly property color toastErrorBg: ThemeManager.color("toastErrorBg")
    readonly property color toastErrorStroke: ThemeManager.color("toastErrorStroke")
    readonly property color toastErrorLabel: ThemeManager.color("toastErrorLabel")
    readonly property color toastErrorLink: ThemeManager.color("toastErrorLink")
    readonly property color toastErrorIcon: ThemeManager.color("toastErrorIcon")
    readonly property color toastSuccessBg: ThemeManager.color("toastSuccessBg")
    readonly property color toastSuccessStroke: ThemeManager.color("toastSuccessStroke")
    readonly property color toastSuccessLabel: ThemeManager.color("toastSuccessLabel")
    readonly property color toastSuccessLink: ThemeManager.color("toastSuccessLink")
    readonly property color toastSuccessIcon: ThemeManager.color("toastSuccessIcon")

    // Alerts
    readonly property color alertDefaultBgDefault: ThemeManager.color("alertDefaultBgDefault")
    readonly property color alertInfoBgDefault: ThemeManager.color("alertInfoBgDefault")

    // Switches
    readonly property color switchEnableBg: ThemeManager.color("switchEnableBg")
    readonly property color switchEnableHandle: ThemeManager.color("switchEnableHandle")
    readonly property color switchDisabledBg: ThemeManager.color("switchDisabledBg")
    readonly property color switchDisabledHandle: ThemeManager.color("switchDisabledHandle")

    // Radio buttons
    readonly property color radiobuttonSelectedDefault: ThemeManager.color("radiobuttonSelectedDefault")
    readonly property color radiobuttonSelectedHover: ThemeManager.color("radiobuttonSelectedHover")
    readonly property color radiobuttonSelectedPressed: ThemeManager.color("radiobuttonSelectedPressed")
    readonly property color radiobuttonSelectedFocus: ThemeManager.color("radiobuttonSelectedFocus")
    readonly property color radiobuttonSelectedDisabled: ThemeManager.color("radiobuttonSelectedDisabled")
    readonly property color radiobuttonUnselectedDefault: ThemeManager.color("radiobuttonUnselectedDefault")
    readonly property color radiobuttonUnselectedHover: ThemeManager.color("radiobuttonUnselectedHover")
    readonly property color radiobuttonUnselectedPressed: ThemeManager.color("radiobuttonUnselectedPressed")
    readonly property color radiobuttonUnselectedFocus: ThemeManager.color("radiobuttonUnselectedFocus")
    readonly property color radiobuttonUnselectedDisabled: ThemeManager.color("radiobuttonUnselectedDisabled")
    readonly property color radiobuttonSelectedFocusOutline: ThemeManager.color("radiobuttonSelectedFocusOutline")
    readonly property color radiobuttonUnselectedFocusOutline: ThemeManager.color("radiobuttonUnselectedFocusOutline")

    // Dividers
    readonly property color dividerSurface: ThemeManager.color("dividerSurface")
    readonly property color dividerSurfaceInverse: ThemeManager.color("dividerSurfaceInverse")
    readonly property color dividerSurfaceSubtle: ThemeManager.color("dividerSurfaceSubtle")

    // Overlays
    readonly property color overlayOverlay: ThemeManager.color("overlayOverlay")
    readonly property color overlayOverlaySecondary: ThemeManager.color("overlayOverlaySecondary")
}
