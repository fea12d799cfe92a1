// Known buttons for the screens' reader (tst_screenreading.cpp): named ones, and the
// ones a screen reader cannot say what they do ("unnamed" in their object names).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
Window {
    width: 480; height: 200; visible: true
    readonly property bool qaLocatorsDisabled: false
    readonly property string qaToken: "|"
    Row {
        Button { objectName: "textOnly"; text: "Connect" }
        Button { objectName: "btnJoin"; text: "Join"; Accessible.name: "btnJoin|Join" }
        Button { objectName: "iconOnlyUnnamed"; icon.name: "edit-delete" }
        Button { objectName: "btnLocatorUnnamed"; Accessible.name: "btnLocatorUnnamed" }
        Button { objectName: "btnNoWordsUnnamed"; Accessible.name: "btnNoWordsUnnamed|" }
        Item {
            objectName: "chkBoxUnnamed"; width: 40; height: 40
            CheckBox { Accessible.name: "chkBoxUnnamed" }
        }
        Rectangle {
            objectName: "drawnUnnamed"; width: 40; height: 40
            Accessible.role: Accessible.Button
        }
        Button { objectName: "leftOutUnnamed"; text: "Left out"; Accessible.ignored: true }
        Button { objectName: "hidden"; visible: false }
    }
    Popup {
        objectName: "popup"; y: 100; visible: true
        Button { objectName: "inPopupUnnamed" }
    }
}
