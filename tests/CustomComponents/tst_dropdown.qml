import QtQuick 2.15
import QtTest 1.15
import CustomComponents 1.0
import VelmoraTest 1.0
import "../support/qml"

// CustomDropdown and its list items, the dropdown mutex and the on/off model.
TestCase {
    id: testCase
    name: "CustomDropdown"
    when: windowShown

    LocatorWindow {
        id: window

        Row {
            spacing: 20

            CustomDropdown {
                id: plain
                objectName: "ddPlain"
                model: ["Alpha", "Beta", "Gamma"]
            }

            CustomDropdown {
                id: roles
                objectName: "ddRoles"
                model: ListModel {
                    ListElement { text: "Faster"; value: 720 }
                    ListElement { text: "Slower"; value: 1080 }
                }
            }
        }
    }

    ListModel {
        id: onOff
    }

    CustomDropdownMutex {
        id: mutex
        controls: [plain, roles]
    }

    function itemText(dropdown, index) {
        return findChild(dropdown.popup.contentItem, "dropdownItem" + index)
    }

    function openList(dropdown) {
        dropdown.popup.open()
        tryCompare(dropdown.popup, "opened", true)
        for (var i = 0; i < dropdown.count; ++i)
            tryVerify(function () { return itemText(dropdown, i) !== null }, 5000, "item " + i)
    }

    function cleanup() {
        plain.popup.close()
        roles.popup.close()
        tryCompare(plain.popup, "visible", false)
        tryCompare(roles.popup, "visible", false)
        plain.enabled = true
        TestHelper.clearTranslations()
    }

    function test_plainStringsShowThemselves() {
        compare(findChild(plain, "ddPlainTitle").text, "Alpha")
        openList(plain)
        compare([itemText(plain, 0).text, itemText(plain, 1).text, itemText(plain, 2).text], ["Alpha", "Beta", "Gamma"])
    }

    function test_textRoleShown() {
        openList(roles)
        compare([itemText(roles, 0).text, itemText(roles, 1).text], ["Faster", "Slower"])
        compare(roles.displayText, "Faster")
        compare(roles.currentValue, 720)
    }

    // Models hold source texts; the list and the current item show them translated.
    function test_textsTranslatedInStringsContext() {
        TestHelper.translate("Strings", "Slower", "Langsamer")
        TestHelper.translate("Other", "Faster", "Schneller")
        roles.currentIndex = 1
        compare(findChild(roles, "ddRolesValue").text, "Langsamer")
        openList(roles)
        compare([itemText(roles, 0).text, itemText(roles, 1).text], ["Faster", "Langsamer"])
        roles.currentIndex = 0
    }

    function test_clickSelectsAndCloses() {
        openList(plain)
        var delegate = itemText(plain, 2).parent.parent
        mouseClick(delegate)
        tryCompare(plain.popup, "visible", false)
        compare(plain.currentIndex, 2)
        compare(findChild(plain, "ddPlainTitle").text, "Gamma")
        plain.currentIndex = 0
    }

    function test_currentItemIsMarked() {
        roles.currentIndex = 1
        openList(roles)
        var first = itemText(roles, 0).parent.parent
        var second = itemText(roles, 1).parent.parent
        compare([first.current, second.current], [false, true])
        compare(second.status, "active")
        verify(Qt.colorEqual(second.background.color, Colors.dropdownSubItemBgActive))
        verify(Qt.colorEqual(second.background.border.color, Colors.dropdownSubItemBgActive))
        verify(Qt.colorEqual(itemText(roles, 1).color, Colors.colorTextPrimary))
        roles.currentIndex = 0
    }

    function test_statuses() {
        compare(plain.status, "default")
        openList(plain)
        compare(plain.status, "active")
        verify(Qt.colorEqual(plain.background.color, Colors.dropdownItemBgActive))
        verify(Qt.colorEqual(findChild(plain, "ddPlainTitle").color, Colors.colorTextPrimaryInverse))
        plain.popup.close()
        tryCompare(plain, "status", "default")
        plain.enabled = false
        compare(plain.status, "disabled")
        compare(plain.opacity, 0.5)
        verify(Qt.colorEqual(findChild(plain, "ddPlainTitle").color, Colors.colorTextDisabled))
    }

    function test_mutexClosesTheOthers() {
        openList(plain)
        openList(roles)
        mutex.open(roles)
        tryCompare(plain.popup, "visible", false)
        compare(roles.popup.visible, true)
    }

    function test_onOffModel() {
        onOff.clear()
        OnOffDropdownModel.load(onOff, {"onModel": "On", "offModel": "Off"})
        compare(onOff.count, 2)
        compare([onOff.get(0).text, onOff.get(0).value, onOff.get(1).text, onOff.get(1).value], ["On", true, "Off", false])
        compare([OnOffDropdownModel.getIndex(true), OnOffDropdownModel.getIndex(false),
                 OnOffDropdownModel.getIndex("true")], [0, 1, 1])
        compare([OnOffDropdownModel.getValue(onOff, 0), OnOffDropdownModel.getValue(onOff, 1)], [true, false])
        compare(OnOffDropdownModel.getValue(onOff, 2), undefined)
        compare(OnOffDropdownModel.getValue(onOff, -1), undefined)
    }
}
