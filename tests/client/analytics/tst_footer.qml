import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import VelmoraTest 1.0
import "qrc:/qml" as App
import "../../support/qml"

TestCase {
    id: testCase
    name: "JoinMeetingPanelFooter"
    when: windowShown

    LocatorWindow {
        id: window

        App.JoinMeetingPanelFooter {
            id: footer
            x: 20
            y: 20
        }
    }

    function init() {
        App.States.state = App.States.joinState
    }

    // The settings link opens the settings screen and reports it, once per click.
    function test_settingsLink() {
        const settings = findChild(footer, "btnJoinMeetingSettings")
        verify(settings.visible)
        compare(settings.text, "Settings")
        const before = AnalyticsRows.count("home-config-button-pressed")
        mouseClick(settings)
        compare(App.States.state, "Settings")
        compare(AnalyticsRows.count("home-config-button-pressed"), before + 1)
    }

    // Help and privacy open the configured pages; the dots sit between the links.
    function test_links() {
        const help = findChild(footer, "btnJoinMeetingNeedHelp")
        const privacy = findChild(footer, "btnJoinMeetingPrivacyPolicy")
        compare(help.text, "Need help?")
        compare(help.link.toString(), Client.config.support())
        compare(privacy.text, "Privacy policy")
        compare(privacy.link.toString(), Client.config.privacyUrl())
        compare(findChild(footer, "btnJoinMeetingSettings").link.toString(), "")
        const texts = []
        for (let i = 0; i < footer.children.length; ++i)
            texts.push(footer.children[i].text)
        compare(texts, ["Settings", "·", "Need help?", "·", "Privacy policy"])
    }

    // The links grow no wider than the join panel allows.
    function test_maximumWidth() {
        footer.linkMaximumWidth = 30
        waitForRendering(footer)
        tryVerify(function() { return findChild(footer, "btnJoinMeetingPrivacyPolicy").width <= 30 })
        footer.linkMaximumWidth = Number.POSITIVE_INFINITY
    }
}
