import QtQuick 2.15

// The tablet layout's own become-presenter dialog; nothing on the desktop.
Item {
    objectName: "becomePresenterDialog"
    visible: false
}
