import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import CustomComponents 1.0
import Screen 1.0
import VelmoraTest 1.0
import "../support/qml"

// Keyboard navigation, the switch, the check box, the radio button and the sidebar item;
// the style tables across a change of language.
TestCase {
    id: testCase
    name: "Controls"
    when: windowShown

    LocatorWindow {
        id: window

        Item {
            id: away
            width: 20
            height: 20
        }

        Column {
            x: 40
            y: 40
            spacing: 10

            CustomSwitch { id: toggle }
            CustomCheckBox { id: checkBox }
            CustomRadioButton { id: radio; text: "HTTP" }
            CustomSidebarItem {
                id: sidebarItem
                objectName: "sbMeeting"
                text: "Meeting"
                defaultImage: ComponentAssets.icCheckSuccess
                activeImage: ComponentAssets.icStrokeDefault
            }
            CustomButton { id: button; text: "Go" }
        }
    }

    SignalSpy {
        id: buttonClicks
        target: button
        signalName: "clicked"
    }

    SignalSpy {
        id: tableChanges
    }

    function init() {
        CustomKeyNavigation.enabled = false
        CustomKeyNavigation.deactivate()
        toggle.checked = false
        toggle.enabled = true
        checkBox.checked = false
        checkBox.enabled = true
        sidebarItem.active = false
        sidebarItem.enabled = true
        sidebarItem.disabledClickable = false
        buttonClicks.clear()
        mouseMove(away, 5, 5)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function test_keyNavigationOnlyWhenEnabled() {
        CustomKeyNavigation.activate()
        compare(CustomKeyNavigation.isActive, false)
        CustomKeyNavigation.enabled = true
        CustomKeyNavigation.activate()
        compare(CustomKeyNavigation.isActive, true)
        CustomKeyNavigation.deactivate()
        compare(CustomKeyNavigation.isActive, false)
    }

    // A key press first turns keyboard navigation on; then a confirmation key clicks.
    function test_buttonKeys() {
        CustomKeyNavigation.enabled = true
        button.forceActiveFocus()
        tryCompare(button, "activeFocus", true)
        keyClick(Qt.Key_A)
        compare(CustomKeyNavigation.isActive, true)
        compare(buttonClicks.count, 0)
        keyClick(Qt.Key_Return)
        compare(buttonClicks.count, 1)
        keyClick(Qt.Key_B)
        compare(buttonClicks.count, 1)
    }

    function test_switchConfirmationKeysToggle_data() {
        return [
            {tag: "Return", key: Qt.Key_Return, toggles: true},
            {tag: "Enter", key: Qt.Key_Enter, toggles: true},
            {tag: "Space", key: Qt.Key_Space, toggles: true},
            {tag: "A", key: Qt.Key_A, toggles: false}
        ]
    }

    function test_switchConfirmationKeysToggle(data) {
        toggle.forceActiveFocus()
        tryCompare(toggle, "activeFocus", true)
        keyClick(data.key)
        compare(toggle.checked, data.toggles)
    }

    function test_switchStates_data() {
        return [
            {tag: "off", checked: false, enabled: true, navigation: false, mode: "off", status: "default"},
            {tag: "on", checked: true, enabled: true, navigation: false, mode: "on", status: "default"},
            {tag: "disabled off", checked: false, enabled: false, navigation: false, mode: "off", status: "disabled"},
            {tag: "disabled on", checked: true, enabled: false, navigation: false, mode: "on", status: "disabled"},
            {tag: "focused off", checked: false, enabled: true, navigation: true, mode: "off", status: "focus"},
            {tag: "focused on", checked: true, enabled: true, navigation: true, mode: "on", status: "focus"}
        ]
    }

    function test_switchStates(data) {
        toggle.forceActiveFocus()
        tryCompare(toggle, "activeFocus", true)
        CustomKeyNavigation.enabled = data.navigation
        CustomKeyNavigation.activate()
        toggle.checked = data.checked
        toggle.enabled = data.enabled
        compare(toggle.mode, data.mode)
        compare(toggle.status, data.status)
        compare(toggle.opacity, data.enabled ? 1 : 0.5)
        verify(Qt.colorEqual(toggle.indicator.color, data.mode === "on" ? Colors.colorSurfaceSuccess
                                                                        : Colors.colorSurfaceSecondary))
        verify(Qt.colorEqual(toggle.indicator.border.color, data.status === "focus" ? Colors.colorStrokeFocusOutline
                                                                                    : Colors.transparent))
    }

    function test_switchKnob() {
        var track = toggle.indicator
        var knob = track.children[0]
        var padding = Utils.scaleDimension(Style.togglePadding)
        compare([track.width, track.height], [Utils.scaleDimension(56), Utils.scaleDimension(32)])
        compare([knob.width, knob.y, knob.x], [track.height - padding, padding / 2, padding / 2])
        toggle.checked = true
        compare(knob.x, track.width - knob.width - padding / 2)
    }

    function test_checkBoxColours() {
        var box = checkBox.children[0].indicator
        verify(Qt.colorEqual(box.color, Colors.transparent))
        verify(Qt.colorEqual(box.border.color, Colors.colorStrokeSecondary))
        compare(box.children[0].visible, false)
        mouseClick(checkBox)
        compare(checkBox.checked, true)
        verify(Qt.colorEqual(box.color, Colors.colorSurfaceSuccess))
        verify(Qt.colorEqual(box.border.color, Colors.colorSurfaceSuccess))
        compare(box.children[0].visible, true)
        checkBox.enabled = false
        compare(checkBox.opacity, 0.5)
    }

    function test_sidebarItemStatuses() {
        compare(sidebarItem.status, "default")
        mouseMove(sidebarItem, 10, 10)
        tryCompare(sidebarItem, "status", "hover")
        // Hover comes first; the pressed look shows where there is no hover (touch screens).
        mousePress(sidebarItem, 10, 10)
        compare(sidebarItem.status, "hover")
        mouseRelease(sidebarItem, 10, 10)
        mouseMove(away, 5, 5)
        tryCompare(sidebarItem, "hovered", false)
        sidebarItem.hoverEnabled = false
        mousePress(sidebarItem, 10, 10)
        compare(sidebarItem.status, "pressed")
        mouseRelease(sidebarItem, 10, 10)
        sidebarItem.hoverEnabled = true
        // An active item shows no hover.
        sidebarItem.active = true
        compare(sidebarItem.status, "active")
        var bar = findChild(sidebarItem, "sbMeetingActiveBorder")
        compare(bar.visible, true)
        verify(Qt.colorEqual(bar.color, Colors.sidebarBgItemStrokeActive))
        mouseMove(away, 5, 5)
        sidebarItem.active = false
        compare(bar.visible, false)
        sidebarItem.disabledClickable = true
        compare(sidebarItem.status, "disabled")
        compare(sidebarItem.opacity, 0.5)
        verify(sidebarItem.enabled)
    }

    function test_radioButtonStates() {
        var ring = radio.children[0].indicator.children[1]
        verify(Qt.colorEqual(ring.border.color, Colors.colorStrokeSecondary))
        mouseClick(radio, 5, radio.height / 2)
        compare(radio.checked, true)
        mouseMove(away, 5, 5)
        tryCompare(radio, "hovered", false)
        verify(Qt.colorEqual(ring.border.color, Colors.switchEnableBg))
        compare(ring.children[0].visible, true)
        radio.enabled = false
        compare(radio.children[0].indicator.opacity, 0.5)
        radio.enabled = true
    }

    // A change of language re-evaluates the bindings of the singletons. The style tables stay
    // the same objects and signal no change: each change would make every control of the kind
    // evaluate its style bindings again.
    function test_styleTablesKeptAcrossRetranslation_data() {
        return [
            { tag: "button", holder: CustomButtonStyle, table: "style" },
            { tag: "sidebar item", holder: CustomSidebarItemStyle, table: "style" },
            { tag: "switch", holder: CustomSwitchStyle, table: "style" },
            { tag: "text field", holder: CustomTextFieldStyle, table: "styles" },
            { tag: "dropdown", holder: CustomDropdownStyle, table: "styles" },
            { tag: "dropdown item", holder: CustomDropdownStyle, table: "stylesDelegate" },
            { tag: "spinner", holder: CustomSpinnerStyle, table: "icon" }
        ]
    }

    function test_styleTablesKeptAcrossRetranslation(data) {
        var before = data.holder[data.table]
        verify(before !== undefined && before !== null)
        tableChanges.target = data.holder
        tableChanges.signalName = data.table + "Changed"
        tableChanges.clear()
        TestHelper.retranslate()
        compare(tableChanges.count, 0)
        verify(data.holder[data.table] === before)
    }
}
