import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The language tab: the interface language, changed once the user confirms it.
Item {
    id: panel

    function resetSelection() {
        languageDropdown.currentIndex = TranslatorManager.languages.indexOf(TranslatorManager.language)
    }

    function askToApply() {
        const chosen = languageDropdown.currentText
        mainModalDialog.showDialog(Strings.languageSettingsChangeLanguageDialogTitle.arg(chosen),
                                   Strings.languageSettingsChangeLanguageDialogMessage.arg(chosen), true,
                                   [Strings.languageSettingsChangeLanguageDialogApply,
                                    Strings.languageSettingsChangeLanguageDialogCancel],
                                   [function () { TranslatorManager.language = chosen }])
    }

    objectName: "pnlSettingsLanguage"

    Accessible.role: Locators.role(Window.window, Accessible.Pane)
    Accessible.name: Locators.name(Window.window, "pnlSettingsLanguage")

    Column {
        width: Utils.scaleDimension(432)
        spacing: Utils.scaleDimension(24)

        CustomText {
            text: Strings.languageSettingsSelectionTitle
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
        }

        ClientCustomDropdown {
            id: languageDropdown
            objectName: "ddSettingsLanguage"
            width: parent.width
            singleValue: true
            textRole: ""
            valueRole: ""
            model: TranslatorManager.languages
            currentIndex: TranslatorManager.languages.indexOf(TranslatorManager.language)
            sectionSubtitle: currentText
        }

        Row {
            spacing: Utils.scaleDimension(16)

            CustomButton {
                objectName: "btnSettingsLanguageSave"
                text: Strings.languageSettingsSaveBtnText
                enabled: languageDropdown.currentText !== TranslatorManager.language
                onClicked: panel.askToApply()
                Keys.onReturnPressed: panel.askToApply()
            }

            CustomButton {
                objectName: "btnSettingsLanguageCancel"
                type: CustomButtonStyle.secondary
                text: Strings.languageSettingsCancelBtnText
                onClicked: {
                    States.state = States.joinState
                    panel.resetSelection()
                }
            }
        }
    }
}
