import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import "Locators.js" as Locators
import "TextStyles.js" as TextStyles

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

    // The table of the text styles (TextStyles.js), one for every text.
    readonly property var styleTable: TextStyles.table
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
