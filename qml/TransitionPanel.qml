import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0

// A spinner with one line of text under it, centred.
Item {
    id: panel

    property string text: ""

    Column {
        anchors.centerIn: parent
        spacing: Utils.scaleDimension(26)

        CustomSpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Utils.scaleDimension(30)
            height: Utils.scaleDimension(30)
            running: panel.visible
            // The panel is light: the white spinner would not show on it.
            icon: ComponentAssets.icSpinnerDark
        }

        CustomText {
            objectName: "txtTransition"
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.text
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimary
        }
    }
}
