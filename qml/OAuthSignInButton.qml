import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// Starts a teacher's sign-in: with the region dialog in the Daveno edition, straight to
// the identity provider otherwise.
Button {
    id: control

    // The region dialog opened in the Daveno edition.
    property var regionSelector: null

    objectName: "btnOAuthSignIn"
    hoverEnabled: !Utils.touchScreen()
    padding: Utils.scaleDimension(12)
    text: Style.davenoBrandingClient ? Strings.joinMeetingTeacherDavenoSignIn : Strings.joinMeetingTeacherGoogleSignIn

    background: Rectangle {
        color: Style.davenoBrandingClient ? Colors.transparent : Colors.googleButtonFill
        border.width: Style.davenoBrandingClient ? Utils.scaleDimension(2) : 1
        border.color: Style.davenoBrandingClient ? Colors.colorStrokeSecondary : Colors.googleButtonStroke
        radius: Style.davenoBrandingClient ? Utils.scaleDimension(Style.sizes.size5) : 4
    }

    contentItem: Row {
        spacing: Utils.scaleDimension(10)

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: Utils.scaleDimension(20)
            height: width
            sourceSize: Qt.size(width, height)
            source: Assets.googleIcon
            visible: !Style.davenoBrandingClient
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font.family: Style.davenoBrandingClient ? Style.fontBold.name : Style.fontRobotoMedium.name
            font.pixelSize: Style.davenoBrandingClient ? Utils.scaleDimension(16) : 14
            color: Style.davenoBrandingClient ? Colors.colorTextBrandPrimary : Colors.googleButtonFontColor
        }
    }

    onClicked: {
        if (Style.davenoBrandingClient) {
            if (regionSelector)
                regionSelector.open()
        } else {
            Client.enableOAuthLogin()
        }
    }

    Accessible.role: Locators.role(Window.window, Accessible.Button)
    Accessible.name: Locators.name(Window.window, "btnOAuthSignIn", text)
}
