import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// Asks a Daveno teacher for the region whose sign-in service to use; the choice stays
// selected for the next opening.
ModalDialog {
    id: dialog

    property string selectedRegion: "US"

    objectName: "dlgRegionSelector"
    closePolicy: Popup.NoAutoClose
    padding: Utils.scaleDimension(30)
    width: Utils.scaleDimension(Style.davenoRegionSelectorPopupWidth)

    background: Rectangle {
        color: Colors.colorSurfaceElevated
        radius: Utils.scaleDimension(Style.dialogRadiusDefault)
    }

    ButtonGroup {
        id: regionGroup
        exclusive: true
    }

    contentItem: Column {
        spacing: Utils.scaleDimension(24)

        CustomText {
            width: parent.width
            text: Strings.davenoRegionSelectorTitle
            style: CustomText.Styles.HeadingsSmallBold
            color: Colors.colorTextPrimary
            wrapMode: Text.WordWrap
        }

        CustomText {
            width: parent.width
            text: Strings.davenoRegionSelectorMessage
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextSecondary
            wrapMode: Text.WordWrap
        }

        Column {
            width: parent.width
            spacing: Utils.scaleDimension(8)

            Repeater {
                model: [
                    { "value": "US", "text": Strings.davenoRegionSelectorUS },
                    { "value": "EU", "text": Strings.davenoRegionSelectorEU }
                ]

                Rectangle {
                    objectName: "rowRegion" + modelData.value
                    width: parent.width
                    height: Utils.scaleDimension(Style.davenoRegionSelectorPopupRadioBoxHeight)
                    radius: Utils.scaleDimension(Style.sizes.size5)
                    color: Colors.transparent
                    border.width: Utils.scaleDimension(2)
                    border.color: radio.checked ? Colors.colorIconSuccess : Colors.colorStrokeSecondary

                    CustomRadioButton {
                        id: radio
                        objectName: "rbRegion" + modelData.value
                        anchors.left: parent.left
                        anchors.leftMargin: Utils.scaleDimension(12)
                        anchors.verticalCenter: parent.verticalCenter
                        radioGroup: regionGroup
                        text: modelData.text
                        checked: dialog.selectedRegion === modelData.value
                        onClicked: dialog.selectedRegion = modelData.value
                    }

                    MouseArea {
                        anchors.fill: parent
                        z: -1
                        onClicked: dialog.selectedRegion = modelData.value
                    }
                }
            }
        }

        Row {
            spacing: Utils.scaleDimension(16)

            CustomButton {
                objectName: "btnRegionContinue"
                text: Strings.davenoRegionSelectorOk
                onClicked: {
                    Client.enableOAuthLogin(dialog.selectedRegion)
                    dialog.close()
                }
            }

            CustomButton {
                objectName: "btnRegionCancel"
                type: CustomButtonStyle.secondary
                text: Strings.davenoRegionSelectorCancel
                onClicked: dialog.close()
            }
        }
    }
}
