#pragma once

namespace corvane::customcomponents {

// Registers the library's resources (its documents under qrc:/CustomComponents and the
// fonts under qrc:/CustomComponents/fonts) with the program that links it. Call once
// before the QML engine loads a document; further calls do nothing.
void initResources();

} // namespace corvane::customcomponents
