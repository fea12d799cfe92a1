import QtQuick 2.15

// The tablet layout's own invitation dialog; on the desktop the main window's message
// dialog asks instead.
Item {
    objectName: "invitationDialog"
    visible: false
}
