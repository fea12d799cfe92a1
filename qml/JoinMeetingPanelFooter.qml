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

    LinkButton {
        objectName: "btnJoinMeetingSettings"
        text: Strings.joinMeetingSettingsBtnText
        visible: Qt.platform.os !== "ios"
        Layout.maximumWidth: footer.linkMaximumWidth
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
        Layout.maximumWidth: footer.linkMaximumWidth
    }

    CustomText {
        text: "·"
        style: CustomText.Styles.TextsSmallRegular
    }

    LinkButton {
        objectName: "btnJoinMeetingPrivacyPolicy"
        text: Strings.joinMeetingPrivacyPolicyBtnText
        link: Strings.joinMeetingPrivacyPolicyLink
        Layout.maximumWidth: footer.linkMaximumWidth
    }
}
