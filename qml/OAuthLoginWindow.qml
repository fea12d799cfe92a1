import QtQuick 2.15
import QtQuick.Window 2.15
import QtWebEngine 1.10
import Corvane 1.0

// The identity provider's sign-in pages, in a private browsing profile. Hiding the window
// (also with its close button) drops the flow, so the next sign-in starts a new one.
Window {
    id: loginWindow

    objectName: "wndOAuthLogin"
    title: Strings.oAuthLoginWindowTitle
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    width: 652
    height: 592
    visible: false

    WebEngineProfile {
        id: privateProfile
        offTheRecord: true
    }

    WebEngineView {
        id: webView
        objectName: "webOAuthLogin"
        anchors.fill: parent
        profile: privateProfile
        url: "about:blank"

        // Pages that open windows of their own (help, terms) go to the system browser;
        // nothing but web addresses leaves the program that way.
        onNewViewRequested: function (request) {
            const url = request.requestedUrl
            const scheme = url.toString().split(":")[0].toLowerCase()
            if (scheme === "http" || scheme === "https")
                Qt.openUrlExternally(url)
            else
                console.warn("[OAuthLoginWindow] Not opening", scheme, "address in the browser")
        }
    }

    onVisibleChanged: {
        if (!visible) {
            privateProfile.clearHttpCache()
            webView.url = "about:blank"
            Client.disableOAuthLogin()
        }
    }

    Connections {
        target: Client

        function onOAuthOpenUrl(url) {
            if (url.toString() === "") {
                console.log("[onOAuthOpenUrl] Cannot open empty url")
                return
            }
            if (States.state !== States.joinState) {
                console.log("[onOAuthOpenUrl] OAuth login window only opens at join panel")
                Client.disableOAuthLogin()
                return
            }
            webView.url = url
            loginWindow.show()
        }

        function onOAuthToken() {
            loginWindow.hide()
        }

        // The main window tells the user.
        function onOAuthDenied() {
            loginWindow.hide()
        }
    }

    Connections {
        target: States
        function onStateChanged() {
            if (States.state !== States.joinState)
                loginWindow.hide()
        }
    }
}
