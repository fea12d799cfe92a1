import QtQuick 2.15
import QtQuick.Window 2.15

// Does not load: the property's value is not finished.
Window {
    visible: true
    width:
}
