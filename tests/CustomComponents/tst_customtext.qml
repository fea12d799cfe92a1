import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import CustomComponents 1.0
import Screen 1.0
import "../support/qml"

// The text styles, their fonts and the scaling of design sizes (the suite's screen scales
// them by 1.5).
TestCase {
    id: testCase
    name: "CustomText"
    when: windowShown

    LocatorWindow {
        id: window

        CustomText {
            id: text
            text: "Sample"
        }
    }

    FontLoader {
        id: roboto
        source: "qrc:/CustomComponents/fonts/Roboto-Medium.ttf"
    }

    function test_designSizesAreScaled() {
        compare(Utils.scaleDimension(10), 15)
        compare(Utils.scaleDimension(7), 11)
    }

    function test_fontsLoad() {
        tryCompare(Style.fontRegular, "status", FontLoader.Ready)
        tryCompare(Style.fontBold, "status", FontLoader.Ready)
        tryCompare(roboto, "status", FontLoader.Ready)
        compare(Style.fontRegular.name, "Inter")
        compare(Style.fontBold.name, "Inter")
        compare(roboto.name, "Roboto")
    }

    function test_defaults() {
        compare(text.style, CustomText.Styles.TextsMediumRegular)
        verify(Qt.colorEqual(text.color, Colors.colorTextPrimary))
        compare(text.verticalAlignment, Text.AlignVCenter)
        compare(text.horizontalAlignment, Text.AlignLeft)
        compare(text.lineHeightMode, Text.FixedHeight)
    }

    // Right-to-left text stays left-aligned.
    function test_rightToLeftTextStaysLeft() {
        text.text = "\u05e9\u05dc\u05d5\u05dd"
        compare(text.effectiveHorizontalAlignment, Text.AlignLeft)
        text.text = "Sample"
    }

    function test_style_data() {
        function row(tag, size, lineHeight, bold, underline, spacing) {
            return {tag: tag, style: CustomText.Styles[tag], size: size, lineHeight: lineHeight, bold: bold,
                    underline: underline, spacing: spacing}
        }
        return [
            row("NumbersXLargeBold", 104, 126, true, false, 4),
            row("NumbersLargeBold", 72, 88, true, false, 4),
            row("HeadingsXLargeBold", 48, 56, true, false, 0),
            row("HeadingsXLargeRegular", 48, 56, false, false, 0),
            row("HeadingsLargeBold", 40, 48, true, false, 0),
            row("HeadingsLargeRegular", 40, 48, false, false, 0),
            row("HeadingsMediumBold", 32, 40, true, false, 0),
            row("HeadingsMediumRegular", 32, 40, false, false, 0),
            row("HeadingsSmallBold", 24, 32, true, false, 0),
            row("HeadingsSmallRegular", 24, 32, false, false, 0),
            row("TextsLargeRegular", 20, 28, false, false, 0),
            row("TextsLargeBold", 20, 28, true, false, 0),
            row("TextsMediumBold", 16, 24, true, false, 0),
            row("TextsMediumRegular", 16, 24, false, false, 0),
            row("TextsMediumBoldAction", 16, 24, true, false, 0),
            row("TextsMediumRegularAction", 16, 24, false, false, 0),
            row("TextsMediumRegularUnderline", 16, 24, false, true, 0),
            row("TextsMediumBoldUnderline", 16, 24, true, true, 0),
            row("TextsSmallBold", 14, 20, true, false, 0),
            row("TextsSmallRegular", 14, 20, false, false, 0),
            row("TextsSmallBoldAction", 14, 24, true, false, 0),
            row("TextsSmallRegularAction", 14, 24, false, false, 0),
            row("TextsSmallRegularUnderline", 14, 20, false, true, 0),
            row("TextsSmallBoldUnderline", 14, 20, true, true, 0),
            row("CaptionsLargeBold", 12, 16, true, false, 0),
            row("CaptionsLargeRegular", 12, 16, false, false, 0),
            row("CaptionsSmallBold", 10, 12, true, false, 0),
            row("CaptionsSmallBoldUnderline", 10, 12, true, true, 0),
            row("CaptionsSmallRegular", 10, 12, false, false, 0),
            row("CaptionsSmallRegularUnderline", 10, 12, false, true, 0)
        ]
    }

    function test_style(data) {
        compare(data.style, test_style_data().map(function (row) { return row.tag }).indexOf(data.tag))
        text.style = data.style
        compare(text.font.pixelSize, Utils.scaleDimension(data.size))
        compare(text.lineHeight, Utils.scaleDimension(data.lineHeight))
        compare(text.font.weight, data.bold ? Font.Bold : Font.Normal)
        compare(text.font.family, (data.bold ? Style.fontBold : Style.fontRegular).name)
        compare(text.font.underline, data.underline)
        compare(text.font.letterSpacing, Utils.scaleDimension(data.spacing))
    }
}
