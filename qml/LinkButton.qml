import QtQuick 2.15
import QtQuick.Controls 2.15
import CustomComponents 1.0

// An underlined text that opens link in the system browser when clicked (an empty link
// opens nothing).
Button {
    id: control

    property url link: ""
    property alias horizontalAlignment: label.horizontalAlignment
    property alias style: label.style
    property alias color: label.color
    // The narrowest the link can be without cutting a word: its longest word.
    readonly property real minimumTextWidth: words.contentWidth + leftPadding + rightPadding

    leftPadding: 0
    rightPadding: 0
    background: null

    onClicked: {
        if (link.toString() !== "")
            Qt.openUrlExternally(link)
    }

    contentItem: CustomText {
        id: label
        objectName: control.objectName + "txt"
        text: control.text
        style: CustomText.Styles.TextsSmallRegularUnderline
        color: Colors.colorTextTertiary
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignTop

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: control.clicked()
        }

        // The text with a line for each word: as wide as its longest word.
        Text {
            id: words
            visible: false
            width: 1
            wrapMode: Text.WordWrap
            text: control.text
            font: label.font
        }
    }
}
