import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The application logo above the version text, right-aligned.
Column {
    id: control

    property bool alternativeColors: false
    property bool positionAtTop: false
    property bool forceShowLogo: false

    readonly property string versionText: {
        const base = "v%1.%2".arg(Client.version.currentVersion).arg(Client.version.buildNumber)
        const environment = Client.config.environment()
        const channel = Client.config.releaseChannel()
        if (environment !== "")
            return base + " - %1 / %2".arg(environment).arg(channel)
        if (channel !== "released")
            return base + " - %1 / %2".arg("Production").arg(channel)
        return base
    }

    spacing: Utils.scaleDimension(Style.davenoBrandingClient ? 10 : 3)

    CustomImage {
        id: logo
        objectName: "imgVersionLogo"
        anchors.right: parent.right
        visible: (!control.positionAtTop && !Style.davenoBrandingClient) || control.forceShowLogo
        source: control.alternativeColors ? Assets.appLogoAlternative : Assets.appLogo
    }

    CustomText {
        id: version
        objectName: "txtJoinSessionVersion"
        anchors.right: parent.right
        // Its plate (below) ends where the logo does.
        anchors.rightMargin: Utils.scaleDimension(Style.sizes.size5)
        visible: !control.positionAtTop
        text: control.versionText
        style: CustomText.Styles.CaptionsLargeRegular
        color: !control.alternativeColors && Style.davenoBrandingClient ? Colors.colorTextTertiaryInverse
                                                                       : Colors.colorTextTertiary

        Accessible.role: Locators.role(Window.window, Accessible.StaticText)
        Accessible.name: Locators.name(Window.window, "txtJoinSessionVersion", text)

        // Under the text, a plate of the page's own surface: the tertiary colour stays
        // readable also where the block stands on the join screen's dark picture (the
        // inverse colour of the Daveno edition needs none).
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.leftMargin: -Utils.scaleDimension(Style.sizes.size5)
            anchors.rightMargin: -Utils.scaleDimension(Style.sizes.size5)
            anchors.topMargin: -Utils.scaleDimension(Style.sizes.size2)
            anchors.bottomMargin: -Utils.scaleDimension(Style.sizes.size2)
            radius: Utils.scaleDimension(Style.sizes.size3)
            color: !control.alternativeColors && Style.davenoBrandingClient ? Colors.transparent
                                                                           : Colors.colorSurfacePrimary
        }
    }
}
