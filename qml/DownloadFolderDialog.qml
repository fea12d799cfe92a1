import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import Corvane 1.0

// Asks where a shared file goes, then has the local session save it there and the media
// list fetch it.
Platform.FolderDialog {
    id: dialog

    // The shared item's name as the receiver listed it, and its id.
    property string fileName: ""
    property string fileId: ""

    // The name the file is saved under: only the last component of the listed name, so
    // that a name from the receiver cannot place the file outside the chosen folder;
    // empty when nothing usable is left.
    function safeFileName(name) {
        const parts = String(name || "").split(/[\/\\]/)
        const last = parts[parts.length - 1]
        return last === "." || last === ".." ? "" : last
    }

    objectName: "dlgDownloadFolder"
    folder: Platform.StandardPaths.standardLocations(Platform.StandardPaths.DownloadLocation)[0]

    onAccepted: {
        const name = safeFileName(fileName)
        if (name === "") {
            console.warn("Download refused, unusable file name:", fileName)
            return
        }
        const connection = Client.connection
        if (!connection || !connection.session || !connection.meeting || !connection.meeting.mediaList)
            return
        connection.session.setDownloadName(name)
        connection.session.setDownloadPath(dialog.folder)
        connection.meeting.mediaList.downloadMedia(fileId)
    }
}
