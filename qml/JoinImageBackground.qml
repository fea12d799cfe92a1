import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0

// The join screen's background picture with the version blocks (and, in the Daveno
// edition, the logo in the middle of the free area).
Image {
    id: background

    objectName: "imgJoinSessionBackground"
    source: Assets.backgroundImage
    fillMode: Image.PreserveAspectCrop

    Accessible.role: Locators.role(Window.window, Accessible.Graphic)
    Accessible.name: Locators.name(Window.window, "imgJoinSessionBackground")

    VersionAndLogoComponent {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Utils.scaleDimension(90)
        anchors.rightMargin: Utils.scaleDimension(40)
        positionAtTop: true
    }

    VersionAndLogoComponent {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.bottomMargin: Utils.scaleDimension(32)
        anchors.rightMargin: Utils.scaleDimension(40)
    }

    CustomImage {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: Utils.scaleDimension(Style.joinMeetingPanelWidth) / 2
        source: Assets.appLogo
        visible: Style.davenoBrandingClient
    }
}
