import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import "Locators.js" as Locators

// Text in one of the interface's text styles (sizes scaled to the screen).
Text {
    id: control

    enum Styles {
        NumbersXLargeBold,
        NumbersLargeBold,
        HeadingsXLargeBold,
        HeadingsXLargeRegular,
        HeadingsLargeBold,
        HeadingsLargeRegular,
        HeadingsMediumBold,
        HeadingsMediumRegular,
        HeadingsSmallBold,
        HeadingsSmallRegular,
        TextsLargeRegular,
        TextsLargeBold,
        TextsMediumBold,
        TextsMediumRegular,
        TextsMediumBoldAction,
        TextsMediumRegularAction,
        TextsMediumRegularUnderline,
        TextsMediumBoldUnderline,
        TextsSmallBold,
        TextsSmallRegular,
        TextsSmallBoldAction,
        TextsSmallRegularAction,
        TextsSmallRegularUnderline,
        TextsSmallBoldUnderline,
        CaptionsLargeBold,
        CaptionsLargeRegular,
        CaptionsSmallBold,
        CaptionsSmallBoldUnderline,
        CaptionsSmallRegular,
        CaptionsSmallRegularUnderline
    }

    property int style: CustomText.Styles.TextsMediumRegular
    property string accName: Locators.ownerName(control, 1)

    // Pixel size, line height, bold, underline and letter spacing of each style, in the
    // order of Styles.
    readonly property var styleTable: [
        [104, 126, true, false, 4],
        [72, 88, true, false, 4],
        [48, 56, true, false, 0],
        [48, 56, false, false, 0],
        [40, 48, true, false, 0],
        [40, 48, false, false, 0],
        [32, 40, true, false, 0],
        [32, 40, false, false, 0],
        [24, 32, true, false, 0],
        [24, 32, false, false, 0],
        [20, 28, false, false, 0],
        [20, 28, true, false, 0],
        [16, 24, true, false, 0],
        [16, 24, false, false, 0],
        [16, 24, true, false, 0],
        [16, 24, false, false, 0],
        [16, 24, false, true, 0],
        [16, 24, true, true, 0],
        [14, 20, true, false, 0],
        [14, 20, false, false, 0],
        [14, 24, true, false, 0],
        [14, 24, false, false, 0],
        [14, 20, false, true, 0],
        [14, 20, true, true, 0],
        [12, 16, true, false, 0],
        [12, 16, false, false, 0],
        [10, 12, true, false, 0],
        [10, 12, true, true, 0],
        [10, 12, false, false, 0],
        [10, 12, false, true, 0]
    ]
    readonly property var currentStyle: styleTable[style] || styleTable[CustomText.Styles.TextsMediumRegular]

    color: Colors.colorTextPrimary
    font.family: currentStyle[2] ? Style.fontBold.name : Style.fontRegular.name
    font.weight: currentStyle[2] ? Font.Bold : Font.Normal
    font.pixelSize: Utils.scaleDimension(currentStyle[0])
    font.underline: currentStyle[3]
    font.letterSpacing: Utils.scaleDimension(currentStyle[4])
    lineHeightMode: Text.FixedHeight
    lineHeight: Utils.scaleDimension(currentStyle[1])
    verticalAlignment: Text.AlignVCenter
    // Set explicitly, so that right-to-left texts stay left-aligned too.
    horizontalAlignment: Text.AlignLeft

    Accessible.role: Locators.role(Window.window, Accessible.StaticText)
    Accessible.name: Locators.name(Window.window, accName + "Txt", text)
}
