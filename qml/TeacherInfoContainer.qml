import QtQuick 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The signed-in teacher: avatar, name and e-mail, and the button that signs them out, on a
// dark card; its texts and icon take the colours meant for that surface. The card is as
// wide as the column, which the form sets no wider than itself.
Column {
    id: control

    objectName: "cntTeacherInfo"
    spacing: Utils.scaleDimension(8)

    CustomText {
        text: Strings.joinMeetingPanelTeacherConnecting
        style: CustomText.Styles.TextsSmallBold
        color: Colors.colorTextPrimary
    }

    Rectangle {
        width: control.width
        height: Utils.scaleDimension(64)
        color: Colors.colorSurfacePrimaryInverse
        radius: Utils.scaleDimension(Style.sizes.size5)

        Image {
            id: avatar
            objectName: "imgTeacherAvatar"
            anchors.left: parent.left
            anchors.leftMargin: Utils.scaleDimension(12)
            anchors.verticalCenter: parent.verticalCenter
            width: Utils.scaleDimension(40)
            height: width
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectCrop
            source: Client.oAuthAvatarUrl !== "" ? Client.oAuthAvatarUrl : Assets.iconAvatarTeacherDefault
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: avatar.width
                    height: avatar.height
                    radius: width / 2
                }
            }
        }

        Column {
            anchors.left: avatar.right
            anchors.right: closeButton.left
            anchors.leftMargin: Utils.scaleDimension(12)
            anchors.rightMargin: Utils.scaleDimension(12)
            anchors.verticalCenter: parent.verticalCenter

            CustomText {
                objectName: "txtTeacherName"
                width: parent.width
                text: Client.oAuthName
                style: CustomText.Styles.TextsMediumBold
                color: Colors.colorTextPrimaryInverse
                elide: Text.ElideRight
            }

            CustomText {
                objectName: "txtTeacherEmail"
                width: parent.width
                text: Client.oAuthEmail
                style: CustomText.Styles.CaptionsLargeRegular
                color: Colors.colorTextSecondaryInverse
                elide: Text.ElideRight
            }
        }

        IconButton {
            id: closeButton
            objectName: "TeacherSignOut"
            accessibleName: Strings.iconButtonSignOut
            anchors.right: parent.right
            anchors.rightMargin: Utils.scaleDimension(12)
            anchors.verticalCenter: parent.verticalCenter
            iconWidth: 24
            defaultBgColor: Colors.transparent
            defaultImage: Assets.closeTeacherSessionIconDefault
            hoverImage: Assets.closeTeacherSessionIconHover
            pressedImage: Assets.closeTeacherSessionIconPressed
            onClicked: Client.removeOAuthUser()
        }
    }
}
