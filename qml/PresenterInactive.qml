import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// The presenter has paused their screen.
Rectangle {
    id: view

    readonly property var meeting: Client.connection ? Client.connection.meeting : null
    readonly property var presenter: meeting ? meeting.presenter : null

    objectName: "itmPresenterInactive"
    color: Colors.colorSurfacePrimaryInverse

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, Utils.scaleDimension(560))
        spacing: Utils.scaleDimension(Style.regularMargin)

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Assets.pausedPresenterGraphicImage
        }

        CustomText {
            objectName: "txtPresenterInactiveTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.presenter ? Strings.presenterEmptyTitle.arg(view.presenter.name) : ""
            wrapMode: Text.WordWrap
            style: CustomText.Styles.HeadingsMediumBold
            color: Colors.colorTextPrimaryInverse
        }

        CustomText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.presenterEmptySubtitle
            wrapMode: Text.WordWrap
            style: CustomText.Styles.TextsMediumRegular
            color: Colors.colorTextPrimaryInverse
        }
    }
}
