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
    // The width of its text on one line, and the narrowest the link can be without cutting
    // a word (its longest word), in whole pixels as layouts place items; neither changes
    // when the label wraps, as the label's own implicit width does.
    readonly property real naturalWidth: Math.ceil(line.implicitWidth) + leftPadding + rightPadding
    readonly property real minimumTextWidth: Math.ceil(words.contentWidth) + leftPadding + rightPadding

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

        Text {
            id: line
            visible: false
            text: control.text
            font: label.font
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
