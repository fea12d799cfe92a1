import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The settings page: streaming, proxy and language tabs, with the version blocks at the
// right edge.
Rectangle {
    id: panel

    readonly property bool voIPSupported: Client.config.voIPSupported()
    property alias currentTab: tabBar.currentIndex

    objectName: "pnlSettings"
    visible: States.state === States.settingsState
    color: Colors.colorSurfacePrimary

    Accessible.role: Locators.role(Window.window, Accessible.Pane)
    Accessible.name: Locators.name(Window.window, "pnlSettings")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Utils.scaleDimension(40)
        spacing: Utils.scaleDimension(24)

        CustomText {
            objectName: "txtSettingsTitle"
            text: Strings.settingsPanelTitle
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimary

            Accessible.role: Locators.role(Window.window, Accessible.StaticText)
            Accessible.name: Locators.name(Window.window, "txtSettingsTitle", text)
        }

        TabBar {
            id: tabBar
            objectName: "settingsTabBar"
            spacing: Utils.scaleDimension(24)
            background: Item {}

            // A count, not a list of the tabs' texts: a change of language evaluates the
            // model again, and a new list would make the tabs anew and select the first.
            Repeater {
                model: 3

                TabButton {
                    id: tab
                    readonly property string locator: ["txtSettingsAudioVideoButton", "txtSettingsProxyButton",
                                                       "txtSettingsLanguageButton"][index]
                    objectName: locator
                    width: implicitWidth
                    padding: 0
                    bottomPadding: Utils.scaleDimension(8)
                    hoverEnabled: !Utils.touchScreen()
                    text: index === 0 ? (panel.voIPSupported ? Strings.settingsPanelAudioVideoTabTitle
                                                             : Strings.settingsPanelStreamingTabTitle)
                                      : index === 1 ? Strings.settingsPanelProxyTabTitle
                                                    : Strings.settingsPanelLanguageTabTitle
                    background: Item {}

                    contentItem: CustomText {
                        text: tab.text
                        style: tab.checked ? CustomText.Styles.TextsLargeBold : CustomText.Styles.TextsLargeRegular
                        color: Colors.colorTextPrimary
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Utils.scaleDimension(2)
                        color: Colors.colorSurfaceBrandPrimary
                        visible: tab.checked
                    }

                    Accessible.role: Locators.role(Window.window, Accessible.PageTab)
                    Accessible.name: Locators.name(Window.window, locator, text)
                }
            }
        }

        StackLayout {
            id: stack
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabBar.currentIndex

            AudioVideoSettingsPanel {
                id: audioVideoPanel
            }

            ProxySettingsPanel {
                id: proxyPanel
                // Unsaved edits and their error marks go away on entering and on leaving
                // the tab.
                onVisibleChanged: {
                    Client.system.proxy.restoreProxySettings()
                    resetErrors()
                }
            }

            LanguageSettingsPanel {
                id: languagePanel
            }
        }
    }

    VersionAndLogoComponent {
        objectName: "versionTop"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Utils.scaleDimension(40)
        alternativeColors: true
        positionAtTop: true
    }

    VersionAndLogoComponent {
        objectName: "versionBottom"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: Utils.scaleDimension(40)
        alternativeColors: true
        positionAtTop: false
        forceShowLogo: Style.davenoBrandingClient
        visible: !(tabBar.currentIndex === 0 && panel.voIPSupported)
    }
}
