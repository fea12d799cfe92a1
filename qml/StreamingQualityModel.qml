import QtQuick 2.15

// The two streaming-quality choices; a row's index is the screen size preference it
// selects (0: 720p, 1: 1080p). The texts are translated where they are shown.
ListModel {
    Component.onCompleted: {
        append({ "name": Strings.streamingQualitySettingsFasterOptionTitle,
                 "description": Strings.streamingQualitySettingsFasterOptionText })
        append({ "name": Strings.streamingQualitySettingsSlowerOptionTitle,
                 "description": Strings.streamingQualitySettingsSlowerOptionText })
    }
}
