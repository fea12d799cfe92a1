#pragma once

class QJSEngine;
class QObject;
class QQmlEngine;

namespace corvane::startup {

// Singleton factories of the screen metrics ("Utils") and the translations
// ("TranslatorManager"): a new object without parent, which the engine owns.
QObject *instanceOfScaler(QQmlEngine *engine, QJSEngine *scriptEngine);
QObject *instanceOfTranslator(QQmlEngine *engine, QJSEngine *scriptEngine);

// Registers every native type and singleton the documents use, in the program's
// order: the singletons, the uncreatable types with the reason QML reports when a
// document tries to create one, then the creatable items. Once per process, before
// the first document is loaded.
void registerQmlTypes();

} // namespace corvane::startup
