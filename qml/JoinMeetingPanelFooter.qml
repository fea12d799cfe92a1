import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvane 1.0
import CustomComponents 1.0
import Screen 1.0

// The links under the join-meeting panel: settings, help and the privacy policy.
RowLayout {
    id: footer

    // The widest a link may grow: the join panel's size reference item's width.
    property real linkMaximumWidth: Number.POSITIVE_INFINITY

    spacing: Utils.scaleDimension(5)

    // Each link is as wide as its text, no wider; where the row is narrower than the
    // texts (a long language), the links shrink, down to their longest words, and their
    // texts wrap.

    LinkButton {
        objectName: "btnJoinMeetingSettings"
        text: Strings.joinMeetingSettingsBtnText
        visible: Qt.platform.os !== "ios"
        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(minimumTextWidth, footer.linkMaximumWidth)
        Layout.preferredWidth: Math.min(naturalWidth, footer.linkMaximumWidth)
        Layout.maximumWidth: Math.min(naturalWidth, footer.linkMaximumWidth)
        onClicked: {
            States.state = States.settingsState
            Analytics.homeSettingsPressed()
        }
    }

    CustomText {
        text: "·"
        style: CustomText.Styles.TextsSmallRegular
        visible: Qt.platform.os !== "ios"
    }

    LinkButton {
        objectName: "btnJoinMeetingNeedHelp"
        text: Strings.joinMeetingNeedHelpBtnText
        link: Strings.joinMeetingNeedHelpLink
        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(minimumTextWidth, footer.linkMaximumWidth)
        Layout.preferredWidth: Math.min(naturalWidth, footer.linkMaximumWidth)
        Layout.maximumWidth: Math.min(naturalWidth, footer.linkMaximumWidth)
    }

    CustomText {
        text: "·"
        style: CustomText.Styles.TextsSmallRegular
    }

    LinkButton {
        objectName: "btnJoinMeetingPrivacyPolicy"
        text: Strings.joinMeetingPrivacyPolicyBtnText
        link: Strings.joinMeetingPrivacyPolicyLink
        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(minimumTextWidth, footer.linkMaximumWidth)
        Layout.preferredWidth: Math.min(naturalWidth, footer.linkMaximumWidth)
        Layout.maximumWidth: Math.min(naturalWidth, footer.linkMaximumWidth)
    }
}
