// Known texts and icons for the screens' reader (tst_screenreading.cpp).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
Window {
    width: 480; height: 320; visible: true; color: "white"
    property url icon
    Text { objectName: "readable"; x: 10; y: 10; text: "Readable"; color: "#241F31"; font.pixelSize: 16 }
    Text { objectName: "faint"; x: 10; y: 40; text: "Faint"; color: "#C0BFBC"; font.pixelSize: 16 }
    Rectangle {
        x: 10; y: 70; width: 120; height: 40; color: "#1A5FB4"
        Image { objectName: "darkOnBlue"; x: 4; y: 8; width: 24; height: 24; source: icon }
        Text { objectName: "whiteOnBlue"; x: 32; y: 10; text: "Connect"; color: "white"; font.pixelSize: 16 }
    }
    Image { objectName: "darkOnWhite"; x: 140; y: 78; width: 24; height: 24; source: icon }
    Text { objectName: "elided"; x: 10; y: 120; width: 60; elide: Text.ElideRight; text: "A long text, elided"; font.pixelSize: 16 }
    Text { objectName: "wider"; x: 10; y: 150; width: 60; text: "A long text, overflowing"; font.pixelSize: 16 }
    Item {
        x: 10; y: 180; width: 60; height: 30; clip: true
        Text { objectName: "clipped"; text: "A long text, clipped"; font.pixelSize: 16 }
    }
    Text { objectName: "squeezed"; x: 10; y: 215; width: 60; height: 20; wrapMode: Text.WordWrap; text: "Three lines of words"; font.pixelSize: 16 }
    Text { objectName: "snug"; x: 10; y: 280; height: 16; text: "Snug"; font.pixelSize: 16 }
    Flickable {
        x: 250; y: 10; width: 200; height: 40; clip: true; contentHeight: 200
        Text { objectName: "scrolled"; y: 100; text: "Further down"; font.pixelSize: 16 }
    }
    Text { objectName: "underPopup"; x: 250; y: 70; text: "Under the list"; color: "#C0BFBC"; font.pixelSize: 16 }
    Text { objectName: "disabled"; x: 250; y: 150; text: "Inactive"; color: "#C0BFBC"; enabled: false; font.pixelSize: 16 }
    Item {
        x: 250; y: 190; width: 120; height: 24; layer.enabled: true
        Text { objectName: "layered"; text: "In a layer"; color: "#C0BFBC"; font.pixelSize: 16 }
    }
    Item {
        property string status: "disabled"
        x: 250; y: 230; width: 120; height: 24
        Text { objectName: "switchedOff"; text: "Switched off"; color: "#C0BFBC"; font.pixelSize: 16 }
    }
    // Scroll bars that show: the style's own pale handle, a dark one; and one idle, whose
    // handle is faded out.
    Flickable {
        x: 400; y: 150; width: 30; height: 60; clip: true; contentHeight: 200
        ScrollBar.vertical: ScrollBar { objectName: "paleBar"; policy: ScrollBar.AlwaysOn }
    }
    Flickable {
        x: 440; y: 150; width: 30; height: 60; clip: true; contentHeight: 200
        ScrollBar.vertical: ScrollBar {
            objectName: "darkBar"; policy: ScrollBar.AlwaysOn
            contentItem: Rectangle { implicitWidth: 6; radius: 3; color: "#77767B" }
        }
    }
    Flickable {
        x: 400; y: 230; width: 30; height: 60; clip: true; contentHeight: 200
        ScrollBar.vertical: ScrollBar { objectName: "idleBar"; policy: ScrollBar.AsNeeded }
    }
    Popup {
        objectName: "list"; x: 240; y: 60; width: 200; height: 60; visible: true; padding: 0
        background: Rectangle { color: "white"; border.color: "#241F31" }
        Text { objectName: "inList"; x: 8; y: 8; text: "In the list"; font.pixelSize: 16 }
        Text { objectName: "pastPopup"; x: 150; y: 32; text: "Past its edge"; font.pixelSize: 16 }
    }
}
