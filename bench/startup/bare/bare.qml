import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// What the program shows first, built with Qt Quick alone: the join panel with its form
// beside the background picture with the logo and the version, in a window of the
// program's size, its texts in the fonts the program carries.
ApplicationWindow {
    id: window

    objectName: "bareWindow"
    visible: true
    width: 1280
    height: 768
    minimumWidth: 1280
    minimumHeight: 768
    title: "Bare"
    color: "#f4f5f7"
    font.family: regular.name

    FontLoader { id: regular; source: "qrc:/CustomComponents/fonts/Inter-Regular.ttf" }
    FontLoader { id: bold; source: "qrc:/CustomComponents/fonts/Inter-Bold.ttf" }
    FontLoader { id: roboto; source: "qrc:/CustomComponents/fonts/Roboto-Medium.ttf" }

    Component.onCompleted: {
        x = Screen.virtualX + (Screen.width - width) / 2
        y = Screen.virtualY + (Screen.height - height) / 2
    }

    Image {
        anchors.fill: parent
        source: assetsUrl + "/images/background.png"
        fillMode: Image.PreserveAspectCrop

        Column {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 90
            anchors.rightMargin: 40
            spacing: 8
            Image { source: assetsUrl + "/images/app-logo.svg"; sourceSize.height: 32 }
            Label { text: "Version 2.45.2 (48377)"; color: "white" }
        }

        Column {
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.bottomMargin: 32
            anchors.rightMargin: 40
            spacing: 8
            Label { text: "Version 2.45.2 (48377)"; color: "white" }
            Image { source: assetsUrl + "/images/app-logo-alt.svg"; sourceSize.height: 32 }
        }
    }

    Rectangle {
        width: 576
        height: parent.height
        color: "white"

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 88
            anchors.leftMargin: 72
            anchors.rightMargin: 72
            anchors.bottomMargin: 32
            spacing: 16

            Label {
                text: "Join a session"
                font.family: bold.name
                font.pixelSize: 32
                font.bold: true
            }
            Label {
                Layout.fillWidth: true
                text: "Enter the code shown on the room display"
                wrapMode: Text.WordWrap
            }
            Label { text: "Session code" }
            TextField {
                Layout.fillWidth: true
                placeholderText: "123456"
                validator: RegularExpressionValidator { regularExpression: /[0-9]{6}|[0-9]{10}/ }
            }
            Label { text: "Your name" }
            TextField {
                Layout.fillWidth: true
                placeholderText: "Name"
            }
            CheckBox { text: "Remember my name" }
            Button {
                Layout.fillWidth: true
                text: "Join"
                highlighted: true
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "or"
            }
            Button {
                Layout.fillWidth: true
                text: "Sign in"
                font.family: roboto.name
                icon.source: assetsUrl + "/images/ic-google.svg"
                icon.color: "transparent"
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.fillWidth: true
                Label { text: "<a href=\"#\">Settings</a>" }
                Item { Layout.fillWidth: true }
                Label { text: "<a href=\"#\">Help</a>" }
            }
        }
    }
}
