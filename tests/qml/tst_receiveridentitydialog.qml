import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml" as App
import "../support/qml"

// The question about a room display whose certificate changed: it shows while the
// connection asks, with the address and both fingerprints, and the buttons answer.
TestCase {
    id: testCase
    name: "ReceiverIdentityDialog"
    when: windowShown

    readonly property int eventTimeoutMs: 60000

    // The connection's question as the dialog sees it; calls records the answers.
    QtObject {
        id: check

        property bool pending: false
        property string address: ""
        property string pinnedFingerprint: ""
        property string presentedFingerprint: ""
        property var calls: []

        signal changed()

        function ask() {
            address = "192.168.20.31"
            pinnedFingerprint = "D3:76:CD:04:EC:A7:55:9B:4D:F3:73:61:D7:65:87:5C\nE4:B3:C7:33:6E:9D:D6:04:76:08:66:57:88:63:6F:6B"
            presentedFingerprint = "54:54:10:DA:2C:9A:40:89:78:F4:B7:12:49:53:68:EF\nFC:98:E2:BF:F0:A5:9A:47:31:97:90:62:5F:59:07:55"
            pending = true
            changed()
        }
        function answer(word) {
            calls.push(word)
            pending = false
            changed()
        }
        function trust() { answer("trust") }
        function cancel() { answer("cancel") }
    }

    LocatorWindow {
        id: window

        App.ReceiverIdentityDialog {
            id: dialog
            check: check
        }
    }

    function item(name) {
        const found = findChild(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function init() {
        check.calls = []
        check.ask()
        tryCompare(dialog, "opened", true, eventTimeoutMs)
    }

    function cleanup() {
        if (check.pending)
            check.answer("cleanup")
        tryCompare(dialog, "visible", false, eventTimeoutMs)
    }

    function test_showsTheQuestion() {
        compare(item("txtReceiverIdentityTitle").text, "The room display's identity has changed")
        verify(item("txtReceiverIdentityMessage").text.indexOf("The room display at 192.168.20.31 presents") === 0)
        compare(item("txtReceiverIdentityPreviousLabel").text, "Previous fingerprint (SHA-256)")
        compare(item("txtReceiverIdentityPreviousFingerprint").text, check.pinnedFingerprint)
        compare(item("txtReceiverIdentityNewLabel").text, "New fingerprint (SHA-256)")
        compare(item("txtReceiverIdentityNewFingerprint").text, check.presentedFingerprint)
        // Two lines of sixteen byte pairs each, neither wrapped further.
        compare(item("txtReceiverIdentityNewFingerprint").lineCount, 2)
        compare(item("txtReceiverIdentityPreviousFingerprint").lineCount, 2)
    }

    function test_answers_data() {
        return [
            { tag: "trust", button: "btnReceiverIdentityTrust", word: "trust" },
            { tag: "cancel", button: "btnReceiverIdentityCancel", word: "cancel" },
        ]
    }

    function test_answers(data) {
        mouseClick(item(data.button))
        tryCompare(dialog, "visible", false, eventTimeoutMs)
        compare(check.calls, [data.word])
    }

    // The question ended otherwise (the join was left): the dialog goes without an answer.
    function test_closesWhenNoLongerAsked() {
        check.pending = false
        check.changed()
        tryCompare(dialog, "visible", false, eventTimeoutMs)
        compare(check.calls, [])
    }
}
