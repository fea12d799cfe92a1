import QtQuick 2.15
import QtQuick.Window 2.15
import CustomComponents 1.0

// The local session's streaming statistics. (Its figures come with the meeting's
// statistics.)
Window {
    objectName: "statsWindow"
    title: "Statistics"
    width: 400
    height: 300
    color: Colors.colorSurfaceElevated
}
