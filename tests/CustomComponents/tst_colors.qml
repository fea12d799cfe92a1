import QtQuick 2.15
import QtTest 1.15
import CustomComponents 1.0
import VelmoraTest 1.0

// The colour table against the theme in use: the shipped one, or (second run) a theme
// whose colours all differ and which lacks one key. Colors is first read inside the test
// functions, after the log has started, so that the theme's warnings are seen.
TestCase {
    name: "Colors"

    readonly property var fixedColors: ({
        "transparent": "transparent",
        "googleButtonFill": "#131314",
        "googleButtonStroke": "#8E918F",
        "googleButtonFontColor": "#E3E3E3",
        "remoteControlBarBackground": "#202427",
        "fpsIndicatorBackgroundColor": Qt.rgba(31 / 255, 35 / 255, 51 / 255, 0.4),
        "sessionStatsBackground": Qt.rgba(41 / 255, 45 / 255, 61 / 255, 0.9),
        "sessionStatsText": "#ffd100"
    })

    function themeProperties() {
        return TestHelper.declaredProperties(Colors).filter(function (name) {
            return !(name in fixedColors)
        })
    }

    function initTestCase() {
        TestHelper.startLog()
    }

    function test_everyThemeKeyIsAColour() {
        var keys = TestHelper.themeColorKeys()
        verify(keys.length > 200, "only " + keys.length + " keys")
        var properties = TestHelper.declaredProperties(Colors)
        for (var i = 0; i < keys.length; ++i) {
            verify(properties.indexOf(keys[i]) >= 0, keys[i] + " is no colour")
            verify(Qt.colorEqual(Colors[keys[i]], TestHelper.themeColor(keys[i])),
                   keys[i] + ": " + Colors[keys[i]] + " instead of " + TestHelper.themeColor(keys[i]))
        }
    }

    function test_everyColourIsAThemeKey() {
        var keys = TestHelper.themeColorKeys()
        var properties = themeProperties()
        compare(properties.length, 237)
        var notInTheme = properties.filter(function (name) { return keys.indexOf(name) < 0 })
        var removed = TestHelper.removedThemeColor
        compare(notInTheme, removed === "" ? [] : [removed])
    }

    // A key the theme lacks leaves its colour empty (transparent black) with the theme
    // manager's warning; with the shipped theme nothing warns.
    function test_missingKeyGivesEmptyColourAndWarning() {
        var removed = TestHelper.removedThemeColor
        var warnings = TestHelper.warnings().filter(function (text) {
            return text.indexOf("Invalid color requested.") >= 0
        })
        if (removed === "") {
            compare(warnings, [])
            return
        }
        var colour = Colors[removed]
        compare([colour.r, colour.g, colour.b, colour.a], [0, 0, 0, 0])
        compare(warnings.length, 1)
        verify(warnings[0].indexOf("\"" + removed + "\"") >= 0, warnings[0])
    }

    function test_fixedColours() {
        for (var name in fixedColors)
            verify(Qt.colorEqual(Colors[name], fixedColors[name]), name + ": " + Colors[name])
    }

    function test_rgba() {
        var colour = Colors.rgba(255, 51, 0, 0.5)
        compare([colour.r, colour.g, colour.b, colour.a], [1, 0.2, 0, 0.5])
    }
}
