import QtQuick 2.15
import QtTest 1.15
import CustomComponents 1.0
import Screen 1.0
import VelmoraTest 1.0
import "qrc:/qml" as App
import "../support/qml"

// The application-level controls.
TestCase {
    id: testCase
    name: "ApplicationControls"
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

            App.ClientCustomDropdown {
                id: dropdown
                objectName: "ddLanguage"
                model: ListModel {
                    ListElement { text: "English"; value: "en-gb" }
                    ListElement { text: "Deutsch"; value: "de-de" }
                }
            }

            App.ClientCustomDropdown {
                id: plainDropdown
                singleValue: true
                model: ["720p", "1080p"]
            }

            Row {
                spacing: 10

                App.CollapseVerticalButton {
                    id: collapse
                }

                App.IconButton {
                    id: iconButton
                    objectName: "Share"
                    defaultImage: App.Assets.iconCloseDefault
                    hoverImage: App.Assets.iconCloseFocus
                }

                App.IconButton {
                    id: plainIconButton
                    objectName: "Plain"
                    defaultImage: App.Assets.iconCloseDefault
                }

                App.NavigationButton {
                    id: navigation
                    objectName: "navExit"
                    text: "Exit"
                    defaultImage: App.Assets.navBarExitDefaultIcon
                    activeImage: App.Assets.navBarExitFocusIcon
                }

                App.ShareScreenToolbarButton {
                    id: toolbarButton
                    text: "Stop"
                    defaultImage: App.Assets.icStop
                }
            }
        }
    }

    SignalSpy {
        id: styleTableChanges
        target: App.ClientCustomDropdownStyle
        signalName: "stylesChanged"
    }

    function child(item, name) {
        return findChild(item, name)
    }

    function init() {
        mouseMove(away, 5, 5)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function cleanup() {
        dropdown.popup.close()
        plainDropdown.popup.close()
        tryCompare(dropdown.popup, "visible", false)
        tryCompare(plainDropdown.popup, "visible", false)
    }

    function test_confirmationKeysOpenTheDropdown_data() {
        return [
            {tag: "Return", key: Qt.Key_Return, opens: true},
            {tag: "Enter", key: Qt.Key_Enter, opens: true},
            {tag: "Space", key: Qt.Key_Space, opens: true},
            {tag: "A", key: Qt.Key_A, opens: false},
            {tag: "Escape", key: Qt.Key_Escape, opens: false}
        ]
    }

    function test_confirmationKeysOpenTheDropdown(data) {
        dropdown.forceActiveFocus()
        tryCompare(dropdown, "activeFocus", true)
        keyPress(data.key)
        compare(dropdown.popup.visible, data.opens)
        keyRelease(data.key)
    }

    function test_dropdownShowsValueOverText() {
        compare(child(dropdown, "ddLanguageTitle").text, "en-gb")
        compare(child(dropdown, "ddLanguageSubtitle").text, "English")
        compare(child(dropdown, "ddLanguageTitle").visible, true)
        dropdown.popup.open()
        tryVerify(function () { return child(dropdown.popup.contentItem, "dropdownItemText1") !== null })
        compare(child(dropdown.popup.contentItem, "dropdownItemValue1").text, "de-de")
        compare(child(dropdown.popup.contentItem, "dropdownItemText1").text, "Deutsch")
    }

    function test_confirmationKeySelectsListItem() {
        dropdown.popup.open()
        tryVerify(function () { return child(dropdown.popup.contentItem, "dropdownItemText1") !== null })
        var item = child(dropdown.popup.contentItem, "dropdownItemText1").parent.parent.parent
        item.forceActiveFocus()
        tryCompare(item, "activeFocus", true)
        keyClick(Qt.Key_Space)
        tryCompare(dropdown.popup, "visible", false)
        compare(dropdown.currentIndex, 1)
        compare(child(dropdown, "ddLanguageSubtitle").text, "Deutsch")
        dropdown.currentIndex = 0
    }

    function test_delegateOverPlainStrings() {
        plainDropdown.popup.open()
        tryVerify(function () { return child(plainDropdown.popup.contentItem, "dropdownItemText1") !== null })
        compare(child(plainDropdown.popup.contentItem, "dropdownItemText0").text, "720p")
        compare(child(plainDropdown.popup.contentItem, "dropdownItemText1").text, "1080p")
        compare(child(plainDropdown.popup.contentItem, "dropdownItemValue1").visible, false)
    }

    function test_dropdownStatuses() {
        compare(dropdown.status, "default")
        mouseMove(dropdown, 10, 10)
        tryCompare(dropdown, "status", "hover")
        verify(Qt.colorEqual(dropdown.background.border.color, Colors.textFieldDefaultStrokeHover))
        dropdown.popup.open()
        compare(dropdown.status, "active")
        verify(Qt.colorEqual(dropdown.background.border.color, Colors.textFieldDefaultStrokeActive))
        dropdown.popup.close()
        tryCompare(dropdown.popup, "visible", false)
        dropdown.enabled = false
        compare(dropdown.status, "disabled")
        verify(Qt.colorEqual(dropdown.background.color, Colors.dropdownItemBgDisabled))
        dropdown.enabled = true
    }

    function test_collapseButtonTogglesTheMenu() {
        App.States.hideMenu = false
        mouseClick(collapse)
        compare(App.States.hideMenu, true)
        mouseClick(collapse)
        compare(App.States.hideMenu, false)
    }

    // Hiding the button shows the menu again, except on the join screen.
    function test_collapseButtonHidden_data() {
        return [
            {tag: "meeting", state: "Meeting", hideMenu: false},
            {tag: "join", state: "Join", hideMenu: true}
        ]
    }

    function test_collapseButtonHidden(data) {
        App.States.state = data.state
        App.States.hideMenu = true
        collapse.visible = false
        compare(App.States.hideMenu, data.hideMenu)
        collapse.visible = true
        App.States.state = App.States.joinState
    }

    function test_iconButtonStates() {
        var image = child(iconButton, "imgShare")
        compare(String(image.source), String(iconButton.defaultImage))
        mouseMove(iconButton, 5, 5)
        tryCompare(iconButton, "hovered", true)
        compare(String(image.source), String(iconButton.hoverImage))
        compare(image.opacity, 1)
        // Pressed without a pressed image of its own: the hover image.
        iconButton.pressedImage = ""
        mousePress(iconButton, 5, 5)
        compare(String(image.source), String(iconButton.hoverImage))
        mouseRelease(iconButton, 5, 5)
        iconButton.pressedImage = iconButton.defaultImage
        mouseMove(away, 5, 5)
        tryCompare(iconButton, "hovered", false)
        compare(String(image.source), String(iconButton.defaultImage))
        iconButton.loading = true
        compare(image.parent.visible, false)
        iconButton.loading = false
        iconButton.enabled = false
        compare(image.opacity, 0.5)
        iconButton.enabled = true
    }

    function test_iconButtonWithoutHoverImageDims() {
        mouseMove(plainIconButton, 5, 5)
        tryCompare(plainIconButton, "hovered", true)
        compare(child(plainIconButton, "imgPlain").opacity, 0.7)
    }

    function test_navigationButtonStates() {
        var bar = child(navigation, "navExitActiveBar")
        compare(bar.visible, false)
        navigation.active = true
        compare(bar.visible, true)
        verify(Qt.colorEqual(navigation.background.color, Colors.colorSurfaceActive))
        navigation.showBar = false
        compare(bar.visible, false)
        navigation.showBar = true
        navigation.active = false
        navigation.disabledClickable = true
        verify(navigation.enabled)
        verify(Qt.colorEqual(navigation.background.color, Colors.colorSurfaceElevated))
        navigation.disabledClickable = false
    }

    function test_toolbarButtonWidth() {
        compare(toolbarButton.height, Utils.scaleDimension(65))
        compare(toolbarButton.width, Utils.scaleDimension(80))
        toolbarButton.text = "A very long label for a toolbar button"
        verify(toolbarButton.width > Utils.scaleDimension(80))
        toolbarButton.text = "Stop"
    }

    // A change of language re-evaluates the bindings of the singletons; the dropdown's
    // style table stays the same object and signals no change (each change would make every
    // dropdown evaluate its style again).
    function test_dropdownStyleKeptAcrossRetranslation() {
        var before = App.ClientCustomDropdownStyle.styles
        verify(before !== undefined && before !== null)
        styleTableChanges.clear()
        TestHelper.retranslate()
        compare(styleTableChanges.count, 0)
        verify(App.ClientCustomDropdownStyle.styles === before)
    }
}
