import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0

// A check box followed by its wrapped label.
Row {
    id: control

    property alias checked: checkBox.checked
    readonly property alias hovered: checkBox.hovered
    property alias text: label.text
    property real textWidth: label.implicitWidth
    // Sizes for the documents that lay out labels beside the box.
    property real widthCheckBox: Utils.scaleDimension(Style.checkBoxButtonWidth)
    property real heightCheckBox: Utils.scaleDimension(Style.checkBoxButtonHeight)
    property real paddingCheckBox: Utils.scaleDimension(Style.checkBoxButtonPadding)
    property color disabledColorTextField: Colors.colorTextDisabled

    signal clicked()

    spacing: Utils.scaleDimension(10)

    CustomCheckBox {
        id: checkBox
        objectName: control.objectName + "CheckBox"
        anchors.verticalCenter: parent.verticalCenter
        accessibleName: label.text
        onClicked: control.clicked()
    }

    CustomText {
        id: label
        objectName: control.objectName + "Label"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, control.textWidth)
        style: CustomText.Styles.TextsMediumBold
        wrapMode: Text.WordWrap
    }
}
