import QtQuick 2.15
import QtQuick.Controls 2.15
import Screen 1.0
import CustomComponents 1.0

// A short message at the bottom of the window: fades in, stays closeAfter milliseconds,
// fades out and closes.
Popup {
    id: toast

    property string text: ""
    property bool showIcon: true
    property int closeAfter: 3000

    // Shows message (closing an open toast first); an empty message only closes.
    function show(message) {
        if (toast.opened || toast.visible)
            toast.close()
        toast.text = message || ""
        if (toast.text !== "")
            toast.open()
    }

    // A shorter toast without the icon; both settings stay for later toasts.
    function showQuick(message) {
        toast.closeAfter = 1000
        toast.showIcon = false
        toast.show(message)
    }

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height - height - Utils.scaleDimension(20) : 0
    opacity: 0
    modal: false
    closePolicy: Popup.NoAutoClose
    padding: Utils.scaleDimension(12)

    onOpened: fadeIn.start()
    onClosed: {
        closeTimer.stop()
        fadeIn.stop()
        fadeOut.stop()
        toast.opacity = 0
    }

    NumberAnimation {
        id: fadeIn
        target: toast
        property: "opacity"
        from: 0
        to: 1
        duration: 300
        onFinished: closeTimer.start()
    }

    Timer {
        id: closeTimer
        interval: toast.closeAfter
        onTriggered: fadeOut.start()
    }

    NumberAnimation {
        id: fadeOut
        target: toast
        property: "opacity"
        to: 0
        duration: 300
        onFinished: toast.close()
    }

    background: Rectangle {
        color: Colors.toastDefaultBg
        radius: Utils.scaleDimension(20)
    }

    contentItem: Row {
        spacing: Utils.scaleDimension(8)

        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: toast.showIcon
            // A dark check: the toast is light.
            source: ComponentAssets.icCheckSuccess
            width: Utils.scaleDimension(20)
            height: width
            sourceSize: Qt.size(width, height)
        }

        CustomText {
            objectName: "txtToast"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Utils.scaleDimension(300))
            text: toast.text
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.toastDefaultLabel
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
