import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The button that opens grid view.
Button {
    id: control

    readonly property var limitations: Client.connection ? Client.connection.limitations : null

    objectName: "btnGridViewControl"
    implicitHeight: Utils.scaleDimension(80)
    width: parent ? parent.width : implicitWidth
    padding: Utils.scaleDimension(Style.sizes.size7)
    hoverEnabled: true

    // Dark while hovered or pressed: the texts turn to the inverse colour then, and the
    // icons are of a grey that stands out from both backgrounds.
    readonly property bool dark: hovered || pressed
    readonly property color textColor: dark ? Colors.colorTextPrimaryInverse : Colors.colorTextPrimary

    background: Rectangle {
        radius: Utils.scaleDimension(Style.sizes.size5)
        color: control.dark ? Colors.colorSurfacePrimaryInverse : Colors.colorSurfaceElevated
    }

    contentItem: RowLayout {
        spacing: Utils.scaleDimension(Style.regularMargin)

        Image {
            source: Assets.gridIcon
            sourceSize.width: Utils.scaleDimension(Style.iconWidth)
        }

        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Layout.maximumWidth: Utils.scaleDimension(332)

            CustomText {
                Layout.fillWidth: true
                text: Strings.gridViewControlTitle
                maximumLineCount: 1
                elide: Text.ElideRight
                style: CustomText.Styles.TextsLargeBold
                color: control.textColor
            }

            CustomText {
                objectName: "txtGridViewControlSubtitle"
                Layout.fillWidth: true
                text: Strings.gridViewControlSubtitle.arg(control.limitations ? control.limitations.maxGridUsers : 0)
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                style: CustomText.Styles.TextsSmallRegular
                color: control.textColor
            }
        }

        Item { Layout.fillWidth: true }

        Image {
            source: Assets.rightChevron
            sourceSize.width: Utils.scaleDimension(Style.iconWidth)
        }
    }

    Accessible.role: Locators.role(Window.window, Accessible.Button)
    Accessible.name: Locators.name(Window.window, objectName, Strings.gridViewControlTitle)
}
