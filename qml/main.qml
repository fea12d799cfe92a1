import QtQuick 2.15
import QtQuick.Window 2.15
import Corvane 1.0

// The program's window until the main window's states arrive: it opens the client
// once loaded, and closing it closes the client first (a meeting is left before the
// program quits).
Window {
    id: mainWindow

    width: 640
    height: 400
    visible: true
    title: Client.config.appName()

    Component.onCompleted: Client.open()

    onClosing: function (close) {
        close.accepted = false
        Client.close()
    }

    Connections {
        target: Client
        function onClosed() {
            Qt.quit()
        }
    }

    Text {
        anchors.centerIn: parent
        text: Client.config.appName()
        font.pixelSize: 32
    }
}
