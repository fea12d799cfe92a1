import QtQuick 2.15
import Screen 1.0
import CustomComponents 1.0

// A button of the sharing toolbar: as wide as its label needs, at least the toolbar's
// button width.
NavigationButton {
    id: control

    textMaximumWidth: false
    showBar: false
    implicitWidth: Math.max(labelMetrics.width + Utils.scaleDimension(textMargin),
                            Utils.scaleDimension(Style.shareScreenToolbarButtonWidth))
    implicitHeight: Utils.scaleDimension(Style.shareScreenToolbarButtonHeight)

    TextMetrics {
        id: labelMetrics
        font.family: Style.fontRegular.name
        font.pixelSize: Utils.scaleFont(13)
        text: control.text
    }
}
