import QtQuick 2.15
import QtTest 1.15
import CustomComponents 1.0
import Screen 1.0
import "../support/qml"

// CustomButton driven with the mouse: its colours by action, type and status, disabled and
// loading buttons, and its two sizes.
TestCase {
    id: testCase
    name: "CustomButton"
    when: windowShown

    LocatorWindow {
        id: window

        Item {
            id: away
            width: 50
            height: 50
        }

        CustomButton {
            id: button
            objectName: "btnTest"
            x: 100
            y: 100
            text: "Download update"
        }
    }

    SignalSpy {
        id: clicks
        target: button
        signalName: "clicked"
    }

    function child(name) {
        return findChild(button, "btnTest" + name)
    }

    function init() {
        button.buttonAction = "default"
        button.type = "primary"
        button.buttonSize = "small"
        button.enabled = true
        button.loading = false
        button.imageLeftSource = ""
        button.imageRightSource = ""
        mouseMove(away, 10, 10)
        tryCompare(button, "hovered", false)
        clicks.clear()
    }

    function cleanup() {
        mouseRelease(button)
    }

    // The cell of the colour table, as the table is written: X stands for the action.
    function expected(action, type, status) {
        var X = "button" + action.charAt(0).toUpperCase() + action.slice(1)
        var fill = "transparent", border = "transparent"
        if (type === "primary") {
            if (status === "disabled")
                fill = action === "default" ? "buttonDefaultPrimaryBgDefault" : X + "PrimaryBgDisabled"
            else
                fill = X + "PrimaryBg" + {"default": "Default", "hover": "Hover", "pressed": "Pressed",
                                          "loading": "Loading"}[status]
        } else if (type === "secondary") {
            fill = status === "hover" ? X + "SecondaryBgHover" : "transparent"
            border = X + "SecondaryStroke" + status.charAt(0).toUpperCase() + status.slice(1)
        } else {
            fill = status === "hover" ? X + "TertiaryBgHover" : "transparent"
        }
        var text, spinner
        if (action === "neutral") {
            text = "colorTextPrimary"
            spinner = ComponentAssets.icSpinnerDark
        } else if (type === "primary") {
            text = "colorTextPrimaryInverse"
            spinner = ComponentAssets.icSpinnerWhite
        } else if (action === "destructive") {
            text = "colorTextError"
            spinner = ComponentAssets.icSpinnerError
        } else {
            text = "colorTextBrandPrimary"
            spinner = ComponentAssets.icSpinnerPrimary
        }
        return {fill: Colors[fill], border: Colors[border], text: Colors[text], spinner: spinner,
                opacity: status === "disabled" ? 0.5 : 1}
    }

    // Puts the button in a status the way a user does.
    function drive(status) {
        if (status === "hover") {
            mouseMove(button, button.width / 2, button.height / 2)
            tryCompare(button, "hovered", true)
        } else if (status === "pressed") {
            mousePress(button, button.width / 2, button.height / 2)
            tryCompare(button, "pressed", true)
        } else if (status === "disabled") {
            button.enabled = false
        } else if (status === "loading") {
            button.loading = true
        }
    }

    function test_colours_data() {
        var rows = []
        var actions = ["default", "destructive", "neutral"]
        var types = ["primary", "secondary", "tertiary"]
        var statuses = ["default", "hover", "pressed", "loading", "disabled"]
        for (var a = 0; a < actions.length; ++a)
            for (var t = 0; t < types.length; ++t)
                for (var s = 0; s < statuses.length; ++s)
                    rows.push({tag: actions[a] + " " + types[t] + " " + statuses[s], action: actions[a],
                               type: types[t], status: statuses[s]})
        return rows
    }

    function test_colours(data) {
        button.buttonAction = data.action
        button.type = data.type
        drive(data.status)
        compare(button.status, data.status)
        var want = expected(data.action, data.type, data.status)
        verify(Qt.colorEqual(button.background.color, want.fill), "fill " + button.background.color)
        verify(Qt.colorEqual(button.background.border.color, want.border), "border " + button.background.border.color)
        verify(Qt.colorEqual(child("txt").color, want.text), "text " + child("txt").color)
        compare(button.opacity, want.opacity)
        compare(child("Spinner").icon, want.spinner)
    }

    // The focus status appears only with keyboard navigation active.
    function test_focusOutline_data() {
        return [
            {tag: "default primary", action: "default", type: "primary", border: "buttonDefaultPrimaryStrokeFocusOutline"},
            {tag: "destructive primary", action: "destructive", type: "primary", border: "buttonDefaultPrimaryStrokeFocusOutline"},
            {tag: "default secondary", action: "default", type: "secondary", border: "buttonDefaultSecondaryStrokeFocusOutline"},
            {tag: "neutral secondary", action: "neutral", type: "secondary", border: "buttonDefaultSecondaryStrokeFocusOutline"},
            {tag: "destructive secondary", action: "destructive", type: "secondary", border: "buttonDestructiveSecondaryStrokeFocusOutline"},
            {tag: "neutral tertiary", action: "neutral", type: "tertiary", border: "buttonDefaultTertiaryStrokeFocusOutline"}
        ]
    }

    function test_focusOutline(data) {
        button.buttonAction = data.action
        button.type = data.type
        window.requestActivate()
        tryCompare(window, "active", true)
        button.forceActiveFocus()
        tryCompare(button, "activeFocus", true)
        compare(button.status, "default")
        CustomKeyNavigation.enabled = true
        CustomKeyNavigation.activate()
        compare(button.status, "focus")
        verify(Qt.colorEqual(button.background.border.color, Colors[data.border]))
        CustomKeyNavigation.deactivate()
        CustomKeyNavigation.enabled = false
        compare(button.status, "default")
    }

    function test_disabledIgnoresHoverAndPress() {
        button.enabled = false
        var fill = button.background.color
        mouseMove(button, button.width / 2, button.height / 2)
        mouseClick(button, button.width / 2, button.height / 2)
        compare(button.hovered, false)
        compare(button.pressed, false)
        compare(button.status, "disabled")
        verify(Qt.colorEqual(button.background.color, fill))
        compare(clicks.count, 0)
        button.enabled = true
        mouseClick(button, button.width / 2, button.height / 2)
        compare(clicks.count, 1)
    }

    function test_loadingShowsOnlyTheSpinner() {
        button.imageLeftSource = ComponentAssets.icCheckSuccess
        button.imageRightSource = ComponentAssets.icStrokeDefault
        var width = button.width
        compare([child("IconLeft").visible, child("txt").visible, child("IconRight").visible, child("Spinner").visible],
                [true, true, true, false])
        button.loading = true
        compare([child("IconLeft").visible, child("txt").visible, child("IconRight").visible, child("Spinner").visible],
                [false, false, false, true])
        compare(button.width, width)
        button.loading = false
        compare(child("txt").visible, true)
    }

    function test_sizes_data() {
        return [
            {tag: "small", size: "small", height: 40, padding: 16, style: CustomText.Styles.TextsSmallBoldAction},
            {tag: "big", size: "big", height: 48, padding: 24, style: CustomText.Styles.TextsMediumBoldAction}
        ]
    }

    function test_sizes(data) {
        button.buttonSize = data.size
        compare(button.height, Utils.scaleDimension(data.height))
        compare(button.leftPadding, Utils.scaleDimension(data.padding))
        compare(button.rightPadding, Utils.scaleDimension(data.padding))
        compare(child("txt").style, data.style)
        compare(button.width, Math.max(Utils.scaleDimension(80), child("txt").implicitWidth + 2 * Utils.scaleDimension(data.padding)))
    }

    function test_shortTextKeepsMinimumWidth() {
        button.text = "OK"
        compare(button.width, Utils.scaleDimension(80))
        button.text = "Download update"
    }
}
