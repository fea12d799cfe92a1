import QtQuick 2.15
import QtTest 1.15
import Corvane 1.0
import VelmoraTest 1.0
import "qrc:/qml" as App

// The string table. Strings is first read inside the tests, after a translator is in
// place, so that its translated texts show the translation.
TestCase {
    name: "Strings"

    readonly property var markedOnly: [
        "streamingQualitySettingsFasterOptionTitle", "streamingQualitySettingsFasterOptionText",
        "streamingQualitySettingsSlowerOptionTitle", "streamingQualitySettingsSlowerOptionText",
        "streamingQualitySettingsRecommendedSuffix"
    ]

    function initTestCase() {
        TestHelper.translate("Strings", "MENU", "MENÜ")
        TestHelper.translate("Strings", "Streaming quality is set to 720p", "Streamingqualität 720p")
    }

    function cleanupTestCase() {
        TestHelper.clearTranslations()
    }

    function cleanup() {
        Client.config.appNameValue = "My App"
        Client.config.environmentValue = ""
        Client.config.channel = "beta"
        Client.version.lastVersion = "9.9.9"
    }

    function test_humanFileSize_data() {
        return [
            {tag: "nothing", bytes: 0, text: "0.1 KB"},
            {tag: "a few bytes", bytes: 20, text: "0.1 KB"},
            {tag: "one and a half KB", bytes: 1536, text: "1.5 KB"},
            {tag: "exactly 1024 KB stays KB", bytes: 1048576, text: "1024.0 KB"},
            {tag: "just over 1024 KB", bytes: 1048577 + 1024 * 51, text: "1.0 MB"},
            {tag: "five MB", bytes: 5242880, text: "5.0 MB"},
            {tag: "three GB", bytes: 3 * Math.pow(1024, 3), text: "3.0 GB"},
            {tag: "beyond the largest unit", bytes: Math.pow(1024, 9), text: "1024.0 YB"},
            {tag: "far beyond", bytes: Math.pow(1024, 10), text: "1048576.0 YB"}
        ]
    }

    function test_humanFileSize(data) {
        compare(App.Strings.humanFileSize(data.bytes), data.text)
    }

    function test_everyKeyIsAText() {
        var keys = TestHelper.declaredProperties(App.Strings)
        compare(keys.length, 491)
        var empty = keys.filter(function (key) {
            return typeof App.Strings[key] !== "string" || App.Strings[key] === ""
        })
        compare(empty, [])
    }

    function test_translatedInContextStrings() {
        compare(App.Strings.menuBtnText, "MENÜ")
    }

    // Texts kept in list models stay in English until the item showing them translates.
    function test_markedOnlyTextsStayEnglish() {
        compare(App.Strings.streamingQualitySettingsFasterOptionText, "Streaming quality is set to 720p")
        compare(qsTranslate("Strings", App.Strings.streamingQualitySettingsFasterOptionText), "Streamingqualität 720p")
        for (var i = 0; i < markedOnly.length; ++i)
            verify(App.Strings[markedOnly[i]] !== "", markedOnly[i])
    }

    function test_updateLine() {
        compare(App.Strings.updatePanelDetailNewVersionTextLine1,
                "My App 9.9.9 (Production beta) is now available - you have 1.2.3.45 (Production beta) installed.")
    }

    // The texts filled from the configuration follow it.
    function test_followsConfiguration() {
        Client.config.environmentValue = "Staging"
        Client.config.channel = "alpha"
        Client.config.appNameValue = "Other App"
        compare(App.Strings.updatePanelDetailNewVersionTextLine1,
                "Other App 9.9.9 (Staging alpha) is now available - you have 1.2.3.45 (Staging alpha) installed.")
        compare(App.Strings.exitDialogTitle, "Exit Other App")
        compare(App.Strings.exitDialogMessage, "Are you sure you want to leave this session and exit Other App?")
        compare(App.Strings.standaloneUpdateMessage,
                "There is an update available for the Other App standalone client. Please visit https://join.example.org/ to get the latest version.")
    }

    // A value that itself looks like a placeholder is shown as it is.
    function test_valuesAreNotFilledAgain() {
        Client.version.lastVersion = "9.9%3"
        Client.config.appNameValue = "App %5"
        compare(App.Strings.updatePanelDetailNewVersionTextLine1,
                "App %5 9.9%3 (Production beta) is now available - you have 1.2.3.45 (Production beta) installed.")
    }

    function test_links() {
        compare(App.Strings.joinMeetingNeedHelpLink, Client.config.support())
        compare(App.Strings.joinMeetingPrivacyPolicyLink, Client.config.privacyUrl())
    }
}
