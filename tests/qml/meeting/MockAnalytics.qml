pragma Singleton
import QtQml 2.15

// The analytics singleton: what was reported, in order.
QtObject {
    property var calls: []

    function screenSharePausePressed() { calls.push("screenSharePausePressed") }
    function homeSettingsPressed() { calls.push("homeSettingsPressed") }
}
