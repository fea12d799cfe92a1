import QtQuick 2.15
import QtQuick.Controls 2.15
import Screen 1.0

// A slider with a filled part and a round handle, horizontal or vertical.
Slider {
    id: control

    padding: 0

    background: Rectangle {
        color: control.horizontal ? Colors.colorSurfacePrimaryInverse : Colors.colorSurfaceBrandPrimaryAccent

        Rectangle {
            width: control.horizontal ? control.visualPosition * parent.width : parent.width
            height: control.horizontal ? parent.height : control.visualPosition * parent.height
            color: control.horizontal ? Colors.colorSurfaceBrandPrimaryAccent : Colors.colorSurfacePrimaryInverse
        }
    }

    handle: Rectangle {
        width: Utils.scaleDimension(16)
        height: width
        radius: width / 2
        x: control.horizontal ? control.visualPosition * control.availableWidth - width / 2
                              : (control.availableWidth - width) / 2
        y: control.horizontal ? (control.availableHeight - height) / 2
                              : control.visualPosition * control.availableHeight - height / 2
        color: Colors.colorSurfaceBrandPrimary
    }
}
