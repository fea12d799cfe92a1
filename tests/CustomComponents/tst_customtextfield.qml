import QtQuick 2.15
import QtTest 1.15
import CustomComponents 1.0
import "../support/qml"

// CustomTextField: validation, Enter with a text the validator refuses, and the statuses.
TestCase {
    id: testCase
    name: "CustomTextField"
    when: windowShown

    LocatorWindow {
        id: window

        CustomTextField {
            id: field
            objectName: "tfMeetingId"
            x: 20
            y: 20
            width: 400
            title: "Meeting ID"
            errorText: "Please enter a valid meeting ID"
        }
    }

    RegularExpressionValidator {
        id: sixDigits
        regularExpression: /[0-9]{6}/
    }

    SignalSpy {
        id: accepted
        target: field
        signalName: "accepted"
    }

    function errorLine() {
        return findChild(field, "tfMeetingIdError")
    }

    function init() {
        field.validator = null
        field.text = ""
        field.resetError()
        field.enabled = true
        accepted.clear()
        window.requestActivate()
        tryCompare(window, "active", true)
        field.forceActiveFocus()
        tryCompare(field, "focused", true)
    }

    function test_validateWithoutValidatorAccepts_data() {
        return [{tag: "empty", text: ""}, {tag: "letters", text: "not a number"}, {tag: "digits", text: "123"}]
    }

    function test_validateWithoutValidatorAccepts(data) {
        field.text = data.text
        compare(field.validate(), true)
        compare(field.errorMode, false)
    }

    function test_validateWithValidator_data() {
        return [
            {tag: "acceptable", text: "123456", acceptable: true},
            {tag: "too short", text: "12345", acceptable: false},
            {tag: "letters", text: "12a456", acceptable: false}
        ]
    }

    function test_validateWithValidator(data) {
        field.text = data.text
        compare(field.validate(sixDigits), data.acceptable)
        compare(field.validator, sixDigits)
        compare(field.errorMode, !data.acceptable)
        compare(field.status, data.acceptable ? "active" : "error")
        compare(errorLine().visible, !data.acceptable)
    }

    // Once the text is corrected, validating again clears the error.
    function test_validateClearsCorrectedError() {
        field.validator = sixDigits
        field.text = "12"
        compare(field.validate(), false)
        field.text = "123456"
        compare(field.validate(), true)
        compare(field.errorMode, false)
    }

    function test_enter_data() {
        var rows = []
        var keys = [{name: "Return", key: Qt.Key_Return}, {name: "Enter", key: Qt.Key_Enter}]
        var texts = [
            {name: "unacceptable", text: "12", error: true},
            {name: "empty", text: "", error: false},
            {name: "acceptable", text: "123456", error: false}
        ]
        for (var k = 0; k < keys.length; ++k)
            for (var t = 0; t < texts.length; ++t)
                rows.push({tag: keys[k].name + " " + texts[t].name, key: keys[k].key, text: texts[t].text,
                           error: texts[t].error})
        return rows
    }

    function test_enter(data) {
        field.validator = sixDigits
        field.text = data.text
        keyClick(data.key)
        compare(field.errorMode, data.error)
        compare(accepted.count, 1)
        compare(field.status, data.error ? "error" : "active")
    }

    function test_errorWithoutTextShowsNoLine() {
        field.errorText = ""
        field.validator = sixDigits
        field.text = "1"
        keyClick(Qt.Key_Return)
        compare(field.status, "error")
        compare(errorLine().visible, false)
        field.errorText = "Please enter a valid meeting ID"
    }

    function test_statuses() {
        compare(field.status, "active")
        field.focus = false
        window.contentItem.forceActiveFocus()
        mouseMove(findChild(field, "tfMeetingIdInput"), 10, 10)
        tryCompare(field, "status", "hover")
        mouseMove(window.contentItem, 1, window.height - 1)
        tryCompare(field, "status", "default")
        field.enabled = false
        compare(field.status, "disabled")
        compare(field.opacity, 0.5)
    }

    function test_colours_data() {
        return [{tag: "default mode", mode: "default"}, {tag: "inverse mode", mode: "inverse"}]
    }

    // The colours of every status, as the table is written.
    function test_colours(data) {
        var title = data.mode.charAt(0).toUpperCase() + data.mode.slice(1)
        var statuses = ["default", "active", "error", "focus", "hover", "disabled"]
        for (var i = 0; i < statuses.length; ++i) {
            var status = statuses[i]
            var Status = status.charAt(0).toUpperCase() + status.slice(1)
            var fill = Colors["textField" + title + "Bg" + Status]
            var border = Colors["textField" + title + "Stroke" + Status]
            if (status === "focus")
                border = Colors.transparent
            else if (status === "default")
                border = Colors.textFieldDefaultStrokeDefault
            var cell = CustomTextFieldStyle.styles[data.mode][status]
            verify(Qt.colorEqual(cell.backgroundColor, fill), status)
            verify(Qt.colorEqual(cell.borderColor, border), status)
            verify(Qt.colorEqual(cell.textColor, Colors.colorTextPrimary), status)
            verify(Qt.colorEqual(cell.placeholderColor, Colors.colorTextPlaceholder), status)
            compare(cell.opacity, status === "disabled" ? 0.5 : 1)
        }
    }
}
