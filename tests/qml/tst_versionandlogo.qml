import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import "qrc:/qml" as App
import "../support/qml"

// The version-and-logo block: what it shows where, and its version text for each
// environment and release channel.
TestCase {
    id: testCase
    name: "VersionAndLogoComponent"
    when: windowShown

    LocatorWindow {
        App.VersionAndLogoComponent {
            id: top
            positionAtTop: true
            alternativeColors: true
        }

        App.VersionAndLogoComponent {
            id: bottom
            y: 300
            alternativeColors: true
        }

        App.VersionAndLogoComponent {
            id: forced
            y: 500
            forceShowLogo: true
        }
    }

    function shown(block) {
        const names = []
        for (let i = 0; i < block.children.length; ++i) {
            if (block.children[i].visible)
                names.push(block.children[i].objectName)
        }
        return names
    }

    function cleanup() {
        Client.config.environmentValue = ""
        Client.config.channel = "beta"
        Client.config.daveno = false
    }

    function test_versionText_data() {
        return [
            { tag: "no environment, alpha", environment: "", channel: "alpha", text: "v1.2.3.45 - Production / alpha" },
            { tag: "no environment, released", environment: "", channel: "released", text: "v1.2.3.45" },
            { tag: "environment, beta", environment: "staging", channel: "beta", text: "v1.2.3.45 - staging / beta" },
            { tag: "environment, released", environment: "staging", channel: "released",
              text: "v1.2.3.45 - staging / released" }
        ]
    }

    function test_versionText(data) {
        Client.config.environmentValue = data.environment
        Client.config.channel = data.channel
        // The configuration's answers are functions: the block reads them when rebuilt.
        const block = Qt.createQmlObject('import "qrc:/qml" as App; App.VersionAndLogoComponent {}', testCase)
        compare(block.versionText, data.text)
        block.destroy()
    }

    function test_placement() {
        compare(shown(top), [])
        compare(shown(bottom), ["imgVersionLogo", "txtJoinSessionVersion"])
        verify(String(bottom.children[0].source).endsWith("app-logo-alt.svg"))
        verify(String(forced.children[0].source).endsWith("app-logo.svg"))
    }

    function test_davenoShowsTheLogoOnlyWhenForced() {
        Client.config.daveno = true
        compare(shown(bottom), ["txtJoinSessionVersion"])
        compare(shown(forced), ["imgVersionLogo", "txtJoinSessionVersion"])
        compare(shown(top), [])
    }
}
