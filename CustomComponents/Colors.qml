pragma Singleton
import QtQuick 2.15
import Corvane 1.0

// Every colour of the interface. The theme colours carry the names of the theme's keys and
// are read once. A key the theme lacks gives the theme manager's warning and an empty
// colour, which must paint nothing: Qt turns an empty colour text into opaque black, so it
// is made transparent here.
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
    readonly property color colorTextPrimary: ThemeManager.color("colorTextPrimary") || transparent
    readonly property color colorTextPrimaryInverse: ThemeManager.color("colorTextPrimaryInverse") || transparent
    readonly property color colorTextPrimaryAlpha: ThemeManager.color("colorTextPrimaryAlpha") || transparent
    readonly property color colorTextSecondary: ThemeManager.color("colorTextSecondary") || transparent
    readonly property color colorTextSecondaryInverse: ThemeManager.color("colorTextSecondaryInverse") || transparent
    readonly property color colorTextTertiary: ThemeManager.color("colorTextTertiary") || transparent
    readonly property color colorTextTertiaryInverse: ThemeManager.color("colorTextTertiaryInverse") || transparent
    readonly property color colorTextBrandPrimary: ThemeManager.color("colorTextBrandPrimary") || transparent
    readonly property color colorTextBrandSecondary: ThemeManager.color("colorTextBrandSecondary") || transparent
    readonly property color colorTextError: ThemeManager.color("colorTextError") || transparent
    readonly property color colorTextWarning: ThemeManager.color("colorTextWarning") || transparent
    readonly property color colorTextDisabled: ThemeManager.color("colorTextDisabled") || transparent
    readonly property color colorTextPlaceholder: ThemeManager.color("colorTextPlaceholder") || transparent

    // Surfaces
    readonly property color colorSurfacePrimary: ThemeManager.color("colorSurfacePrimary") || transparent
    readonly property color colorSurfacePrimaryInverse: ThemeManager.color("colorSurfacePrimaryInverse") || transparent
    readonly property color colorSurfacePrimaryInverseAlpha: ThemeManager.color("colorSurfacePrimaryInverseAlpha") || transparent
    readonly property color colorSurfaceSecondary: ThemeManager.color("colorSurfaceSecondary") || transparent
    readonly property color colorSurfaceSecondaryInverse: ThemeManager.color("colorSurfaceSecondaryInverse") || transparent
    readonly property color colorSurfaceTertiary: ThemeManager.color("colorSurfaceTertiary") || transparent
    readonly property color colorSurfaceTertiaryInverse: ThemeManager.color("colorSurfaceTertiaryInverse") || transparent
    readonly property color colorSurfaceAlpha: ThemeManager.color("colorSurfaceAlpha") || transparent
    readonly property color colorSurfaceAlphaInverse: ThemeManager.color("colorSurfaceAlphaInverse") || transparent
    readonly property color colorSurfaceSecondaryAlpha: ThemeManager.color("colorSurfaceSecondaryAlpha") || transparent
    readonly property color colorSurfaceElevated: ThemeManager.color("colorSurfaceElevated") || transparent
    readonly property color colorSurfaceElevatedAlpha: ThemeManager.color("colorSurfaceElevatedAlpha") || transparent
    readonly property color colorSurfaceElevatedSecondary: ThemeManager.color("colorSurfaceElevatedSecondary") || transparent
    readonly property color colorSurfaceBrandPrimary: ThemeManager.color("colorSurfaceBrandPrimary") || transparent
    readonly property color colorSurfaceBrandPrimaryAccent: ThemeManager.color("colorSurfaceBrandPrimaryAccent") || transparent
    readonly property color colorSurfaceActive: ThemeManager.color("colorSurfaceActive") || transparent
    readonly property color colorSurfaceInactive: ThemeManager.color("colorSurfaceInactive") || transparent
    readonly property color colorSurfaceWhite: ThemeManager.color("colorSurfaceWhite") || transparent
    readonly property color colorSurfaceSuccess: ThemeManager.color("colorSurfaceSuccess") || transparent
    readonly property color colorSurfaceBase: ThemeManager.color("colorSurfaceBase") || transparent
    readonly property color colorSurfaceSecondaryMid: ThemeManager.color("colorSurfaceSecondaryMid") || transparent
    readonly property color colorSurfaceBrandPrimaryLight: ThemeManager.color("colorSurfaceBrandPrimaryLight") || transparent

    // Icons
    readonly property color colorIconPlaceholder: ThemeManager.color("colorIconPlaceholder") || transparent
    readonly property color colorIconBrandPrimary: ThemeManager.color("colorIconBrandPrimary") || transparent
    readonly property color colorIconBrandSecondary: ThemeManager.color("colorIconBrandSecondary") || transparent
    readonly property color colorIconPrimaryInverse: ThemeManager.color("colorIconPrimaryInverse") || transparent
    readonly property color colorIconSecondary: ThemeManager.color("colorIconSecondary") || transparent
    readonly property color colorIconTertiary: ThemeManager.color("colorIconTertiary") || transparent
    readonly property color colorIconPrimary: ThemeManager.color("colorIconPrimary") || transparent
    readonly property color colorIconInfo: ThemeManager.color("colorIconInfo") || transparent
    readonly property color colorIconSuccess: ThemeManager.color("colorIconSuccess") || transparent
    readonly property color colorIconSuccessInverse: ThemeManager.color("colorIconSuccessInverse") || transparent
    readonly property color colorIconError: ThemeManager.color("colorIconError") || transparent
    readonly property color colorIconWarning: ThemeManager.color("colorIconWarning") || transparent
    readonly property color colorIconDisabled: ThemeManager.color("colorIconDisabled") || transparent
    readonly property color colorIconPrimaryHover: ThemeManager.color("colorIconPrimaryHover") || transparent
    readonly property color colorIconPrimaryPressed: ThemeManager.color("colorIconPrimaryPressed") || transparent

    // Strokes
    readonly property color colorStrokePrimary: ThemeManager.color("colorStrokePrimary") || transparent
    readonly property color colorStrokeFocusOutline: ThemeManager.color("colorStrokeFocusOutline") || transparent
    readonly property color colorStrokeSecondary: ThemeManager.color("colorStrokeSecondary") || transparent

    // Miscellaneous
    readonly property color colorMiscMisc01: ThemeManager.color("colorMiscMisc01") || transparent
    readonly property color colorMiscMisc02: ThemeManager.color("colorMiscMisc02") || transparent
    readonly property color colorMiscMisc03: ThemeManager.color("colorMiscMisc03") || transparent
    readonly property color colorMiscMisc04: ThemeManager.color("colorMiscMisc04") || transparent
    readonly property color colorMiscMisc05: ThemeManager.color("colorMiscMisc05") || transparent
    readonly property color colorMiscMisc06: ThemeManager.color("colorMiscMisc06") || transparent
    readonly property color colorMiscMisc07: ThemeManager.color("colorMiscMisc07") || transparent
    readonly property color colorMiscMisc08: ThemeManager.color("colorMiscMisc08") || transparent
    readonly property color colorMiscMisc09: ThemeManager.color("colorMiscMisc09") || transparent
    readonly property color colorMiscMisc10: ThemeManager.color("colorMiscMisc10") || transparent
    readonly property color colorMiscMisc11: ThemeManager.color("colorMiscMisc11") || transparent
    readonly property color colorMiscMisc12: ThemeManager.color("colorMiscMisc12") || transparent
    readonly property color colorMiscMisc14: ThemeManager.color("colorMiscMisc14") || transparent

    // Avatar
    readonly property color colorAvatarBackground: ThemeManager.color("colorAvatarBackground") || transparent

    // Basic
    readonly property color colorBasicWhite: ThemeManager.color("colorBasicWhite") || transparent
    readonly property color colorBasicBlack: ThemeManager.color("colorBasicBlack") || transparent

    // Default buttons
    readonly property color buttonDefaultPrimaryBgDefault: ThemeManager.color("buttonDefaultPrimaryBgDefault") || transparent
    readonly property color buttonDefaultSecondaryBgHover: ThemeManager.color("buttonDefaultSecondaryBgHover") || transparent
    readonly property color buttonDefaultSecondaryStrokeDefault: ThemeManager.color("buttonDefaultSecondaryStrokeDefault") || transparent
    readonly property color buttonDefaultSecondaryStrokeHover: ThemeManager.color("buttonDefaultSecondaryStrokeHover") || transparent
    readonly property color buttonDefaultSecondaryStrokePressed: ThemeManager.color("buttonDefaultSecondaryStrokePressed") || transparent
    readonly property color buttonDefaultSecondaryStrokeLoading: ThemeManager.color("buttonDefaultSecondaryStrokeLoading") || transparent
    readonly property color buttonDefaultSecondaryStrokeFocus: ThemeManager.color("buttonDefaultSecondaryStrokeFocus") || transparent
    readonly property color buttonDefaultSecondaryStrokeFocusOutline: ThemeManager.color("buttonDefaultSecondaryStrokeFocusOutline") || transparent
    readonly property color buttonDefaultSecondaryStrokeDisabled: ThemeManager.color("buttonDefaultSecondaryStrokeDisabled") || transparent
    readonly property color buttonDefaultPrimaryBgHover: ThemeManager.color("buttonDefaultPrimaryBgHover") || transparent
    readonly property color buttonDefaultPrimaryBgPressed: ThemeManager.color("buttonDefaultPrimaryBgPressed") || transparent
    readonly property color buttonDefaultPrimaryBgLoading: ThemeManager.color("buttonDefaultPrimaryBgLoading") || transparent
    readonly property color buttonDefaultPrimaryBgFocus: ThemeManager.color("buttonDefaultPrimaryBgFocus") || transparent
    readonly property color buttonDefaultTertiaryBgHover: ThemeManager.color("buttonDefaultTertiaryBgHover") || transparent
    readonly property color buttonDefaultTertiaryStrokeFocusOutline: ThemeManager.color("buttonDefaultTertiaryStrokeFocusOutline") || transparent
    readonly property color buttonDefaultPrimaryStrokeFocusOutline: ThemeManager.color("buttonDefaultPrimaryStrokeFocusOutline") || transparent

    // Destructive buttons
    readonly property color buttonDestructivePrimaryBgDefault: ThemeManager.color("buttonDestructivePrimaryBgDefault") || transparent
    readonly property color buttonDestructivePrimaryStrokeFocusOutline: ThemeManager.color("buttonDestructivePrimaryStrokeFocusOutline") || transparent
    readonly property color buttonDestructivePrimaryBgHover: ThemeManager.color("buttonDestructivePrimaryBgHover") || transparent
    readonly property color buttonDestructivePrimaryBgPressed: ThemeManager.color("buttonDestructivePrimaryBgPressed") || transparent
    readonly property color buttonDestructivePrimaryBgLoading: ThemeManager.color("buttonDestructivePrimaryBgLoading") || transparent
    readonly property color buttonDestructivePrimaryBgFocus: ThemeManager.color("buttonDestructivePrimaryBgFocus") || transparent
    readonly property color buttonDestructivePrimaryBgDisabled: ThemeManager.color("buttonDestructivePrimaryBgDisabled") || transparent
    readonly property color buttonDestructiveSecondaryBgHover: ThemeManager.color("buttonDestructiveSecondaryBgHover") || transparent
    readonly property color buttonDestructiveSecondaryStrokeDefault: ThemeManager.color("buttonDestructiveSecondaryStrokeDefault") || transparent
    readonly property color buttonDestructiveTertiaryBgHover: ThemeManager.color("buttonDestructiveTertiaryBgHover") || transparent
    readonly property color buttonDestructiveTertiaryStrokeFocusOutline: ThemeManager.color("buttonDestructiveTertiaryStrokeFocusOutline") || transparent
    readonly property color buttonDestructiveSecondaryStrokeHover: ThemeManager.color("buttonDestructiveSecondaryStrokeHover") || transparent
    readonly property color buttonDestructiveSecondaryStrokePressed: ThemeManager.color("buttonDestructiveSecondaryStrokePressed") || transparent
    readonly property color buttonDestructiveSecondaryStrokeLoading: ThemeManager.color("buttonDestructiveSecondaryStrokeLoading") || transparent
    readonly property color buttonDestructiveSecondaryStrokeFocus: ThemeManager.color("buttonDestructiveSecondaryStrokeFocus") || transparent
    readonly property color buttonDestructiveSecondaryStrokeFocusOutline: ThemeManager.color("buttonDestructiveSecondaryStrokeFocusOutline") || transparent
    readonly property color buttonDestructiveSecondaryStrokeDisabled: ThemeManager.color("buttonDestructiveSecondaryStrokeDisabled") || transparent

    // Neutral buttons
    readonly property color buttonNeutralPrimaryBgDefault: ThemeManager.color("buttonNeutralPrimaryBgDefault") || transparent
    readonly property color buttonNeutralPrimaryStrokeFocusOutline: ThemeManager.color("buttonNeutralPrimaryStrokeFocusOutline") || transparent
    readonly property color buttonNeutralPrimaryBgHover: ThemeManager.color("buttonNeutralPrimaryBgHover") || transparent
    readonly property color buttonNeutralPrimaryBgPressed: ThemeManager.color("buttonNeutralPrimaryBgPressed") || transparent
    readonly property color buttonNeutralPrimaryBgLoading: ThemeManager.color("buttonNeutralPrimaryBgLoading") || transparent
    readonly property color buttonNeutralPrimaryBgFocus: ThemeManager.color("buttonNeutralPrimaryBgFocus") || transparent
    readonly property color buttonNeutralPrimaryBgDisabled: ThemeManager.color("buttonNeutralPrimaryBgDisabled") || transparent
    readonly property color buttonNeutralSecondaryBgHover: ThemeManager.color("buttonNeutralSecondaryBgHover") || transparent
    readonly property color buttonNeutralSecondaryStrokeDefault: ThemeManager.color("buttonNeutralSecondaryStrokeDefault") || transparent
    readonly property color buttonNeutralSecondaryStrokeHover: ThemeManager.color("buttonNeutralSecondaryStrokeHover") || transparent
    readonly property color buttonNeutralSecondaryStrokePressed: ThemeManager.color("buttonNeutralSecondaryStrokePressed") || transparent
    readonly property color buttonNeutralSecondaryStrokeLoading: ThemeManager.color("buttonNeutralSecondaryStrokeLoading") || transparent
    readonly property color buttonNeutralSecondaryStrokeFocus: ThemeManager.color("buttonNeutralSecondaryStrokeFocus") || transparent
    readonly property color buttonNeutralSecondaryStrokeFocusOutline: ThemeManager.color("buttonNeutralSecondaryStrokeFocusOutline") || transparent
    readonly property color buttonNeutralSecondaryStrokeDisabled: ThemeManager.color("buttonNeutralSecondaryStrokeDisabled") || transparent
    readonly property color buttonNeutralTertiaryBgHover: ThemeManager.color("buttonNeutralTertiaryBgHover") || transparent
    readonly property color buttonNeutralTertiaryStrokeFocusOutline: ThemeManager.color("buttonNeutralTertiaryStrokeFocusOutline") || transparent

    // Button items, inverse
    readonly property color buttonButtonItemInverseBgActive: ThemeManager.color("buttonButtonItemInverseBgActive") || transparent
    readonly property color buttonButtonItemInverseBgDefault: ThemeManager.color("buttonButtonItemInverseBgDefault") || transparent
    readonly property color buttonButtonItemInverseBgDisabled: ThemeManager.color("buttonButtonItemInverseBgDisabled") || transparent
    readonly property color buttonButtonItemInverseBgFocus: ThemeManager.color("buttonButtonItemInverseBgFocus") || transparent
    readonly property color buttonButtonItemInverseBgHover: ThemeManager.color("buttonButtonItemInverseBgHover") || transparent
    readonly property color buttonButtonItemInverseBgPressed: ThemeManager.color("buttonButtonItemInverseBgPressed") || transparent
    readonly property color buttonButtonItemInverseStrokeFocusOutline: ThemeManager.color("buttonButtonItemInverseStrokeFocusOutline") || transparent

    // Button items
    readonly property color buttonButtonItemBgDefault: ThemeManager.color("buttonButtonItemBgDefault") || transparent
    readonly property color buttonButtonItemStrokeFocusOutline: ThemeManager.color("buttonButtonItemStrokeFocusOutline") || transparent
    readonly property color buttonButtonItemBgHover: ThemeManager.color("buttonButtonItemBgHover") || transparent
    readonly property color buttonButtonItemBgFocus: ThemeManager.color("buttonButtonItemBgFocus") || transparent
    readonly property color buttonButtonItemBgPressed: ThemeManager.color("buttonButtonItemBgPressed") || transparent
    readonly property color buttonButtonItemBgActive: ThemeManager.color("buttonButtonItemBgActive") || transparent
    readonly property color buttonButtonItemBgDisabled: ThemeManager.color("buttonButtonItemBgDisabled") || transparent

    // Dropdowns
    readonly property color dropdownItemBgDefault: ThemeManager.color("dropdownItemBgDefault") || transparent
    readonly property color dropdownItemBgActive: ThemeManager.color("dropdownItemBgActive") || transparent
    readonly property color dropdownItemBgPressed: ThemeManager.color("dropdownItemBgPressed") || transparent
    readonly property color dropdownItemBgHover: ThemeManager.color("dropdownItemBgHover") || transparent
    readonly property color dropdownItemBgFocus: ThemeManager.color("dropdownItemBgFocus") || transparent
    readonly property color dropdownItemStrokeFocusOutline: ThemeManager.color("dropdownItemStrokeFocusOutline") || transparent
    readonly property color dropdownItemBgDisabled: ThemeManager.color("dropdownItemBgDisabled") || transparent
    readonly property color dropdownSubItemBgDefault: ThemeManager.color("dropdownSubItemBgDefault") || transparent
    readonly property color dropdownSubItemStrokeFocusOutline: ThemeManager.color("dropdownSubItemStrokeFocusOutline") || transparent
    readonly property color dropdownSubItemBgHover: ThemeManager.color("dropdownSubItemBgHover") || transparent
    readonly property color dropdownSubItemBgFocus: ThemeManager.color("dropdownSubItemBgFocus") || transparent
    readonly property color dropdownSubItemBgPressed: ThemeManager.color("dropdownSubItemBgPressed") || transparent
    readonly property color dropdownSubItemBgActive: ThemeManager.color("dropdownSubItemBgActive") || transparent
    readonly property color dropdownSubItemBgDisabled: ThemeManager.color("dropdownSubItemBgDisabled") || transparent
    readonly property color dropdownSubItemInverseBgDefault: ThemeManager.color("dropdownSubItemInverseBgDefault") || transparent
    readonly property color dropdownSubItemInverseStrokeFocusOutline: ThemeManager.color("dropdownSubItemInverseStrokeFocusOutline") || transparent
    readonly property color dropdownSubItemInverseBgHover: ThemeManager.color("dropdownSubItemInverseBgHover") || transparent
    readonly property color dropdownSubItemInverseBgFocus: ThemeManager.color("dropdownSubItemInverseBgFocus") || transparent
    readonly property color dropdownSubItemInverseBgPressed: ThemeManager.color("dropdownSubItemInverseBgPressed") || transparent
    readonly property color dropdownSubItemInverseBgActive: ThemeManager.color("dropdownSubItemInverseBgActive") || transparent
    readonly property color dropdownSubItemInverseBgDisabled: ThemeManager.color("dropdownSubItemInverseBgDisabled") || transparent

    // Text fields
    readonly property color textFieldDefaultBgDefault: ThemeManager.color("textFieldDefaultBgDefault") || transparent
    readonly property color textFieldDefaultBgHover: ThemeManager.color("textFieldDefaultBgHover") || transparent
    readonly property color textFieldDefaultBgActive: ThemeManager.color("textFieldDefaultBgActive") || transparent
    readonly property color textFieldDefaultBgFocus: ThemeManager.color("textFieldDefaultBgFocus") || transparent
    readonly property color textFieldDefaultBgDisabled: ThemeManager.color("textFieldDefaultBgDisabled") || transparent
    readonly property color textFieldDefaultStrokeHover: ThemeManager.color("textFieldDefaultStrokeHover") || transparent
    readonly property color textFieldDefaultStrokeActive: ThemeManager.color("textFieldDefaultStrokeActive") || transparent
    readonly property color textFieldDefaultStrokeFocusOutline: ThemeManager.color("textFieldDefaultStrokeFocusOutline") || transparent
    readonly property color textFieldDefaultStrokeError: ThemeManager.color("textFieldDefaultStrokeError") || transparent
    readonly property color textFieldDefaultBgError: ThemeManager.color("textFieldDefaultBgError") || transparent
    readonly property color textFieldDefaultStrokeDefault: ThemeManager.color("textFieldDefaultStrokeDefault") || transparent
    readonly property color textFieldDefaultStrokeDisabled: ThemeManager.color("textFieldDefaultStrokeDisabled") || transparent
    readonly property color textFieldInverseBgDefault: ThemeManager.color("textFieldInverseBgDefault") || transparent
    readonly property color textFieldInverseBgHover: ThemeManager.color("textFieldInverseBgHover") || transparent
    readonly property color textFieldInverseBgActive: ThemeManager.color("textFieldInverseBgActive") || transparent
    readonly property color textFieldInverseBgFocus: ThemeManager.color("textFieldInverseBgFocus") || transparent
    readonly property color textFieldInverseBgError: ThemeManager.color("textFieldInverseBgError") || transparent
    readonly property color textFieldInverseBgDisabled: ThemeManager.color("textFieldInverseBgDisabled") || transparent
    readonly property color textFieldInverseStrokeDefault: ThemeManager.color("textFieldInverseStrokeDefault") || transparent
    readonly property color textFieldInverseStrokeHover: ThemeManager.color("textFieldInverseStrokeHover") || transparent
    readonly property color textFieldInverseStrokeActive: ThemeManager.color("textFieldInverseStrokeActive") || transparent
    readonly property color textFieldInverseStrokeFocusOutline: ThemeManager.color("textFieldInverseStrokeFocusOutline") || transparent
    readonly property color textFieldInverseStrokeError: ThemeManager.color("textFieldInverseStrokeError") || transparent
    readonly property color textFieldInverseStrokeDisabled: ThemeManager.color("textFieldInverseStrokeDisabled") || transparent

    // Sidebar
    readonly property color sidebarBgDefault: ThemeManager.color("sidebarBgDefault") || transparent
    readonly property color sidebarBgItemBgDefault: ThemeManager.color("sidebarBgItemBgDefault") || transparent
    readonly property color sidebarBgItemBgHover: ThemeManager.color("sidebarBgItemBgHover") || transparent
    readonly property color sidebarBgItemBgActive: ThemeManager.color("sidebarBgItemBgActive") || transparent
    readonly property color sidebarBgItemBgPressed: ThemeManager.color("sidebarBgItemBgPressed") || transparent
    readonly property color sidebarBgItemBgDisabled: ThemeManager.color("sidebarBgItemBgDisabled") || transparent
    readonly property color sidebarBgItemBgFocus: ThemeManager.color("sidebarBgItemBgFocus") || transparent
    readonly property color sidebarBgItemStrokeActive: ThemeManager.color("sidebarBgItemStrokeActive") || transparent
    readonly property color sidebarBgItemStrokeFocusOutline: ThemeManager.color("sidebarBgItemStrokeFocusOutline") || transparent
    readonly property color sidebarBgSubItemBgDefault: ThemeManager.color("sidebarBgSubItemBgDefault") || transparent
    readonly property color sidebarBgSubItemBgHover: ThemeManager.color("sidebarBgSubItemBgHover") || transparent
    readonly property color sidebarBgSubItemBgActive: ThemeManager.color("sidebarBgSubItemBgActive") || transparent
    readonly property color sidebarBgSubItemBgFocus: ThemeManager.color("sidebarBgSubItemBgFocus") || transparent
    readonly property color sidebarBgSubItemBgPressed: ThemeManager.color("sidebarBgSubItemBgPressed") || transparent
    readonly property color sidebarBgSubItemBgDisabled: ThemeManager.color("sidebarBgSubItemBgDisabled") || transparent
    readonly property color sidebarBgSubItemStrokeFocusOutline: ThemeManager.color("sidebarBgSubItemStrokeFocusOutline") || transparent

    // Toasts
    readonly property color toastDefaultBg: ThemeManager.color("toastDefaultBg") || transparent
    readonly property color toastDefaultStroke: ThemeManager.color("toastDefaultStroke") || transparent
    readonly property color toastDefaultLabel: ThemeManager.color("toastDefaultLabel") || transparent
    readonly property color toastDefaultLink: ThemeManager.color("toastDefaultLink") || transparent
    readonly property color toastDefaultIcon: ThemeManager.color("toastDefaultIcon") || transparent
    readonly property color toastWarningBg: ThemeManager.color("toastWarningBg") || transparent
    readonly property color toastWarningStroke: ThemeManager.color("toastWarningStroke") || transparent
    readonly property color toastWarningLabel: ThemeManager.color("toastWarningLabel") || transparent
    readonly property color toastWarningLink: ThemeManager.color("toastWarningLink") || transparent
    readonly property color toastWarningIcon: ThemeManager.color("toastWarningIcon") || transparent
    readonly property color toastErrorBg: ThemeManager.color("toastErrorBg") || transparent
    readonly property color toastErrorStroke: ThemeManager.color("toastErrorStroke") || transparent
    readonly property color toastErrorLabel: ThemeManager.color("toastErrorLabel") || transparent
    readonly property color toastErrorLink: ThemeManager.color("toastErrorLink") || transparent
    readonly property color toastErrorIcon: ThemeManager.color("toastErrorIcon") || transparent
    readonly property color toastSuccessBg: ThemeManager.color("toastSuccessBg") || transparent
    readonly property color toastSuccessStroke: ThemeManager.color("toastSuccessStroke") || transparent
    readonly property color toastSuccessLabel: ThemeManager.color("toastSuccessLabel") || transparent
    readonly property color toastSuccessLink: ThemeManager.color("toastSuccessLink") || transparent
    readonly property color toastSuccessIcon: ThemeManager.color("toastSuccessIcon") || transparent

    // Alerts
    readonly property color alertDefaultBgDefault: ThemeManager.color("alertDefaultBgDefault") || transparent
    readonly property color alertInfoBgDefault: ThemeManager.color("alertInfoBgDefault") || transparent

    // Switches
    readonly property color switchEnableBg: ThemeManager.color("switchEnableBg") || transparent
    readonly property color switchEnableHandle: ThemeManager.color("switchEnableHandle") || transparent
    readonly property color switchDisabledBg: ThemeManager.color("switchDisabledBg") || transparent
    readonly property color switchDisabledHandle: ThemeManager.color("switchDisabledHandle") || transparent

    // Radio buttons
    readonly property color radiobuttonSelectedDefault: ThemeManager.color("radiobuttonSelectedDefault") || transparent
    readonly property color radiobuttonSelectedHover: ThemeManager.color("radiobuttonSelectedHover") || transparent
    readonly property color radiobuttonSelectedPressed: ThemeManager.color("radiobuttonSelectedPressed") || transparent
    readonly property color radiobuttonSelectedFocus: ThemeManager.color("radiobuttonSelectedFocus") || transparent
    readonly property color radiobuttonSelectedDisabled: ThemeManager.color("radiobuttonSelectedDisabled") || transparent
    readonly property color radiobuttonUnselectedDefault: ThemeManager.color("radiobuttonUnselectedDefault") || transparent
    readonly property color radiobuttonUnselectedHover: ThemeManager.color("radiobuttonUnselectedHover") || transparent
    readonly property color radiobuttonUnselectedPressed: ThemeManager.color("radiobuttonUnselectedPressed") || transparent
    readonly property color radiobuttonUnselectedFocus: ThemeManager.color("radiobuttonUnselectedFocus") || transparent
    readonly property color radiobuttonUnselectedDisabled: ThemeManager.color("radiobuttonUnselectedDisabled") || transparent
    readonly property color radiobuttonSelectedFocusOutline: ThemeManager.color("radiobuttonSelectedFocusOutline") || transparent
    readonly property color radiobuttonUnselectedFocusOutline: ThemeManager.color("radiobuttonUnselectedFocusOutline") || transparent

    // Dividers
    readonly property color dividerSurface: ThemeManager.color("dividerSurface") || transparent
    readonly property color dividerSurfaceInverse: ThemeManager.color("dividerSurfaceInverse") || transparent
    readonly property color dividerSurfaceSubtle: ThemeManager.color("dividerSurfaceSubtle") || transparent

    // Overlays
    readonly property color overlayOverlay: ThemeManager.color("overlayOverlay") || transparent
    readonly property color overlayOverlaySecondary: ThemeManager.color("overlayOverlaySecondary") || transparent
}
