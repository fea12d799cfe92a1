import QtQuick 2.15
import CustomComponents 1.0

// The screen announcing a newer release; its layouts come with the update screens.
Rectangle {
    objectName: "pnlUpdate"
    color: Colors.colorSurfaceElevated
}
