import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The proxy tab: no proxy, or an HTTP or SOCKS5 proxy with optional credentials, checked
// and stored when saved.
Item {
    id: panel

    readonly property QtObject proxy: Client.system.proxy
    readonly property bool noneState: proxy.proxyState === proxy.proxyNoneStr
    readonly property bool manualState: proxy.proxyState === proxy.proxyManualStr

    function showMessage(title, message) {
        mainModalDialog.showDialog(title, message, true, [Strings.proxySettingsDialogOkBtnText], [])
    }

    function resetErrors() {
        hostField.resetError()
        portField.resetError()
        userField.resetError()
        passwordField.resetError()
    }

    function save() {
        resetErrors()
        if (manualState) {
            // Both are checked, so that both show their mark.
            const hostValid = hostField.validate(Validators.nonEmptyFieldValidator)
            const portValid = portField.validate(Validators.nonEmptyFieldValidator)
            if (!hostValid || !portValid) {
                showMessage(Strings.proxySettingsIncompleteParametersErrorTitle, Strings.proxySettingsHostPortErrorMessage)
                return
            }
            const userValid = userField.validate(Validators.nonEmptyFieldValidator)
            const passwordValid = passwordField.validate(Validators.nonEmptyFieldValidator)
            if (!userValid || !passwordValid) {
                showMessage(Strings.proxySettingsIncompleteParametersErrorTitle, Strings.proxySettingsCredentialsErrorMessage)
                return
            }
        }
        proxy.proxyPac = pacField.text
        proxy.proxyIp = hostField.text
        proxy.proxyPort = portField.text
        proxy.proxyUser = userField.text
        proxy.proxyPassword = passwordField.text
        proxy.applyProxySettings(true)
    }

    objectName: "pnlSettingsProxy"

    Accessible.role: Locators.role(Window.window, Accessible.Pane)
    Accessible.name: Locators.name(Window.window, "pnlSettingsProxy")

    ButtonGroup {
        id: optionGroup
        exclusive: true
    }

    // The manual settings are taller than the page at the window's smallest size: the
    // page scrolls, so that Save and Cancel can always be reached.
    Flickable {
        id: scroller
        objectName: "flSettingsProxy"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Shown for as long as there is more below, so that a user sees the page goes on.
        ScrollBar.vertical: ClientScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        Column {
            id: content
            width: Utils.scaleDimension(432)
            spacing: Utils.scaleDimension(24)

            CustomRadioButton {
                id: noProxyOption
                objectName: "rbSettingsNoProxy"
                radioGroup: optionGroup
                text: Strings.proxySettingsNoProxyOptionTitle
                checked: panel.noneState
                onClicked: panel.proxy.proxyType = ProxyUtils.NoProxy
            }

            CustomRadioButton {
                id: manualOption
                objectName: "rbSettingsManualProxy"
                radioGroup: optionGroup
                text: Strings.proxySettingsManuallyOptionTitle
                checked: panel.manualState
                onClicked: panel.proxy.proxyType = ProxyUtils.HttpProxy
            }

            // The automatic configuration address: kept for the stored value, never shown on
            // this platform.
            CustomTextField {
                id: pacField
                objectName: "tfSettingsProxyPac"
                visible: false
                text: panel.proxy.proxyPac
                onTextChanged: panel.proxy.proxyPac = text
            }

            Column {
                id: manualPart
                width: parent.width
                spacing: Utils.scaleDimension(16)
                enabled: !panel.noneState

                CustomText {
                    objectName: "txtSettingsProxyType"
                    text: Strings.proxySettingsProxyTypeSectionTitle
                    style: CustomText.Styles.TextsMediumBold
                    color: Colors.colorTextPrimary
                    // Greyed with the part, as the fields' own titles are.
                    opacity: enabled ? 1 : 0.5
                }

                ClientCustomDropdown {
                    id: typeDropdown
                    objectName: "ddSettingsProxyType"
                    width: parent.width
                    singleValue: true
                    textRole: ""
                    valueRole: ""
                    model: [Strings.proxySettingsProxyTypeHTTP, Strings.proxySettingsProxyTypeSOCK5]
                    // Asks the proxy settings themselves: the radio button may not have
                    // followed a new type yet.
                    onCurrentIndexChanged: {
                        if (panel.proxy.proxyState === panel.proxy.proxyManualStr)
                            panel.proxy.proxyType = currentIndex === 0 ? ProxyUtils.HttpProxy : ProxyUtils.Socks5Proxy
                    }
                    Component.onCompleted: currentIndex = panel.proxy.proxyType === ProxyUtils.HttpProxy ? 0 : 1

                    Connections {
                        target: panel.proxy
                        function onProxyTypeChanged() {
                            typeDropdown.currentIndex = panel.proxy.proxyType === ProxyUtils.HttpProxy ? 0 : 1
                        }
                    }
                }

                CustomTextField {
                    id: hostField
                    objectName: "tfSettingsProxyHost"
                    width: parent.width
                    title: Strings.proxySettingsHostAddressSectionTitle
                    text: panel.proxy.proxyIp
                    onTextChanged: panel.proxy.proxyIp = text
                }

                CustomTextField {
                    id: portField
                    objectName: "tfSettingsProxyPort"
                    width: parent.width
                    title: Strings.proxySettingsPortSectionTitle
                    text: panel.proxy.proxyPort
                    onTextChanged: panel.proxy.proxyPort = text
                }
            }

            Column {
                id: credentialsPart
                width: parent.width
                spacing: Utils.scaleDimension(16)
                enabled: !panel.noneState

                CustomText {
                    objectName: "txtSettingsProxyCredentials"
                    width: parent.width
                    text: Strings.proxySettingsPasswordSuggestionTitle
                    style: CustomText.Styles.TextsMediumBold
                    color: Colors.colorTextPrimary
                    wrapMode: Text.WordWrap
                    opacity: enabled ? 1 : 0.5
                }

                CustomTextField {
                    id: userField
                    objectName: "tfSettingsProxyUser"
                    width: parent.width
                    title: Strings.proxySettingsUsernameSectionTitle
                    text: panel.proxy.proxyUser
                    onTextChanged: panel.proxy.proxyUser = text
                }

                CustomTextField {
                    id: passwordField
                    objectName: "tfSettingsProxyPassword"
                    width: parent.width
                    title: Strings.proxySettingsPasswordSectionTitle
                    echoMode: TextInput.Password
                    text: panel.proxy.proxyPassword
                    onTextChanged: panel.proxy.proxyPassword = text
                }
            }

            Row {
                spacing: Utils.scaleDimension(16)

                CustomButton {
                    objectName: "btnSettingsProxySave"
                    text: Strings.proxySettingsSaveBtnText
                    enabled: panel.proxy.modifiedSettings
                    onClicked: panel.save()
                }

                CustomButton {
                    objectName: "btnSettingsProxyCancel"
                    type: CustomButtonStyle.secondary
                    text: Strings.proxySettingsCancelBtnText
                    onClicked: {
                        panel.resetErrors()
                        States.state = States.joinState
                    }
                }
            }
        }
    }

    Connections {
        target: panel.proxy
        function onProxyConfigured(result) {
            switch (result) {
            case ProxyUtils.Ok:
                panel.showMessage(Strings.proxySettingsSetProxySuccessTitle, Strings.proxySettingsSetProxySuccessMessage)
                break
            case ProxyUtils.IncompleteParameters:
            case ProxyUtils.InvalidPacURL:
            case ProxyUtils.InvalidPacFile:
            case ProxyUtils.NetworkError:
            case ProxyUtils.ProxyAuthenticationRequired:
            case ProxyUtils.ProxyAuthenticationIncorrect:
                panel.showMessage(Strings.proxySettingsSetProxyErrorTitle, Strings.proxySettingsSetProxyErrorMessage.arg(result))
                break
            default:
                console.log("ProxySettingsPanel: Error applying proxy settings.", result)
            }
        }
    }
}
