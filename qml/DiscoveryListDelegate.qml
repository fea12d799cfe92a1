import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// One display found nearby, with its Join button.
Rectangle {
    id: row

    objectName: "discoveryRow" + index
    width: Utils.scaleDimension(Style.discoveryListDelegateWidth)
    height: Utils.scaleDimension(Style.dicoveryListDelegateHeight)
    color: Colors.colorSurfaceElevated

    CustomImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: Utils.scaleDimension(Style.dicoveryListDelegateIconMargin)
        anchors.verticalCenter: parent.verticalCenter
        width: Utils.scaleDimension(Style.dicoveryListDelegateIconSize)
        height: width
        source: Assets.iconDiscoveryListDelegate
    }

    CustomText {
        objectName: "txtDiscoveryName" + index
        anchors.left: icon.right
        anchors.right: joinButton.left
        anchors.leftMargin: Utils.scaleDimension(Style.dicoveryListDelegateTextMargin)
        anchors.rightMargin: Utils.scaleDimension(Style.dicoveryListDelegateTextMargin)
        anchors.verticalCenter: parent.verticalCenter
        text: model.name
        style: CustomText.Styles.TextsMediumBold
        color: Colors.colorTextPrimary
        elide: Text.ElideRight
    }

    CustomButton {
        id: joinButton
        objectName: "btnDiscoveryJoin" + index
        anchors.right: parent.right
        anchors.rightMargin: Utils.scaleDimension(Style.dicoveryListDelegateButtonMargin)
        anchors.verticalCenter: parent.verticalCenter
        type: CustomButtonStyle.primary
        buttonSize: CustomButtonStyle.small
        text: Strings.discoveryListJoinButton
        enabled: Client.connection.status === Connection.Idle
                 && Client.discoveryManager.state === DiscoveryManager.Idle
        onClicked: Client.discoveryManager.selectReceiver(model.memberId, model.meetingId)
    }
}
