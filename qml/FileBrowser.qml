import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform

// The one file dialog of the main window. show() sets it up for a caller and runs that
// caller's function when a file is accepted (the caller reads file).
Platform.FileDialog {
    id: browser

    property var acceptCallback: null
    property var connectedCallback: null

    function releaseCallback() {
        if (connectedCallback)
            browser.accepted.disconnect(connectedCallback)
        connectedCallback = null
    }

    // folder is a standard location code: 1 documents, 5 movies, 6 pictures; any other
    // code keeps the current folder. selectedFilter is not used.
    function show(title, folder, filters, selectedFilter, callback) {
        if (browser.visible) {
            console.warn("FileDialog already opened")
            return
        }
        releaseCallback()
        browser.title = title
        const locations = { 1: Platform.StandardPaths.DocumentsLocation,
                            5: Platform.StandardPaths.MoviesLocation,
                            6: Platform.StandardPaths.PicturesLocation }
        if (locations[folder] !== undefined) {
            const found = Platform.StandardPaths.standardLocations(locations[folder])
            if (found.length > 0)
                browser.folder = found[0]
        }
        browser.nameFilters = filters
        browser.acceptCallback = callback
        browser.open()
    }

    onAcceptCallbackChanged: {
        if (typeof acceptCallback === "function") {
            releaseCallback()
            connectedCallback = acceptCallback
            browser.accepted.connect(connectedCallback)
        }
    }

    objectName: "dlgFileBrowser"
    fileMode: Platform.FileDialog.OpenFile
    modality: Qt.WindowModal
    folder: Platform.StandardPaths.standardLocations(Platform.StandardPaths.DocumentsLocation)[0]
}
