import QtQuick 2.15
import QtQuick.Window 2.15
import Screen 1.0
import Corvane 1.0
import AVCore 1.0
import CustomComponents 1.0

// One list of the source selection dialog: a row per source with its live preview and
// its name. Clicking a row selects it, clicking the selected row clears the selection.
ListView {
    id: list

    // Empty for windows (rows show their titles); a word for numbered rows ("Screen 1").
    property string textPattern: ""
    readonly property int rowHeight: Utils.scaleDimension(Style.sourceSelectionControlHeight)

    interactive: false
    currentIndex: -1
    spacing: Utils.scaleDimension(Style.sourceSelectionListSpacing)
    implicitWidth: Utils.scaleDimension(Style.sourceSelectionControlWidth)
    implicitHeight: count > 0 ? count * rowHeight + (count - 1) * spacing : 0
    highlightFollowsCurrentItem: false

    delegate: Rectangle {
        id: row

        readonly property bool selected: list.currentIndex === index
        readonly property int contentSpacing: Utils.scaleDimension(Style.sourceSelectionItemRowSpacing)

        objectName: "sourceSelectionItem" + index
        width: Utils.scaleDimension(Style.sourceSelectionControlWidth)
        height: list.rowHeight
        radius: Utils.scaleDimension(Style.sizes.size3)
        color: selected ? Colors.colorSurfaceBrandPrimaryLight : Colors.colorSurfacePrimaryInverse
        border.width: selected ? Utils.scaleDimension(Style.sourceSelectionItemSelectedBorderWidth) : 0
        border.color: Colors.colorSurfaceBrandPrimary

        Row {
            anchors.left: parent.left
            anchors.leftMargin: Utils.scaleDimension(Style.regularMargin)
            anchors.verticalCenter: parent.verticalCenter
            spacing: row.contentSpacing

            Rectangle {
                id: preview
                anchors.verticalCenter: parent.verticalCenter
                width: Utils.scaleDimension(Style.sourceSelectionPreviewWidth)
                height: Utils.scaleDimension(Style.sourceSelectionPreviewHeight)
                color: Colors.colorSurfaceElevated

                KUQTSurfaceItem {
                    anchors.fill: parent
                    source: model.snapshot ? model.snapshot : null
                    scissor: true
                }
            }

            CustomText {
                objectName: row.objectName + "Text"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, row.width - preview.width - 3 * row.contentSpacing)
                style: CustomText.Styles.TextsSmallRegular
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                text: list.textPattern !== "" ? list.textPattern + " " + (index + 1) : model.title
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: list.currentIndex = row.selected ? -1 : index
        }
    }
}
