import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import CustomComponents 1.0
import Screen 1.0
import "qrc:/qml" as App
import "../support/qml"

// The "MENU" window of the sharing toolbar: a transparent, frameless, stay-on-top window
// as large as its menu button, at the top centre of the screen or under the toolbar; the
// button shows and hides the toolbar, and the window refuses to be closed.
TestCase {
    id: testCase
    name: "MenuButtonWindow"
    when: windowShown

    // Made for this test and destroyed after it, as the main window's are with it.
    Component {
        id: windows

        QtObject {
            property var mainWindow: LocatorWindow {
                width: 200
                height: 100
            }

            // The sharing toolbar, where it stands while shown.
            property var toolbar: Window {
                x: 400
                y: 0
                width: 600
                height: 65
                flags: Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
            }

            property var menuWindow: App.MenuButtonToolbarWindow {}
        }
    }

    property var made: null
    property var toolbar: null
    property var menuWindow: null
    property var button: null

    function initTestCase() {
        made = windows.createObject(testCase)
        toolbar = made.toolbar
        menuWindow = made.menuWindow
        menuWindow.toolbarWindow = toolbar
        menuWindow.locatorSettings = made.mainWindow
        button = findChild(menuWindow.contentItem, "menuButtonToolbar")
    }

    function cleanupTestCase() {
        made.destroy()
    }

    function init() {
        toolbar.hide()
        menuWindow.show()
        verify(waitForRendering(menuWindow.contentItem))
    }

    function cleanup() {
        button.enabled = true
        menuWindow.hide()
        toolbar.hide()
    }

    function test_windowAroundTheButton() {
        verify(button)
        compare(button.width, Utils.scaleDimension(76))
        compare(button.height, Utils.scaleDimension(30))
        compare(button.text, "MENU")
        compare(button.Accessible.name, "btnMenuHorizontal|MENU")
        compare([menuWindow.width, menuWindow.height], [button.width, button.height])
        verify(menuWindow.flags & Qt.FramelessWindowHint)
        verify(menuWindow.flags & Qt.WindowStaysOnTopHint)
        // A tool window, not a pop-up (which would grab the pointer and keyboard).
        compare(menuWindow.flags & 0xff, Qt.Tool)
        verify(Qt.colorEqual(menuWindow.color, "transparent"))
        verify(Qt.colorEqual(button.background.color, Colors.buttonNeutralPrimaryBgDefault))
        verify(Math.abs(menuWindow.x - (menuWindow.screen.width - menuWindow.width) / 2) <= 1)
        compare(menuWindow.y, 0)
    }

    function test_buttonShowsAndHidesTheToolbar() {
        mouseClick(button)
        tryCompare(toolbar, "visible", true)
        compare(menuWindow.y, toolbar.y + toolbar.height)
        mouseClick(button)
        tryCompare(toolbar, "visible", false)
        compare(menuWindow.y, 0)
    }

    function test_disabledButtonDims_data() {
        return [{ tag: "as it is", hovered: false }, { tag: "with the pointer on it", hovered: true }]
    }

    function test_disabledButtonDims(data) {
        if (data.hovered) {
            mouseMove(button)
            tryCompare(button, "hovered", true)
        }
        button.enabled = false
        compare(button.opacity, 0.5)
        button.enabled = true
        compare(button.opacity, 1)
    }

    // The user's way back to the toolbar stays.
    function test_closeIsRefused() {
        menuWindow.close()
        wait(0)
        verify(menuWindow.visible)
    }
}
