#pragma once

class QQmlApplicationEngine;

namespace corvane::startup {

// Loads the main window into engine as the program does: every window with an alpha
// channel, the QML types (registerQmlTypes), the documents' resources, the import paths
// of the component library and of the documents, then "qrc:/qml/main.qml"; once the
// window's first frame has been swapped it sets the window's pictureShown, which makes
// its dialogs. True when the window's root object was made. The documents' resources come from the program:
// corvane::qml::initResources() is linked with it (library velmora_qml).
bool loadMainWindow(QQmlApplicationEngine &engine);

} // namespace corvane::startup
