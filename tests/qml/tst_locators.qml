import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Corvane 1.0
import CustomComponents 1.0
import VelmoraTest 1.0
import "qrc:/qml" as App
import "../support/qml"

// Every control in a window that gives the locator settings: loaded without a warning,
// named from its object name outside the "released" channel, nameless and without role
// in it.
TestCase {
    id: testCase
    name: "Locators"
    when: windowShown

    property var window: null

    Component {
        id: controlsWindow

        LocatorWindow {
            Column {
                spacing: 4
                CustomText { objectName: "lblTitle"; text: "Title" }
                CustomImage { objectName: "imgLogo"; source: App.Assets.appLogo }
                CustomButton { objectName: "btnJoin"; text: "Join"; imageLeftSource: App.Assets.iconCloseDefault }
                CustomButton { objectName: "btnBack"; accessibleName: "Back"; imageLeftSource: App.Assets.iconBackImage }
                CustomSpinner {}
                CustomProgressBar { value: 0.5 }
                CustomSlider { value: 0.5 }
                CustomCheckBox { objectName: "chkRemember"; checked: true }
                CustomCheckBox { objectName: "chkAudio"; accessibleName: "Share audio" }
                CustomRadioButton { objectName: "rdoHttp"; text: "HTTP" }
                CustomSwitch { objectName: "swFrameRate" }
                CustomTextField { objectName: "tfName"; title: "Name"; width: 300 }
                CustomDropdown {
                    objectName: "ddQuality"
                    model: ListModel { ListElement { text: "Fast"; value: 1 } }
                }
                CustomSidebarItem { objectName: "sbMeeting"; text: "Meeting"; defaultImage: App.Assets.navBarExitDefaultIcon }
                CustomBadget { text: "Badge"; image: App.Assets.iconCheckWhite; imageWidth: 16 }
                Row {
                    App.HorizontalMenuButton { id: menuButton; objectName: "btnMenu" }
                    App.CollapseVerticalButton {}
                    App.IconButton { objectName: "Share"; text: "Share"; defaultImage: App.Assets.iconShareDefault }
                    App.IconButton { objectName: "btnClose"; accessibleName: "Close"; defaultImage: App.Assets.iconCloseDefault }
                    App.NavigationButton { objectName: "navMeeting"; text: "Meeting"; defaultImage: App.Assets.navBarExitDefaultIcon }
                    App.ShareScreenToolbarButton { text: "Stop"; defaultImage: App.Assets.icStop }
                    App.ToolButton { text: "Pen"; defaultImage: App.Assets.navBarPenBlackDefaultIcon }
                    App.VideoControlButton { defaultImage: App.Assets.meetingVideoControlPlayIconDefault }
                    App.VerticalSeparator {}
                    App.BroadcastButton {}
                }
                App.CheckBoxButton { objectName: "chkKeep"; text: "Remember me" }
                App.LinkButton { text: "Privacy policy" }
                App.ClientCustomDropdown {
                    objectName: "ddLanguage"
                    model: ListModel { ListElement { text: "English"; value: "en-gb" } }
                }
            }
        }
    }

    // Every item under item (itself included).
    function itemsUnder(item) {
        var items = [item]
        for (var i = 0; i < item.children.length; ++i)
            items = items.concat(itemsUnder(item.children[i]))
        return items
    }

    function findNamed(name) {
        var items = itemsUnder(window.contentItem)
        for (var i = 0; i < items.length; ++i) {
            if (items[i].Accessible.name === name)
                return items[i]
        }
        return null
    }

    function initTestCase() {
        TestHelper.startLog()
        window = controlsWindow.createObject(testCase)
        verify(window)
        waitForRendering(window.contentItem)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        Client.config.channel = "beta"
    }

    function test_controlsLoadWithoutWarnings() {
        compare(TestHelper.warnings(), [])
    }

    function test_namesOutsideReleasedChannel_data() {
        return [
            {tag: "menu button", name: "btnMenuHorizontal|MENU", role: Accessible.Button},
            {tag: "button", name: "btnJoin|Join", role: Accessible.Button},
            {tag: "button's image", name: "btnJoinIconLeft", role: Accessible.Graphic},
            {tag: "button showing only an image", name: "btnBack|Back", role: Accessible.Button},
            {tag: "text", name: "lblTitleTxt|Title", role: Accessible.StaticText},
            {tag: "image", name: "imgLogo", role: Accessible.Graphic},
            {tag: "text field", name: "tfNameInput", role: Accessible.Pane},
            {tag: "text field's title", name: "tfNameLabelTxt|Name", role: Accessible.StaticText},
            {tag: "check box", name: "chkRemember", role: Accessible.CheckBox},
            {tag: "check box with words", name: "chkAudio|Share audio", role: Accessible.CheckBox},
            {tag: "check box with its label", name: "chkKeepCheckBox|Remember me", role: Accessible.CheckBox},
            {tag: "radio button", name: "rdoHttp|HTTP", role: Accessible.RadioButton},
            {tag: "switch", name: "swFrameRate", role: Accessible.CheckBox},
            {tag: "dropdown", name: "ddQuality|Fast", role: Accessible.ComboBox},
            {tag: "sidebar item", name: "sbMeeting|Meeting", role: Accessible.Button},
            {tag: "sidebar item's icon", name: "sbMeetingIcon", role: Accessible.Graphic},
            {tag: "icon button", name: "btnClose|Close", role: Accessible.Button},
            {tag: "icon button with a label", name: "Share|Share", role: Accessible.Button},
            {tag: "icon button's image", name: "imgShare", role: Accessible.Graphic},
            {tag: "icon button's text", name: "txtShare|Share", role: Accessible.StaticText},
            {tag: "navigation button's image", name: "imgnavMeeting|Enabled", role: Accessible.Graphic},
            {tag: "navigation button's text", name: "txtnavMeetingText|Meeting", role: Accessible.StaticText},
            {tag: "collapse button", name: "btnFullScreen|MENU", role: Accessible.Button},
            {tag: "application dropdown", name: "ddLanguage|English", role: Accessible.ComboBox}
        ]
    }

    function test_namesOutsideReleasedChannel(data) {
        var item = findNamed(data.name)
        verify(item, "no item named " + data.name)
        compare(item.Accessible.role, data.role)
    }

    function test_nothingInReleasedChannel() {
        var items = itemsUnder(window.contentItem)
        var named = items.filter(function (item) { return item.Accessible.name !== "" })
        verify(named.length >= 19, "only " + named.length + " named items")

        Client.config.channel = "released"
        var leftOver = []
        for (var i = 0; i < items.length; ++i) {
            if (items[i].Accessible.name !== "" || items[i].Accessible.role !== 0)
                leftOver.push(items[i] + " " + items[i].Accessible.name + " " + items[i].Accessible.role)
        }
        compare(leftOver, [])
    }
}
