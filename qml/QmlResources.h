#pragma once

namespace corvane::qml {

// Registers the documents under qrc:/qml and the component library's resources with the
// program. Call once before the QML engine loads a document; the engine finds the module
// "CustomComponents" with "qrc:/" among its import paths. Further calls do nothing.
void initResources();

} // namespace corvane::qml
